// VAT-7K (13): the quarterly return of form version 13 (PON_Wersja 13), on generation G19 like
// VAT-7 (19). It is VAT-7K (14) with its own identity and lists, the catalogue and window change of
// G19, the surplus of G19 (box 55 always added to a surplus never below 0) and a view that
// disables the status list.
#include "forms/vat7/gen/g19.h"
#include "forms/vat7/versions/quarterly.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_19.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

constexpr FormVersion V13 = [] {
    FormVersion v = V14;
    v.id.exportName = v.id.procedureName = "VAT_7K_13";
    v.id.title = "Deklaracja VAT-7K (13)";
    v.id.procedureId = 30819;
    v.id.ponWersja = v.id.shownVersion = 13;
    v.id.listPayments = 300;
    v.id.listZdPositions = 298;
    v.id.listZdSums = 299;
    v.id.listPrePostings = 297;
    v.listFormats = {.prePostings = 13};
    v.generation = &G19;
    v.policies.surplus = SurplusRule::S19;
    // Its availability opens "Księguj" by the posting scheme, not the journal.
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.policies.ratioSpinStep = true;
    v.kindData.refreshListBeforeAvailability = false;
    v.kindData.viewDisablesStatus = true;
    // Its ORD-ZU and VAT-ZD rows take the declaration's time stamp at every save, as they are
    // rebuilt from it; a row found with another stamp does not keep its own.
    v.kindData.annexTakesMainStamp = true;
    return v;
}();
static_assert(engineSupports(V13), "VAT-7K (13) uses a variant the engine does not carry out");

// The quarterly window with the G19 change of the boxes, its first two tabs captioned as this
// version's window writes them (a leading blank).
constexpr auto OknoK13 = polacz(ZamianaG19, ZakladkiKwartalneZOdstepem);
const WindowData K13Window{
    .base = &K14Window,
    .layout = OknoK13,
    // Its pre-posting list sorts by the column header.
    .prePostingSort = PrePostingSort::Bound,
    .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
};

}  // namespace

const vat7::FormVersion v13 = [] {
    vat7::FormVersion v = V13;
    v.window = &K13Window;
    return v;
}();

namespace {
const bool registeredK13 = vat7::registerVersion(v13);
}  // namespace

}  // namespace vat7k

Short VAT_7K_13(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v13, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_13, "rok", "kwartal")
