// The G12 tables as G13 and their changes.
#include "forms/vat7/gen/g12.h"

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

TEST(G12, CatalogueKeyMapAndTotalsAgainstG13) {
    // Rows: 103 always, 2 more for a company, 5 more for a person.
    int zawsze = 0, firma = 0, osoba = 0;
    for (auto& r : G12.catalogue) (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
    EXPECT_EQ(std::make_tuple(zawsze, zawsze + firma, zawsze + osoba), std::make_tuple(103, 105, 108));
    EXPECT_EQ(std::make_tuple(G12.rowsOther, G12.rowsCompany, G12.rowsPerson), std::make_tuple(103, 105, 108));
    for (Short gone : {194, 195, 196}) EXPECT_EQ(wiersz(G12, gone), nullptr) << gone;

    // The signing person and the date are renumbered; the filling date is a text without a day
    // number. Every other row is G13's.
    const std::map<Short, Long> numery = {{121, 71}, {134, 72}, {100, 73}, {101, 74}, {103, 75}, {135, 76}, {102, 77}};
    for (auto& r : G13.catalogue) {
        if (r.item >= 194 && r.item <= 196) continue;
        const CatalogRow* s = wiersz(G12, r.item, r.only);
        ASSERT_NE(s, nullptr) << r.item;
        EXPECT_EQ(s->label, r.label) << r.item;
        EXPECT_EQ(s->ordinal, numery.count(r.item) ? numery.at(r.item) : r.ordinal) << r.item;
        EXPECT_EQ(s->source, r.item == 102 ? Source::Text : r.source) << r.item;
    }
    EXPECT_EQ(wiersz(G13, 102)->source, Source::DateText);
    EXPECT_EQ(wiersz(G12, 15)->source, Source::Text);

    // The write order is G13's without 194-196.
    for (Only kind : {Only::Company, Only::Person, Only::Always}) {
        auto oczekiwana = kolejnosc(G13, kind);
        std::erase_if(oczekiwana, [](Short i) { return i >= 194 && i <= 196; });
        EXPECT_EQ(kolejnosc(G12, kind), oczekiwana) << int(kind);
    }
    auto osoba12 = kolejnosc(G12, Only::Person);
    auto od99 = std::find(osoba12.begin(), osoba12.end(), Short(99));
    ASSERT_LE(od99 + 9, osoba12.end());
    EXPECT_EQ(std::vector<Short>(od99, od99 + 9), (std::vector<Short>{99, 141, 121, 134, 100, 101, 135, 102, 103}));

    // The options read from their text: those left, 194 and 195 gone.
    EXPECT_EQ(std::set<Short>(G12.itemsFromText.begin(), G12.itemsFromText.end()), (std::set<Short>{6, 121, 134, 137}));

    // The annexes keep the taxpayer rows at their positions; no VAT-ZD option is an annex item.
    ASSERT_EQ(G12.annexItems.size(), 10u);
    for (std::size_t i = 0; i < G12.annexItems.size(); ++i) {
        const AnnexItem &a = G12.annexItems[i], &b = G13.annexItems[i];
        EXPECT_EQ(std::make_tuple(a.item, a.label, a.ordZuPosition, a.vatZdPosition, a.source, a.only),
                  std::make_tuple(b.item, b.label, b.ordZuPosition, b.vatZdPosition, b.source, b.only));
    }
    for (auto& a : G13.annexItems) {
        if (a.item > 10) {
            EXPECT_EQ(a.ordZuPosition, 0) << a.item;
        }
    }

    // Key map, working amounts, tax sums, totals, caps: G13's own tables.
    EXPECT_EQ(G12.boxes.data(), G13.boxes.data());
    EXPECT_EQ(G12.working.data(), G13.working.data());
    EXPECT_EQ(G12.taxDueTerms.data(), G13.taxDueTerms.data());
    EXPECT_EQ(G12.inputTaxTerms.data(), G13.inputTaxTerms.data());
    EXPECT_EQ(G12.totals.data(), G13.totals.data());
    EXPECT_EQ(G12.purchases.data(), G13.purchases.data());
    EXPECT_EQ(G12.refundCaps.data(), G13.refundCaps.data());
    EXPECT_EQ(G12.companyFields.data(), G13.companyFields.data());
    EXPECT_EQ(countryItem(G12), 15);
}

// Applied to G12 itself, the changes change nothing.
TEST(G12, ChangesAreIdempotent) {
    constexpr auto Again = patch<CatalogRow, g12::Catalogue.n>(g12::Catalogue.span(), g12::Removed, g12::Changes);
    ASSERT_EQ(Again.span().size(), G12.catalogue.size());
    for (std::size_t i = 0; i < G12.catalogue.size(); ++i) {
        EXPECT_EQ(Again.span()[i].item, G12.catalogue[i].item) << i;
        EXPECT_EQ(Again.span()[i].ordinal, G12.catalogue[i].ordinal) << i;
        EXPECT_EQ(Again.span()[i].label, G12.catalogue[i].label) << i;
        EXPECT_EQ(Again.span()[i].source, G12.catalogue[i].source) << i;
        EXPECT_EQ(Again.span()[i].only, G12.catalogue[i].only) << i;
    }
}

}  // namespace
