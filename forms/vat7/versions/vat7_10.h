#pragma once
// VAT-7 (10): the monthly return of form version 10, PON_Wersja 11, written as VAT-7 (11) plus its
// changes: its identity and lists, generation G10 (no boxes for art. 100 services and art. 18b
// purchases, five activity flags, e-sending items without labels), the previous year's ratio as it
// stands, the company name split at its first blank, the receipt re-read from the e-sending items,
// and no file attachments nor annexes.
#include "forms/vat7/gen/g10.h"
#include "forms/vat7/versions/vat7_11.h"

namespace vat7 {

extern const WindowData G10Window;  // window_10.cpp

// The slots a form of generation G10 takes over its newer twin of G11: the previous year's ratio
// with fixed limits, the name split at the first blank, five activity digits, the receipt re-read
// from the e-sending items, and no files nor annexes (VAT-7 (10), VAT-7K (3)).
constexpr FormVersion naG10(FormVersion v, const WindowData* okno) {
    v.id.ordZuVersion = 0;
    v.generation = &G10;
    v.window = okno;
    v.policies.ratio = RatioRule::PreviousYear;
    v.policies.nameSplit = NameSplit::FirstBlank;
    v.policies.activityFlags = ActivityFlags::FiveHiddenFirst;
    v.features.receipt = ReceiptMode::Reread;
    v.features.files = false;
    v.features.ordZu = false;
    v.features.zzZt = ZzZtMode::None;
    v.kindData.vatZzVersion = v.kindData.vatZtVersion = 0;
    return v;
}

inline constexpr FormVersion V10 = [] {
    FormVersion v = naG10(V11, &G10Window);
    v.id.exportName = v.id.procedureName = "VAT_7_10";
    v.id.title = "Deklaracja VAT-7 (10)";
    v.id.procedureId = 8644;
    v.id.ponWersja = 11;
    v.id.shownVersion = 10;
    v.id.transactions = {"VAT_7_10", {}, {}};
    v.id.listPayments = 14;
    v.id.listPrePostings = 30;
    return v;
}();

}  // namespace vat7
