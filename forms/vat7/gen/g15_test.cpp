// The G15 tables as G16 and their changes.
#include "forms/vat7/gen/g15.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace vat7;
using vat7::test::kolejnosc;
using vat7::test::wiersz;

using Klucz15 = std::tuple<int, int, int>;

std::set<Klucz15> klucze15(std::span<const Key> k) {
    std::set<Klucz15> v;
    for (auto& x : k) v.emplace(x.id, x.flaga, x.stawka);
    return v;
}

std::multiset<Klucz15> terminy15(std::span<const Term> terms) {
    std::multiset<Klucz15> v;
    for (auto& t : terms) v.emplace(t.sign * t.key.id, t.key.flaga, t.key.stawka);
    return v;
}

TEST(G15, CatalogueKeyMapAndTotalsAgainstG16) {
    // Rows: 99 always, 2 more for a company, 5 more for a person.
    int zawsze = 0, firma = 0, osoba = 0;
    std::set<Short> pozycje;
    for (auto& r : G15.catalogue) {
        (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
        pozycje.insert(r.item);
    }
    EXPECT_EQ(std::make_tuple(zawsze, zawsze + firma, zawsze + osoba), std::make_tuple(99, 101, 104));
    EXPECT_EQ(std::make_tuple(G15.rowsOther, G15.rowsCompany, G15.rowsPerson), std::make_tuple(99, 101, 104));
    EXPECT_EQ(pozycje.count(122), 0u);

    // From the transport tax on, every box is numbered one lower than in G16.
    const std::map<Short, Long> numery = {
        {116, 36}, {129, 37}, {146, 38}, {70, 39}, {29, 40}, {47, 41}, {48, 42}, {51, 43}, {52, 44}, {132, 45},
        {133, 46}, {83, 47}, {73, 48}, {93, 49}, {118, 50}, {94, 51}, {96, 52}, {97, 53}, {98, 54}, {150, 55},
        {147, 56}, {140, 57}, {99, 58}, {141, 59}, {194, 63}, {121, 64}, {134, 65}, {195, 66}, {196, 67},
        {100, 68}, {101, 69}, {103, 70}, {135, 71}, {102, 72}};
    for (auto [item, numer] : numery) {
        const CatalogRow* r = wiersz(G15, item);
        ASSERT_NE(r, nullptr) << item;
        EXPECT_EQ(r->ordinal, numer) << item;
    }
    // Every other row is G16's: number, label and source.
    for (auto& r : G16.catalogue) {
        if (r.item == 122 || numery.count(r.item)) continue;
        const CatalogRow* s = wiersz(G15, r.item, r.only);
        ASSERT_NE(s, nullptr) << r.item;
        EXPECT_EQ(std::make_tuple(s->ordinal, s->label, s->source), std::make_tuple(r.ordinal, r.label, r.source))
            << r.item;
    }
    EXPECT_EQ(wiersz(G15, 116)->label,
              "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy");
    EXPECT_EQ(wiersz(G15, 111)->label, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto");
    EXPECT_EQ(wiersz(G15, 231)->label, "<WyslanoTS>");
    // The write order is G16's without 122.
    auto g16 = kolejnosc(G16, Only::Person);
    std::erase(g16, Short(122));
    EXPECT_EQ(kolejnosc(G15, Only::Person), g16);
    auto g16Firma = kolejnosc(G16, Only::Company);
    std::erase(g16Firma, Short(122));
    EXPECT_EQ(kolejnosc(G15, Only::Company), g16Firma);

    // Key map: G16's rows, with the keys of the 3 % rate added to boxes 11, 12, 15, 16, 34 and 35.
    std::map<Short, const BoxRule*> pola;
    for (auto& b : G15.boxes) pola[b.item] = &b;
    ASSERT_EQ(G15.boxes.size(), G16.boxes.size());
    const std::map<Short, std::set<Klucz15>> stawka3 = {
        {144, {{151, 1, 3}}},
        {191, {{151, 1, 3}}},
        {111, {{0, 1, 3}, {154, 1, 3}, {113, 1, 3}}},
        {112, {{0, 1, 3}, {154, 1, 3}, {113, 1, 3}}},
        {138, {{155, 1, 3}}},
        {139, {{155, 1, 3}}},
    };
    for (auto& b : G16.boxes) {
        ASSERT_EQ(pola.count(b.item), 1u) << b.item;
        const BoxRule& c = *pola[b.item];
        EXPECT_EQ(std::make_tuple(c.part, c.rounding), std::make_tuple(b.part, b.rounding)) << b.item;
        EXPECT_EQ(klucze15(c.keysFlagaVat2), klucze15(b.keysFlagaVat2)) << b.item;
        EXPECT_EQ(klucze15(c.ratioKeys), klucze15(b.ratioKeys)) << b.item;
        auto oczekiwane = klucze15(b.keys);
        if (auto s = stawka3.find(b.item); s != stawka3.end()) {
            for (auto& k : s->second) EXPECT_EQ(oczekiwane.count(k), 0u) << b.item;
            oczekiwane.insert(s->second.begin(), s->second.end());
        }
        EXPECT_EQ(klucze15(c.keys), oczekiwane) << b.item;
        EXPECT_EQ(c.keys.size(), oczekiwane.size()) << b.item;
    }
    // Box 11 keeps the key that counts only with the not-subject-to-tax switch.
    EXPECT_EQ(klucze15(pola[144]->keysFlagaVat2), (std::set<Klucz15>{{160, 2, 0}}));

    // Item 211: G16's terms without (113, 0, 0), with the 3 % keys of the domestic supplies, of the
    // supplies taxed by the buyer and of key 154 (which box 16 takes).
    auto naleznyG16 = terminy15(G16.taxDueTerms);
    naleznyG16.erase(naleznyG16.find({113, 0, 0}));
    naleznyG16.insert({{0, 1, 3}, {113, 1, 3}, {154, 1, 3}, {155, 1, 3}});
    EXPECT_EQ(terminy15(G15.taxDueTerms), naleznyG16);
    for (auto& t : G15.taxDueTerms) EXPECT_EQ(t.kind, TermKind::Vat);
    // Every VAT key of box 16 is in item 211.
    auto nalezny = terminy15(G15.taxDueTerms);
    for (auto& k : pola[112]->keys) EXPECT_EQ(nalezny.count({k.id, k.flaga, k.stawka}), 1u) << int(k.id);

    // Item 213, working amounts, purchases, caps: G16's.
    EXPECT_EQ(G15.inputTaxTerms.data(), G16.inputTaxTerms.data());
    EXPECT_EQ(G15.working.data(), G16.working.data());
    EXPECT_EQ(G15.purchases.data(), G16.purchases.data());
    EXPECT_EQ(std::vector<Short>(G15.refundCaps.begin(), G15.refundCaps.end()), (std::vector<Short>{147, 140, 150}));
    EXPECT_TRUE(G15.roundedOnTyping.empty());
    EXPECT_TRUE(G15.keptItems.empty());
    EXPECT_FALSE(G15.purchasesFromBoxes);

    // Totals: box 39 and item 212 without 122.
    std::map<Short, std::multiset<int>> sumy;
    std::vector<Short> kolejnoscSum;
    for (auto& t : G15.totals) {
        kolejnoscSum.push_back(t.item);
        for (auto& s : t.terms) sumy[t.item].insert(s.sign * s.item);
    }
    EXPECT_EQ(kolejnoscSum, (std::vector<Short>{146, 70, 73, 212, 214}));
    EXPECT_EQ(sumy[146], (std::multiset<int>{58, 144, 61, 111, 63, 65, 123, 59, 125, 127, 138, 148, 80, 81, 192}));
    EXPECT_EQ(sumy[70], (std::multiset<int>{112, 64, 66, 126, 128, 139, 116, -129, 149, 82, 193}));
    EXPECT_EQ(sumy[73], (std::multiset<int>{29, 48, 52, 132, 133, 83}));
    EXPECT_EQ(sumy[212], (std::multiset<int>{70, -116}));
    EXPECT_EQ(sumy[214], (std::multiset<int>{73, -29}));
}

// Applied to G15 itself, the changes change nothing: the tables stay right when the base they are
// written against is re-pointed to a generation that already has some of them.
TEST(G15, ChangesAreIdempotent) {
    constexpr auto Again = patch<CatalogRow, g15::Catalogue.n>(g15::Catalogue.span(), g15::Removed, g15::Changes);
    ASSERT_EQ(Again.span().size(), G15.catalogue.size());
    for (std::size_t i = 0; i < G15.catalogue.size(); ++i) {
        EXPECT_EQ(Again.span()[i].item, G15.catalogue[i].item) << i;
        EXPECT_EQ(Again.span()[i].ordinal, G15.catalogue[i].ordinal) << i;
        EXPECT_EQ(Again.span()[i].label, G15.catalogue[i].label) << i;
        EXPECT_EQ(Again.span()[i].only, G15.catalogue[i].only) << i;
    }
}

}  // namespace
