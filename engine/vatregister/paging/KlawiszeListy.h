#pragma once
// The keys and scroll events that move a paged list: each is one move of its engine.
#include "engine/vatregister/paging/QueryPaging.h"
#include "host/ui/events.h"

namespace vatregister::paging {

inline constexpr Long NieRuch = -1;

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
