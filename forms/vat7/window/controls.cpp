#include "forms/vat7/window/controls.h"

#include "forms/vat7/engine/form_data.h"

namespace vat7::kontrolki {

namespace ui = host::ui;

// "2. nie" stores 0, not 2: the annexes are written for a box of 1 and dropped otherwise, and the
// count of VAT-ZD attachments is cleared for any box but 1, so a request or notice is 1 or nothing
// (box 68's radios in the G20 layout are the same).
std::vector<ui::ControlDef> takNie(const std::string& pole, const std::string& radia, const std::string& tekst,
                                   const std::string& przyrostek) {
    return {ui::option(pole, tekst), ui::radio(radia + ":Radio1" + przyrostek, "1. tak").value("1"),
            ui::radio(radia + ":Radio2" + przyrostek, "2. nie").value("0"), ui::end()};
}

std::vector<ui::ControlDef> wnioskiZwrotu(const std::string& zwrot, const std::string& szybszy) {
    auto c = takNie("?VAT7:Liczba_121", "?Option69", zwrot);
    for (auto& o : takNie("?VAT7:Liczba_134", "?Option69", szybszy, ":2")) c.push_back(std::move(o));
    return c;
}

std::vector<ui::ControlDef> liczbaZalacznikowZD(const std::string& tekst, const std::string& obraz) {
    return {ui::group("?Group196", tekst), ui::spin("?VAT7:Liczba_196", obraz), ui::end()};
}

ui::ControlDef powodZwrotu() {
    return ui::dropList("?VatZZ:sPowodZwrotu", {PowodyZwrotu.begin(), PowodyZwrotu.end()});
}

}  // namespace vat7::kontrolki
