#pragma once
// VAT-7 (13): the monthly return of form version 13, PON_Wersja 14, written as VAT-7 (14) plus its
// changes: its identity and lists, generation G13 (the taxpayer's address, the boxes numbered ten
// higher), the sales-structure ratio worked out again on a period change only when the year
// changes, the applied ratio kept apart from the typed or computed one, a taxed-sales flag that
// counts a loaded item 124, the VAT register opened from the VAT-ZD tab for every year and box 59
// left closed by the recalculation once it closed it. The record is a constant here so that older
// records can be written as "VAT-7 (13) + changes".
#include "forms/vat7/gen/g13.h"
#include "forms/vat7/versions/vat7_14.h"

namespace vat7 {

extern const WindowData G13Window;  // window_13.cpp

inline constexpr FormVersion V13 = [] {
    FormVersion v = V14;
    v.id.exportName = v.id.procedureName = "VAT_7_13";
    v.id.title = "Deklaracja VAT-7 (13)";
    v.id.procedureId = 8662;
    v.id.ponWersja = 14;
    v.id.shownVersion = 13;
    v.id.transactions = {"VAT_7_13_1", "VAT_7_13_2", "VAT_7_13_3"};
    v.id.listPayments = 87;
    v.id.listPrePostings = 67;
    v.id.listZdSums = 38;
    v.id.listZdPositions = 89;
    v.generation = &G13;
    v.window = &G13Window;
    v.policies.periodChangeRatio = PeriodChangeRatio::YearChange;
    v.policies.appliedRatioWrittenBack = false;
    v.policies.ratioSpinStep = false;  // its typed ratio moves by 1
    v.policies.taxedSalesFlagCountsItem124 = true;
    v.features.addressSection = true;
    v.kindData.zdRegisterYear = ZdRegisterYear::Zero;
    // Its recalculation only ever closes box 59 (the output tax above the input tax); the window's
    // availability opens it again.
    v.kindData.recalcOpensBox55 = false;
    return v;
}();

}  // namespace vat7
