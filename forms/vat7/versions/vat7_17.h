#pragma once
// VAT-7 (17): the monthly return of form version 17, PON_Wersja 18, written as VAT-7 (20) plus its
// changes: its identity and lists, generation G17, box 55 kept under the surplus rule Zwn, the
// refund without a VAT account (R3), the loose posting step with the journal and pre-postings
// gating the posting button in the availability, the refund annexes VAT-ZZ and VAT-ZT written from
// boxes 66 and 67, every annex stamped as the declaration at every save, the declaration saved and
// then only its VAT-ZD annex written before its positions are generated, the count of VAT-ZD
// attachments closed with box 68 under an accepted VAT-ZD annex, and a recalculation when a
// declaration is loaded. The record is a
// constant here so that the editions of version 17 can be written as "VAT-7 (17) + changes".
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/versions/vat7_20.h"

namespace vat7 {

extern const WindowData G17Window;  // window_17.cpp

inline constexpr FormVersion V17 = [] {
    FormVersion v = V20;
    v.id.exportName = v.id.procedureName = "VAT_7_17";
    v.id.title = "Deklaracja VAT-7 (17)";
    v.id.procedureId = 8681;
    v.id.ponWersja = 18;
    v.id.shownVersion = 17;
    v.id.ruleLevel = 17;
    v.id.transactions = {"VAT_7_17_1", "VAT_7_17_2", "VAT_7_17_3"};
    v.id.listPayments = 230;
    v.id.listPrePostings = 227;
    v.id.listZdSums = 228;
    v.id.listZdPositions = 229;
    v.generation = &G17;
    v.window = &G17Window;
    v.captions = {};  // box 58 is the 25-day refund, at its own ordinal
    v.policies.surplus = SurplusRule::Zwn;
    v.policies.refund = RefundRule::R3;
    v.refundTerms = RefundTermsWithoutVatAccount;
    v.policies.postingGate = PostingGate::Loose;
    v.policies.availabilityPostingGate = PostingGate::Journal;
    v.features.zzZt = ZzZtMode::Written;
    v.features.recalculateOnLoad = true;
    v.features.zdSavedBeforeGenerating = ZdSaveBeforeGenerating::DeclarationThenAnnex;
    v.features.ksiegujDeklFlags = {0, 1, 0};
    v.kindData.translatedTexts = true;
    v.kindData.zdLogTitle = "Generacja pozycji VAT-ZD;";  // the form's own spelling
    v.kindData.zdAmountTextsTranslated = true;
    // A failed refresh of a payment before a settlement or a compensation names "aktualizuj" through
    // the translator.
    v.kindData.refreshWord = RefreshWord::Translated;
    v.kindData.vatZzVersion = 5;
    v.kindData.vatZtVersion = 5;
    v.kindData.annexTakesMainStamp = true;
    // A computation stamps the header's time (PON_TStamp, the lists' "Data obliczenia") too.
    v.kindData.computationStamps = true;
    v.kindData.availabilityRunsPostingStep = false;
    // The creditor side of VAT-ZD opens only with the notice (box 68) ticked.
    v.kindData.zdCreditorTabByBox195 = true;
    v.kindData.zdCountClosedWithoutNotice = true;
    // Its VAT-ZD lists are painted plain whatever stripes the operator set for them.
    v.kindData.zdListsStriped = false;
    // An accepted VAT-ZD annex on "Bufor" closes box 68 with the count of its attachments (box 69).
    v.kindData.zdLockDisablesBox196 = true;
    return v;
}();

}  // namespace vat7
