// VAT-7 (17) registered17 for the dispatcher (declarations stored with PON_Wersja 18) and its export.
#include "forms/vat7/versions/vat7_17.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V17), "VAT-7 (17) uses a variant the engine does not carry out");

const FormVersion v17 = V17;

namespace {
const bool registered17 = registerVersion(v17);
}  // namespace

}  // namespace vat7

Short VAT_7_17(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v17, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_17, "rok", "miesiac")
