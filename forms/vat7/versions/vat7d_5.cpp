// VAT-7D (5) (vat7d_5.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_5.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D5), "VAT-7D (5) uses a variant the engine does not carry out");

extern const WindowData D5Window;  // vat7d_5_layout.cpp

const FormVersion kVat7D_5 = [] {
    FormVersion v = D5;
    v.window = &D5Window;
    return v;
}();

namespace {
const bool registeredD5 = registerVersion(kVat7D_5);
}  // namespace

}  // namespace vat7

Short VAT_7D_5(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_5, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D_5, "rok", "kwartal")
