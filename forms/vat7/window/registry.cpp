// The control registry: every declared control by number and label, then the two run-time arrow
// buttons of the attachment list, handed to the extensions, the subclassing and the popup list.
#include "forms/vat7/window/form.h"
#include "host/ui/window_manager.h"

namespace vat7 {

Byte Vat7Form::ZarejestrujKontrolki() {
    std::vector<std::pair<std::string, Long>> q;
    Long zadeklarowane = 0;
    for (const auto& c : windowDefOf(v).controls)
        if (c.type != host::ui::ControlType::End) ++zadeklarowane;
    const bool bezPaska = toolbarStripOf(*v.window) == ToolbarStrip::LeftOut;
    for (Long n : w.numbers()) {
        if (n > zadeklarowane) break;  // created at run time: only the two arrows below belong here
        if (bezPaska && w.find(n)->type == host::ui::ControlType::Toolbar) continue;
        host::DODAJKONTROLKEDOKOLEJKI(q, n, w.find(n)->label);
    }
    // Where the arrows are created after the registry, their variables still hold 0 here; a form
    // without files has no attachment list and so no arrows.
    if (v.features.files) {
        host::DODAJKONTROLKEDOKOLEJKI(q, strzalkaDol, "DownButtonDaneBinarneFEQ:18");
        host::DODAJKONTROLKEDOKOLEJKI(q, strzalkaGora, "UpButtonDaneBinarneFEQ:18");
    }
    haki.ControlIds(&q);
    host::SUBCLASSCONTROLS(q);
    if (host::LSUBCLASSUJ) w.setProp(Long(0), Long(31844), "0");
    host::POPUPWYPELNIJKOLEJKEKONTROLEK(idProcedury, q);
    w.setProp(Long(0), "Nazwa", "");
    w.setProp(Long(0), "NazwaProcedury", std::string(v.id.procedureName));
    // Kept rather than freed: the required-entries check writes its trace lines from it.
    ostatniaKolejkaKontrolek = std::move(q);
    return 0;
}

}  // namespace vat7
