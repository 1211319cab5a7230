// The G11 tables as G12 and their changes, and G11K as G11 and its changes.
#include "forms/vat7/gen/g11.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

using namespace vat7;
using namespace vat7::test;

std::set<KeyTuple> stawki11(const std::vector<int>& ids, const std::vector<int>& rates) {
    std::set<KeyTuple> s;
    for (int id : ids)
        for (int r : rates) s.emplace(id, 1, r);
    return s;
}

// The key map of the form as the computation of VAT-7 (11) states it, box by box.
std::map<Short, BoxTuple> mapaG11() {
    std::set<KeyTuple> s151 = stawki11({151}, {0, 3, 5, 7, 8, 22, 23});
    s151.insert({{151, 2, 0}, {151, 0, 0}});
    std::set<KeyTuple> box21 = s151;
    box21.insert({143, 2, 0});
    const auto raz = [](Part p, std::set<KeyTuple> k) { return BoxTuple{p, k, Rounding::Once, {}}; };
    const auto n = Part::Net, v = Part::Vat;
    std::map<Short, BoxTuple> m = {
        {58, {n, {{0, 0, 0}, {115, 0, 0}}, Rounding::Once, {{0, 2, 0}}}},
        {144, raz(n, box21)},
        {191, raz(n, s151)},
        {61, raz(n, {{0, 1, 0}, {144, 1, 0}, {113, 1, 0}})},
        {145, raz(n, {{144, 1, 0}})},
        {123, raz(n, {{124, 0, 0}})},
        {59, raz(n, {{100, 1, 0}, {114, 1, 0}})},
        {148, {n, {{150, 0, 0}}, Rounding::WholeOnlyInWholeMode, {}}},
        {149, {v, {{150, 0, 0}}, Rounding::WholeOnlyInWholeMode, {}}},
        {192, raz(n, {{152, 0, 0}})},
        {193, raz(v, {{152, 0, 0}})},
        {138, {n, {{135, 0, 0}, {157, 0, 0}}, Rounding::EachKey, {}}},
        {139, {v, {{135, 0, 0}, {157, 0, 0}}, Rounding::EachKey, {}}},
        {129, raz(v, {{128, 0, 0}})},
        {47, raz(n, {{109, 0, 0}, {110, 0, 0}, {142, 0, 0}})},
        {51, raz(n, {{111, 0, 0}, {112, 0, 0}})},
    };
    const std::pair<Short, std::vector<int>> stawkowe[] = {{111, {3, 5}}, {63, {7, 8}}, {65, {22, 23}}};
    for (auto& [netto, rates] : stawkowe) {
        m[netto] = raz(n, stawki11({0, 113}, rates));
        m[Short(netto + 1)] = raz(v, stawki11({0, 113}, rates));
    }
    for (Short pary : {125, 127}) {
        std::set<KeyTuple> k = pary == 125 ? std::set<KeyTuple>{{126, 0, 0}, {128, 0, 0}}
                                           : std::set<KeyTuple>{{127, 0, 0}, {152, 0, 0}};
        m[pary] = raz(n, k);
        m[Short(pary + 1)] = raz(v, k);
    }
    return m;
}

