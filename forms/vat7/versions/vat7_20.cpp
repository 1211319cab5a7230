// VAT-7 (20): the record of form version 20 entered into the registry.
#include "forms/vat7/versions/vat7_20.h"

#include "forms/vat7/versions/registry.h"

namespace vat7 {

static_assert(engineSupports(V20), "VAT-7 (20) uses a variant the engine does not carry out");

const FormVersion v20 = V20;

namespace {
const bool registered = registerVersion(v20);
}  // namespace

}  // namespace vat7
