#pragma once
// Row colours of list queues: every shown column of a row carries four colour fields named
// "<column>:NormalFG", ":NormalBG", ":SelectedFG" and ":SelectedBG" (any letter case; -1 is the
// list's default), and the operator's list set-up (`USTAWLISTE`) may stripe the rows.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

// A shown cell as members of a row struct: the value and its four colours (-1 each at start).
#define LISTA_KOMORKA(typ, nazwa, start) \
    typ nazwa = start;                  \
    host::Long nazwa##NormalFG = -1, nazwa##NormalBG = -1, nazwa##SelectedFG = -1, nazwa##SelectedBG = -1;

// The cell's five fields of a row layout (a text's width, a decimal's precision and scale after
// the name), in the order the list formats read them.
#define LISTA_POLE(W, n, ...)                                                                         \
    host::fld(#n, &W::n __VA_OPT__(, ) __VA_ARGS__), host::fld(#n ":NormalFG", &W::n##NormalFG),      \
        host::fld(#n ":NormalBG", &W::n##NormalBG), host::fld(#n ":SelectedFG", &W::n##SelectedFG), \
        host::fld(#n ":SelectedBG", &W::n##SelectedBG)

namespace host::ui {

// The background of row n (from 1): the second colour on even rows of a striped list, else the first.
inline Long KolorTlaWiersza(std::size_t n, Long zebra, Long kolor1, Long kolor2) {
    return zebra && n % 2 == 0 ? kolor2 : kolor1;
}

// The colour fields of a layout as the stripe sets them, found once per layout rather than once
// per row: each with the part it is and the column it colours.
template <class T>
struct PoleKoloru {
    enum Czesc { NormalneTlo, WybraneTlo, Tekst } czesc;
    const Field<T>* pole;
    std::string_view kolumna;
};
template <class T>
const std::vector<PoleKoloru<T>>& polaKolorow(const Layout<T>& l) {
    // One layout after another on a thread (every row of a list has the same): the last one's.
    thread_local const Layout<T>* ostatni = nullptr;
    thread_local const Field<T>* pierwsze = nullptr;
    thread_local std::size_t ile = 0;
    thread_local std::vector<PoleKoloru<T>> pola;
    if (ostatni == &l && pierwsze == l.fields.data() && ile == l.fields.size()) return pola;
    pola.clear();
    for (const auto& f : l.fields) {
        const std::string_view n = f.name;
        const auto dwukropek = n.rfind(':');
        if (dwukropek == std::string_view::npos) continue;
        const std::string_view kolumna = n.substr(0, dwukropek), czesc = n.substr(dwukropek + 1);
        if (iequals(czesc, "NormalBG")) pola.push_back({PoleKoloru<T>::NormalneTlo, &f, kolumna});
        else if (iequals(czesc, "SelectedBG")) pola.push_back({PoleKoloru<T>::WybraneTlo, &f, kolumna});
        else if (iequals(czesc, "NormalFG") || iequals(czesc, "SelectedFG")) pola.push_back({PoleKoloru<T>::Tekst, &f, kolumna});
    }
    ostatni = &l;
    pierwsze = l.fields.data();
    ile = l.fields.size();
    return pola;
}

// The stripe of one row: every normal background := `tlo`, every selected background := -1, and
// the text colours := -1 except those of the columns `zachowaj`, whose text colours the row chose.
template <class T>
void PomalujWiersz(const Layout<T>& l, T& r, Long tlo, std::initializer_list<std::string_view> zachowaj) {
    for (const auto& p : polaKolorow(l)) {
        switch (p.czesc) {
        case PoleKoloru<T>::NormalneTlo: p.pole->set(r, std::int64_t{tlo}); break;
        case PoleKoloru<T>::WybraneTlo: p.pole->set(r, std::int64_t{-1}); break;
        case PoleKoloru<T>::Tekst:
            if (std::none_of(zachowaj.begin(), zachowaj.end(), [&](std::string_view k) { return iequals(p.kolumna, k); }))
                p.pole->set(r, std::int64_t{-1});
            break;
        }
    }
}

template <class T>
void PomalujWiersz(const Layout<T>& l, T& r, Long tlo, std::string_view zachowaj = {}) {
    PomalujWiersz(l, r, tlo, {zachowaj});
}

// The stripes of every row of a queue, counted from its first row.
template <class T>
void PomalujZebre(Queue<T>& q, Long zebra, Long kolor1, Long kolor2, std::string_view zachowaj = {}) {
    for (std::size_t i = 0; i < q.records(); ++i)
        PomalujWiersz(T::layout(), q[i], KolorTlaWiersza(i + 1, zebra, kolor1, kolor2), zachowaj);
}

// The stripes of a tree list: the colour alternates from row to row, the first row taking
// `kolor1`; a contracted node (negative level) passes its colour on to the rows below it (a
// greater level, taken without sign), and the alternation goes on at the next row not below it.
// `poziom(row)` is the row's tree level.
template <class T, class Poziom>
void PomalujDrzewo(Queue<T>& q, Long kolor1, Long kolor2, Poziom poziom) {
    Long zwiniety = 0;  // the level of the contracted node whose rows follow (0: none)
    bool pierwszy = false;
    for (std::size_t i = 0; i < q.records(); ++i) {
        const Long l = poziom(q[i]), bezZnaku = l < 0 ? -l : l;
        if (zwiniety == 0 || bezZnaku <= zwiniety) {
            zwiniety = l < 0 ? bezZnaku : 0;
            pierwszy = !pierwszy;
        }
        PomalujWiersz(T::layout(), q[i], pierwszy ? kolor1 : kolor2);
    }
}

}  // namespace host::ui
