// Sorting the was/is pair lists without splitting a pair.
#include "forms/summary/window/pair_sort.h"

#include <algorithm>
#include <cstdlib>

#include "host/rt/text.h"
#include "host/ui/events.h"

namespace summary::window {

namespace {

// A heading row or the lines of one pair, by their first row (1-based) and count.
struct ElementListyPar {
    std::size_t od, ile;
    bool naglowek;
};

bool naglowekListyPar(const host::ui::ListBinding& l, std::size_t r, int poziom) {
    // The framework may hold a collapsed row's level negated.
    return poziom >= 0 && std::llabs(host::valueInt(l.cell(r, std::size_t(poziom)))) == 1;
}

// The tree field of a list's format (the level of its rows), -1 when no column is a tree.
int polePoziomuListy(const host::ui::ListFormat& f) {
    for (int c = 1; c <= int(f.columns.size()); ++c)
        if (const int t = f.treeField(c); t >= 0) return t;
    return -1;
}

}  // namespace

void sortujPary(host::ui::ListBinding& l, int pole, bool malejaco, int poziom, std::size_t naRaz) {
    const std::size_t n = l.rows();
    if (pole < 0 || std::size_t(pole) >= l.fields() || n < 2) return;
    std::vector<ElementListyPar> j;
    std::vector<std::size_t> pary;  // indices into j
    for (std::size_t r = 1; r <= n;) {
        if (naglowekListyPar(l, r, poziom)) {
            j.push_back({r, 1, true});
            ++r;
            continue;
        }
        const std::size_t ile = naRaz > 1 && r < n && !naglowekListyPar(l, r + 1, poziom) ? 2 : 1;
        pary.push_back(j.size());
        j.push_back({r, ile, false});
        r += ile;
    }
    const auto f = std::size_t(pole);
    std::stable_sort(pary.begin(), pary.end(), [&](std::size_t a, std::size_t b) {
        const auto& x = j[a];
        const auto& y = j[b];
        int c = host::ui::compareValues(l.cell(x.od + x.ile - 1, f), l.cell(y.od + y.ile - 1, f));
        if (c == 0) c = host::ui::compareValues(l.cell(x.od, f), l.cell(y.od, f));
        return malejaco ? c > 0 : c < 0;
    });
    // The new order: every heading in its place, the sorted pairs in the places of pairs.
    std::vector<std::size_t> kolejnosc;
    kolejnosc.reserve(n);
    std::size_t p = 0;
    for (const auto& u : j) {
        const auto& z = u.naglowek ? u : j[pary[p++]];
        for (std::size_t k = 0; k < z.ile; ++k) kolejnosc.push_back(z.od + k);
    }
    bool bezZmian = true;
    for (std::size_t k = 0; k < n && bezZmian; ++k) bezZmian = kolejnosc[k] == k + 1;
    if (bezZmian) return;
    // The rows are appended in the new order, whole (every field of the row, shown or not), then
    // the old ones go.
    for (std::size_t k = 0; k < n; ++k) {
        if (!l.fetch(kolejnosc[k])) return;
        l.insertRow(n + k + 1);
    }
    for (std::size_t k = 0; k < n; ++k) l.deleteRow(1);
}

void SortowaniePar::ustawListy(const std::vector<std::string>& pary, const std::vector<std::string>& wiersze) {
    listy_.clear();
    for (const auto& l : pary) listy_.push_back({l, 2});
    for (const auto& l : wiersze) listy_.push_back({l, 1});
}

void SortowaniePar::sortuj(host::ui::Window& w, const Stan& s) {
    auto* l = w.list(s.lista);
    const auto fmt = w.listFormat(s.lista);
    if (!l || s.pole < 0) return;
    sortujPary(*l, s.pole, s.malejaco, fmt ? polePoziomuListy(*fmt) : -1, s.naRaz);
}

bool SortowaniePar::naglowek(host::ui::Window& w) {
    if (w.event() != host::EVENT::HeaderPressed) return false;
    const Long kontrolka = w.field();
    for (auto& s : listy_) {
        if (w.id(s.lista) != kontrolka || kontrolka == 0) continue;
        const auto* c = w.find(kontrolka);
        const auto fmt = w.listFormat(kontrolka);
        const int pole = c && fmt ? fmt->valueField(int(c->mouseColumn)) : -1;
        if (pole < 0) return true;
        s.malejaco = s.pole == pole && !s.malejaco;
        s.pole = pole;
        sortuj(w, s);
        return true;
    }
    return false;
}

void SortowaniePar::ponow(host::ui::Window& w) {
    for (const auto& s : listy_) sortuj(w, s);
}

}  // namespace summary::window
