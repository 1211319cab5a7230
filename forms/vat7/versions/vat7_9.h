#pragma once
// VAT-7 (9): the monthly return of form version 9, PON_Wersja 10, written as VAT-7 (10) plus its
// changes: its identity and lists, generation G9 (no import of goods nor 25-day refund, no REGON
// nor PESEL), the predecessor only of exactly the previous month, no cash-register refund rule,
// the refund parts of 60 and 180 days capped within box 56 and one refund line of the whole box
// 56, payment lines deleted without a scheme reset when going back to "Bufor", and a cash entry
// with the marker refused by the drill-down while the rights bit is clear, and a posted declaration's
// payment opened for view with the editor's read-only flag 1 (VAT-7 (8) and VAT-7K (3) likewise);
// the drill-down and the settlements list's messages of its own payment name the form.
#include "forms/vat7/gen/g9.h"
#include "forms/vat7/versions/vat7_10.h"

namespace vat7 {

extern const WindowData G9Window;  // window_9.cpp

inline constexpr FormVersion V9 = [] {
    FormVersion v = V10;
    v.id.exportName = v.id.procedureName = "VAT_7_9";
    v.id.title = "Deklaracja VAT-7 (9)";
    v.id.procedureId = 8642;
    v.id.ponWersja = 10;
    v.id.shownVersion = 9;
    v.id.transactions = {"VAT_7_9", {}, {}};
    v.id.listPayments = 68;
    v.id.listPrePostings = 22;
    v.generation = &G9;
    v.window = &G9Window;
    v.policies.predecessor = PredecessorRule::MonthlyOnly;
    v.policies.surplus = SurplusRule::NoCash;
    v.policies.refund = RefundRule::R9;
    v.policies.backToBuffer = BackToBuffer::DeleteOnly;
    v.policies.drillRefusal = DrillRefusal::MarkerAndBit100;
    v.refundTerms = RefundOf98In60Days;
    v.kindData.drillContext = "VAT_7_9";
    v.kindData.paymentListContext = "VAT_7_9";
    v.kindData.paymentViewFlag = 1;
    v.kindData.stampEverySave = true;
    v.kindData.personStepTogglesPesel = false;  // its taxpayer-kind step leaves the PESEL label
    // Its acceptance asks for the box pages' entries only, and for the country also after an empty
    // entry.
    v.kindData.generalTabChecked = false;
    v.kindData.countryAfterEmptyEntry = true;
    return v;
}();

}  // namespace vat7
