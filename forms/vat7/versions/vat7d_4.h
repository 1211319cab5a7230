#pragma once
// VAT-7D (4): the quarterly return with advance payments of form version 4 (PON_Wersja 4), written
// as VAT-7D (5) plus its changes: generation G13 (the taxpayer's address, the boxes from the exempt
// supplies on ten places further) with the kind's rows at its own ordinals, its identity and lists,
// boxes 25 and 26 truncated outside the whole-unit mode, the taxed-sales flag counting a stored
// item 124, the sales-structure ratio worked out again on a period change only when the year
// changes, the applied ratio kept apart from the typed or computed one, the drill from a cash entry
// with the marker refused only while bit 0x100 of the configuration word is clear, the posting with
// the flags 0, 1, 0, the full settlement with 0, 0, 1 and the VAT register opened from the VAT-ZD
// tab for every year, and the status and the required-entries check covering page 3. The record is a constant here so that VAT-7D (3) can be written as
// "VAT-7D (4) + changes".
#include "forms/vat7/gen/g13.h"
#include "forms/vat7/versions/vat7d_5.h"

namespace vat7 {

// Boxes after box 58 move by the six rows of the overpayment block, and from box 73 by one more.
inline constexpr vat7d::OrdinalShift ShiftsD4[] = {{59, 72, 6}, {73, 79, 7}};
inline constexpr vat7d::Layout LayoutD4{.overpaymentBlock = 59, .box74After = 134, .box74 = 79, .regon = 180, .shifts = ShiftsD4};
inline constexpr auto CatalogueD4 = vat7d::catalogue<132>(G13.catalogue, LayoutD4);

inline constexpr Generation G13D4 = [] {
    Generation g = G13;
    g.catalogue = CatalogueD4.span();
    g.itemsFromText = G17D8.itemsFromText;
    g.eSending = G17D8.eSending;
    g.roundedOnTyping = G17D8.roundedOnTyping;
    g.rowsCompany = 125;
    g.rowsPerson = 128;
    g.rowsOther = 123;
    return g;
}();

inline constexpr FormVersion D4 = [] {
    FormVersion v = D5;
    v.id.exportName = v.id.procedureName = "VAT_7D_4";
    v.id.title = "Deklaracja VAT-7D (4)";
    v.id.procedureId = 8664;
    v.id.ponWersja = v.id.shownVersion = 4;
    v.id.transactions = {"VAT_7D_4_1", "VAT_7D_4_2", "VAT_7D_4_3"};
    v.id.listPayments = 90;
    v.id.listPrePostings = 71;
    v.id.listZdSums = 41;
    v.id.listZdPositions = 40;
    v.generation = &G13D4;
    v.policies.boxes25and26 = OutsideWholeMode::Truncate;
    v.policies.taxedSalesFlagCountsItem124 = true;
    v.policies.periodChangeRatio = PeriodChangeRatio::YearChange;
    v.policies.appliedRatioWrittenBack = false;
    v.policies.drillRefusal = DrillRefusal::MarkerAndBit100;
    v.policies.ratioSpinStep = false;  // its typed ratio moves by 1
    // An approved declaration is offered the cancellation whatever its VAT-ZD correction documents
    // (the change refuses it over them), as on VAT-7K (7).
    v.policies.statusList = StatusList::TnoZD;
    v.features.addressSection = true;
    v.features.ksiegujDeklFlags = {0, 1, 0};
    v.kindData.settlementFlags = {0, 0, 1};
    // Its posting controls as VAT-7K (7)'s availability sets them: "Księguj" with a scheme and
    // pre-postings, the pre-posting buttons and the scheme whenever the declaration is not posted.
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.kindData.availabilityRunsPostingStep = false;
    v.kindData.postingTabStep = false;
    v.kindData.zdRegisterYear = ZdRegisterYear::Zero;
    // Its window has a third page of boxes: the status's read-only switch and the required-entries
    // check cover it as they cover pages 1 and 2.
    v.kindData.thirdPageChecked = true;
    return v;
}();

}  // namespace vat7
