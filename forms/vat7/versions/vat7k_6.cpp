// VAT-7K (6) (vat7k_6.h) registered for the dispatcher, its window and its export.
#include "forms/vat7/versions/vat7k_6.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_12.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {

static_assert(vat7::engineSupports(V6), "VAT-7K (6) uses a variant the engine does not carry out");

namespace {
// The totals of the tax due (boxes 146 and 70 with their prompts) open the second page, in the
// order the VAT-7K (7) window holds them.
using Op = vat7::LayoutPatch::Op;
constexpr vat7::LayoutPatch Strona2K6[] = {
    {Op::MoveBefore, "?Prompt159", "?Prompt70:2"},        {Op::MoveBefore, "?Prompt92:25", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt92:26", "?Prompt70:2"},      {Op::MoveBefore, "?VAT7:Liczba_146", "?Prompt70:2"},
    {Op::MoveBefore, "?VAT7:Liczba_70", "?Prompt70:2"},
    // Without the address section the heading of VAT-7K (7)'s section B, which names the address,
    // is not this form's.
    {Op::Text, "?Prompt4", ""},
};
const vat7::WindowData K7WindowG12{.base = &K7Window, .layout = vat7::ZamianaG12, .dispatchPatches = vat7::DyspozycjaG12};

// The head, the taxpayer's boxes with the country and the province, and the signing person carry
// their row texts.
constexpr auto EtykietyK6 = vat7::polacz(vat7::EtykietyNaglowkaKwartalnego, vat7::EtykietyPodatnika,
                                         vat7::EtykietyKrajuIWojewodztwa, vat7::EtykietyPodpisu12);
}  // namespace

// Without the VAT-ZD attachment the form opens neither of its documents' tables (19 in all);
// VAT-7K (5) and (3) inherit this.
const vat7::WindowData K6Window{.base = &K7WindowG12, .layout = Strona2K6, .boxLabels = EtykietyK6,
                                  .tables = vat7::TabeleBezDokumentowZD, .anchors = vat7::KotwiceKwartalneG12,
                                  .anchorsAlone = true};

const vat7::FormVersion v6 = V6;

namespace {
const bool registeredK6 = vat7::registerVersion(v6);
}  // namespace

}  // namespace vat7k

Short VAT_7K_6(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v6, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_6, "rok", "kwartal")
