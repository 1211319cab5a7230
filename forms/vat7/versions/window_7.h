#pragma once
// The VAT-7 (7) window: the VAT-7 (6a) window with its changes (window_7.cpp).
#include "forms/vat7/versions/window_6a.h"

namespace vat7 {
extern const WindowData L7Window;
}  // namespace vat7
