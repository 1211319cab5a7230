#pragma once
// The keys and scroll events that move a paged list: each is one move of its engine.
#include "engine/vatregister/paging/QueryPaging.h"
#include "host/ui/events.h"

namespace vatregister::paging {

inline constexpr Long NieRuch = -1;

// The move of a list key (Down, Up, PgDn, PgUp, End, Home, whatever modifiers it has): the move's
// result (0, 1, 2 or the driver's code), or NieRuch for a key that moves nothing.
template <class Row>
Long RuchKlawisza(QueryPagingClass<Row>& e, Long klawisz) {
    namespace KEY = host::KEY;
    switch (KEY::code(klawisz)) {
        case KEY::Down: return e.WierszWDol();
        case KEY::Up: return e.WierszWGore();
        case KEY::PgDn: return e.StronaWDol();
        case KEY::PgUp: return e.StronaWGore();
        case KEY::End: return e.NaKoniec();
        case KEY::Home: return e.NaPoczatek();
        default: return NieRuch;
    }
}

// The scroll event of a list key: Down, Up, PgDn, PgUp, End and Home (whatever modifiers it has);
// 0 for another key.
inline Long ZdarzenieKlawisza(Long klawisz) {
    namespace KEY = host::KEY;
    namespace EVENT = host::EVENT;
    switch (KEY::code(klawisz)) {
        case KEY::Down: return EVENT::ScrollDown;
        case KEY::Up: return EVENT::ScrollUp;
        case KEY::PgDn: return EVENT::PageDown;
        case KEY::PgUp: return EVENT::PageUp;
        case KEY::End: return EVENT::ScrollBottom;
        case KEY::Home: return EVENT::ScrollTop;
        default: return 0;
    }
}

// The move of a list's scroll event (the list reports scrolling instead of scrolling itself):
// ScrollUp/ScrollDown one row, PageUp/PageDown a page, ScrollTop/ScrollBottom the ends.
template <class Row>
Long RuchZdarzenia(QueryPagingClass<Row>& e, Long zdarzenie) {
    namespace EVENT = host::EVENT;
    switch (zdarzenie) {
        case EVENT::ScrollUp: return e.WierszWGore();
        case EVENT::ScrollDown: return e.WierszWDol();
        case EVENT::PageUp: return e.StronaWGore();
        case EVENT::PageDown: return e.StronaWDol();
        case EVENT::ScrollTop: return e.NaPoczatek();
        case EVENT::ScrollBottom: return e.NaKoniec();
        default: return NieRuch;
    }
}

}  // namespace vatregister::paging
