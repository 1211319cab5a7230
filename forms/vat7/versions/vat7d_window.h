#pragma once
// What the older VAT-7D windows take from the VAT-7D (8) window they are patches of.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const WindowData D8Window;  // vat7d_8_layout.cpp
// The recalculation of the VAT-7D window: the family's, then the overpayment boxes and box 74.
Wynik przeliczD8(Vat7Form& f);
// The last steps of the VAT-7D window's control availability: the overpayment credit and its
// amount, the advance source and the advances to pay, box 74 and the NAD-ZP fields.
void dostepnoscD8(Vat7Form& f);
extern const WindowData D7Window;  // vat7d_7_layout.cpp
extern const WindowData D6Window;  // vat7d_6_layout.cpp
extern const WindowData D5Window;  // vat7d_5_layout.cpp

}  // namespace vat7
