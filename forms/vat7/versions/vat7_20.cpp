// VAT-7 (20): the monthly return of form version 20, PON_Wersja 21, on generation G20.
#include "forms/vat7/versions/vat7_20.h"

#include "forms/vat7/versions/registry.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

static_assert(engineSupports(V20), "VAT-7 (20) uses a variant the engine does not carry out");

// The record with its window; the versions written as "VAT-7 (20) + changes" start from V20,
// without it, until their own window is described.
const FormVersion v20 = [] {
    FormVersion v = V20;
    v.window = &G20Window;
    return v;
}();

namespace {
const bool registered20 = registerVersion(v20);
}  // namespace

}  // namespace vat7

Short VAT_7_20(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v20, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_20, "rok", "miesiac")
