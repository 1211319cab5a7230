#pragma once
// VAT-7 (6): the oldest monthly return but one, PON_Wersja 6, written as VAT-7 (10) with the
// changes of the oldest forms: layout L6, truncation in every period, the six-month sales
// structure of the computation, the previous declaration found when the form opens (L6 rule), the
// open-existing life cycle (the period's first declaration decides the form), no statuses,
// payments, pre-postings, annexes, files, e-sending nor XML document, the computation and
// recalculation of the VAT-7 (6) template, and box 29 read-only while it carries the previous
// amount.
#include "forms/vat7/engine/legacy.h"
#include "forms/vat7/gen/l6.h"
#include "forms/vat7/versions/vat7_10.h"
#include "forms/vat7/window/lifecycle_legacy.h"

namespace vat7 {

// The template's switches of VAT-7 (6): the deduction flag from the computation, boxes 31-38 kept
// in grosze, no row 2a, no refund request.
inline constexpr legacy::Szablon6 SzablonV6{};

inline constexpr FormVersion V6 = [] {
    FormVersion v = V10;
    v.id.exportName = v.id.procedureName = "VAT_7_6";
    v.id.title = "Deklaracja VAT-7 (6)";
    v.id.procedureId = 8601;
    v.id.ponWersja = 6;
    v.id.shownVersion = 6;
    v.id.transactions = {"VAT_7_6", {}, {}};
    v.id.listPayments = v.id.listPrePostings = 0;
    // The oldest forms stamp the header at every save (VAT-7 (4) and (6a) take it from here).
    v.kindData.stampEverySave = true;
    v.generation = &L6;
    v.window = &L6Window;
    auto& p = v.policies;
    p.rounding = RoundingPolicy::T;
    p.ratio = RatioRule::SixMonths;
    p.predecessor = PredecessorRule::L6;
    p.surplus = SurplusRule::NoCash;
    p.refund = RefundRule::Legacy;
    p.statusList = StatusList::None;
    p.lifeCycle = LifeCycle::OpenExisting;
    p.validity = Validity::FirstDeclarationDecides;
    p.activityFlags = ActivityFlags::Six;  // L6 stores no activity flags
    p.openExisting = {.loadAfterWindow = false, .companyCardFirst = true, .reloadOnlyOnChange = false};
    auto& f = v.features;
    f.payments = false;
    f.afw = false;
    f.drill = false;
    f.eSending = false;
    f.receipt = ReceiptMode::None;
    f.countryList = false;       // the country is a free text
    f.operationHistory = false;
    f.recalculateOnLoad = false;  // the stored values are shown as stored
    v.hooks.afterLoad = &starsze::polaOkresu;
    v.hooks.afterCompute = &legacy::inneStawki6<SzablonV6>;
    v.hooks.recalculation = &legacy::przelicz6<SzablonV6>;
    v.refundTerms = {};
    v.kindData.printVariables = false;  // the print has the declaration's filter alone
    v.kindData.printNamesDeclaration = false;
    v.kindData.printProcessesDecide = false;
    v.kindData.carriedAmountLock = LockStyle::ReadOnly;
    v.kindData.analysisTextsQuoted = false;
    v.kindData.itemWriteBox = true;
    v.kindData.companyCardSetsKind = false;  // box 6 is typed only
    return v;
}();

}  // namespace vat7
