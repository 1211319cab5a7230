// VAT-7 (8) registered for the dispatcher (declarations stored with PON_Wersja 9) and its export.
#include "forms/vat7/versions/vat7_8.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V8), "VAT-7 (8) uses a variant the engine does not carry out");

const FormVersion v8 = V8;

namespace {
const bool registered8 = registerVersion(v8);
}  // namespace

}  // namespace vat7

Short VAT_7_8(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v8, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_8, "rok", "miesiac")
