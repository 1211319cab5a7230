// VAT-7D (6) (vat7d_6.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_6.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D6), "VAT-7D (6) uses a variant the engine does not carry out");

extern const WindowData D6Window;  // vat7d_6_layout.cpp

const FormVersion kVat7D_6 = [] {
    FormVersion v = D6;
    v.window = &D6Window;
    return v;
}();

namespace {
const bool registeredD6 = registerVersion(kVat7D_6);
}  // namespace

}  // namespace vat7

Short VAT_7D_6(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_6, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D_6, "rok", "kwartal")
