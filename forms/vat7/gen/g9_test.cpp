// The G9 tables as G10 and their changes.
#include "forms/vat7/gen/g9.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace vat7;
using namespace vat7::test;

TEST(G9, CatalogueKeyMapAndTotalsAgainstG10) {
    // Catalogue: G10's without REGON, PESEL, the import of goods and the 25-day refund, renumbered;
    // 83 rows always, 84 for a company, 87 for a person.
    const std::map<Short, Long> numery = {
        {127, 34}, {128, 35}, {138, 36}, {139, 37}, {116, 38}, {129, 39}, {146, 40}, {70, 41},  {29, 42},
        {117, 43}, {47, 44},  {48, 45},  {51, 46},  {52, 47},  {132, 48}, {133, 49}, {73, 50},  {93, 51},
        {118, 52}, {94, 53},  {96, 54},  {97, 55},  {98, 56},  {147, 57}, {140, 58}, {99, 59},  {141, 60},
        {121, 64}, {134, 65}, {100, 66}, {101, 67}, {135, 69}, {102, 70}, {103, 68}};
    EXPECT_EQ(catalogueRows(G9.catalogue), renumbered(G10, {9, 160, 148, 149, 150}, numery));
    EXPECT_EQ(rowCounts(G9), std::make_tuple(83, 84, 87));
    EXPECT_EQ(std::make_tuple(G9.rowsOther, G9.rowsCompany, G9.rowsPerson), std::make_tuple(83, 84, 87));
    // The person's rows are surname, first name, birth date and the composed name; no PESEL.
    auto osoba = kolejnosc(G9, Only::Person);
    auto od6 = std::find(osoba.begin(), osoba.end(), Short(6));
    ASSERT_LE(od6 + 6, osoba.end());
    EXPECT_EQ(std::vector<Short>(od6, od6 + 6), (std::vector<Short>{6, 157, 158, 159, 7, 15}));

    // Key map: no boxes for the import of goods; boxes 36/37 key 135 alone, rounded once.
    auto oczekiwana = keyMap(G10.boxes);
    oczekiwana.erase(148);
    oczekiwana.erase(149);
    oczekiwana[138] = {Part::Net, {{135, 0, 0}}, Rounding::Once, {}};
    oczekiwana[139] = {Part::Vat, {{135, 0, 0}}, Rounding::Once, {}};
    EXPECT_EQ(keyMap(G9.boxes), oczekiwana);
    EXPECT_TRUE(G9.wholeAgain.empty());

    // 211 without keys 157 and 150.
    auto nalezny = signedTerms(G10.taxDueTerms);
    nalezny.erase(KeyTuple{157, 0, 0});
    nalezny.erase(KeyTuple{150, 0, 0});
    EXPECT_EQ(signedTerms(G9.taxDueTerms), nalezny);

    // Totals 40 and 41 without 148/149; the refund caps of 60 and 180 days in this order.
    auto sumy = totalMap(G10.totals);
    sumy[146].erase(148);
    sumy[70].erase(149);
    EXPECT_EQ(totalMap(G9.totals), sumy);
    EXPECT_EQ(std::vector<Short>(G9.refundCaps.begin(), G9.refundCaps.end()), (std::vector<Short>{147, 140}));

    // Five activity digits, the check boxes, the working amounts and the e-sending items: G10's.
    EXPECT_EQ(G9.activityDigits, 5);
    EXPECT_EQ(G9.activityBoxes.data(), G10.activityBoxes.data());
    EXPECT_EQ(G9.working.data(), G10.working.data());
    EXPECT_EQ(G9.inputTaxTerms.data(), G10.inputTaxTerms.data());
    EXPECT_EQ(G9.purchases.data(), G10.purchases.data());
    EXPECT_EQ(G9.eSending.data(), G10.eSending.data());
    EXPECT_TRUE(G9.receipt.empty());
    EXPECT_EQ(G9.fields, 180);
}

// Applied to G9 itself, the changes change nothing.
TEST(G9, ChangesAreIdempotent) {
    constexpr auto Rows = patch<CatalogRow, g9::Catalogue.n>(g9::Catalogue.span(), g9::Removed, g9::Changes);
    EXPECT_EQ(catalogueRows(Rows.span()), catalogueRows(G9.catalogue));
    constexpr auto Boxes = patch<BoxRule, g9::Boxes.n>(g9::Boxes.span(), g9::BoxesRemoved, g9::BoxChanges);
    EXPECT_EQ(keyMap(Boxes.span()), keyMap(G9.boxes));
    constexpr auto Totals =
        patch<Total, g9::Totals.n>(g9::Totals.span(), std::span<const Short>{}, g9::TotalChanges);
    EXPECT_EQ(totalMap(Totals.span()), totalMap(G9.totals));
}

}  // namespace
