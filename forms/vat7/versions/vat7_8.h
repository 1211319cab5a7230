#pragma once
// VAT-7 (8): the monthly return of form version 8, PON_Wersja 9, written as VAT-7 (9) plus its
// changes: its identity and lists, layout L8 (one name box, no office code, no e-sending items, the
// purchases gated by the taxed sales), amounts cut to whole units in every period, the carried
// amount chosen by the predecessor's tax and corrections, the refund part of 180 days alone, five
// activity flags each with its check box, locked out of "Bufor" like the other boxes, no receipt
// nor sending state, the country typed as text, and no XML document of its own.
#include "forms/vat7/gen/l8.h"
#include "forms/vat7/versions/vat7_9.h"

namespace vat7 {

extern const WindowData L8Window;  // window_8.cpp
inline constexpr Caption CaptionsL8[] = {{135, 63}, {102, 64}};

inline constexpr FormVersion V8 = [] {
    FormVersion v = V9;
    v.id.exportName = v.id.procedureName = "VAT_7_8";
    v.id.title = "Deklaracja VAT-7 (8)";
    v.id.procedureId = 8630;
    v.id.ponWersja = 9;
    v.id.shownVersion = 8;
    v.id.transactions = {"VAT_7_8", {}, {}};
    v.id.listPayments = 63;
    v.id.listPrePostings = 9;
    v.generation = &L8;
    v.window = &L8Window;
    v.policies.rounding = RoundingPolicy::T;
    v.policies.predecessor = PredecessorRule::V8;
    v.policies.refund = RefundRule::R8;
    v.policies.activityFlags = ActivityFlags::FivePlain;
    v.policies.drillRefusal = DrillRefusal::None;
    v.features.receipt = ReceiptMode::None;
    v.features.eSending = false;
    v.features.countryList = false;
    v.kindData.drillContext = {};
    v.kindData.paymentListContext = KindData{}.paymentListContext;
    v.kindData.activityBoxesFollowStatus = true;
    v.kindData.printProcessesDecide = false;
    // Box 1 is typed, in "Bufor" like the other boxes: accepting it takes the company of that tax id.
    v.kindData.taxIdTyped = true;
    // Section H shows the telephone and the date of filling one number below their stored boxes.
    v.captions = CaptionsL8;
    return v;
}();

}  // namespace vat7
