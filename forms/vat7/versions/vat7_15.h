#pragma once
// VAT-7 (15): the monthly return of form version 15, PON_Wersja 16, written as VAT-7 (16) plus its
// changes: its identity and lists, generation G15 (no box for the return of the cash-register
// deduction, the 3 % rate in the key map), whole-unit rounding from December 2005 for every
// company, company 257 included, box 40 disabled while it carries the previous amount, and the header's
// time stamp moved by every computation. The record is a constant here so that older records can be
// written as "VAT-7 (15) + changes".
#include "forms/vat7/gen/g15.h"
#include "forms/vat7/versions/vat7_16.h"

namespace vat7 {

extern const WindowData G15Window;  // window_15.cpp
extern const WindowData V15Window;  // G15Window with its VAT-ZD lists' column groups

inline constexpr FormVersion V15 = [] {
    FormVersion v = V16;
    v.id.exportName = v.id.procedureName = "VAT_7_15";
    v.id.title = "Deklaracja VAT-7 (15)";
    v.id.procedureId = 8673;
    v.id.ponWersja = 16;
    v.id.shownVersion = 15;
    v.id.transactions = {"VAT_7_15_1", "VAT_7_15_2", "VAT_7_15_3"};
    v.id.listPayments = 191;
    v.id.listPrePostings = 180;
    v.id.listZdSums = 192;
    v.id.listZdPositions = 146;
    v.generation = &G15;
    v.window = &V15Window;
    v.policies.rounding = RoundingPolicy::W;
    v.kindData.carriedAmountLock = LockStyle::Disabled;
    v.kindData.recalcOpensBox55 = true;  // its recalculation opens box 52 again with the surplus
    return v;
}();

}  // namespace vat7
