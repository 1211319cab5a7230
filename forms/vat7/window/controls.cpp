#include "forms/vat7/window/controls.h"

#include "forms/vat7/engine/form_data.h"

namespace vat7::kontrolki {

namespace ui = host::ui;

std::vector<ui::ControlDef> takNie(const std::string& pole, const std::string& radia, const std::string& tekst,
                                   const std::string& przyrostek) {
    return {ui::option(pole, tekst), ui::radio(radia + ":Radio1" + przyrostek, "1. tak").value("1"),
            ui::radio(radia + ":Radio2" + przyrostek, "2. nie").value("0"), ui::end()};
}

ui::ControlDef powodZwrotu() {
    return ui::dropList("?VatZZ:sPowodZwrotu", {PowodyZwrotu.begin(), PowodyZwrotu.end()});
}

}  // namespace vat7::kontrolki
