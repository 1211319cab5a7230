#pragma once
// The drop lists of the register's filter panel: their entries (a value and a translated text
// each), the entry that shows a value, and the routines of the window that fill the lists, show
// the values, take the user's choice into the filter and keep the dependent controls enabled.
// The window owns the state (PrzegladRejestru); this file only knows which control holds which
// value.
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host::ui {
class Window;
}

namespace vatregister {

class PrzegladRejestru;

struct WpisListy {
    Long wartosc = 0;
    std::string tekst;
};

// The entries of a filter drop list (its control label, e.g. "?TypyDokumentow:Drop") for the side
// (1 purchases, 2 sales), the tab and, for "?UjetoNaZakladce:Drop", the list's variant (0 "VAT-7",
// 1 "Wg daty P.O.", 2 "Wg daty O.P."). An unknown label gives none.
std::vector<WpisListy> WpisyListyFiltru(std::string_view kontrolka, Long strona, Byte zakladka, Byte wariant = 0);

// The 1-based position of the entry carrying the value, 0 when none does (nothing highlighted).
Long PozycjaWartosci(const std::vector<WpisListy>& wpisy, Long wartosc);

// Which "Ujęto na zakładce" list the tab shows on the side: 0, 1 or 2, -1 when the list is hidden.
int WariantUjetoNaZakladce(Long strona, Byte zakladka);

// The domestic sub-kind a change of register kind or tab starts from (by the window's kind).
Byte DomyslneKrajowe(Byte rodzaj, Long strona, Byte zakladka);

// What the window does after the user chose an entry.
enum class PoWyborze { Nic, Przeladuj, PrzeladujGdyPlatnosci };

// The filter panel's lists bound to the window's browse state.
class ListyFiltrowOkna {
public:
    ListyFiltrowOkna(host::ui::Window& w, PrzegladRejestru& p) : w_(w), p_(p) {}

    // Fills every list for the current side and tab and shows the values (the opening).
    void Wypelnij();
    // After the register's side or the tab changed: the lists that depend on them are filled
    // again (the domestic sub-kind starts from its default for `rodzaj`), then the rules run.
    void PoZmianieStronyLubZakladki(Byte rodzaj);
    // The user chose an entry of `kontrolka`: the entry's value into its variable (0 when nothing
    // is chosen). False when the control is no list of the panel.
    bool Pobierz(std::string_view kontrolka, PoWyborze& dalej);
    // The rules that depend on the lists' values: "Ujęto na zakładce" disabled when neither
    // declaration is wanted, the domestic sub-kind enabled only for domestic transactions, and
    // the renumbering button (shown on the tab by number, enabled for one register's month).
    void UstawReguly();

private:
    struct Pole;
    Pole pole(std::string_view kontrolka) const;
    Long wartosc(std::string_view kontrolka) const;
    void ustaw(std::string_view kontrolka, Long v);
    void wypelnij(std::string_view kontrolka);

    host::ui::Window& w_;
    PrzegladRejestru& p_;
    // The cash method the user chose last, given back when the filter is available again.
    Byte zapamietanaMetodaKasowa_ = 0;
    // And the lines' cash method, given back when documents of the cash method are chosen again.
    Byte zapamietanaMetodaKasowaPozycje_ = 0;
};

}  // namespace vatregister
