// VAT-7K (5) (vat7k_5.h) registered for the dispatcher, its window and its export.
#include "forms/vat7/versions/vat7k_5.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_11.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/text_widths.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

#include "forms/vat7/window/handlers.h"

namespace vat7k {

static_assert(vat7::engineSupports(V5), "VAT-7K (5) uses a variant the engine does not carry out");

namespace {
// The change of generation G11 of the monthly twin, the quarterly window's prompt after box 46, and
// the general tab captioned " &Ogólne" as its other tabs, with a blank before it.
constexpr vat7::LayoutPatch KwartalneK5[] = {
    {vat7::LayoutPatch::Op::Drop, "?Prompt258:6b"},
    {vat7::LayoutPatch::Op::Text, "?OgolneTab", " &Ogólne"},
};
// The official texts take the form's widths (text_widths.h); the address entries take their 80
// already.
constexpr auto OknoK5 = vat7::polacz(vat7::ZmianyG11, KwartalneK5, vat7::DlugosciTekstowUrzedowych);
}  // namespace

// The help opens with "1", "0" again, unlike the VAT-7K (6) window's.
constexpr vat7::DispatchPatch PomocK5[] = {
    {vat7::DispatchPatch::Op::Replace, {"?HelpButton", vat7::zdarzenie::Akceptacja, false, vat7::obsluga::pomocJedenZero}}};

// The amount boxes keep the family's two-decimal pictures, although this window's own are whole
// units ("@n-21", "@n-16", "@n-15"): the terminal reads typed text through the picture, so a whole
// picture would drop the grosze of a typed box (43, 47, 48, 56, 57, 59, 61-64), which this form
// keeps and carries into boxes 60 and 65.
const vat7::WindowData K5Window{.base = &K6Window, .layout = OknoK5, .dispatchPatches = PomocK5, .boxLabels = EtykietyK5};

const vat7::FormVersion v5 = V5;

namespace {
const bool registeredK5 = vat7::registerVersion(v5);
}  // namespace

}  // namespace vat7k

Short VAT_7K_5(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v5, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_5, "rok", "kwartal")
