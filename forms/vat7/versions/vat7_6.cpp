// VAT-7 (6) registered for the dispatcher (declarations stored with PON_Wersja 6) and its export.
#include "forms/vat7/versions/vat7_6.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V6), "VAT-7 (6) uses a variant the engine does not carry out");

const FormVersion v6 = V6;

namespace {
const bool registered6 = registerVersion(v6);
}  // namespace

}  // namespace vat7

Short VAT_7_6(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v6, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_6, "rok", "miesiac")
