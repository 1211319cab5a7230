#pragma once
// The paging test window (`Test_StronicowanyQueueBrowse`, caption "Test Stronicowania"): a
// developer's window that tries the paging engine on a large table of its own. It prepares the
// test table (999,999 rows, made in the host database), shows the rows with id below 16000 in a
// paged list sorted by the column headers, locates by id and by the first number, and shows the
// engine's state. The register window opens it from its diagnostic button.
#include <string>
#include <string_view>
#include <vector>

#include "engine/vatregister/paging/QueryPaging.h"
#include "engine/vatregister/paging/QueryPagingInfo.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"
#include "host/ui/row_colours.h"

namespace vatregister::paging {

inline constexpr const char* NazwaTestuStronicowania = "Test_StronicowanyQueueBrowse";
inline constexpr const char* TabelaTestowaNag = "Quendar_TestStronicowaniaNag";
inline constexpr const char* TabelaTestowaElem = "Quendar_TestStronicowaniaElem";
inline constexpr long IloscWierszyTestowych = 999999;
// The list number of the test list's layouts and stripes.
inline constexpr Long ListaTestuStronicowania = 274;

// The seeded generator of the test numbers: the same 0..999,999 for the same seed, every time.
Long LiczbaTestowa(Long ziarno);

// Drops and creates both test tables and fills the header table with ids 1..`ilosc` (`liczba1`
// from the id, `liczba2` from the id + 1000, texts empty) through one prepared statement in one
// transaction. 0, or the driver's code with its text in FERROR (nothing is left half filled).
Long PrzygotujDaneTestowe(long ilosc = IloscWierszyTestowych);
// Whether the test header table has been made.
bool TabelaTestowaIstnieje();

// A row of the test list: seven shown columns with their colours, and the row identifier.
struct QTTESTSTRONICOWANIA {
    LISTA_KOMORKA(Long, ID, 0)
    LISTA_KOMORKA(Long, INT1, 0)
    LISTA_KOMORKA(Long, INT2, 0)
    LISTA_KOMORKA(std::string, TEXT1, {})
    LISTA_KOMORKA(std::string, TEXT2, {})
    LISTA_KOMORKA(Long, MAX, 0)
    LISTA_KOMORKA(Long, STRONAID, 0)
    std::string IDENTYFIKATOR;

    static const host::Layout<QTTESTSTRONICOWANIA>& layout();
};
inline constexpr Long PoleTestuID = 1;
inline constexpr Long PoleTestuStronaID = 31;
inline constexpr Long PoleTestuIdentyfikator = 36;

// The test list's definition: its query over the header table, the main filter, the sort columns
// by list column and the row builder.
class DefinicjaTestuStronicowania : public QueryPagingInfoClass<QTTESTSTRONICOWANIA> {
public:
    DefinicjaTestuStronicowania() { UstawPolaListy(PoleTestuStronaID, PoleTestuIdentyfikator); }
    void UstawZapytanie();
    void UstawFiltrGlowny() { SQL_FiltrGlowny = "id < 16000"; }
    // The list's default order: by id, ascending.
    void DefiniujKolumny();
    // A list column as a sort column (at position 1 the key column "ID" is registered first):
    // 1 when mapped, 0 for a column without one.
    Byte MapujKolumne(std::string_view nazwa, Long pozycja, Byte malejaco);
    Long WypelnijWiersz(const std::vector<host::Value>& wiersz) override;
};

// The find condition of the locate controls: " ID = n" and/or "Liczba1 = n"; with both values 0
// the previous text stays.
std::string WarunekSzukania(std::string tekst, Long lFltID, Long lFltInt1);

// The sort header: the columns a header click may sort by ("TEXT2" may not).
bool KolumnaSortowalna(std::string_view nazwa);

// The window. Takes no parameters; leaves GLOBALRESPONSE 2 (or the response it set).
void Test_StronicowanyQueueBrowse();

}  // namespace vatregister::paging
