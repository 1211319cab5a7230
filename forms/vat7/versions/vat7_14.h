#pragma once
// VAT-7 (14): the monthly return of form version 14, PON_Wersja 15, written as VAT-7 (15) plus its
// changes: its identity and lists, generation G14 (no boxes for the supplies taxed by the buyer
// under art. 17 ust. 1 pkt 5, 7, 8 nor for the correction of art. 89b ust. 1; a typed box for the
// input tax of the farmers' invoices), the register summed at rule level 0 and a taxed-sales flag
// that does not count a loaded item 124. The record is a constant here so that VAT-7 (13) can be
// written as "VAT-7 (14) + changes".
#include "forms/vat7/gen/g14.h"
#include "forms/vat7/versions/vat7_15.h"

namespace vat7 {

extern const WindowData G14Window;  // window_14.cpp: the VAT-7 (15) window with the changes of G14
extern const WindowData V14Window;  // window_14.cpp: that window with this form's own texts

inline constexpr FormVersion V14 = [] {
    FormVersion v = V15;
    v.id.exportName = v.id.procedureName = "VAT_7_14";
    v.id.title = "Deklaracja VAT-7 (14)";
    v.id.procedureId = 8665;
    v.id.ponWersja = 15;
    v.id.shownVersion = 14;
    v.id.ruleLevel = 0;
    v.id.transactions = {"VAT_7_14_1", "VAT_7_14_2", "VAT_7_14_3"};
    v.id.listPayments = 91;
    v.id.listPrePostings = 80;
    v.id.listZdSums = 92;
    v.id.listZdPositions = 46;
    v.generation = &G14;
    v.window = &V14Window;
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.policies.ratioSpinStep = true;  // its typed ratio spins past the 2 %/98 % limits
    // Its recalculation only closes box 49 (item 96) while the output tax exceeds the input tax;
    // the next availability pass (an option, a status, a save) opens it again, not VAT-7 (15)'s
    // recalculation.
    v.kindData.recalcOpensBox55 = false;
    return v;
}();

}  // namespace vat7
