#pragma once
// VAT-7D (5): the quarterly return with advance payments of form version 5 (PON_Wersja 5), written
// as VAT-7D (6) plus its changes: generation G14 (no supplies taxed by the buyer under art. 17
// ust. 1 pkt 5, 7, 8, no correction of art. 89b ust. 1, the typed box 38 of item 117) with the
// kind's rows at its own ordinals and its own totals, rule level 0, boxes 25 and 26 keeping their
// cents outside the whole-unit mode, and the taxed-sales flag not counting a stored item 124. The
// record is a constant here so that the older VAT-7D versions can be written as "VAT-7D (5) +
// changes".
#include "forms/vat7/gen/g14.h"
#include "forms/vat7/versions/vat7d_6.h"

namespace vat7 {

// Boxes after box 48 move by the six rows of the overpayment block, and from box 63 by one more.
inline constexpr vat7d::OrdinalShift ShiftsD5[] = {{49, 62, 6}, {63, 69, 7}};
inline constexpr vat7d::Layout LayoutD5{.overpaymentBlock = 49, .box74After = 134, .box74 = 69, .regon = 180, .shifts = ShiftsD5};
inline constexpr auto CatalogueD5 = vat7d::catalogue<130>(G14.catalogue, LayoutD5);

inline constexpr Generation G14D5 = [] {
    Generation g = G14;
    g.catalogue = CatalogueD5.span();
    g.itemsFromText = G15D6.itemsFromText;
    g.eSending = G15D6.eSending;
    g.roundedOnTyping = G15D6.roundedOnTyping;
    g.rowsCompany = 115;
    g.rowsPerson = 118;
    g.rowsOther = 113;
    return g;
}();

inline constexpr FormVersion D5 = [] {
    FormVersion v = D6;
    v.id.exportName = v.id.procedureName = "VAT_7D_5";
    v.id.title = "Deklaracja VAT-7D (5)";
    v.id.procedureId = 8667;
    v.id.ponWersja = v.id.shownVersion = 5;
    v.id.ruleLevel = 0;
    v.id.transactions = {"VAT_7D_5_1", "VAT_7D_5_2", "VAT_7D_5_3"};
    v.id.listPayments = 48;
    v.id.listPrePostings = 84;
    v.id.listZdSums = 50;
    v.id.listZdPositions = 93;
    v.generation = &G14D5;
    v.policies.boxes25and26 = OutsideWholeMode::KeepCents;
    v.policies.taxedSalesFlagCountsItem124 = false;
    return v;
}();

}  // namespace vat7
