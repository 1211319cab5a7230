#pragma once
// VAT register documents of a seed, written as SQL from a table of documents: VAT amounts are
// computed per line (net x rate, rounded half away from zero to the grosz), and header totals,
// period splits (TraSVat), payment lines and settlements are derived from the lines, so the rows
// always add up. The sample database's register is one such table; a demo may add another year.
#include <map>
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace host::db::seed {

// Document types of the register.
inline constexpr Short FS = 2033, FSK = 2041, FZ = 1521, FZK = 1529, FW = 2036, SAD = 3376;

struct Linia {
    const char* netto;
    const char* stawka;  // "23", "8", "5", "0"; "zw" exempt (flag 0), "np" not subject here (flag 2)
    Byte rodzaj;         // kind: 1 goods, 3 fixed assets, 5 services, 8 services with the place of supply abroad
    Byte odliczenia;     // purchases: 1 deducted in full, 3 by the sales structure
};

enum class Platnosc { Brak, Zaplacona, Czesciowo, Niezaplacona };

struct Dokument {
    const char* id;           // name used by corrections to point at the corrected document
    Short typ;
    Long knt;                 // a contractor of the sample (card and address 2 to 10)
    int miesiac, dzien;       // issue date in the register's year
    int dniDoWplywu;          // purchases: days from issue to receipt (the VAT date)
    Byte expo;                // ExpoNorm: 1 domestic, 2 import, 6 intra-EU supply, 10 and 11 intra-EU
                              // acquisition of goods and of services, 20 buyer is the taxpayer, 21 services abroad
    const char* obcy;         // the supplier's own number of a purchase document
    const char* korygowany;   // id of the corrected document
    Platnosc platnosc;
    std::vector<Linia> linie;
    Byte rozliczacP = 1;      // counts in the EU summary (0 for the internal documents and the service import)
    Short trnTyp = 1;         // 3: a supply for which the buyer is the taxpayer
    bool szkic = false;       // draft, not in the register yet
    const char* czesciowo = "";  // amount paid of a part-paid document
};

// How a register written beside others is numbered: the series of its documents (a sample set of
// its own keeps its invoice numbers apart from another set's of the same months) and the last
// register number each month already holds ("SPRZ/2013/1" -> 4), which its own numbers continue.
struct Numeracja {
    const char* seria = "";
    std::map<std::string, Long> ostatnieNumeryRejestru;
};

// The SQL that writes `dokumenty` (in date order) as the register of `rok`: documents, lines,
// period splits, payment lines and settlements. Document and entry numbers start after
// `pierwszyNumer`, so that a second register keeps clear of the sample's numbers.
std::string rejestrVat(const std::vector<Dokument>& dokumenty, int rok, Long pierwszyNumer = 0,
                       const Numeracja& numeracja = {});

// Writes that register once, in the transaction `transakcja`: a register whose first document
// (`pierwszyNumer` + 1) is stored is taken as written, so a rerun adds nothing. Its register numbers
// continue those its months hold already; its documents take the series `seria`. False when the
// write failed (nothing of it is kept).
bool dopiszRejestrRaz(const std::vector<Dokument>& dokumenty, int rok, Long pierwszyNumer, const char* transakcja,
                      const char* seria = "");

}  // namespace host::db::seed
