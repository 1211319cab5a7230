// VAT-7D (2) (vat7d_2.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_2.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D2), "VAT-7D (2) uses a variant the engine does not carry out");

extern const WindowData D2Window;  // vat7d_2_layout.cpp

const FormVersion kVat7D_2 = [] {
    FormVersion v = D2;
    v.window = &D2Window;
    return v;
}();

namespace {
const bool registeredD2 = registerVersion(kVat7D_2);
}  // namespace

}  // namespace vat7

Short VAT_7D_2(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_2, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D_2, "rok", "kwartal")
