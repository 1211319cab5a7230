#pragma once
// VAT-7K (11): the quarterly return of form version 11 (PON_Wersja 11), on generation G17 like
// VAT-7 (17). Written as VAT-7K (14) plus its changes: its identity and lists, G17 with the
// quarterly labels and item 122's own, box 58 at its own ordinal, the surplus kept for box 55 (Zwn),
// the refund without a VAT account (R3), the refund annexes written from boxes 66 and 67, the
// recalculation when a declaration is loaded, the typed ratio spinning past the 2 %/98 % limits,
// the posting button opened by a scheme with pre-postings, boxes 195 and 196 closed by an accepted
// VAT-ZD status, and the full settlement's own flags. The record and the window are named here so that VAT-7K (10) can be written as
// "VAT-7K (11) + changes".
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/versions/quarterly.h"
#include "forms/vat7/window/window_data.h"

namespace vat7k {

inline constexpr vat7::LabelPatch EtykietaK11[] = {
    {122, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu"},
};
inline constexpr auto EtykietyK11 = vat7::polacz(QuarterlyLabels, EtykietaK11);

inline constexpr vat7::FormVersion V11 = [] {
    using namespace vat7;
    FormVersion v = V14;
    v.id.exportName = v.id.procedureName = "VAT_7K_11";
    v.id.title = "Deklaracja VAT-7K (11)";
    v.id.procedureId = 8683;
    v.id.ponWersja = v.id.shownVersion = 11;
    v.id.transactions = {"VAT_7K_11_1", "VAT_7K_11_2", "VAT_7K_11_3"};
    v.id.listPayments = 234;
    v.id.listZdPositions = 233;
    v.id.listZdSums = 232;
    v.id.listPrePostings = 231;
    v.listFormats = {.payments = 33, .zdPositions = 142, .zdSums = 76, .prePostings = 13, .value = 32867};
    v.generation = &G17;
    v.labels = EtykietyK11;
    v.captions = {};  // box 58 is the 25-day refund, at its own ordinal
    v.policies.surplus = SurplusRule::Zwn;
    v.policies.refund = RefundRule::R3;
    v.refundTerms = RefundTermsWithoutVatAccount;
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.policies.ratioSpinStep = true;  // its typed ratio spins past the 2 %/98 % limits
    v.kindData.refreshListBeforeAvailability = false;
    v.features.zzZt = ZzZtMode::Written;
    v.features.recalculateOnLoad = true;
    v.kindData.vatZzVersion = 5;
    v.kindData.vatZtVersion = 5;
    v.kindData.viewDisablesStatus = true;
    v.kindData.zdLogTitle = "Generacja pozycji VAT-ZD;";  // the form's own spelling
    v.kindData.zdAmountTextsTranslated = true;
    // An accepted VAT-ZD status on "Bufor" closes box 195 and the count of its attachments.
    v.kindData.zdLockDisablesBox195 = true;
    v.kindData.zdLockDisablesBox196 = true;
    v.kindData.zdCountClosedWithoutNotice = true;
    v.kindData.settlementFlags = {0, 0, 1};
    // Decision: a failed refresh of the payment row names "aktualizuj" through the translator in the
    // compensation too (this form's own window writes it as it stands there): the translator gives
    // the module's Polish texts back unchanged, so the message reads the same, and the quarterly
    // forms keep one rule.
    // Its annex rows are the main header copied over: they carry the main row's stamp.
    v.kindData.annexTakesMainStamp = true;
    return v;
}();

// VAT-7 (17)'s window with the quarterly changes (vat7k_11.cpp).
extern const vat7::WindowData K11Window;

}  // namespace vat7k
