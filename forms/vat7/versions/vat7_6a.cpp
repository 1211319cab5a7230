// VAT-7 (6a) registered for the dispatcher (declarations stored with PON_Wersja 7) and its export.
#include "forms/vat7/versions/vat7_6a.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V6A), "VAT-7 (6a) uses a variant the engine does not carry out");

const FormVersion v6a = V6A;

namespace {
const bool registered6a = registerVersion(v6a);
}  // namespace

}  // namespace vat7

Short VAT_7_6A(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v6a, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_6A, "rok", "miesiac")
