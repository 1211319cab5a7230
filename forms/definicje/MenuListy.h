#pragma once
// The designer's lists take the host's list menus (layouts and reports).
#include "host/ui/list_menu.h"

namespace definicje {

using MenuListy = host::ui::MenuListy;

}  // namespace definicje
