#pragma once
// VAT-7K (9): the quarterly return of form version 9 (PON_Wersja 9), on generation G15 like
// VAT-7 (15). Written as VAT-7K (10) plus its changes: its identity and lists, G15 (which has the
// quarterly labels) with the sending stamp's label "<TSWyslania>", a taxed-sales flag that counts
// a loaded item 124, the posting with the flags 0, 1, 0, and a posted declaration's own payment
// opened read-only (flag 1) in the payment editor. The record is a constant here so that
// VAT-7K (8) can be written as "VAT-7K (9) + changes".
#include "forms/vat7/gen/g15.h"
#include "forms/vat7/versions/vat7k_10.h"

namespace vat7k {

inline constexpr vat7::LabelPatch EtykietaK9[] = {
    {231, "<TSWyslania>"},
};

inline constexpr vat7::FormVersion V9 = [] {
    using namespace vat7;
    FormVersion v = V10;
    v.id.exportName = v.id.procedureName = "VAT_7K_9";
    v.id.title = "Deklaracja VAT-7K (9)";
    v.id.procedureId = 8674;
    v.id.ponWersja = v.id.shownVersion = 9;
    v.id.transactions = {"VAT_7K_9_1", "VAT_7K_9_2", "VAT_7K_9_3"};
    v.id.listPayments = 151;
    v.id.listPrePostings = 188;
    v.id.listZdSums = 153;
    v.id.listZdPositions = 152;
    v.listFormats = {};
    v.generation = &G15;
    v.labels = EtykietaK9;
    v.policies.taxedSalesFlagCountsItem124 = true;
    v.policies.ratioSpinStep = true;  // its typed ratio spins past the 2 %/98 % limits
    v.features.ksiegujDeklFlags = {0, 1, 0};
    v.kindData.paymentViewFlag = 1;
    v.kindData.computationStamps = false;  // its computation stamps PON_DataObliczenia alone
    return v;
}();

// VAT-7K (10)'s window without box 37 (vat7k_9.cpp).
extern const vat7::WindowData K9Window;

}  // namespace vat7k
