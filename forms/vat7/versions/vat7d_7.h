#pragma once
// VAT-7D (7): the quarterly return with advance payments of form version 7 (PON_Wersja 7), written
// as VAT-7D (8) plus its changes: generation G16 with the kind's rows at its own ordinals, no
// net-by-ratio setting after the sending items, rule level 16, whole-unit rounding in which the
// company's cents do not count (boxes 25 and 26 truncated outside the whole-unit mode, boxes 55-60
// always whole), the dated ratio indicator, no AFW documents, ORD-ZU of version 2, the taxed-sales
// flag counting a stored item 124, every save of a period after 2016 refused, its texts
// untranslated and box 41 shown read-only while it carries the previous amount. The record is a constant here so that the older VAT-7D versions can be written as
// "VAT-7D (7) + changes".
#include "forms/vat7/gen/g16.h"
#include "forms/vat7/versions/vat7d_8.h"

namespace vat7 {

// Boxes after box 52 move by the six rows of the overpayment block, and from box 67 by one more.
inline constexpr vat7d::OrdinalShift ShiftsD7[] = {{53, 66, 6}, {67, 73, 7}};
inline constexpr vat7d::Layout LayoutD7{.overpaymentBlock = 53, .box74After = 134, .box74 = 73, .regon = 180, .shifts = ShiftsD7};
inline constexpr auto CatalogueD7 = vat7d::catalogue<130>(G16.catalogue, LayoutD7);

inline constexpr Generation G16D7 = [] {
    Generation g = G16;
    g.catalogue = CatalogueD7.span();
    g.itemsFromText = G17D8.itemsFromText;
    g.eSending = G17D8.eSending;
    g.roundedOnTyping = G17D8.roundedOnTyping;
    g.rowsCompany = 119;
    g.rowsPerson = 122;
    g.rowsOther = 117;
    return g;
}();

// Labels of the form that differ from G16's, byte for byte (the typo kept).
inline constexpr LabelPatch LabelsD7[] = {
    {116, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy"},
    {231, "<TSWyslania>"},
};

inline constexpr FormVersion D7 = [] {
    FormVersion v = D8;
    v.id.exportName = v.id.procedureName = "VAT_7D_7";
    v.id.title = "Deklaracja VAT-7D (7)";
    v.id.procedureId = 8679;
    v.id.ponWersja = v.id.shownVersion = 7;
    v.id.ruleLevel = 16;
    v.id.transactions = {"VAT_7D_7_1", "VAT_7D_7_2", "VAT_7D_7_3"};
    v.id.listPayments = 206;
    v.id.listPrePostings = 207;
    v.id.listZdSums = 208;
    v.id.listZdPositions = 209;
    v.id.ordZuVersion = 2;
    v.policies.ratioSpinStep = false;  // its typed ratio moves by 1
    v.generation = &G16D7;
    v.policies.rounding = RoundingPolicy::W;
    v.policies.boxes25and26 = OutsideWholeMode::Truncate;
    v.policies.ratio = RatioRule::PreviousYearIndicator;
    v.policies.validity = Validity::SaveRefusedAfter2016;
    v.policies.taxedSalesFlagCountsItem124 = true;
    v.features.afw = false;
    v.labels = LabelsD7;
    // The form's routines name the quarterly form's context; the settlement refresh keeps the
    // family's, untranslated.
    v.kindData.messageContext = "VAT_7K_3";
    v.kindData.settlementContext = KindData{}.settlementContext;
    v.kindData.settlementFlags = KindData{}.settlementFlags;  // its full settlement passes 0, 1, 0
    v.kindData.refreshWord = RefreshWord::Plain;
    v.kindData.zdCountWhateverTheRegister = false;
    // The annex, VAT-ZD and pre-posting texts as the monthly form of its generation shows them
    // (untranslated, the log title without the semicolon).
    v.kindData.translatedTexts = false;
    v.kindData.zdLogTitle = KindData{}.zdLogTitle;
    // "Generuj pozycje" dates the whole side's positions, as the monthly form does.
    v.kindData.zdWholeSideDated = true;
    v.kindData.carriedAmountLock = LockStyle::ReadOnly;
    // Correction documents generated from the VAT-ZD annex are written at once and leave the
    // declaration as saved: closing afterwards asks for no save.
    v.kindData.zdCorrectionsMarkUnsaved = false;
    // As VAT-7 (16): "Generuj korektę VAT" opens for a collective correction while the side has none
    // (also on VAT-7D (6), (5) and (4)).
    v.kindData.zdCollectiveCorrectionClosed = false;
    return v;
}();

}  // namespace vat7
