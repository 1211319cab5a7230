// VAT-7 (14) registered for the dispatcher (declarations stored with PON_Wersja 15) and its export.
#include "forms/vat7/versions/vat7_14.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V14), "VAT-7 (14) uses a variant the engine does not carry out");

const FormVersion v14 = V14;

namespace {
const bool registered14 = registerVersion(v14);
}  // namespace

}  // namespace vat7

Short VAT_7_14(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v14, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_14, "rok", "miesiac")
