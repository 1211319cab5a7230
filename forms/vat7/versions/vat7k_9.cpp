// VAT-7K (9): the quarterly return of form version 9 (PON_Wersja 9), on generation G15 like
// VAT-7 (15). Written as VAT-7K (10) plus its changes: its identity and lists, G15 (which has the
// quarterly labels) with the sending stamp's label "<TSWyslania>", a taxed-sales flag that counts
// a loaded item 124, and the posting with the flags 0, 1, 0. Its window is VAT-7K (10)'s without
// box 37 (item 122), the boxes from the refund requests on numbered one lower, the tool bar left out
// of the control registry (which numbers from 2) and the attachment arrows made before it, so that
// they are registered with their numbers. The older dispatcher opens it as the newer one does.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7k_10.h"
#include "forms/vat7/gen/g15.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

constexpr LabelPatch EtykietaK9[] = {
    {231, "<TSWyslania>"},
};

constexpr FormVersion V9 = [] {
    FormVersion v = V10;
    v.id.exportName = v.id.procedureName = "VAT_7K_9";
    v.id.title = "Deklaracja VAT-7K (9)";
    v.id.procedureId = 8674;
    v.id.ponWersja = v.id.shownVersion = 9;
    v.id.transactions = {"VAT_7K_9_1", "VAT_7K_9_2", "VAT_7K_9_3"};
    v.id.listPayments = 151;
    v.id.listPrePostings = 188;
    v.id.listZdSums = 153;
    v.id.listZdPositions = 152;
    v.listFormats = {};
    v.generation = &G15;
    v.labels = EtykietaK9;
    v.policies.taxedSalesFlagCountsItem124 = true;
    v.features.ksiegujDeklFlags = {0, 1, 0};
    return v;
}();
static_assert(engineSupports(V9), "VAT-7K (9) uses a variant the engine does not carry out");

using Op = LayoutPatch::Op;
constexpr LayoutPatch OknoK9[] = {
    {Op::Drop, "?Prompt160"},
    {Op::Drop, "?Prompt160:2"},
    {Op::Drop, "?Prompt161"},
    {Op::Drop, "?VAT7:Liczba_122"},
    {Op::Drop, "?PROMPT5"},
    {Op::Text, "?f567", "59. art. 119 ustawy"},
    {Op::Text, "?f562", "60. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "61. art. 122 ustawy"},
    {Op::Text, "?f564", "62. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_121", "64. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "65. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?VAT7:Liczba_195", "66. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "67. Liczba załączników VAT-ZD"},
};

using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaK9[] = {
    {DOp::Drop, {"?VAT7:Liczba_122", zdarzenie::Akceptacja}},
};

const WindowData K9Window{
    .base = &K10Window,
    .layout = OknoK9,
    .dispatchPatches = DyspozycjaK9,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .attachmentArrows = AttachmentArrows::BeforeRegistry,
    .toolbarStrip = ToolbarStrip::LeftOut,
};

}  // namespace

const vat7::FormVersion v9 = [] {
    vat7::FormVersion v = V9;
    v.window = &K9Window;
    return v;
}();

namespace {
const bool registeredK9 = vat7::registerVersion(v9);
}  // namespace

}  // namespace vat7k

Short VAT_7K_9(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v9, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_9, "rok", "kwartal")
