// VAT-7K (12): the quarterly return of form version 12 (PON_Wersja 12), on generation G18 like
// VAT-7 (18), written as VAT-7K (14) plus its changes: its identity and lists, box 55 kept under
// the surplus rule Zwn, the refund split of R18, the taxed-sales flag read from the sales boxes
// alone, the refund annexes VAT-ZZ and VAT-ZT written from boxes 69 and 70, and a recalculation
// when a declaration is loaded. Boxes 58 and 59 are shown as stored.
#include "forms/vat7/gen/g18.h"
#include "forms/vat7/versions/quarterly.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_18.h"
#include "forms/vat7/versions/window_19.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

constexpr FormVersion V12 = [] {
    FormVersion v = V14;
    v.id.exportName = v.id.procedureName = "VAT_7K_12";
    v.id.title = "Deklaracja VAT-7K (12)";
    v.id.procedureId = 30775;
    v.id.ponWersja = v.id.shownVersion = 12;
    v.id.listPayments = 292;
    v.id.listPrePostings = 289;
    v.id.listZdPositions = 290;
    v.id.listZdSums = 291;
    v.generation = &G18;
    v.captions = {};
    v.policies.surplus = SurplusRule::Zwn;
    v.policies.refund = RefundRule::R18;
    // Its availability opens "Księguj" by the posting scheme, not the journal.
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.kindData.refreshListBeforeAvailability = false;
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.features.zzZt = ZzZtMode::Written;
    v.features.recalculateOnLoad = true;
    v.kindData.vatZzVersion = 5;
    v.kindData.vatZtVersion = 5;
    v.kindData.viewDisablesStatus = true;
    v.kindData.zdLogTitle = "Generacja pozycji VAT-ZD;";  // the form's own spelling
    v.listFormats = {.prePostings = 13, .value = 32867};
    return v;
}();
static_assert(engineSupports(V12), "VAT-7K (12) uses a variant the engine does not carry out");

// Against the quarterly dispatch: the typed amounts run their handlers in the accept-all pass too,
// box 70 runs the availability on every event, box 71 (the VAT-ZD notice) has the monthly handler
// again; box 69 has none (its tab follows at the next availability). It keeps the family's
// handlers beyond its own table: box 54 (the tax to pay) sets the availability again, and the
// payments list sets its buttons by the selected row and shows its menu on the context keys as
// both VAT-ZD lists do (the reports and layouts kept under the lists' numbers).
using zdarzenie::Akceptacja;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch WlasneDyspozycji[] = {
    {DOp::Add, {"?VAT7:Liczba_134", zdarzenie::Kazde, false, obsluga::dostepnosc}},
    {DOp::Add, {"?VAT7:Liczba_195", Akceptacja, true, obsluga::poleVatZD}},
};
constexpr auto Dyspozycja = polacz(KwotyWPrzebieguAkceptacji, WlasneDyspozycji);

// The quarterly window with the changes of G19 and then G18, its first two tabs captioned with a
// leading blank as VAT-7K (13)'s.
constexpr auto Okno = polacz(ZamianaG19, ZamianaG18, ZakladkiKwartalneZOdstepem);
const WindowData K12Window{
    .base = &K14Window,
    .layout = Okno,
    .dispatchPatches = Dyspozycja,
    .availability = dostepnoscWnioskowG18,
    // Its pre-posting list sorts by the column header.
    .prePostingSort = PrePostingSort::Bound,
    .tables = vat7::TabeleZPozycjamiDokumentowZD,
};

}  // namespace

const vat7::FormVersion v12 = [] {
    vat7::FormVersion v = V12;
    v.window = &K12Window;
    return v;
}();

namespace {
const bool registeredK12 = vat7::registerVersion(v12);
}  // namespace

}  // namespace vat7k

Short VAT_7K_12(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v12, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_12, "rok", "kwartal")
