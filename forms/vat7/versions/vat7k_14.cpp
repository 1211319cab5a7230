// VAT-7K (14): the quarterly return of form version 14 (PON_Wersja 14), on generation G20 like
// VAT-7 (20). Everything it does differently is data (quarterly.h): the quarterly period kind, its
// identity, six labels of the catalogue, the quarterly form's policy values and window patch.
#include "forms/vat7/versions/quarterly.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7k {

static_assert(engineSupports(V14), "VAT-7K (14) uses a variant the engine does not carry out");

const vat7::FormVersion v14 = [] {
    vat7::FormVersion v = V14;
    v.window = &K14Window;
    return v;
}();

namespace {
const bool registeredK14 = vat7::registerVersion(v14);
}  // namespace

}  // namespace vat7k

Short VAT_7K_14(Short& rok, Short& kwartal) { vat7::Vat7Form f{vat7k::v14, rok, kwartal}; return f.run(); }
HOST_EXPORT(VAT_7K_14, "rok", "kwartal")
