#pragma once
// The number texts of the host's objects, one format for every library that shows them, and the
// small facts about object types that lists and drill-downs ask for.
//
// Trade documents: "<symbol>-<number>/<MM>/<year>[/<series>]", e.g. "FS-12/11/2026/A" for sales
// invoice 12 of November 2026 in series A. The month is left out when it is not 1..12, the series
// when it is empty. The database function HYK.NumerDokumentu returns the same text inside SQL
// (registered on every connection; the SQL adapter drops the schema prefix of the call).
// Cash and bank entries: "<register>-<number>/<year>", e.g. "BNK-41/2026".
// Declarations: "<kind>-<number>/<MM>/<year>" (a quarterly one "/<Q>K/"), e.g. "VAT-7-3/11/2026".
// Other headers: "<symbol>-<number>/<year>" of their date's year.
#include <string>
#include <string_view>

#include "host/rt/types.h"

struct TraNag;
struct Zapisy;
struct PodNag;

// The number text of a document from its number fields. The symbol is the document type's
// DokDefinicje symbol (built-in symbols when the table has none); documents of the transaction
// types with their own number sequence take the symbol of that sequence (22 "AFW", 34 "KZDZ",
// 35 "KZDS"). A type of 0 gives "".
std::string numerDokumentu(Short gidTyp, Short spiTyp, Short trnTyp, Long trnNumer, Short trnRok,
                           std::string_view trnSeria, Short trnMiesiac);
// The symbol the number text of such a document begins with, and the text of a number with a
// symbol given: a reader of many documents asks for the symbol of each kind of document once.
std::string symbolDokumentu(Short gidTyp, Short spiTyp, Short trnTyp);
// While one lives, the thread reads each type's symbol from DokDefinicje once: for a writer of
// many documents in one write transaction, in which no other program changes the table, and which
// changes none itself. One at a time per thread; it ends with that transaction.
class SymboleWTransakcji {
public:
    SymboleWTransakcji();
    ~SymboleWTransakcji();
    SymboleWTransakcji(const SymboleWTransakcji&) = delete;
    SymboleWTransakcji& operator=(const SymboleWTransakcji&) = delete;
};
std::string numerDokumentuSymbolu(std::string_view symbol, Long trnNumer, Short trnRok, std::string_view trnSeria,
                                  Short trnMiesiac);
// The symbol of a document type alone, as the number texts begin (the type's number when neither
// DokDefinicje nor the built-in symbols know it).
std::string SYMBOLTYPUDOKUMENTU(Short gidTyp);
// The number text of a trade document header (the thread's TraNag buffer when none is given).
std::string FORMATUJNUMERDOKUMENTU(const TraNag& naglowek);
std::string FORMATUJNUMERDOKUMENTU();
// The number text of a cash or bank entry (the thread's Zapisy buffer when none is given).
std::string FORMATUJNUMERZAPISU(const Zapisy& zapis);
std::string FORMATUJNUMERZAPISU();
// The number text of a declaration (the thread's PodNag buffer when none is given).
std::string FORMATUJNUMERDOKUMENTUDEKL(const PodNag& deklaracja);
std::string FORMATUJNUMERDOKUMENTUDEKL();
// The number text of a statistical report: its number and year, whatever its month.
std::string FORMATUJNUMERDOKUMENTUGUS(const PodNag& deklaracja);

namespace host::erp {

// The table codes of GIDTYP2TABELA: which table (and editor) holds an object of a GID type.
namespace tabela {
inline constexpr Short Brak = 0;
inline constexpr Short TraNag = 1;        // trade documents (their payments in TraPlat)
inline constexpr Short Zapisy = 4;        // cash and bank entries
inline constexpr Short PikNag = 9;
inline constexpr Short SadNag = 10;
inline constexpr Short ImpNag = 11;
inline constexpr Short MemNag = 13;
inline constexpr Short UpoNag = 15;
inline constexpr Short PozycjaBO = 20;    // opening-balance positions (no table is read)
inline constexpr Short PodNag = 21;       // declarations
inline constexpr Short KompNag = 29;
}  // namespace tabela

// The GID types of the objects this host keeps.
namespace typ {
inline constexpr Short Zapis = 784;
inline constexpr Short Sad = 3376;
inline constexpr Short Memorial = 4144;
inline constexpr Short Kompensata = 4608;
inline constexpr Short PozycjaBO = 4096;
inline constexpr Short BilansOtwarcia = 4097;
inline constexpr Short Import = 3392;
inline constexpr Short Place = 5632;
inline constexpr Short Umowa = 3840;
inline constexpr Short DeklaracjaWlasna = 7691;  // a user-defined declaration
inline constexpr Short DeklaracjaPit = 6272;  // PIT-4 and PIT-8A (told apart by the tax kind)
inline constexpr Short DeklaracjaDra = 6400;
inline constexpr Short DeklaracjaPpk = 6402;
}  // namespace typ

// A payroll declaration (PIT-4, PIT-8A, DRA, PPK): a PodNag row whose items are numbered by
// POE_Pozycja, edited in DEKLEDYCJA.
constexpr bool deklaracjaPlacowa(Short gidTyp) {
    return gidTyp == typ::DeklaracjaPit || gidTyp == typ::DeklaracjaDra || gidTyp == typ::DeklaracjaPpk;
}

// A payroll declaration that owes only what it adds to the declarations of its kind and period
// before it: a PPK, and a correction of a tax advance (PIT-4, PIT-8A). Its payment is that
// difference, and so is its posting.
constexpr bool zobowiazanieRoznicowe(Short gidTyp, Short typPodatku, Long korekta) {
    return deklaracjaPlacowa(gidTyp) && (typPodatku == 500 || ((typPodatku == 3 || typPodatku == 6) && korekta == 1));
}

}  // namespace host::erp

// The table code of a GID type (host::erp::tabela; 0 when the host keeps no such objects).
Short GIDTYP2TABELA(Short gidTyp);
// Whether a trade document type is a correction (1) or not (0).
Byte CZYKOREKTA(Short gidTyp);
// The number text and the date of any object the host keeps, by its type and number. 1 when the
// object was found, else 0 with the number "?" and the date 0.
Byte PARAMETRYDOKUMENTU(Short gidTyp, Long gidNumer, std::string& numer, Long& data);
