#pragma once
// The differences view of a correction: beside the boxes of each page, a header "RÓŻNICE KWOT", a
// line and, for every box that has a difference, its number and the difference. The controls are
// made from the differences' box table; the step shows the boxes whose difference is not 0.
#include <vector>

#include "host/ui/window.h"

namespace vat7 {

class Vat7Form;

// The view's controls of the first page (boxes up to 42) and of the second, all hidden.
std::vector<host::ui::ControlDef> widokRoznicStrona1();
std::vector<host::ui::ControlDef> widokRoznicStrona2();

// Shows the view from the differences and PON_Korekta: nothing of it while the declaration has no
// compared declaration; else both headers, each box whose difference is not 0 (its entry yellow)
// and both lines while any box is shown.
void pokazRoznice(Vat7Form& f);

}  // namespace vat7
