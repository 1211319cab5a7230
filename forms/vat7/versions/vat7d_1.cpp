// VAT-7D (1) (vat7d_1.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_1.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D1), "VAT-7D (1) uses a variant the engine does not carry out");

extern const WindowData D1Window;  // vat7d_1_layout.cpp

const FormVersion kVat7D_1 = [] {
    FormVersion v = D1;
    v.window = &D1Window;
    return v;
}();

namespace {
const bool registeredD1 = registerVersion(kVat7D_1);
}  // namespace

}  // namespace vat7

Short VAT_7D(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_1, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D, "rok", "kwartal")
