#pragma once
// VAT-7K (7): the quarterly return of form version 7 (PON_Wersja 7), on generation G13 like
// VAT-7 (13). Written as VAT-7K (8) plus its changes: its identity and lists, G13 (the taxpayer's
// address, the boxes numbered ten higher), the sales-structure ratio worked out again on a period
// change only when the year changes, the applied ratio kept apart from the typed or computed one, a
// taxed-sales flag that counts a loaded item 124, the drill from a cash entry with the marker
// refused only while bit 0x100 of the configuration word is clear, the posting with the flags 0, 1,
// 0, the full settlement with 0, 0, 1, the VAT-ZD log under its own title, the VAT register
// opened from the VAT-ZD tab for every year and an approved declaration offered the cancellation
// also while VAT-ZD correction documents exist (the change itself then refuses it). The record is a constant here so that VAT-7K (6) can
// be written as "VAT-7K (7) + changes".
#include "forms/vat7/gen/g13.h"
#include "forms/vat7/versions/vat7k_8.h"

namespace vat7k {

extern const vat7::WindowData K7Window;  // vat7k_7.cpp

inline constexpr vat7::FormVersion V7 = [] {
    using namespace vat7;
    FormVersion v = V8;
    v.id.exportName = v.id.procedureName = "VAT_7K_7";
    v.id.title = "Deklaracja VAT-7K (7)";
    v.id.procedureId = 8663;
    v.id.ponWersja = v.id.shownVersion = 7;
    v.id.transactions = {"VAT_7K_7_1", "VAT_7K_7_2", "VAT_7K_7_3"};
    v.id.listPayments = 42;
    v.id.listPrePostings = 75;
    v.id.listZdSums = 44;
    v.id.listZdPositions = 43;
    v.listFormats = {};  // the pre-posting list's format manager gets no format number
    v.generation = &G13;
    v.window = &K7Window;
    v.policies.periodChangeRatio = PeriodChangeRatio::YearChange;
    v.kindData.printProcessesDecide = false;  // VAT-7K (6) takes this too
    v.policies.appliedRatioWrittenBack = false;
    v.policies.taxedSalesFlagCountsItem124 = true;
    v.policies.drillRefusal = DrillRefusal::MarkerAndBit100;
    v.policies.statusList = StatusList::TnoZD;  // "Anulowana" offered whatever the VAT-ZD corrections
    v.features.addressSection = true;
    v.features.ksiegujDeklFlags = {0, 1, 0};
    v.kindData.zdRegisterYear = ZdRegisterYear::Zero;
    v.kindData.settlementFlags = {0, 0, 1};
    v.kindData.zdLogTitle = "Generacja pozycji VAT-ZD;";  // the form's own spelling
    return v;
}();

}  // namespace vat7k
