#pragma once
// VAT-7 (20): the monthly return of form version 20, PON_Wersja 21, on generation G20. The record
// is a constant here so that older versions can be written as "VAT-7 (20) + changes".
#include "forms/vat7/gen/g20.h"
#include "forms/vat7/versions/captions.h"

namespace vat7 {

inline constexpr FormVersion V20{
    .id = {.exportName = "VAT_7_20",
           .procedureName = "VAT_7_20",
           .title = "Deklaracja VAT-7 (20)",
           .procedureId = 30824,
           .gidTyp = 2768,
           .taxKind = 1,
           .ponWersja = 21,
           .shownVersion = 20,
           .ruleLevel = 20,
           .transactions = {"VAT_7_18_1", "VAT_7_18_2", "VAT_7_18_3"},
           .listPayments = 305,
           .listPrePostings = 306,
           .listZdSums = 307,
           .listZdPositions = 308,
           .ordZuVersion = 3,
           .vatZdVersion = 1,
           .eSendingBase = 161},
    .kind = FormKind::Vat7,
    .period = PeriodKind::Monthly,
    .generation = &G20,
    .policies = {.rounding = RoundingPolicy::S,
                 .boxes25and26 = OutsideWholeMode::KeepCents,
                 .ratio = RatioRule::PreviousYearSwitch,
                 .predecessor = PredecessorRule::Monthly,
                 .carry7D = false,
                 .surplus = SurplusRule::S20,
                 .refund = RefundRule::R20,
                 .statusList = StatusList::T20,
                 .postingGate = PostingGate::Journal,
                 .backToBuffer = BackToBuffer::ResetThenDelete,
                 .lifeCycle = LifeCycle::Modern,
                 .nameSplit = NameSplit::FirstComma,
                 .activityFlags = ActivityFlags::Six,
                 .validity = Validity::None,
                 .drillRefusal = DrillRefusal::None,
                 .taxedSalesFlagCountsItem124 = true},
    .features = {.payments = true,
                 .afw = true,
                 .drill = true,
                 .files = true,
                 .advances = false,
                 .differences = false,
                 .addressSection = false,
                 .nieKsieguj = true,
                 .nadZp = false,
                 .ordZu = true,
                 .vatZd = VatZdMode::Generated,
                 .zzZt = ZzZtMode::ReadOnly,
                 .receipt = ReceiptMode::GroupAndApproval,
                 .eSending = true,
                 .zdSavedBeforeGenerating = ZdSaveBeforeGenerating::Declaration,
                 .ksiegujDeklFlags = {0, 0, 0},
                 .operationHistory = true},
    .captions = RefundCaptions,
    // The computation stamps the header's time (PON_TStamp, the only stamp of the header, which the
    // declaration lists show as "Data obliczenia"); so do the versions written as this one plus
    // changes, where their own records do not say otherwise.
    .kindData = {.computationStamps = true},
};

}  // namespace vat7
