// VAT-7K (6) (vat7k_6.h) registered for the dispatcher, its window and its export.
#include "forms/vat7/versions/vat7k_6.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/window_12.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7k {

static_assert(vat7::engineSupports(V6), "VAT-7K (6) uses a variant the engine does not carry out");

const vat7::WindowData K6Window{.base = &K7Window, .layout = vat7::ZamianaG12, .dispatchPatches = vat7::DyspozycjaG12};

const vat7::FormVersion v6 = V6;

namespace {
const bool registeredK6 = vat7::registerVersion(v6);
}  // namespace

}  // namespace vat7k

Short VAT_7K_6(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v6, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_6, "rok", "kwartal")
