// VAT-7 (10) registered for the dispatcher (declarations stored with PON_Wersja 11) and its export.
#include "forms/vat7/versions/vat7_10.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V10), "VAT-7 (10) uses a variant the engine does not carry out");

const FormVersion v10 = V10;

namespace {
const bool registered10 = registerVersion(v10);
}  // namespace

}  // namespace vat7

Short VAT_7_10(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v10, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_10, "rok", "miesiac")
