#pragma once
// VAT-7D (1): the first quarterly return with advance payments (PON_Wersja 1), written as VAT-7D
// (2) plus its changes: generation G10 (no boxes for art. 100 services and art. 18b purchases, five
// activity flags, e-sending items without labels) with the kind's rows at its own ordinals, its
// identity, lists and the one transaction of the bare procedure name, the slots that VAT-7 (10)
// takes over VAT-7 (11) (the previous year's ratio with fixed limits, the name split at the first
// blank, the receipt re-read from the e-sending items, no files nor annexes), box 136 and the
// advance block computed and stored without the NAD-ZP annex, a save that deletes only the codes
// it writes, the taxed-sales flag not counting a stored item 124, page 3 checked and locked with
// the box pages, and the trace of the tax due in the debug log.
#include "forms/vat7/gen/g10.h"
#include "forms/vat7/gen/patch.h"
#include "forms/vat7/versions/vat7_10.h"
#include "forms/vat7/versions/vat7d_2.h"

namespace vat7 {

// Boxes after box 55 move by the six rows of the overpayment block, and from box 69 by one more.
inline constexpr vat7d::OrdinalShift ShiftsD1[] = {{56, 68, 6}, {69, 73, 7}};
inline constexpr vat7d::Layout LayoutD1{.overpaymentBlock = 56, .box74After = 134, .box74 = 75, .regon = 180, .shifts = ShiftsD1};
inline constexpr auto CatalogueD1 = vat7d::catalogue<110>(G10.catalogue, LayoutD1);
// Rows another component stores under the declaration (the sending stamp 231 among them) survive
// its save.
inline constexpr auto KeptD1 = codesOutside<120>(CatalogueD1.span());

inline constexpr Generation G10D1 = [] {
    Generation g = G10;
    g.catalogue = CatalogueD1.span();
    g.itemsFromText = G11KD2.itemsFromText;
    // Reference, status, description and receipt; no sending stamp.
    g.eSending = G11KD2.eSending.first(4);
    g.roundedOnTyping = G11KD2.roundedOnTyping;
    g.keptItems = KeptD1.span();
    g.rowsCompany = 105;
    g.rowsPerson = 108;
    g.rowsOther = 103;
    return g;
}();

inline constexpr FormVersion D1 = [] {
    FormVersion v = naG10(D2, nullptr);
    v.id.exportName = v.id.procedureName = "VAT_7D";
    v.id.title = "Deklaracja VAT-7D (1)";
    v.id.procedureId = 8645;
    v.id.ponWersja = v.id.shownVersion = 1;
    v.id.transactions = {"VAT_7D", {}, {}};
    v.id.listPayments = 69;
    v.id.listPrePostings = 32;
    v.generation = &G10D1;
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.features.nadZp = false;
    v.kindData.nadZpVersion = 0;
    v.kindData.thirdPageChecked = true;
    v.kindData.taxDueTrace = true;
    // Its computation is VAT-7 (10)'s, which stamps PON_DataObliczenia alone.
    v.kindData.computationStamps = false;
    return v;
}();

}  // namespace vat7
