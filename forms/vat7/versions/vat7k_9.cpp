// VAT-7K (9) (vat7k_9.h) registered, its window and its export. Its window is VAT-7K (10)'s with the
// quarterly names of the print and mail buttons, without box 37 (item 122), the boxes from the refund
// requests on numbered one lower, the tool bar left out of the control registry (which numbers from
// 2) and the attachment arrows made before it, so that they are registered with their numbers, and
// the rate rows of the VAT-ZD documents among the tables it opens. The older dispatcher opens it as
// the newer one does.
#include "forms/vat7/versions/vat7k_9.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

static_assert(engineSupports(V9), "VAT-7K (9) uses a variant the engine does not carry out");

using Op = LayoutPatch::Op;
constexpr LayoutPatch OknoK9[] = {
    // The print and mail buttons named as on the newer quarterly windows (the older ones built on
    // this window too).
    {Op::Text, "?PrintButton", "Wydruk"},
    {Op::Text, "?MailButton", "Wysłanie wydruku pocztą"},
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

// Box 52 (item 96) recalculates in the save's accept-all pass too, as every typed amount of this
// form whose handler only recalculates.
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaK9[] = {
    {DOp::Drop, {"?VAT7:Liczba_122", zdarzenie::Akceptacja}},
    {DOp::Replace, {"?VAT7:Liczba_96", zdarzenie::Akceptacja, false, nullptr}},
};

}  // namespace

// Its amount boxes keep two decimals in their pictures ("@n-21.2", "@n-16.2", "@n-15.2", the ratio
// "@n7.2~%~") as the family's do (layout_g20.cpp); only the count of VAT-ZD attachments is whole.
const WindowData K9Window{
    .base = &K10Window,
    .layout = OknoK9,
    .dispatchPatches = DyspozycjaK9,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .attachmentArrows = AttachmentArrows::BeforeRegistry,
    .toolbarStrip = ToolbarStrip::LeftOut,
    .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
    // The form opens the rate rows of the VAT-ZD documents too, as the older quarterly forms do.
    .tables = TabeleZPozycjamiDokumentowZD,
};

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
