#pragma once
// Reads of a generation's catalogue that the generation tests share.
#include <map>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "forms/vat7/gen/generation.h"

namespace vat7::test {

// The row of an item for a taxpayer kind; nullptr when the generation has none.
inline const CatalogRow* wiersz(const Generation& g, Short item, Only only = Only::Always) {
    for (auto& r : g.catalogue)
        if (r.item == item && r.only == only) return &r;
    return nullptr;
}

// The items a taxpayer kind writes, in the order of the save.
inline std::vector<Short> kolejnosc(const Generation& g, Only kind) {
    std::vector<Short> v;
    for (auto& r : g.catalogue)
        if (r.only == Only::Always || r.only == kind) v.push_back(r.item);
    return v;
}

// Keys as (id, flaga, stawka), and a tax sum's terms with the sign on the id.
using KeyTuple = std::tuple<int, int, int>;
inline std::set<KeyTuple> keySet(std::span<const Key> keys) {
    std::set<KeyTuple> v;
    for (auto& k : keys) v.emplace(k.id, k.flaga, k.stawka);
    return v;
}
inline std::multiset<KeyTuple> signedTerms(std::span<const Term> terms) {
    std::multiset<KeyTuple> v;
    for (auto& t : terms) v.emplace(t.sign * t.key.id, t.key.flaga, t.key.stawka);
    return v;
}

// A generation's tables as plain values, so that a test can state a whole table and compare.
// Box: part, keys, rounding, keys while FlagaVat 2 counts as exempt.
using BoxTuple = std::tuple<Part, std::set<KeyTuple>, Rounding, std::set<KeyTuple>>;
inline std::map<Short, BoxTuple> keyMap(std::span<const BoxRule> boxes) {
    std::map<Short, BoxTuple> m;
    for (auto& b : boxes) m[b.item] = {b.part, keySet(b.keys), b.rounding, keySet(b.keysFlagaVat2)};
    return m;
}
inline std::map<Short, std::set<KeyTuple>> workingMap(std::span<const WorkingRule> working) {
    std::map<Short, std::set<KeyTuple>> m;
    for (auto& w : working) m[w.item] = keySet(w.keys);
    return m;
}
// Terms of 213 as (kind, item).
inline std::vector<std::tuple<TermKind, Short>> itemTerms(std::span<const Term> terms) {
    std::vector<std::tuple<TermKind, Short>> v;
    for (auto& t : terms) v.emplace_back(t.kind, t.item);
    return v;
}
// Purchase boxes as item -> (full, mixed, additional).
inline std::map<Short, std::tuple<Short, Short, Short>> purchaseMap(std::span<const PurchaseRule> purchases) {
    std::map<Short, std::tuple<Short, Short, Short>> m;
    for (auto& p : purchases) m[p.item] = {p.full, p.mixed, p.additional};
    return m;
}
// Totals as item -> signed terms (the sign on the item).
inline std::map<Short, std::multiset<int>> totalMap(std::span<const Total> totals) {
    std::map<Short, std::multiset<int>> m;
    for (auto& t : totals)
        for (auto& s : t.terms) m[t.item].insert(s.sign * s.item);
    return m;
}
using RowTuple = std::tuple<Short, Long, std::string_view, Source, Only, Short>;
inline std::vector<RowTuple> catalogueRows(std::span<const CatalogRow> rows) {
    std::vector<RowTuple> v;
    for (auto& r : rows) v.emplace_back(r.item, r.ordinal, r.label, r.source, r.only, r.subPosition);
    return v;
}

// The rows an older catalogue must come out as: the base's rows in their order without `removed`,
// with the ordinals of `ordinals` (item -> ordinal, for every taxpayer kind).
inline std::vector<RowTuple> renumbered(const Generation& base, const std::set<Short>& removed,
                                        const std::map<Short, Long>& ordinals) {
    std::vector<RowTuple> v;
    for (auto& r : base.catalogue) {
        if (removed.count(r.item)) continue;
        auto o = ordinals.find(r.item);
        v.emplace_back(r.item, o == ordinals.end() ? r.ordinal : o->second, r.label, r.source, r.only, r.subPosition);
    }
    return v;
}

// The items of a catalogue by what their value is made of.
inline std::map<Source, std::set<Short>> itemsBySource(const Generation& g) {
    std::map<Source, std::set<Short>> m;
    for (auto& r : g.catalogue) m[r.source].insert(r.item);
    return m;
}

// Rows by taxpayer kind: (other, company, person).
inline std::tuple<int, int, int> rowCounts(const Generation& g) {
    int zawsze = 0, firma = 0, osoba = 0;
    for (auto& r : g.catalogue) (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
    return {zawsze, zawsze + firma, zawsze + osoba};
}

}  // namespace vat7::test
