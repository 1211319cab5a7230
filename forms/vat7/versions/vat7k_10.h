#pragma once
// VAT-7K (10): the quarterly return of form version 10 (PON_Wersja 10), on generation G16 like
// VAT-7 (16). Written as VAT-7K (11) plus its changes: its identity and lists, G16 with the
// quarterly labels of VAT-7K (11) (item 116 "towaów", item 122 under item 129's label, item 231
// "<TSWyslania>"), whole-unit rounding (boxes 25 and 26 keep their cents outside the whole-unit
// mode), the ratio of the previous year under the dated indicator, a taxed-sales flag that does
// not count item 124, no AFW documents and no "Nie księguj", posting opened by a scheme with
// pre-postings and set by the availability alone, only the VAT-ZD annex saved before its positions
// are generated, every annex row stamped as the declaration, ORD-ZU of version 2 and the full
// settlement's flags of VAT-7K (14). The record is a constant here so that VAT-7K (9) can be
// written as "VAT-7K (10) + changes".
#include "forms/vat7/gen/g16.h"
#include "forms/vat7/versions/vat7k_11.h"

namespace vat7k {

inline constexpr vat7::FormVersion V10 = [] {
    using namespace vat7;
    FormVersion v = V11;
    v.id.exportName = v.id.procedureName = "VAT_7K_10";
    v.id.title = "Deklaracja VAT-7K (10)";
    v.id.procedureId = 8680;
    v.id.ponWersja = v.id.shownVersion = 10;
    v.id.ruleLevel = 16;
    v.id.transactions = {"VAT_7K_10_1", "VAT_7K_10_2", "VAT_7K_10_3"};
    v.id.listPayments = 205;
    v.id.listPrePostings = 202;
    v.id.listZdSums = 203;
    v.id.listZdPositions = 204;
    v.id.ordZuVersion = 2;
    v.listFormats = {.zdPositions = 142, .zdSums = 76, .prePostings = 13, .value = 32867};
    v.generation = &G16;
    v.policies.rounding = RoundingPolicy::W;
    v.policies.boxes25and26 = OutsideWholeMode::KeepCents;
    v.policies.ratio = RatioRule::PreviousYearIndicator;
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.policies.ratioSpinStep = false;  // its typed ratio moves by 1
    v.policies.postingGate = PostingGate::Scheme;
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.features.afw = false;
    v.features.nieKsieguj = false;
    v.features.operationHistory = false;  // from this version down no quarterly form keeps a history
    v.features.zdSavedBeforeGenerating = ZdSaveBeforeGenerating::AnnexOnly;
    v.kindData.annexTakesMainStamp = true;
    v.kindData.settlementFlags = {0, 1, 0};
    // The annex and list texts as the monthly form writes them, and the numbering's debug line.
    v.kindData.translatedTexts = false;
    v.kindData.annexNumberingTrace = true;
    v.kindData.postingTabStep = false;
    v.kindData.zdLogTitle = KindData{}.zdLogTitle;
    v.kindData.zdAmountTextsTranslated = false;
    // "Generuj korektę VAT" opens for a collective correction while the side has none (also on
    // VAT-7K (9), (8) and (7)).
    v.kindData.zdCollectiveCorrectionClosed = false;
    return v;
}();

// VAT-7K (11)'s window with the change of generation G16 (vat7k_10.cpp).
extern const vat7::WindowData K10Window;

}  // namespace vat7k
