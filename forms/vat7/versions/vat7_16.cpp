// VAT-7 (16) registered for the dispatcher (declarations stored with PON_Wersja 17) and its export.
#include "forms/vat7/versions/vat7_16.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V16), "VAT-7 (16) uses a variant the engine does not carry out");

const FormVersion v16 = V16;

namespace {
const bool registered16 = registerVersion(v16);
}  // namespace

}  // namespace vat7

Short VAT_7_16(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v16, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_16, "rok", "miesiac")
