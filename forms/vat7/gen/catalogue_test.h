#pragma once
// Reads of a generation's catalogue that the generation tests share.
#include <set>
#include <span>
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

}  // namespace vat7::test
