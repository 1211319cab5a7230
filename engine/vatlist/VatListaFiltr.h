#pragma once
// The data side of the VAT declaration list: the SQL conditions that the tab, the period and the
// check boxes put on the list's view of `PodNag`, the list's key order, and the texts of one list
// row. Pure functions over the window's state, shared by both declaration lists.
//
// The conditions are the list's own texts, built from numbers only; the user's texts (the filter
// panel's two texts, the column order) join them here and are checked by the list's query
// before anything runs (`PagedQuery::setFilterText`, `setOrder`).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/schema/schema.h"
#include "host/rt/layout.h"
#include "host/rt/types.h"
#include "host/ui/list_companions.h"
#include "host/ui/paged_list.h"
#include "engine/vatlist/Dispatcher.h"

namespace vatlist {

// The selected tab of ?CurrentTab.
enum class Zakladka : Byte { Inna, VAT7, Podsumowania };

// The kind of list (`RodzajListy`): which key order and which base condition the view gets.
namespace rodzaj {
inline constexpr Byte Brak = 0;           // before the first load
inline constexpr Byte KluczGlowny = 1;    // primary key, no condition
inline constexpr Byte Kwartalne = 2;      // VAT-7 tab with VAT-7K or VAT-7D
inline constexpr Byte Podsumowania = 3;   // summaries tab
inline constexpr Byte VAT7 = 4;           // VAT-7 tab otherwise
inline constexpr Byte Przeladuj = 99;     // the reload mark: the next reset rebuilds the list
}  // namespace rodzaj

// Tax kinds (`PON_TypPodatku`) the list filters on.
namespace podatek {
inline constexpr Short VAT7 = 1, VAT7K = 15, VAT7D = 16, VATUEKw = 11, VATUEKKw = 14, VATUEM = 17, VATUEKM = 18,
                       VATZD = 23, VAT27Kw = 24, VAT27KKw = 25, VAT27M = 26, VAT27KM = 27;
}

// The grouping choices of the summaries tab and the internal versions they stand for.
inline constexpr const char* GrupowanieWieleKart = "wielu kart kontrahenta";
inline constexpr const char* GrupowanieJednaKarta = "jednej karty kontrahenta";
inline constexpr const char* GrupowanieDowolne = "dowolne";
inline constexpr Short WersjaVAT27JednaKarta = 3;
inline constexpr Short WersjaVAT27WieleKart = 4;

// The key orders of the view.
inline constexpr const char* PorzadekKluczGlowny = "PON:GIDTyp,PON:GIDNumer";
inline constexpr const char* PorzadekMiesieczny = "PON:TypPodatku,PON:Rok,PON:Miesiac,PON:GIDTyp,PON:GIDNumer";

// The filter inputs (procedure variables of the list).
struct StanFiltru {
    Zakladka zakladka = Zakladka::VAT7;
    Long filtrRok = 1;
    Long filtrMiesiac = 1;
    Short rok = 0, miesiac = 0, kwartal = 0;
    Short kodTypu = 1;    // sKodTypu: 1 VAT-7, 15 VAT-7K, 16 VAT-7D, 0 all
    Long okresUE = 17;    // lOkresUE: 17 monthly, 11 quarterly, 0 all
    Byte vatZD = 0, vatUE = 1, vatUEK = 1, vat27 = 1, vat27K = 1;
    std::string grupowanie = GrupowanieWieleKart;  // sVAT27OpcjeGrupowania as shown
    Byte rodzajListy = rodzaj::Brak;
    std::string filtrUzytkownika1, filtrUzytkownika2;  // the filter panel's two texts
    Lista lista = Lista::Nowsza;  // the older list joins the VAT-27 kinds by its own rules
};

// What the builder produces. `porzadek`, `filtrListy` and `filtrSQL` keep their previous values
// for a kind of list the builder does not know.
struct FiltrListy {
    std::string warunekVAT7, warunekVatZD, warunekUE;
    std::string porzadek = PorzadekKluczGlowny;
    std::string filtrListy;  // with the panel's first text (for printing)
    std::string filtrSQL;    // with the panel's second text: the view's SQL filter
};

// `ZbudujFiltrListy` without its view: the conditions, the order and the two filter texts, from
// the inputs and the previous result. `zmieniony` (when given) tells whether either filter text
// changed, which drops the list's marks.
FiltrListy ZbudujFiltrListy(const StanFiltru& stan, const FiltrListy& poprzedni, bool* zmieniony = nullptr);

// The filter panel's two texts checked by the list's query before they run (shared with every list).
using host::SprawdzonyOpisUzytkownika;
using host::SprawdzonyWarunekUzytkownika;

// The user's column order with the unique key appended when it does not name it.
std::string PorzadekUzytkownika(std::string_view porzadek);

// A column header's order as the list runs it: a column that sorts by several fields ("Data":
// year, month) and is clicked again for descending ("-PON:Rok,PON:Miesiac") descends on each.
std::string MalejacoCalaKolumna(std::string_view porzadek);

// The texts of one list row (`ZbudujWierszListy`, steps 3 to 6).
struct TekstyWiersza {
    std::string rodzaj, data, status, wersja;
};
TekstyWiersza TekstyWierszaListy(const PodNag& p, Zakladka zakladka, Lista lista = Lista::Nowsza);


// A `PodNag` row as read (every column in table order) that the list's row cannot hold: a number
// column with a value outside its type or a text that is no number. The text names the column
// and the value; nullopt when the row converts. The host database fails such a fetch with 22008.
std::optional<std::string> WartoscPozaZakresem(const std::vector<host::Value>& wiersz);

// The quarter as the list writes it: "I", "II", "III", and "IV" for any other value.
std::string KwartalRzymski(Long kwartal);

}  // namespace vatlist
