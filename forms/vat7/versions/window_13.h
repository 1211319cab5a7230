#pragma once
// The window change of generation G13 against G14, shared by the windows on G13 (VAT-7 (13) on the
// monthly window, VAT-7K (7) on the quarterly one): the taxpayer's address (country drop list and
// boxes 11 to 19) on the first page, boxes 47 and 48 back at the head of the second page, the
// boxes from the activity flags on numbered ten higher, a third line on the prompts of three tax
// rates and single headings on the two sides of the VAT-ZD tab. Each window places the address
// block itself: its taxpayer rows stand in another order.
#include <span>
#include <vector>

#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const std::span<const LayoutPatch> ZamianaG13;
// The resizer's anchors these windows add to the family's (VAT-7 (13), VAT-7K (7), VAT-7D (4)): the
// single headings of the VAT-ZD tab's two sides stretch with the annexes' texts.
extern const std::span<const Kotwica> KotwiceG13;

// Box 10 "Kraj": the drop list the address section fills with the customs countries.
host::ui::ControlDef krajG13();
// Boxes 11 to 19 of the address, each after its caption ("11. Województwo" ... "19. Poczta").
std::vector<host::ui::ControlDef> adresG13();

}  // namespace vat7
