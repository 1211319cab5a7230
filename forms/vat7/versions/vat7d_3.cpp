// VAT-7D (3) (vat7d_3.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_3.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D3), "VAT-7D (3) uses a variant the engine does not carry out");

extern const WindowData D3Window;  // vat7d_3_layout.cpp

const FormVersion kVat7D_3 = [] {
    FormVersion v = D3;
    v.window = &D3Window;
    return v;
}();

namespace {
const bool registeredD3 = registerVersion(kVat7D_3);
}  // namespace

}  // namespace vat7

Short VAT_7D_3(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_3, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D_3, "rok", "kwartal")
