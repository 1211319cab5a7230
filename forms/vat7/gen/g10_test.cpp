// The G10 tables as G11 and their changes.
#include "forms/vat7/gen/g10.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace vat7;
using namespace vat7::test;

TEST(G10, CatalogueKeyMapAndTotalsAgainstG11) {
    // Catalogue: G11's without 191-193 and the receipt and stamp rows, renumbered, the e-sending
    // rows without labels; 86 rows always, 88 for a company, 91 for a person.
    std::set<Short> usuniete = {191, 192, 193};
    for (Short i = 220; i <= 233; ++i) usuniete.insert(i);
    const std::map<Short, Long> numery = {
        {61, 22},  {145, 23}, {111, 24}, {112, 25}, {63, 26},  {64, 27},  {65, 28},  {66, 29},  {123, 30}, {59, 31},
        {125, 32}, {126, 33}, {148, 34}, {149, 35}, {127, 36}, {128, 37}, {138, 38}, {139, 39}, {116, 40}, {129, 41},
        {146, 42}, {70, 43},  {29, 44},  {117, 45}, {47, 46},  {48, 47},  {51, 48},  {52, 49},  {132, 50}, {133, 51},
        {73, 52},  {93, 53},  {118, 54}, {94, 55},  {96, 56},  {97, 57},  {98, 58},  {150, 59}, {147, 60}, {140, 61},
        {99, 62},  {141, 63}, {121, 67}, {134, 68}, {100, 69}, {101, 70}, {135, 72}, {102, 73}, {103, 71}};
    auto oczekiwane = renumbered(G11, usuniete, numery);
    for (auto& r : oczekiwane)
        if (std::get<0>(r) >= 161 && std::get<0>(r) <= 164) std::get<2>(r) = "";
    EXPECT_EQ(catalogueRows(G10.catalogue), oczekiwane);
    EXPECT_EQ(rowCounts(G10), std::make_tuple(86, 88, 91));
    EXPECT_EQ(std::make_tuple(G10.rowsOther, G10.rowsCompany, G10.rowsPerson), std::make_tuple(86, 88, 91));
    EXPECT_EQ(std::make_tuple(G10.fields, G10.textWidth), std::make_tuple(Short(180), Short(128)));
    for (auto& r : G10.catalogue) EXPECT_LE(r.item, 214) << r.item;

    // Item 141 holds five digits; its four check boxes are digits 2 to 5.
    EXPECT_EQ(G10.activityDigits, 5);
    EXPECT_EQ(G11.activityDigits, 6);
    std::map<std::string_view, int> pola;
    for (auto& a : G10.activityBoxes) pola[a.control] = a.digit;
    EXPECT_EQ(pola, (std::map<std::string_view, int>{{"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}}));

    // No receipt, no sending stamp: the e-sending fields are 161-164 alone.
    EXPECT_TRUE(G10.receipt.empty());
    std::vector<Short> wysylka;
    for (auto& e : G10.eSending) wysylka.push_back(e.item);
    EXPECT_EQ(wysylka, (std::vector<Short>{161, 162, 163, 164}));

    // Key map: key 153 joins boxes 20 to 29 at the rates 3, 7 and 22 only; no boxes 191-193.
    auto oczekiwana = keyMap(G11.boxes);
    for (Short b : {191, 192, 193}) oczekiwana.erase(b);
    std::get<1>(oczekiwana[58]) = {{0, 0, 0}, {115, 0, 0}, {153, 0, 0}};
    std::get<1>(oczekiwana[144]) = {{151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 3}, {151, 1, 7}, {151, 1, 22}, {153, 2, 0}};
    std::get<1>(oczekiwana[61]) = {{153, 1, 0}, {0, 1, 0}, {144, 1, 0}, {113, 1, 0}};
    const std::pair<Short, int> stawki[] = {{111, 3}, {63, 7}, {65, 22}};
    for (auto [netto, stawka] : stawki)
        for (Short pole : {netto, Short(netto + 1)})
            std::get<1>(oczekiwana[pole]) = {{153, 1, stawka}, {0, 1, stawka}, {113, 1, stawka}};
    EXPECT_EQ(keyMap(G10.boxes), oczekiwana);
    EXPECT_EQ(std::get<3>(keyMap(G10.boxes)[58]), (std::set<KeyTuple>{{0, 2, 0}}));

    // 211: the three rates of keys 0, 113 and 153, then G11's other terms.
    std::multiset<KeyTuple> nalezny = {{126, 0, 0}, {127, 0, 0}, {152, 0, 0}, {135, 0, 0}, {157, 0, 0}, {150, 0, 0}};
    for (int id : {0, 113, 153})
        for (int stawka : {3, 7, 22}) nalezny.insert({id, 1, stawka});
    EXPECT_EQ(signedTerms(G10.taxDueTerms), nalezny);

    // The rest of the computation is G11's.
    EXPECT_EQ(G10.working.data(), G11.working.data());
    EXPECT_EQ(G10.inputTaxTerms.data(), G11.inputTaxTerms.data());
    EXPECT_EQ(G10.purchases.data(), G11.purchases.data());
    EXPECT_EQ(G10.totals.data(), G11.totals.data());
    EXPECT_EQ(G10.refundCaps.data(), G11.refundCaps.data());
    EXPECT_EQ(G10.wholeAgain.data(), G11.wholeAgain.data());
    EXPECT_EQ(G10.itemsFromText.data(), G11.itemsFromText.data());
    EXPECT_EQ(G10.companyFields.data(), G11.companyFields.data());
}

// Applied to G10 itself, the changes change nothing.
TEST(G10, ChangesAreIdempotent) {
    constexpr auto Rows = patch<CatalogRow, g10::Catalogue.n>(g10::Catalogue.span(), g10::Removed, g10::Changes);
    EXPECT_EQ(catalogueRows(Rows.span()), catalogueRows(G10.catalogue));
    constexpr auto Boxes = patch<BoxRule, g10::Boxes.n>(g10::Boxes.span(), g10::BoxesRemoved, g10::BoxChanges);
    EXPECT_EQ(keyMap(Boxes.span()), keyMap(G10.boxes));
    EXPECT_EQ(Boxes.n, G10.boxes.size());
}

}  // namespace
