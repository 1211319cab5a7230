// VAT-7D (4) (vat7d_4.h) registered, with its window, and its export.
#include "forms/vat7/versions/vat7d_4.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/window_data.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(D4), "VAT-7D (4) uses a variant the engine does not carry out");

extern const WindowData D4Window;  // vat7d_4_layout.cpp

const FormVersion kVat7D_4 = [] {
    FormVersion v = D4;
    v.window = &D4Window;
    return v;
}();

namespace {
const bool registeredD4 = registerVersion(kVat7D_4);
}  // namespace

}  // namespace vat7

Short VAT_7D_4(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7::kVat7D_4, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7D_4, "rok", "kwartal")
