// The G14 tables as G15 and their changes.
#include "forms/vat7/gen/g14.h"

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

using Klucz14 = vat7::test::KeyTuple;
constexpr auto klucze14 = [](std::span<const Key> k) { return vat7::test::keySet(k); };
constexpr auto terminy14 = [](std::span<const Term> t) { return vat7::test::signedTerms(t); };

TEST(G14, CatalogueKeyMapAndTotalsAgainstG15) {
    // Rows: 96 always, 2 more for a company, 5 more for a person.
    int zawsze = 0, firma = 0, osoba = 0;
    std::set<Short> pozycje;
    for (auto& r : G14.catalogue) {
        (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
        pozycje.insert(r.item);
    }
    EXPECT_EQ(std::make_tuple(zawsze, zawsze + firma, zawsze + osoba), std::make_tuple(96, 98, 101));
    EXPECT_EQ(std::make_tuple(G14.rowsOther, G14.rowsCompany, G14.rowsPerson), std::make_tuple(96, 98, 101));
    for (Short gone : {80, 81, 82, 83}) EXPECT_EQ(pozycje.count(gone), 0u) << gone;

    // From the supplies taxed by the buyer on, the boxes are renumbered; 117 is box 38.
    const std::map<Short, Long> numery = {
        {138, 31}, {139, 32}, {116, 33}, {129, 34}, {146, 35}, {70, 36}, {29, 37}, {117, 38}, {47, 39},
        {48, 40}, {51, 41}, {52, 42}, {132, 43}, {133, 44}, {73, 45}, {93, 46}, {118, 47}, {94, 48},
        {96, 49}, {97, 50}, {98, 51}, {150, 52}, {147, 53}, {140, 54}, {99, 55}, {141, 56}, {194, 60},
        {121, 61}, {134, 62}, {195, 63}, {196, 64}, {100, 65}, {101, 66}, {103, 67}, {135, 68}, {102, 69}};
    for (auto [item, numer] : numery) {
        const CatalogRow* r = wiersz(G14, item);
        ASSERT_NE(r, nullptr) << item;
        EXPECT_EQ(r->ordinal, numer) << item;
    }
    const CatalogRow* rolne = wiersz(G14, 117);
    EXPECT_EQ(std::make_tuple(rolne->label, rolne->source),
              std::make_tuple(std::string_view("Podatek naliczony wynikający z faktur i dokumentów rolnych, o których "
                                               "mowa w art. 111 ust.5 ustawy"),
                              Source::Amount));
    // Every other row is G15's: number, label and source; the renumbered ones keep G15's labels.
    for (auto& r : G15.catalogue) {
        if (pozycje.count(r.item) == 0) continue;
        const CatalogRow* s = wiersz(G14, r.item, r.only);
        ASSERT_NE(s, nullptr) << r.item;
        EXPECT_EQ(std::make_tuple(s->label, s->source), std::make_tuple(r.label, r.source)) << r.item;
        if (!numery.count(r.item)) {
            EXPECT_EQ(s->ordinal, r.ordinal) << r.item;
        }
    }
    EXPECT_EQ(wiersz(G14, 231)->label, "<WyslanoTS>");
    // The write order is G15's without 80-83, with 117 after 29 and the signature after the date.
    auto oczekiwana = [](std::vector<Short> v) {
        std::erase_if(v, [](Short i) { return i == 80 || i == 81 || i == 82 || i == 83 || i == 103; });
        v.insert(std::find(v.begin(), v.end(), Short(29)) + 1, Short(117));
        v.insert(std::find(v.begin(), v.end(), Short(102)) + 1, Short(103));
        return v;
    };
    EXPECT_EQ(kolejnosc(G14, Only::Person), oczekiwana(kolejnosc(G15, Only::Person)));
    EXPECT_EQ(kolejnosc(G14, Only::Company), oczekiwana(kolejnosc(G15, Only::Company)));
    auto osobaG14 = kolejnosc(G14, Only::Person);
    auto od99 = std::find(osobaG14.begin(), osobaG14.end(), Short(99));
    ASSERT_LE(od99 + 12, osobaG14.end());
    EXPECT_EQ(std::vector<Short>(od99, od99 + 12),
              (std::vector<Short>{99, 141, 194, 121, 134, 195, 196, 100, 101, 135, 102, 103}));

    // Key map: G15's rows without 80-83; boxes 10, 11, 27/28 and 31/32 changed.
    std::map<Short, const BoxRule*> pola;
    for (auto& b : G14.boxes) pola[b.item] = &b;
    EXPECT_EQ(G14.boxes.size(), G15.boxes.size() - 4);
    const std::set<Short> zmienione = {58, 144, 127, 128, 138, 139};
    for (auto& b : G15.boxes) {
        if (b.item >= 80 && b.item <= 83) {
            EXPECT_EQ(pola.count(b.item), 0u) << b.item;
            continue;
        }
        ASSERT_EQ(pola.count(b.item), 1u) << b.item;
        if (zmienione.count(b.item)) continue;
        const BoxRule& c = *pola[b.item];
        EXPECT_EQ(std::make_tuple(c.part, c.rounding), std::make_tuple(b.part, b.rounding)) << b.item;
        EXPECT_EQ(klucze14(c.keys), klucze14(b.keys)) << b.item;
        EXPECT_EQ(klucze14(c.keysFlagaVat2), klucze14(b.keysFlagaVat2)) << b.item;
        EXPECT_EQ(klucze14(c.ratioKeys), klucze14(b.ratioKeys)) << b.item;
    }
    EXPECT_EQ(pola.count(117), 0u);  // typed
    struct Oczekiwane14 {
        Short item;
        Part part;
        Rounding rounding;
        std::set<Klucz14> keys, flaga2;
    };
    const Oczekiwane14 nowe[] = {
        {58, Part::Net, Rounding::Once, {{0, 0, 0}, {115, 0, 0}, {154, 0, 0}}, {{0, 2, 0}, {115, 2, 0}}},
        {144, Part::Net, Rounding::Once,
         {{143, 2, 0}, {151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 3}, {151, 1, 5}, {151, 1, 7}, {151, 1, 8},
          {151, 1, 22}, {151, 1, 23}},
         {}},
        {127, Part::Net, Rounding::Once, {{127, 0, 0}, {152, 0, 0}}, {}},
        {128, Part::Vat, Rounding::Once, {{127, 0, 0}, {152, 0, 0}}, {}},
        {138, Part::Net, Rounding::EachKey, {{154, 2, 0}, {157, 0, 0}}, {}},
        {139, Part::Vat, Rounding::EachKey, {{154, 2, 0}, {157, 0, 0}}, {}},
    };
    for (auto& o : nowe) {
        const BoxRule& c = *pola[o.item];
        EXPECT_EQ(std::make_tuple(c.part, c.rounding), std::make_tuple(o.part, o.rounding)) << o.item;
        EXPECT_EQ(klucze14(c.keys), o.keys) << o.item;
        EXPECT_EQ(c.keys.size(), o.keys.size()) << o.item;
        EXPECT_EQ(klucze14(c.keysFlagaVat2), o.flaga2) << o.item;
        EXPECT_TRUE(c.ratioKeys.empty()) << o.item;
    }
    // Kind 161, box 11's keys 160 and (159, 1, 0) and the keys 155 and 156 reach no box.
    for (auto& b : G14.boxes)
        for (auto keys : {b.keys, b.keysFlagaVat2})
            for (auto& k : keys) {
                EXPECT_TRUE(k.id != 161 && k.id != 160 && k.id != 155 && k.id != 156) << b.item << " " << int(k.id);
                EXPECT_FALSE(k.id == 159 && k.flaga == 1) << b.item;
            }

    // Item 211: G15's terms without the keys 155 and (156, 2, 0), with (154, 2, 0); the 3 % tax of
    // key 154 stays because box 16 counts it.
    auto naleznyG15 = terminy14(G15.taxDueTerms);
    std::erase_if(naleznyG15, [](const Klucz14& k) {
        return std::get<0>(k) == 155 || (std::get<0>(k) == 156 && std::get<1>(k) == 2);
    });
    naleznyG15.insert({154, 2, 0});
    EXPECT_EQ(terminy14(G14.taxDueTerms), naleznyG15);
    auto nalezny = terminy14(G14.taxDueTerms);
    EXPECT_EQ(nalezny.count({154, 1, 3}), 1u);
    EXPECT_EQ(nalezny.count({-128, 0, 0}), 1u);
    for (auto& t : G14.taxDueTerms) EXPECT_EQ(t.kind, TermKind::Vat);
    // Every VAT key of the tax boxes 16, 18, 20, 24, 28 and 32 is in item 211.
    for (Short pole : {112, 64, 66, 126, 128, 139})
        for (auto& k : pola[pole]->keys) EXPECT_GE(nalezny.count({k.id, k.flaga, k.stawka}), 1u) << pole << " " << int(k.id);

    // Item 213: G15's without the correction of key 158; working amounts, purchases, caps: G15's.
    std::vector<std::tuple<int, int, int>> naliczonyG15, naliczony;
    for (auto& t : G15.inputTaxTerms)
        if (!(t.kind == TermKind::Vat && t.key.id == 158)) naliczonyG15.emplace_back(int(t.kind), t.item, t.key.id);
    for (auto& t : G14.inputTaxTerms) naliczony.emplace_back(int(t.kind), t.item, t.key.id);
    EXPECT_EQ(naliczony, naliczonyG15);
    EXPECT_EQ(naliczony.size() + 1, G15.inputTaxTerms.size());
    EXPECT_EQ(G14.working.data(), G15.working.data());
    EXPECT_EQ(G14.purchases.data(), G15.purchases.data());
    EXPECT_EQ(G14.refundCaps.data(), G15.refundCaps.data());

    // Totals: the boxes 80-83 and the "of which" 192/193 out, 117 in the input tax.
    std::map<Short, std::multiset<int>> sumy;
    std::vector<Short> kolejnoscSum;
    for (auto& t : G14.totals) {
        kolejnoscSum.push_back(t.item);
        for (auto& s : t.terms) sumy[t.item].insert(s.sign * s.item);
    }
    EXPECT_EQ(kolejnoscSum, (std::vector<Short>{146, 70, 73, 212, 214}));
    EXPECT_EQ(sumy[146], (std::multiset<int>{58, 144, 61, 111, 63, 65, 123, 59, 125, 127, 138, 148}));
    EXPECT_EQ(sumy[70], (std::multiset<int>{112, 64, 66, 126, 128, 139, 116, -129, 149}));
    EXPECT_EQ(sumy[73], (std::multiset<int>{29, 117, 48, 52, 132, 133}));
    EXPECT_EQ(sumy[212], (std::multiset<int>{70, -116}));
    EXPECT_EQ(sumy[214], (std::multiset<int>{73, -29, -117}));
}

// Applied to G14 itself, the changes change nothing: the tables stay right when the base they are
// written against is re-pointed to a generation that already has some of them.
TEST(G14, ChangesAreIdempotent) {
    constexpr auto Again = patch<CatalogRow, g14::Catalogue.n>(g14::Catalogue.span(), g14::Removed, g14::Changes);
    ASSERT_EQ(Again.span().size(), G14.catalogue.size());
    for (std::size_t i = 0; i < G14.catalogue.size(); ++i) {
        EXPECT_EQ(Again.span()[i].item, G14.catalogue[i].item) << i;
        EXPECT_EQ(Again.span()[i].ordinal, G14.catalogue[i].ordinal) << i;
        EXPECT_EQ(Again.span()[i].label, G14.catalogue[i].label) << i;
        EXPECT_EQ(Again.span()[i].only, G14.catalogue[i].only) << i;
    }
}

}  // namespace
