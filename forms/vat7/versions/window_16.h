#pragma once
// The window change of generation G16 against G17, shared by the windows on G16 (VAT-7 (16) on the
// monthly window, VAT-7K (10) on the quarterly one): no fuels (box 39 of version 17) and no
// correction of art. 89b ust. 4, no "Nie księguj", the request of art. 89 ust. 4 (box 64) after the
// activity flags, and the boxes from the refund requests on numbered one lower.
#include <span>

#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const std::span<const LayoutPatch> ZamianaG16;
extern const std::span<const DispatchPatch> DyspozycjaG16;

}  // namespace vat7
