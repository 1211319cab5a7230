// The VAT-7 (19) window: the G20 window with the change of generation G19. Dispatch and list
// columns are G20's.
#include "forms/vat7/versions/window_19.h"

namespace vat7 {

extern const WindowData G19Window;
const WindowData G19Window{
    .base = &G20Window,
    .layout = ZamianaG19,
};

}  // namespace vat7
