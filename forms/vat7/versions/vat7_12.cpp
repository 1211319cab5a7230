// VAT-7 (12) registered for the dispatcher (declarations stored with PON_Wersja 13) and its export.
#include "forms/vat7/versions/vat7_12.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V12), "VAT-7 (12) uses a variant the engine does not carry out");

const FormVersion v12 = V12;

namespace {
const bool registered12 = registerVersion(v12);
}  // namespace

}  // namespace vat7

Short VAT_7_12(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v12, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_12, "rok", "miesiac")
