#pragma once
// One summary record from another at compile time: the header catalogue of a version as the
// catalogue of the version it follows, with rows removed, renumbered, relabelled and added.
#include <span>
#include <stdexcept>

#include "forms/summary/version.h"
#include "forms/vat7/gen/patch.h"

namespace summary {

struct Renumber {
    Short from, to;
};
struct Relabel {
    Short item;  // the item after renumbering
    std::string_view label;
    Short width = -1;  // -1: keep
    int written = -1;  // -1: keep, 0/1: set
    Long ordinal = -1;  // -1: keep
};

// A derived header catalogue: rows removed (by their old item), renumbered, then relabelled, in
// the base's order; added rows follow. An item of a change that matches no row is a compile error.
template <std::size_t Cap>
constexpr vat7::Table<HeaderItem, Cap> deriveHeader(std::span<const HeaderItem> base, std::span<const Short> removed,
                                             std::span<const Renumber> renumbered, std::span<const Relabel> relabelled,
                                             std::span<const HeaderItem> added = {}) {
    vat7::Table<HeaderItem, Cap> t;
    for (HeaderItem r : base) {
        bool gone = false;
        for (Short x : removed) gone = gone || x == r.item;
        if (gone) continue;
        for (auto& m : renumbered)
            if (m.from == r.item) {
                r.item = m.to;
                break;
            }
        t.push(r);
    }
    for (auto& l : relabelled) {
        bool found = false;
        for (std::size_t i = 0; i < t.n; ++i)
            if (t.rows[i].item == l.item) {
                found = true;
                if (!l.label.empty()) t.rows[i].label = l.label;
                if (l.width >= 0) t.rows[i].width = l.width;
                if (l.written >= 0) t.rows[i].written = l.written != 0;
                if (l.ordinal >= 0) t.rows[i].ordinal = l.ordinal;
            }
        if (!found) throw std::logic_error("relabelled item not in the catalogue");
    }
    for (auto& a : added) t.push(a);
    return t;
}

}  // namespace summary
