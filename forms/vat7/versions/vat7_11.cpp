// VAT-7 (11) registered for the dispatcher (declarations stored with PON_Wersja 12) and its export.
#include "forms/vat7/versions/vat7_11.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V11), "VAT-7 (11) uses a variant the engine does not carry out");

const FormVersion v11 = V11;

namespace {
const bool registered11 = registerVersion(v11);
}  // namespace

}  // namespace vat7

Short VAT_7_11(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v11, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_11, "rok", "miesiac")
