// The G16 tables as G17 and their changes.
#include "forms/vat7/gen/g16.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace vat7;
using vat7::test::kolejnosc;
using vat7::test::wiersz;

std::vector<std::tuple<int, int, int>> klucze(std::span<const Key> k) {
    std::vector<std::tuple<int, int, int>> v;
    for (auto& x : k) v.emplace_back(x.id, x.flaga, x.stawka);
    return v;
}

TEST(G16, CatalogueKeyMapAndTotalsAgainstG17) {
    // Rows: 100 always, 2 more for a company, 5 more for a person.
    int zawsze = 0, firma = 0, osoba = 0;
    std::set<Short> pozycje;
    for (auto& r : G16.catalogue) {
        (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
        pozycje.insert(r.item);
    }
    EXPECT_EQ(std::make_tuple(zawsze, zawsze + firma, zawsze + osoba), std::make_tuple(100, 102, 105));
    EXPECT_EQ(std::make_tuple(G16.rowsOther, G16.rowsCompany, G16.rowsPerson), std::make_tuple(100, 102, 105));
    for (Short i : {84, 130, 171, 172, 173, 251, 252, 253, 254}) EXPECT_EQ(pozycje.count(i), 0u) << i;

    // The boxes from "Podstawa opodatkowania" to the fill date, numbered as the form shows them.
    const std::map<Short, Long> numery = {
        {116, 36}, {122, 37}, {129, 38}, {146, 39}, {70, 40}, {29, 41}, {47, 42}, {48, 43}, {51, 44}, {52, 45},
        {132, 46}, {133, 47}, {83, 48}, {73, 49}, {93, 50}, {118, 51}, {94, 52}, {96, 53}, {97, 54}, {98, 55},
        {150, 56}, {147, 57}, {140, 58}, {99, 59}, {141, 60}, {194, 64}, {121, 65}, {134, 66}, {195, 67}, {196, 68},
        {100, 69}, {101, 70}, {103, 71}, {135, 72}, {102, 73}};
    for (auto [item, numer] : numery) {
        const CatalogRow* r = wiersz(G16, item);
        ASSERT_NE(r, nullptr) << item;
        EXPECT_EQ(r->ordinal, numer) << item;
    }
    // Everything before box 36 keeps G17's numbers.
    for (auto& r : G17.catalogue) {
        if (r.ordinal < 36 && r.ordinal > 0 && pozycje.count(r.item)) {
            EXPECT_EQ(wiersz(G16, r.item, r.only)->ordinal, r.ordinal) << r.item;
        }
    }
    const CatalogRow* r194 = wiersz(G16, 194);
    EXPECT_EQ(r194->label, "Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89 ust. 4");
    EXPECT_EQ(r194->source, Source::NumberAsText);
    EXPECT_EQ(wiersz(G16, 111)->label, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto");
    EXPECT_EQ(wiersz(G16, 112)->label, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Podatek");
    EXPECT_EQ(wiersz(G16, 116)->label,
              "Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy");
    // The write order is G17's with 194 right after the activity flags.
    auto g17 = kolejnosc(G17, Only::Person);
    std::erase_if(g17, [&](Short i) { return !pozycje.count(i); });
    g17.insert(std::find(g17.begin(), g17.end(), Short(141)) + 1, Short(194));
    EXPECT_EQ(kolejnosc(G16, Only::Person), g17);

    // Key map: G17's rows without 84, 130, 116 and 122; 129 and 83 each from one key, rounded once;
    // the nets of 42 and 44 from the purchase keys.
    std::map<Short, const BoxRule*> pola;
    for (auto& b : G16.boxes) pola[b.item] = &b;
    for (Short i : {84, 130, 116, 122, 156}) EXPECT_EQ(pola.count(i), 0u) << i;
    for (auto& b : G17.boxes) {
        if (b.item == 84 || b.item == 130 || b.item == 116 || b.item == 122 || b.item == 83 || b.item == 129) continue;
        ASSERT_EQ(pola.count(b.item), 1u) << b.item;
        EXPECT_EQ(pola[b.item]->keys.data(), b.keys.data()) << b.item;
        EXPECT_EQ(pola[b.item]->rounding, b.rounding) << b.item;
    }
    using K = std::vector<std::tuple<int, int, int>>;
    struct Pole {
        Short item;
        Part part;
        K keys;
    };
    for (const auto& p : {Pole{129, Part::Vat, {{128, 0, 0}}}, Pole{83, Part::Vat, {{158, 0, 0}}},
                          Pole{47, Part::Net, {{120, 0, 0}, {121, 0, 0}, {109, 0, 0}, {110, 0, 0}, {105, 0, 0}, {106, 0, 0}, {142, 0, 0}}},
                          Pole{51, Part::Net, {{122, 0, 0}, {123, 0, 0}, {111, 0, 0}, {112, 0, 0}, {107, 0, 0}, {108, 0, 0}}}}) {
        ASSERT_EQ(pola.count(p.item), 1u) << p.item;
        const BoxRule& b = *pola[p.item];
        EXPECT_EQ(b.part, p.part) << p.item;
        EXPECT_EQ(klucze(b.keys), p.keys) << p.item;
        EXPECT_EQ(b.rounding, Rounding::Once) << p.item;
        EXPECT_TRUE(b.ratioKeys.empty() && b.keysFlagaVat2.empty()) << p.item;
    }
    EXPECT_EQ(pola[148]->rounding, Rounding::WholeOnlyInWholeMode);
    EXPECT_EQ(pola[149]->rounding, Rounding::WholeOnlyInWholeMode);

    // Working amounts 201-210; purchases 43, 45, 46, 47 only.
    std::vector<Short> robocze;
    for (auto& w : G16.working) robocze.push_back(w.item);
    std::sort(robocze.begin(), robocze.end());
    EXPECT_EQ(robocze, (std::vector<Short>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210}));
    std::vector<Short> zakupy;
    for (auto& z : G16.purchases) zakupy.push_back(z.item);
    EXPECT_EQ(zakupy, (std::vector<Short>{48, 52, 132, 133}));

    // Item 211: G20's terms without the fuels; item 213 without the corrections of keys 163-166.
    ASSERT_EQ(G16.taxDueTerms.size(), std::size(g20::TaxDueTerms) - 1);
    int odjete = 0;
    for (auto& t : G16.taxDueTerms) {
        EXPECT_NE(t.key.id, 162);
        if (t.sign < 0) {
            ++odjete;
            EXPECT_EQ(t.key.id, 128);
        }
    }
    EXPECT_EQ(odjete, 1);
    std::multiset<std::tuple<int, int, int>> naliczony;
    for (auto& t : G16.inputTaxTerms) naliczony.insert({int(t.kind), t.item, t.key.id});
    const std::multiset<std::tuple<int, int, int>> oczekiwany = {
        {int(TermKind::Item), 201, 0}, {int(TermKind::ItemRatio), 202, 0}, {int(TermKind::Item), 203, 0},
        {int(TermKind::ItemRatio), 204, 0}, {int(TermKind::Item), 205, 0}, {int(TermKind::ItemRatio), 206, 0},
        {int(TermKind::Item), 207, 0}, {int(TermKind::ItemRatio), 208, 0}, {int(TermKind::ItemIfTaxedSales), 209, 0},
        {int(TermKind::ItemIfTaxedSales), 210, 0}, {int(TermKind::Vat), 0, 158}};
    EXPECT_EQ(naliczony, oczekiwany);

    // Totals.
    std::map<Short, std::multiset<int>> sumy;
    for (auto& t : G16.totals)
        for (auto& s : t.terms) sumy[t.item].insert(s.sign * s.item);
    EXPECT_EQ(sumy[146], (std::multiset<int>{58, 144, 61, 111, 63, 65, 123, 59, 125, 127, 138, 148, 80, 81, 192}));
    EXPECT_EQ(sumy[70], (std::multiset<int>{112, 64, 66, 126, 128, 139, 116, -129, 149, 82, 193, 122}));
    EXPECT_EQ(sumy[73], (std::multiset<int>{29, 48, 52, 132, 133, 83}));
    EXPECT_EQ(sumy[212], (std::multiset<int>{70, -116, -122}));
    EXPECT_EQ(sumy[214], (std::multiset<int>{73, -29}));
    EXPECT_EQ(std::vector<Short>(G16.refundCaps.begin(), G16.refundCaps.end()), (std::vector<Short>{147, 140, 150}));
    EXPECT_TRUE(G16.roundedOnTyping.empty());
    EXPECT_TRUE(G16.keptItems.empty());
    EXPECT_FALSE(G16.purchasesFromBoxes);
}

// Applied to G16 itself, the changes change nothing: the tables stay right when the base they are
// written against is re-pointed to a generation that already has some of them.
TEST(G16, ChangesAreIdempotent) {
    constexpr auto Again = patch<CatalogRow, g16::Catalogue.n>(g16::Catalogue.span(), g16::Removed, g16::Changes);
    ASSERT_EQ(Again.span().size(), G16.catalogue.size());
    for (std::size_t i = 0; i < G16.catalogue.size(); ++i) {
        EXPECT_EQ(Again.span()[i].item, G16.catalogue[i].item) << i;
        EXPECT_EQ(Again.span()[i].ordinal, G16.catalogue[i].ordinal) << i;
        EXPECT_EQ(Again.span()[i].label, G16.catalogue[i].label) << i;
        EXPECT_EQ(Again.span()[i].only, G16.catalogue[i].only) << i;
    }
}

}  // namespace
