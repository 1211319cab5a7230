// VAT-7K (7) (vat7k_7.h) registered, its window and its export. The window is VAT-7K (8)'s with the
// change of generation G13 that VAT-7 (13) makes to VAT-7 (14)'s (window_13.h), the country and
// the address boxes after the birth date.
#include "forms/vat7/versions/vat7k_7.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_13.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {
namespace {

using namespace vat7;

static_assert(engineSupports(V7), "VAT-7K (7) uses a variant the engine does not carry out");

// With list totals banned the totals switch shows disabled again, as before VAT-7K (8).
const WindowData KwartalnyG13{.base = &K8Window, .layout = ZamianaG13, .totalsBanned = TotalsBanned::Disabled};

using Op = LayoutPatch::Op;
constexpr LayoutPatch OknoK7[] = {
    {Op::InsertAfter, "?VAT7:Tekst_159", {}, krajG13},
    {Op::InsertAfter, "?VAT7:Tekst_15", {}, nullptr, adresG13},
    // Each VAT-ZD side headed with its own party's data.
    {Op::Text, "?VatZDTabPrompt1",
     "B. DANE IDENTYFIKACYJNE WIERZYCIELA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU "
     "NALEŻNEGO"},
    {Op::Text, "?VatZDTabPrompt2",
     "B. DANE IDENTYFIKACYJNE DŁUŻNIKA ORAZ INFORMACJE DOTYCZĄCE KWOT KOREKT PODSTAWY OPODATKOWANIA ORAZ PODATKU "
     "NALICZONEGO"},
};

}  // namespace

const WindowData K7Window{
    .base = &KwartalnyG13,
    .layout = OknoK7,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .tables = vat7::TabeleZPozycjamiDokumentowZD,
};

const vat7::FormVersion v7 = V7;

namespace {
const bool registeredK7 = vat7::registerVersion(v7);
}  // namespace

}  // namespace vat7k

Short VAT_7K_7(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v7, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_7, "rok", "kwartal")
