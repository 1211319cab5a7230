#pragma once
// The VAT-7 (6a) window: the VAT-7 (6) window with the chart button on the tool bar, the district
// in the address (no telephone), row 2a of the export (boxes 20a and 21a), section F with the
// refund request and the statement moved to G.
#include "forms/vat7/window/lifecycle_legacy.h"

namespace vat7 {

extern const WindowData L6AWindow;

}  // namespace vat7
