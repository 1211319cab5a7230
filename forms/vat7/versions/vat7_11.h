#pragma once
// VAT-7 (11): the monthly return of form version 11, PON_Wersja 12, written as VAT-7 (12) plus its
// changes: its identity and lists, generation G11 (boxes 41/42 from keys 135 and 157, section F
// with the art. 86 and art. 136 boxes), the boxes shown at their stored ordinals, the posting
// controls set by the availability alone (the posting button opened by a scheme with
// pre-postings), and a taxed-sales flag that does not count a loaded item 124.
#include "forms/vat7/gen/g11.h"
#include "forms/vat7/versions/vat7_12.h"

namespace vat7 {

extern const WindowData G11Window;  // window_11.cpp

inline constexpr FormVersion V11 = [] {
    FormVersion v = V12;
    v.id.exportName = v.id.procedureName = "VAT_7_11";
    v.id.title = "Deklaracja VAT-7 (11)";
    v.id.procedureId = 8654;
    v.id.ponWersja = 12;
    v.id.shownVersion = 11;
    v.id.transactions = {"VAT_7_11_1", "VAT_7_11_2", {}};
    v.id.listPayments = 74;
    v.id.listPrePostings = 45;
    v.generation = &G11;
    v.window = &G11Window;
    v.captions = {};
    v.policies.postingGate = PostingGate::Scheme;
    // No posting tab step of its own: the availability alone opens the posting controls, and the
    // posting button only for a scheme with pre-postings.
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.kindData.availabilityRunsPostingStep = false;
    v.kindData.postingTabStep = false;
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.kindData.computationStamps = false;  // its computation stamps PON_DataObliczenia alone
    // Its recalculation opens box 59 again with the surplus (VAT-7 (13) and (12) only close it).
    v.kindData.recalcOpensBox55 = true;
    return v;
}();

}  // namespace vat7
