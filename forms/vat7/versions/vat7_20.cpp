// VAT-7 (20): the monthly return of form version 20, PON_Wersja 21, on generation G20.
#include "forms/vat7/gen/g20.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {
namespace {

// Box 58 is the refund to the VAT account (item 151) and box 59 the refund within 25 days (item
// 150), while their stored ordinals stay 59 and 58.
constexpr Caption Captions[] = {{151, 58}, {150, 59}};

constexpr FormVersion V20{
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
    .captions = Captions,
    .window = &G20Window,
};
static_assert(engineSupports(V20), "VAT-7 (20) uses a variant the engine does not carry out");

}  // namespace

const FormVersion v20 = V20;

namespace {
const bool registered = registerVersion(v20);
}  // namespace

}  // namespace vat7

Short VAT_7_20(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v20, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_20, "rok", "miesiac")
