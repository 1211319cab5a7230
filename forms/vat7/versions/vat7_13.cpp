// VAT-7 (13) registered for the dispatcher (declarations stored with PON_Wersja 14) and its export.
#include "forms/vat7/versions/vat7_13.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V13), "VAT-7 (13) uses a variant the engine does not carry out");

const FormVersion v13 = V13;

namespace {
const bool registered13 = registerVersion(v13);
}  // namespace

}  // namespace vat7

Short VAT_7_13(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v13, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_13, "rok", "miesiac")
