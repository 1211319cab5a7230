#pragma once
// The change of generation G14 that VAT-7 (14) makes to VAT-7 (15)'s window and VAT-7K (8) to
// VAT-7K (9)'s: the boxes of the supplies taxed by the buyer under art. 17 ust. 1 pkt 5, 7, 8 and of
// the correction of art. 89b ust. 1 go with their prompts, and the typed box of the farmers'
// invoices (117) follows the carried surplus, and the boxes from 56 on take the generation's
// numbers (window_14.cpp).
#include <span>
#include <vector>

#include "forms/vat7/window/window_data.h"

namespace vat7 {

// Box 38 (item 117) with its two-line prompt and its number, after box 37 (the VAT-7D (5) window
// inserts the same controls).
std::vector<host::ui::ControlDef> podatekRolnyG14();

extern const std::span<const LayoutPatch> ZamianaG14;
extern const std::span<const DispatchPatch> DyspozycjaG14;

}  // namespace vat7
