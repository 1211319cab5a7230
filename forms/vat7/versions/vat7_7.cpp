// VAT-7 (7) registered for the dispatcher (declarations stored with PON_Wersja 8) and its export.
#include "forms/vat7/versions/vat7_7.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V7), "VAT-7 (7) uses a variant the engine does not carry out");

const FormVersion v7 = V7;

namespace {
const bool registered7 = registerVersion(v7);
}  // namespace

}  // namespace vat7

Short VAT_7_7(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v7, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_7, "rok", "miesiac")
