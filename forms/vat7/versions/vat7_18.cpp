// VAT-7 (18): the monthly return of form version 18, PON_Wersja 19, written as VAT-7 (20) plus its
// changes: its identity and lists, generation G18, box 55 kept under the surplus rule Zwn, the
// refund split of R18 (R20 with the faster-refund request following the 25-day term), posting
// gated by a posting scheme and the save lock, the refund annexes VAT-ZZ and VAT-ZT written from
// boxes 69 and 70, a typed ratio that spins past the 2 %/98 % limits and a recalculation when a
// declaration is loaded.
#include "forms/vat7/gen/g18.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_20.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

extern const WindowData G18Window;  // window_18.cpp

namespace {

constexpr FormVersion V18 = [] {
    FormVersion v = V20;
    v.id.exportName = v.id.procedureName = "VAT_7_18";
    v.id.title = "Deklaracja VAT-7 (18)";
    v.id.procedureId = 30774;
    v.id.ponWersja = 19;
    v.id.shownVersion = 18;
    v.id.ruleLevel = 18;
    v.id.transactions = {"VAT_7_18_1", "VAT_7_18_2", "VAT_7_18_3"};
    v.id.listPayments = 285;
    v.id.listPrePostings = 288;
    v.id.listZdSums = 287;
    v.id.listZdPositions = 286;
    v.generation = &G18;
    v.window = &G18Window;
    v.policies.surplus = SurplusRule::Zwn;
    v.policies.refund = RefundRule::R18;
    v.policies.postingGate = PostingGate::SchemeLock;
    // Its typed ratio spins past the 2 %/98 % limits, as VAT-7 (19)'s and VAT-7K (13)'s.
    v.policies.ratioSpinStep = true;
    v.features.zzZt = ZzZtMode::Written;
    v.features.recalculateOnLoad = true;
    v.kindData.vatZzVersion = 5;
    v.kindData.vatZtVersion = 5;
    v.kindData.zdStatusAnyNonZeroAccepted = true;
    // Its recalculation closes box 55 under a tax due and never opens it again; the availability does.
    v.kindData.recalcOpensBox55 = false;
    // Its annexes are written as VAT-7K (13)'s: each takes the declaration's time stamp.
    v.kindData.annexTakesMainStamp = true;
    return v;
}();
static_assert(engineSupports(V18), "VAT-7 (18) uses a variant the engine does not carry out");

}  // namespace

const FormVersion v18 = V18;

namespace {
const bool registered18 = registerVersion(v18);
}  // namespace

}  // namespace vat7

Short VAT_7_18(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v18, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_18, "rok", "miesiac")
