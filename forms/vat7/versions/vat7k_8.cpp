// VAT-7K (8) (vat7k_8.h) registered, its window and its export. The window is VAT-7K (9)'s with the
// change of generation G14 that VAT-7 (14) makes to VAT-7 (15)'s (with the numbering of the boxes
// from 56 on), without the quarterly window's own prompts of the dropped boxes, with its own text
// of the taxpayer kind and the tips of the accounting tab and of the VAT-ZD positions list.
#include "forms/vat7/versions/vat7k_8.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_14.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

static_assert(engineSupports(V8), "VAT-7K (8) uses a variant the engine does not carry out");

using Op = LayoutPatch::Op;
constexpr LayoutPatch OknoK8[] = {
    // The tabs keep the captions the window had before VAT-7K (9)'s leading blanks.
    {Op::Text, "?OgolneTab", "&Ogólne"},
    {Op::Text, "?Tab1", "Strona &1"},
    {Op::Text, "?Tab2", "Strona &2"},
    {Op::Drop, "?Prompt64:9b"},
    {Op::Drop, "?Prompt217c"},
    {Op::Drop, "?Prompt219"},
    {Op::Drop, "?Prompt219a"},
    // This form still writes the taxpayer kind "nie będący" in two words.
    {Op::Text, "?Option1:Radio1", "1. Podatnik nie będący osobą fizyczną"},
    // The accounting tab's posting button and totals switch say what they do when pointed at.
    {Op::Tip, "?KsiegujButton", "Dziennik księgowań"},
    {Op::Tip, "?BRW7::TotalWorking", "Włącz/Wyłącz sumowanie"},
    // So does the VAT-ZD positions list.
    {Op::Tip, "?bqWierzyciel", "Przegląd danych"},
};

const WindowData KwartalnyG14{.base = &K9Window, .layout = ZamianaG14, .dispatchPatches = DyspozycjaG14};

}  // namespace

// The refund boxes follow the surplus, as on VAT-7K (9) (the availability steps are not inherited);
// with list totals banned by the host the pre-posting list's totals switch is not shown at all.
// The help opens with "0", "1", unlike the quarterly windows after it.
constexpr DispatchPatch PomocK8[] = {
    {DispatchPatch::Op::Replace, {"?HelpButton", zdarzenie::Akceptacja, false, obsluga::pomocZeroJeden}}};
// Box 63 ("Zawiadomienie VAT-ZD", item 195) keeps the values its radios give, 1 "tak" and 0 "nie",
// as the form's table of radio values has them, where the description of its VAT-ZD tab gives "nie"
// as 2: the stored item, the count of VAT-ZD sheets (0 unless "tak") and the clearing of the
// creditor's positions follow the value the radio stores.
const WindowData K8Window{.base = &KwartalnyG14,
                          .layout = OknoK8,
                          .dispatchPatches = PomocK8,
                          .availability = obsluga::terminyZwrotuZNadwyzka,
                          .totalsBanned = TotalsBanned::Hidden,
                          .tables = vat7::TabeleZPozycjamiDokumentowZD};

const vat7::FormVersion v8 = [] {
    vat7::FormVersion v = V8;
    v.window = &K8Window;
    return v;
}();

namespace {
const bool registeredK8 = vat7::registerVersion(v8);
}  // namespace

}  // namespace vat7k

Short VAT_7K_8(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v8, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_8, "rok", "kwartal")
