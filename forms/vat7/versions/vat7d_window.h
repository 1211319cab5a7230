#pragma once
// What the older VAT-7D windows take from the VAT-7D (8) window they are patches of.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const WindowData D8Window;  // vat7d_8_layout.cpp
// The recalculation of the VAT-7D window: the family's, then the overpayment boxes and box 74.
Wynik przeliczD8(Vat7Form& f);

}  // namespace vat7
