// VAT-7 (15) registered for the dispatcher (declarations stored with PON_Wersja 16) and its export.
#include "forms/vat7/versions/vat7_15.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V15), "VAT-7 (15) uses a variant the engine does not carry out");

const FormVersion v15 = V15;

namespace {
const bool registered15 = registerVersion(v15);
}  // namespace

}  // namespace vat7

Short VAT_7_15(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v15, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_15, "rok", "miesiac")
