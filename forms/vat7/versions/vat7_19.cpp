// VAT-7 (19): the monthly return of form version 19, PON_Wersja 20, written as VAT-7 (20) plus its
// changes: its identity, generation G19, the spin step of a typed ratio, a VAT-ZD status read as
// accepted for any code but 0, and three policies (the
// status list offers approval only to a posted declaration, box 55 always adds to the surplus of
// box 56, posting waits for a posting scheme rather than a journal). Features, rounding, ratio, predecessor and transaction
// names are those of VAT-7 (20).
#include "forms/vat7/gen/g19.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_20.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

extern const WindowData G19Window;  // window_19.cpp

namespace {

constexpr FormVersion V19 = [] {
    FormVersion v = V20;
    v.id.exportName = v.id.procedureName = "VAT_7_19";
    v.id.title = "Deklaracja VAT-7 (19)";
    v.id.procedureId = 30820;
    v.id.ponWersja = 20;
    v.id.shownVersion = 19;
    v.id.ruleLevel = 19;
    v.id.listPayments = 296;
    v.id.listPrePostings = 293;
    v.id.listZdSums = 295;
    v.id.listZdPositions = 294;
    v.generation = &G19;
    v.window = &G19Window;
    v.policies.surplus = SurplusRule::S19;
    v.policies.statusList = StatusList::T19;
    v.policies.postingGate = PostingGate::Scheme;
    v.policies.ratioSpinStep = true;
    // Its VAT-ZD status reads "Bufor" only for the code 0: a linked notification approved (2) in its
    // own window shows as accepted, with the positions closed, as VAT-7 (18)'s does.
    v.kindData.zdStatusAnyNonZeroAccepted = true;
    v.listFormats = {.payments = 33, .zdPositions = 142, .zdSums = 76, .prePostings = 13, .value = 32867};
    return v;
}();
static_assert(engineSupports(V19), "VAT-7 (19) uses a variant the engine does not carry out");

}  // namespace

const FormVersion v19 = V19;

namespace {
const bool registered19 = registerVersion(v19);
}  // namespace

}  // namespace vat7

Short VAT_7_19(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v19, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_19, "rok", "miesiac")
