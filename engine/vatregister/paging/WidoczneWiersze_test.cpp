#include "engine/vatregister/paging/WidoczneWiersze.h"

#include <gtest/gtest.h>

#include "engine/vatregister/paging/KlawiszeListy.h"

namespace vatregister::paging {

namespace {

namespace EVENT = host::EVENT;
namespace KEY = host::KEY;

WidoczneWiersze widok(Long linia, Long vscroll) {
    WidoczneWiersze w;
    w.UstawWidoczneWiersze(5);
    w.ListaPozycjaKursoraWzgledna = linia;
    w.VScrollPos = vscroll;
    return w;
}

// The selection's line after each scroll event, on a control of five lines: the top and bottom
// lines scroll the list, other lines move the selection; pages keep the line; the ends put the
// selection on the first line or on the last row's.
TEST(WidoczneWiersze, TheSelectionsLineFollowsEachScrollEvent) {
    struct Przypadek {
        const char* opis;
        Long linia, vscroll, zdarzenie, wybrany, wiersze;
        Long nowaLinia, nowyVScroll;
    };
    const Przypadek przypadki[] = {
        {"down on the bottom line scrolls", 5, 10, EVENT::ScrollDown, 16, 40, 5, 11},
        {"down on another line moves", 2, 10, EVENT::ScrollDown, 13, 40, 3, 10},
        {"up on the top line scrolls", 1, 10, EVENT::ScrollUp, 10, 40, 1, 9},
        {"up on another line moves", 3, 10, EVENT::ScrollUp, 12, 40, 2, 10},
        {"up from row 1 after a page was put above", 1, 0, EVENT::ScrollUp, 5, 10, 1, 4},
        {"page down keeps the line", 3, 10, EVENT::PageDown, 18, 40, 3, 15},
        {"page up keeps the line", 3, 10, EVENT::PageUp, 8, 40, 3, 5},
        {"page up to row 1", 3, 2, EVENT::PageUp, 1, 40, 1, 0},
        {"top", 4, 20, EVENT::ScrollTop, 1, 40, 1, 0},
        {"bottom of a long list", 2, 0, EVENT::ScrollBottom, 40, 40, 5, 35},
        {"bottom of a list shorter than the control", 1, 0, EVENT::ScrollBottom, 3, 3, 3, 0},
        {"a row chosen in the visible rows", 1, 10, EVENT::NewSelection, 12, 40, 2, 10},
    };
    for (const auto& p : przypadki) {
        WidoczneWiersze w = widok(p.linia, p.vscroll);
        w.PoZdarzeniu(p.zdarzenie, p.wybrany, p.wiersze);
        EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, p.nowaLinia) << p.opis;
        EXPECT_EQ(w.VScrollPos, p.nowyVScroll) << p.opis;
        EXPECT_EQ(w.VScrollPos + w.ListaPozycjaKursoraWzgledna, p.wybrany) << p.opis;
    }
}

// A found row is on the top line, or, when the list was loaded from its end, where the last page
// puts it; a dropped last row moves the selection a line up, any other keeps the line.
TEST(WidoczneWiersze, FoundAndDroppedRows) {
    WidoczneWiersze w = widok(3, 10);
    w.PoZnalezieniu(1, false, 0);
    EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, 1);
    EXPECT_EQ(w.PierwszyWidoczny(), 1);
    w.PoZnalezieniu(6, true, 8);
    EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, 3);
    EXPECT_EQ(w.PierwszyWidoczny(), 4);
    w.PoZnalezieniu(2, true, 3);
    EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, 2);
    EXPECT_EQ(w.VScrollPos, 0);

    w = widok(5, 16);
    w.PoUsunieciu(20, 20);  // the last of 21 rows dropped
    EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, 4);
    EXPECT_EQ(w.VScrollPos, 16);
    w = widok(3, 9);
    w.PoUsunieciu(12, 20);
    EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, 3);
    w = widok(4, 0);
    w.PoUsunieciu(3, 3);
    EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, 3);
    w.PoUsunieciu(0, 0);  // the list is empty
    EXPECT_EQ(w.ListaPozycjaKursoraWzgledna, 0);
    EXPECT_EQ(w.VScrollPos, 0);
}

TEST(WidoczneWiersze, ListKeysAreScrollEventsAndTheControlHoldsAtMost255Lines) {
    EXPECT_EQ(ZdarzenieKlawisza(KEY::Down), EVENT::ScrollDown);
    EXPECT_EQ(ZdarzenieKlawisza(KEY::Ctrl | KEY::Up), EVENT::ScrollUp);
    EXPECT_EQ(ZdarzenieKlawisza(KEY::PgDn), EVENT::PageDown);
    EXPECT_EQ(ZdarzenieKlawisza(KEY::PgUp), EVENT::PageUp);
    EXPECT_EQ(ZdarzenieKlawisza(KEY::End), EVENT::ScrollBottom);
    EXPECT_EQ(ZdarzenieKlawisza(KEY::Home), EVENT::ScrollTop);
    EXPECT_EQ(ZdarzenieKlawisza(KEY::Space), 0);
    WidoczneWiersze w;
    w.UstawWidoczneWiersze(400);
    EXPECT_EQ(w.VisibleItems, 255);
    w.UstawWidoczneWiersze(0);
    EXPECT_EQ(w.VisibleItems, 1);
}

}  // namespace

}  // namespace vatregister::paging
