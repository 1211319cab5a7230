// VAT-7D (7) (vat7d_7.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_7.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D7), "VAT-7D (7) uses a variant the engine does not carry out");

extern const WindowData D7Window;  // vat7d_7_layout.cpp

const FormVersion kVat7D_7 = [] {
    FormVersion v = D7;
    v.window = &D7Window;
    // The form copies no journal list from the host: its journal drop list stays empty.
    v.kindData.copiesJournals = false;
    return v;
}();

namespace {
const bool registeredD7 = registerVersion(kVat7D_7);
}  // namespace

}  // namespace vat7

Short VAT_7D_7(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_7, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D_7, "rok", "kwartal")