TEST(G11, CatalogueKeyMapAndTotalsAgainstG12) {
    // The catalogue is G12's: 110 rows, the e-sending labels, the receipt and the sending stamp.
    EXPECT_EQ(G11.catalogue.data(), G12.catalogue.data());
    EXPECT_EQ(std::make_tuple(G11.rowsCompany, G11.rowsPerson, G11.rowsOther), std::make_tuple(105, 108, 103));
    EXPECT_EQ(std::make_tuple(G11.fields, G11.textWidth), std::make_tuple(Short(200), Short(128)));
    EXPECT_EQ(G11.catalogue.size(), 110u);
    EXPECT_EQ(wiersz(G11, 231)->label, "<WyslanoTS>");
    EXPECT_EQ(wiersz(G11, 161)->label, "RefId");
    EXPECT_EQ(wiersz(G11, 164)->label, "UPO");
    EXPECT_EQ(std::make_tuple(wiersz(G11, 102)->ordinal, wiersz(G11, 103)->ordinal), std::make_tuple(77, 75));

    // The key map, whole.
    EXPECT_EQ(keyMap(G11.boxes), mapaG11());
    for (auto& b : G11.boxes) EXPECT_TRUE(b.ratioKeys.empty()) << b.item;
    // Against G12: only box 20 under the switch and the purchase boxes 49/51 differ.
    auto g12 = keyMap(G12.boxes), g11 = keyMap(G11.boxes);
    for (Short zmienione : {58, 47, 51}) {
        EXPECT_NE(g12[zmienione], g11[zmienione]) << zmienione;
        g12.erase(zmienione);
        g11.erase(zmienione);
    }
    EXPECT_EQ(g11, g12);

    // Working amounts: the purchase keys; 209 and 210 take nothing.
    EXPECT_EQ(workingMap(G11.working), (std::map<Short, std::set<KeyTuple>>{{201, {{109, 0, 0}}},
                                                                            {202, {{110, 0, 0}, {142, 0, 0}}},
                                                                            {203, {{111, 0, 0}}},
                                                                            {204, {{112, 0, 0}}},
                                                                            {205, {{131, 0, 0}}},
                                                                            {206, {{132, 0, 0}}},
                                                                            {207, {{133, 0, 0}}},
                                                                            {208, {{134, 0, 0}}},
                                                                            {209, {}},
                                                                            {210, {}}}));
    for (auto& w : G11.working) EXPECT_EQ(w.part, Part::Vat) << w.item;

    // 211: each tax key once, no key 128 in and out again; 213: the eight shares, no extras.
    std::multiset<KeyTuple> nalezny = {{126, 0, 0}, {127, 0, 0}, {152, 0, 0}, {135, 0, 0}, {157, 0, 0}, {150, 0, 0}};
    for (auto& k : stawki11({0, 113}, {3, 5, 7, 8, 22, 23})) nalezny.insert(k);
    EXPECT_EQ(signedTerms(G11.taxDueTerms), nalezny);
    using TK = TermKind;
    EXPECT_EQ(itemTerms(G11.inputTaxTerms),
              (std::vector<std::tuple<TermKind, Short>>{{TK::Item, 201}, {TK::ItemRatio, 202}, {TK::Item, 203},
                                                        {TK::ItemRatio, 204}, {TK::Item, 205}, {TK::ItemRatio, 206},
                                                        {TK::Item, 207}, {TK::ItemRatio, 208}}));

    // Purchases, totals and caps.
    EXPECT_EQ(purchaseMap(G11.purchases), (std::map<Short, std::tuple<Short, Short, Short>>{
                                              {48, {201, 202, 0}}, {52, {203, 204, 0}},
                                              {132, {205, 206, 209}}, {133, {207, 208, 210}}}));
    EXPECT_EQ(totalMap(G11.totals), (std::map<Short, std::multiset<int>>{
                                        {146, {58, 144, 61, 111, 63, 65, 123, 59, 125, 127, 138, 148}},
                                        {70, {112, 64, 66, 126, 128, 139, 116, -129, 149}},
                                        {73, {29, 117, 48, 52, 132, 133}},
                                        {212, {70, -116}},
                                        {214, {73, -29, -117}}}));
    EXPECT_EQ(std::vector<Short>(G11.refundCaps.begin(), G11.refundCaps.end()), (std::vector<Short>{147, 140, 150}));
    EXPECT_EQ(std::set<Short>(G11.itemsFromText.begin(), G11.itemsFromText.end()), (std::set<Short>{6, 121, 134, 137}));
    EXPECT_EQ(std::set<Short>(G11.wholeAgain.begin(), G11.wholeAgain.end()), (std::set<Short>{148, 149}));

    // Section F: five check boxes on digits 2 to 6, digit 1 has none.
    std::map<std::string_view, int> pola;
    for (auto& a : G11.activityBoxes) pola[a.control] = a.digit;
    EXPECT_EQ(pola, (std::map<std::string_view, int>{
                        {"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}, {"?f567", 6}}));

    // The rest is G12's own.
    EXPECT_EQ(G11.receipt.data(), G12.receipt.data());
    EXPECT_EQ(G11.eSending.data(), G12.eSending.data());
    EXPECT_EQ(G11.annexItems.data(), G12.annexItems.data());
    EXPECT_EQ(G11.companyFields.data(), G12.companyFields.data());
    EXPECT_EQ(G11.purchasesFromBoxes, G12.purchasesFromBoxes);
}

TEST(G11K, KeysAgainstG11) {
    // Box 20 takes the corrections of flag 2 under the switch too; boxes 41/42 key 135 alone, once.
    auto k = keyMap(G11K.boxes), g = keyMap(G11.boxes);
    EXPECT_EQ(k[58], (BoxTuple{Part::Net, {{0, 0, 0}, {115, 0, 0}}, Rounding::Once, {{0, 2, 0}, {115, 2, 0}}}));
    EXPECT_EQ(k[138], (BoxTuple{Part::Net, {{135, 0, 0}}, Rounding::Once, {}}));
    EXPECT_EQ(k[139], (BoxTuple{Part::Vat, {{135, 0, 0}}, Rounding::Once, {}}));
    for (Short zmienione : {58, 138, 139}) {
        k.erase(zmienione);
        g.erase(zmienione);
    }
    EXPECT_EQ(k, g);

    // 211 without key 157; the corrections 53/54 add no extras.
    auto nalezny = signedTerms(G11.taxDueTerms);
    nalezny.erase(KeyTuple{157, 0, 0});
    EXPECT_EQ(signedTerms(G11K.taxDueTerms), nalezny);
    auto zakupy = purchaseMap(G11.purchases);
    std::get<2>(zakupy[132]) = 0;
    std::get<2>(zakupy[133]) = 0;
    EXPECT_EQ(purchaseMap(G11K.purchases), zakupy);

    // Everything else is G11's.
    EXPECT_EQ(G11K.catalogue.data(), G11.catalogue.data());
    EXPECT_EQ(G11K.working.data(), G11.working.data());
    EXPECT_EQ(G11K.inputTaxTerms.data(), G11.inputTaxTerms.data());
    EXPECT_EQ(G11K.totals.data(), G11.totals.data());
    EXPECT_EQ(G11K.refundCaps.data(), G11.refundCaps.data());
    EXPECT_EQ(G11K.activityBoxes.data(), G11.activityBoxes.data());
    EXPECT_EQ(G11K.wholeAgain.data(), G11.wholeAgain.data());
}

// Applied to the patched tables themselves, the changes change nothing.
TEST(G11, ChangesAreIdempotent) {
    constexpr auto Boxes = patch<BoxRule, g11::Boxes.n>(g11::Boxes.span(), std::span<const Short>{}, g11::BoxChanges);
    EXPECT_EQ(keyMap(Boxes.span()), keyMap(G11.boxes));
    EXPECT_EQ(Boxes.n, G11.boxes.size());
    constexpr auto Working =
        patch<WorkingRule, g11::Working.n>(g11::Working.span(), std::span<const Short>{}, g11::WorkingChanges);
    EXPECT_EQ(workingMap(Working.span()), workingMap(G11.working));
    EXPECT_EQ(Working.n, G11.working.size());
    constexpr auto BoxesK =
        patch<BoxRule, g11k::Boxes.n>(g11k::Boxes.span(), std::span<const Short>{}, g11k::BoxChanges);
    EXPECT_EQ(keyMap(BoxesK.span()), keyMap(G11K.boxes));
    EXPECT_EQ(BoxesK.n, G11K.boxes.size());
}

}  // namespace
