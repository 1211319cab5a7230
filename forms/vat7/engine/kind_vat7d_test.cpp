// The VAT-7D kind on the generations of its oldest versions: the address section and a form
// without VAT-ZD are accepted on the kind as on the monthly and quarterly forms, and the box
// numbers those generations caption one below their ordinals move with the kind's rows.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/gen/g12.h"
#include "forms/vat7/gen/g13.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_12.h"
#include "forms/vat7/versions/vat7d_8.h"

namespace {

using namespace vat7;

// The kind's rows after box 58 of G13 and G12 (the overpayment block at 59, item 136 at 79).
constexpr vat7d::OrdinalShift PrzesunieciaG13[] = {{59, 72, 6}, {73, 79, 7}};
constexpr vat7d::OrdinalShift PrzesunieciaG12[] = {{59, 72, 6}, {73, 77, 7}};
constexpr vat7d::Layout UkladG13{.overpaymentBlock = 59, .box74After = 134, .box74 = 79, .regon = 180, .shifts = PrzesunieciaG13};
constexpr vat7d::Layout UkladG12{.overpaymentBlock = 59, .box74After = 134, .box74 = 79, .regon = 180, .shifts = PrzesunieciaG12};
constexpr auto KatalogG13 = vat7d::catalogue<130>(G13.catalogue, UkladG13);
constexpr auto KatalogG12 = vat7d::catalogue<130>(G12.catalogue, UkladG12);

constexpr Generation naRodzaju(const Generation& baza, std::span<const CatalogRow> katalog) {
    Generation g = baza;
    g.catalogue = katalog;
    g.itemsFromText = vat7d::ItemsFromText;
    g.eSending = vat7d::ESending;
    return g;
}
constexpr Generation G13D = naRodzaju(G13, KatalogG13.span());
constexpr Generation G12D = naRodzaju(G12, KatalogG12.span());

// VAT-7D (8) on G13 with the taxpayer's address.
constexpr FormVersion ZAdresem = [] {
    FormVersion v = D8;
    v.generation = &G13D;
    v.features.addressSection = true;
    return v;
}();
static_assert(engineSupports(ZAdresem));
static_assert(countryItem(G13D) == 15);

// And on G12 without VAT-ZD: no notice, lists, positions transaction nor child; the status list
// without VAT-ZD corrections.
constexpr FormVersion BezVatZd = [] {
    FormVersion v = ZAdresem;
    v.generation = &G12D;
    v.id.transactions[2] = {};
    v.id.listZdSums = v.id.listZdPositions = 0;
    v.id.vatZdVersion = 0;
    v.policies.statusList = StatusList::TnoZD;
    v.features.vatZd = VatZdMode::None;
    return v;
}();
static_assert(engineSupports(BezVatZd));

TEST(Vat7DKind, CaptionsMoveWithTheKindsRows) {
    constexpr auto podpisy = vat7d::captions(G12.catalogue, std::span(Captions12), UkladG12);
    std::vector<std::pair<Short, Short>> wynik;
    for (const auto& c : podpisy) wynik.emplace_back(c.item, c.shown);
    // The refund requests after the kind's block (+6), the signing person after item 136 (+7).
    EXPECT_EQ(wynik, (std::vector<std::pair<Short, Short>>{{121, 76}, {134, 77}, {100, 79}, {101, 80}, {135, 82}, {102, 83}}));
    FormVersion v = BezVatZd;
    v.captions = podpisy;
    std::map<Short, Long> pokazany;
    for (const auto& r : G12D.catalogue) pokazany[r.item] = shownNumber(v, r);
    // Boxes before the block keep their ordinals; the stored ordinals of the captioned ones do not move.
    EXPECT_EQ(pokazany[94], 58);
    EXPECT_EQ(pokazany[99], 71);
    EXPECT_EQ(pokazany[121], 76);
    for (const auto& r : G12D.catalogue)
        if (r.item == 121) {
            EXPECT_EQ(r.ordinal, 77);
        }
}

// VAT-7D (3) shows those numbers beside its boxes, and box 79 (item 136) as 78.
TEST(Vat7DKind, OldestCaptionsOfTheRecord) {
    std::vector<std::pair<Short, Short>> wynik;
    for (const auto& c : kVat7D_3.captions) wynik.emplace_back(c.item, c.shown);
    EXPECT_EQ(wynik, (std::vector<std::pair<Short, Short>>{
                         {121, 76}, {134, 77}, {100, 79}, {101, 80}, {135, 82}, {102, 83}, {136, 78}}));
    EXPECT_TRUE(kVat7D_4.captions.empty());
}

}  // namespace
