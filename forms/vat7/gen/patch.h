#pragma once
// "Previous generation + changes": an older generation's table is the newer one's table with rows
// removed, rows replaced in place and rows inserted after a given item, computed at compile time.
//   inline constexpr auto G19Rows = patch<CatalogRow, 160>(g20::Catalogue, {156},
//       {{row for 159, .after = 158}, {row 195 with ordinal 69}});
//   ... Generation{..., G19Rows.span(), ...}
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "forms/vat7/gen/generation.h"

namespace vat7 {

// A table of at most Cap rows, built at compile time.
template <class T, std::size_t Cap>
struct Table {
    std::array<T, Cap> rows{};
    std::size_t n = 0;
    constexpr std::span<const T> span() const { return {rows.data(), n}; }
    constexpr void push(const T& r) {
        if (n == Cap) throw std::length_error("generation table over its capacity");
        rows[n++] = r;
    }
};

// The rows of a generation's table, whether it is written out (an array) or itself a patch (a Table).
template <class T, std::size_t N>
constexpr std::span<const T> rows(const T (&a)[N]) {
    return a;
}
template <class T, std::size_t Cap>
constexpr std::span<const T> rows(const Table<T, Cap>& t) {
    return t.span();
}

// A row of the older generation: it replaces the row of the same identity, or, with `after`,
// goes in right after the (first) row of that item; a row that matches nothing is appended.
template <class T>
struct Change {
    T row;
    Short after = 0;
};

// Identity of a row within its table: catalogue rows by item and taxpayer kind, the others by item.
constexpr bool sameRow(const CatalogRow& a, const CatalogRow& b) { return a.item == b.item && a.only == b.only; }
template <class T>
constexpr bool sameRow(const T& a, const T& b) { return a.item == b.item; }

template <class T, std::size_t Cap>
constexpr Table<T, Cap> patch(std::span<const T> base, std::span<const Short> removed, std::span<const Change<T>> changes) {
    Table<T, Cap> t;
    auto isRemoved = [&](Short item) {
        for (Short r : removed)
            if (r == item) return true;
        return false;
    };
    for (const T& r : base) {
        if (isRemoved(r.item)) continue;
        bool replaced = false;
        for (auto& c : changes)
            if (!replaced && c.after == 0 && sameRow(c.row, r)) {
                t.push(c.row);
                replaced = true;
            }
        if (!replaced) t.push(r);
        for (auto& c : changes)
            if (c.after == r.item) t.push(c.row);
    }
    for (auto& c : changes) {
        bool placed = false;
        for (const T& r : base) placed = placed || (c.after == 0 ? sameRow(c.row, r) && !isRemoved(r.item) : c.after == r.item);
        if (!placed) t.push(c.row);
    }
    return t;
}

// The row of an item of `base` written for every taxpayer, at another position on the form.
constexpr Change<CatalogRow> przesuniety(std::span<const CatalogRow> base, Short item, Long ordinal) {
    for (const CatalogRow& r : base)
        if (r.item == item && r.only == Only::Always) {
            CatalogRow moved = r;
            moved.ordinal = ordinal;
            return {moved};
        }
    throw std::logic_error("no such row in the base generation");
}

// The item codes a catalogue has no row for, as ranges within 0-32767: the kept items of a
// generation whose save deletes only the codes it writes (a row that another component stores
// under the declaration stays).
template <std::size_t Cap>
constexpr Table<ItemRange, Cap> codesOutside(std::span<const CatalogRow> catalogue) {
    Table<ItemRange, Cap> t;
    long from = 0;
    while (from <= 32767) {
        long next = 32768;  // the lowest code of the catalogue from `from` on
        for (const CatalogRow& r : catalogue)
            if (r.item >= from && r.item < next) next = r.item;
        if (next > from) t.push({Short(from), Short(next - 1)});
        from = next + 1;
    }
    return t;
}

template <class T, std::size_t Cap>
constexpr Table<T, Cap> patch(std::span<const T> base, std::initializer_list<Short> removed,
                              std::initializer_list<Change<T>> changes) {
    return patch<T, Cap>(base, std::span<const Short>(removed.begin(), removed.size()),
                         std::span<const Change<T>>(changes.begin(), changes.size()));
}

}  // namespace vat7
