#pragma once
// The correction to fiscal documents from the sales register. Positions whose sales went through
// fiscal receipts (a sales report RS/RSK with documents bound to it that are linked to another
// document, or an invoice linked to a document) are corrected by one a-vista internal document of
// type 2036, made through the document interface. Its VAT lines are the accepted positions' VAT
// lines summed by rate and VAT flag with the sign reversed. The run reports in the system log.
//
// The command never ends the window. A run in which no position is accepted creates no
// document (a correction without lines corrects nothing), and a line or a save the interface
// refuses drops the document: it is saved whole or not at all.
#include <string>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/gid.h"
#include "host/rt/types.h"

namespace vatregister {

class PrzegladRejestru;
struct QTLISTAREJESTRUVAT;

// Document types of the command: the sales reports, the invoices whose link is tested and the
// correction it creates.
inline constexpr Short TypRS = 2035, TypRSK = 2043, TypKorektyAFW = 2036;

// Whether the trade document of the GID qualifies. The document's header is read into the
// thread's TraNag buffer; a document that cannot be read (or is not of the GID's type) does not.
bool PozycjaDoKorektyAFW(const Gid& gid);

// One VAT line of the correction: the rate (2 decimals, never rounded to a whole percent, so
// 6.5 % and 7 % stay apart), the VAT flag, and the gross value and VAT, both negative.
struct LiniaKorektyAFW {
    Decimal LSTAWKA;
    Byte BFLAGA = 0;
    Decimal LWARTOSC;
    Decimal LVAT;
};

class KorektaAFW {
public:
    explicit KorektaAFW(PrzegladRejestru& p) : p_(p) {}

    // The availability test of the menus: on the tax-return tab, the first qualifying marked row
    // (or the current row `biezacy`, whose GID is kept for the command) sets the availability.
    bool SprawdzDostepnoscKorektyAFW(const QTLISTAREJESTRUVAT* biezacy);
    bool Dostepna() const { return dostepna_; }

    // The command: checks the marked rows (or the row the availability test kept), and makes and
    // saves the correction. Returns the saved document's GID (Numer 0 when none was saved).
    Gid GenerujKorekteAFW();

    // What the last run collected (inspection).
    const std::vector<std::string>& Zaakceptowane() const { return zaakceptowane_; }
    const std::vector<LiniaKorektyAFW>& Linie() const { return linie_; }
    Long OstatniaDataPowiazanych() const { return dataPowiazanych_; }

private:
    void SprawdzPozycjeKorektyAFW(const Gid& gid, const std::string& identyfikator);
    void DodajLinieKorektyAFW(const Decimal& stawka, Byte flaga, const Decimal& netto, const Decimal& vat);
    static void DopiszDoLiniiKorektyAFW(LiniaKorektyAFW& l, const Decimal& netto, const Decimal& vat);
    [[nodiscard]] Long UtworzDokument(Long& uchwyt);

    PrzegladRejestru& p_;
    bool dostepna_ = false;
    Gid biezacy_{};
    std::vector<std::string> zaakceptowane_;
    std::vector<LiniaKorektyAFW> linie_;
    std::vector<std::string> numeryKorygowanych_;
    std::vector<Long> powiazane_;  // linked documents' GID numbers, first met first, no repeats
    Long dataPowiazanych_ = 0;
};

// `czesci` joined by `separator` up to `maks` characters: only whole parts are kept (a part that
// alone is longer than `maks` is cut).
std::string ZlaczDoDlugosci(const std::vector<std::string>& czesci, std::string_view separator, std::size_t maks);

}  // namespace vatregister
