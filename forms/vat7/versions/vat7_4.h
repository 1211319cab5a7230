#pragma once
// VAT-7 (4): the oldest monthly return, PON_Wersja 4, written as VAT-7 (6) plus its changes: its
// identity, layout L4 (the item codes are the printed box numbers, the dates typed as digits), the
// previous declaration found by year and month, the computation of its own (the other rates summed
// into 67/68, its recalculation) and its window written out. It loads its declaration before the
// window opens, as VAT-7 (6) does, but without the company card first, and takes the period from
// one box.
#include "forms/vat7/engine/legacy.h"
#include "forms/vat7/gen/l4.h"
#include "forms/vat7/versions/vat7_6.h"

namespace vat7 {

extern const WindowData L4Window;  // window/layout_l4.cpp

inline constexpr FormVersion V4 = [] {
    FormVersion v = V6;
    v.id.exportName = v.id.procedureName = "VAT_7_4";
    v.id.title = "Deklaracja VAT-7 (4)";
    v.id.procedureId = 8412;
    v.id.ponWersja = 4;
    v.id.shownVersion = 4;
    v.id.transactions = {"VAT_7_4", {}, {}};
    v.generation = &L4;
    v.policies.predecessor = PredecessorRule::L4;
    // The stored values alone (no company card first); month and year in box 4.
    v.policies.openExisting.companyCardFirst = false;
    v.policies.openExisting.periodInOneBox = true;
    // Its stored values go over the previous declaration's, which fill the boxes it has no row for.
    v.policies.openExisting.loadOverBoxes = true;
    v.hooks.afterCompute = &legacy::inneStawki4;
    v.hooks.recalculation = &legacy::przelicz4;
    v.window = &L4Window;
    v.kindData.itemWriteBox = false;
    return v;
}();

}  // namespace vat7
