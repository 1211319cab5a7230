#pragma once
// Box numbers shown beside items where they are not the stored ordinals, shared by the versions
// that show them.
#include "forms/vat7/engine/form_version.h"

namespace vat7 {

// Box 58 is the refund to the VAT account (item 151) and box 59 the refund within 25 days (item
// 150), while their stored ordinals stay 59 and 58 (VAT-7 (20), (19), (18), VAT-7K (13)).
inline constexpr Caption RefundCaptions[] = {{151, 58}, {150, 59}};

}  // namespace vat7
