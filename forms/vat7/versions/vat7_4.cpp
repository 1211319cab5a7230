// VAT-7 (4) registered for the dispatcher (declarations stored with PON_Wersja 4) and its export.
#include "forms/vat7/versions/vat7_4.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V4), "VAT-7 (4) uses a variant the engine does not carry out");

const FormVersion v4 = V4;

namespace {
const bool registered4 = registerVersion(v4);
}  // namespace

}  // namespace vat7

Short VAT_7_4(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v4, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_4, "rok", "miesiac")
