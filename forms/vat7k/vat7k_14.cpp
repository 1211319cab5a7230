// VAT-7K (14): the quarterly return of form version 14 (PON_Wersja 14), on generation G20 like
// VAT-7 (20). Everything it does differently is data of this record: the quarterly period kind,
// its identity, six labels of the catalogue and the quarterly form's policy values.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_20.h"

namespace vat7k {
namespace {

using namespace vat7;

// The catalogue of G20 with these labels (typos kept as the form stores them).
constexpr LabelPatch Labels[] = {
    {111, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto"},
    {112, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Podatek"},
    {116, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy"},
    {130, "Nabycie paliw silnikowych"},
    {150, "Kwota do zwrotu w terminie 25 dni"},
    {231, "<TSWyslania>"},
};

// VAT-7 (20) with the quarterly kind, the quarterly identity, these labels and the quarterly
// form's posting gate, way back to "Bufor" and drill-down refusal.
constexpr FormVersion V14 = [] {
    FormVersion v = V20;
    v.id.exportName = v.id.procedureName = "VAT_7K_14";
    v.id.title = "Deklaracja VAT-7K (14)";
    v.id.procedureId = 30825;
    v.id.gidTyp = 7696;
    v.id.taxKind = 15;
    v.id.ponWersja = v.id.shownVersion = 14;
    // Rule level of the quarterly forms: a constant, not the version minus one.
    v.id.ruleLevel = 17;
    v.id.transactions = {"VAT_7K_12_1", "VAT_7K_12_2", "VAT_7K_12_3"};
    v.id.listPayments = 301;
    v.id.listPrePostings = 302;
    v.id.listZdPositions = 303;
    v.id.listZdSums = 304;
    v.kind = FormKind::Vat7K;
    v.period = PeriodKind::Quarterly;
    v.policies.predecessor = PredecessorRule::Quarterly;
    v.policies.postingGate = PostingGate::Loose;
    v.policies.backToBuffer = BackToBuffer::DeleteThenReset;
    v.policies.drillRefusal = DrillRefusal::Marker;
    v.labels = Labels;
    v.kindData = {.shortName = "VAT-7K", .zdStatusWidth = 20, .translatedTexts = true, .annexNumberingTrace = false};
    return v;
}();
static_assert(engineSupports(V14), "VAT-7K (14) uses a variant the engine does not carry out");

}  // namespace

const vat7::FormVersion v14 = V14;

namespace {
const bool registered = vat7::registerVersion(v14);
}  // namespace

}  // namespace vat7k
