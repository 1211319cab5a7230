#pragma once
// VAT-7 (20) as a constant: the record of the monthly return of generation G20, which the other
// versions of that generation (VAT-7K (14)) take and change where they differ.
#include "forms/vat7/engine/form_version.h"
#include "forms/vat7/gen/g20.h"

namespace vat7 {

// Box 58 is the refund to the VAT account (item 151) and box 59 the refund within 25 days (item
// 150), while their stored ordinals stay 59 and 58.
inline constexpr Caption Vat7Captions20[] = {{151, 58}, {150, 59}};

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
           .eSendingBase = 161,
           .xmlWriter = "PozycjeSzczegoloweVAT7_20",
           .xmlSchema = "/wzor/2019/11/08/8836/"},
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
                 .zdSavedBeforeGenerating = false,
                 .ksiegujDeklFlags = {0, 0, 0}},
    .captions = Vat7Captions20,
};
}  // namespace vat7
