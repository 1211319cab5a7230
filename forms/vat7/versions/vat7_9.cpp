// VAT-7 (9) registered for the dispatcher (declarations stored with PON_Wersja 10) and its export.
#include "forms/vat7/versions/vat7_9.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V9), "VAT-7 (9) uses a variant the engine does not carry out");

const FormVersion v9 = V9;

namespace {
const bool registered9 = registerVersion(v9);
}  // namespace

}  // namespace vat7

Short VAT_7_9(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v9, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_9, "rok", "miesiac")
