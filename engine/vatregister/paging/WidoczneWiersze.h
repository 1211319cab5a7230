#pragma once
// Which line of the list control shows the selected row of a paged browse, and how many rows of
// the list queue lie above the visible part. After every move the control's selected row, the
// engine's cursor and VScrollPos + ListaPozycjaKursoraWzgledna are the same row, and the control
// shows the rows from VScrollPos + 1 on.
#include <algorithm>

#include "engine/vatregister/paging/KlawiszeListy.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/events.h"

namespace vatregister::paging {

using host::Long;

struct WidoczneWiersze {
    Long ListaPozycjaKursoraWzgledna = 0;  // line of the selected row (1 = top line)
    Long VScrollPos = 0;                   // rows of the list above the top line
    Long VisibleItems = 1;                 // lines the control shows (at most 255)

    void UstawWidoczneWiersze(Long ile) { VisibleItems = std::clamp<Long>(ile, 1, 255); }
    Long PierwszyWidoczny() const { return VScrollPos + 1; }

    // After a successful move of a scroll event: `wybrany` is the engine's cursor (the row now
    // selected), `wiersze` the rows of the list. The line is the one the control had before.
    void PoZdarzeniu(Long zdarzenie, Long wybrany, Long wiersze) {
        namespace EVENT = host::EVENT;
        Long linia = ListaPozycjaKursoraWzgledna;
        switch (zdarzenie) {
            case EVENT::ScrollUp: linia = std::max<Long>(linia - 1, 1); break;  // the top line scrolls
            case EVENT::ScrollDown: linia = std::min(linia + 1, VisibleItems); break;  // the bottom line scrolls
            case EVENT::PageUp: if (wybrany == 1) linia = 1; break;
            case EVENT::PageDown: break;
            case EVENT::ScrollTop: linia = wybrany; break;
            case EVENT::ScrollBottom: linia = wiersze < VisibleItems ? wybrany : VisibleItems; break;
            default: linia = wybrany - VScrollPos; break;  // a new selection in the visible rows
        }
        ustaw(linia, wybrany);
    }

    // After a row was found and the list loaded from it: with `zKonca` the list was loaded from
    // its end (it held fewer rows than the control shows) and the last page had `ostatniaStrona`
    // rows; otherwise the found row is on the top line.
    void PoZnalezieniu(Long wybrany, bool zKonca, Long ostatniaStrona) {
        ustaw(zKonca && ostatniaStrona > VisibleItems ? wybrany - (ostatniaStrona - VisibleItems) : wybrany, wybrany);
    }

    // After the current row was dropped from the list: `wybrany` the cursor now.
    void PoUsunieciu(Long wybrany, Long wiersze) {
        Long linia = wybrany;
        if (wybrany > VisibleItems) linia = wybrany == wiersze ? ListaPozycjaKursoraWzgledna - 1 : ListaPozycjaKursoraWzgledna;
        ustaw(linia, wybrany);
    }

private:
    void ustaw(Long linia, Long wybrany) {
        ListaPozycjaKursoraWzgledna = wybrany < 1 ? 0 : std::clamp<Long>(linia, 1, std::min(wybrany, VisibleItems));
        VScrollPos = std::max<Long>(wybrany - ListaPozycjaKursoraWzgledna, 0);
    }
};

// A move of a paged list by a scroll event (or its key): the selection's line, as the control
// shows it before the move (`linia`), follows the event; a failed move leaves it. The move's
// result (0, or the engine's code).
template <class Row>
Long PrzesunListe(QueryPagingClass<Row>& e, const host::Queue<Row>& lista, WidoczneWiersze& v, Long zdarzenie,
                  Long linia) {
    v.ListaPozycjaKursoraWzgledna = linia;
    const Long rc = RuchZdarzenia(e, zdarzenie);
    if (rc == 0) v.PoZdarzeniu(zdarzenie, e.ListaPozycjaKursora, Long(lista.records()));
    return rc;
}

// The list loaded from a found row (`rc` 0): a list shorter than the control is loaded from its
// end instead, the found row selected in it. 0, or the engine's code.
template <class Row>
Long PoZnalezieniuWiersza(QueryPagingClass<Row>& e, const host::Queue<Row>& lista, WidoczneWiersze& v, Long rc) {
    if (rc != 0) return rc;
    const bool zKonca = Long(lista.records()) < v.VisibleItems;
    if (zKonca) {
        const std::string id = e.PodajIdentyfikator();
        if ((rc = e.NaKoniec()) != 0 || (rc = e.Lokalizuj(id)) != 0) return rc;
    }
    v.PoZnalezieniu(e.ListaPozycjaKursora, zKonca, e.PodajIleOstatnioZaladowano());
    return 0;
}

}  // namespace vatregister::paging
