#pragma once
// VAT-7 (16): the monthly return of form version 16, PON_Wersja 17, written as VAT-7 (17) plus its
// changes: its identity and lists, generation G16, whole-unit rounding with company 257 keeping
// its cents (boxes 25 and 26 too), the ratio of the previous year always rounded up, "Księguj" gated
// by the scheme and the pre-postings ("Dodaj" is open while not posted), no AFW documents and no "Nie księguj", ORD-ZU of version 2, every annex row
// stamped as the declaration, and box 41 shown read-only while it carries the previous amount. The record is a constant here so that VAT-7 (15) can be written as
// "VAT-7 (16) + changes".
#include "forms/vat7/gen/g16.h"
#include "forms/vat7/versions/vat7_17.h"

namespace vat7 {

extern const WindowData G16Window;  // window_16.cpp
extern const WindowData V16Window;  // window_16.cpp, VAT-7 (16)'s own layer over G16Window

inline constexpr FormVersion V16 = [] {
    FormVersion v = V17;
    v.id.exportName = v.id.procedureName = "VAT_7_16";
    v.id.title = "Deklaracja VAT-7 (16)";
    v.id.procedureId = 8678;
    v.id.ponWersja = 17;
    v.id.shownVersion = 16;
    v.id.ruleLevel = 16;
    v.id.transactions = {"VAT_7_16_1", "VAT_7_16_2", "VAT_7_16_3"};
    v.id.listPayments = 210;
    v.id.listPrePostings = 211;
    v.id.listZdSums = 213;
    v.id.listZdPositions = 212;
    v.id.ordZuVersion = 2;
    v.generation = &G16;
    v.window = &V16Window;
    v.features.operationHistory = false;  // from this version down no form keeps a history
    v.policies.rounding = RoundingPolicy::W257;
    v.policies.boxes25and26 = OutsideWholeMode::KeepCents;
    v.policies.ratio = RatioRule::PreviousYearIndicator;
    v.policies.postingGate = PostingGate::Scheme;
    // The availability alone sets the posting controls: "Dodaj" and the delete group follow only the
    // posted flag, "Księguj" wants a scheme and pre-postings too.
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.features.afw = false;
    v.features.nieKsieguj = false;
    v.features.ksiegujDeklFlags = {0, 0, 0};
    v.features.zdSavedBeforeGenerating = ZdSaveBeforeGenerating::AnnexOnly;  // not the declaration first
    v.kindData = KindData{};
    v.kindData.annexTakesMainStamp = true;
    v.kindData.availabilityRunsPostingStep = false;
    v.kindData.postingTabStep = false;
    v.kindData.vatZzVersion = 5;
    v.kindData.vatZtVersion = 5;
    v.kindData.carriedAmountLock = LockStyle::ReadOnly;
    // The recalculation only ever closes box 53 (the output tax above the input tax); the
    // availability of the window opens it again.
    v.kindData.recalcOpensBox55 = false;
    // The computation moves the header's time stamp, the date the declaration list shows as
    // "Data obliczenia" (also on VAT-7 (15) to (12), written as this one plus changes).
    v.kindData.computationStamps = true;
    v.kindData.zdCountClosedWithoutNotice = true;
    // An accepted VAT-ZD annex on "Bufor" closes the count of its attachments with box 67 (also on
    // VAT-7 (15), (14) and (13), written as this one plus changes).
    v.kindData.zdLockDisablesBox196 = true;
    // "Generuj korektę VAT" opens for a collective correction while the side has none (also on
    // VAT-7 (15), (14) and (13)).
    v.kindData.zdCollectiveCorrectionClosed = false;
    return v;
}();

}  // namespace vat7
