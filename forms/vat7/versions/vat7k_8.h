#pragma once
// VAT-7K (8): the quarterly return of form version 8 (PON_Wersja 8), on generation G14 like
// VAT-7 (14). Written as VAT-7K (9) plus its changes: its identity and lists, G14 with the sending
// stamp's label "<TSWyslania>", the register summed at rule level 0, a taxed-sales flag that does
// not count a loaded item 124, the posting with the flags 0, 0, 0, the pre-posting list's format
// number 13, and a posted
// declaration's payment opened for view with the editor's flag 0. The record is
// a constant here so that VAT-7K (7) can be written as "VAT-7K (8) + changes".
#include "forms/vat7/gen/g14.h"
#include "forms/vat7/versions/vat7k_9.h"

namespace vat7k {

inline constexpr vat7::FormVersion V8 = [] {
    using namespace vat7;
    FormVersion v = V9;
    v.id.exportName = v.id.procedureName = "VAT_7K_8";
    v.id.title = "Deklaracja VAT-7K (8)";
    v.id.procedureId = 8666;
    v.id.ponWersja = v.id.shownVersion = 8;
    v.id.ruleLevel = 0;
    v.id.transactions = {"VAT_7K_8_1", "VAT_7K_8_2", "VAT_7K_8_3"};
    v.id.listPayments = 51;
    v.id.listPrePostings = 88;
    v.id.listZdSums = 53;
    v.id.listZdPositions = 52;
    v.listFormats = {.prePostings = 13};
    v.generation = &G14;
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.policies.ratioSpinStep = false;  // its typed ratio moves by 1
    v.features.ksiegujDeklFlags = {0, 0, 0};
    v.kindData.paymentViewFlag = 0;
    return v;
}();

// VAT-7K (9)'s window with the change of generation G14 (vat7k_8.cpp).
extern const vat7::WindowData K8Window;

}  // namespace vat7k
