// VAT-7D (8) (vat7d_8.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_8.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D8), "VAT-7D (8) uses a variant the engine does not carry out");

extern const WindowData D8Window;  // vat7d_8_layout.cpp

const FormVersion kVat7D_8 = [] {
    FormVersion v = D8;
    v.window = &D8Window;
    return v;
}();

namespace {
const bool registeredD8 = registerVersion(kVat7D_8);
}  // namespace

}  // namespace vat7

Short VAT_7D_8(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_8, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D_8, "rok", "kwartal")
