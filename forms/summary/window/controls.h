#pragma once
// The parts every summary window declares the same way: the toolbar, the office and e-sending
// fields of the general tab, the signature tab, the attachments tab and the buttons below the
// sheet. A window's layout appends them where it declares them.
#include <optional>
#include <string>
#include <vector>

#include "host/ui/window.h"

namespace summary::window::uklad {

using namespace host::ui;

using Kontrolki = std::vector<host::ui::ControlDef>;

// A prompt; an entry the user cannot edit.
ControlDef p(std::string label, std::string text = {});
ControlDef ro(std::string label, std::string picture);
// Appends `czesc` to `v`.
void dolacz(Kontrolki& v, Kontrolki czesc);

Kontrolki pasekNarzedzi();      // ?TOOLBAR1 with print, mail, analysis, previous, next, help
// The sheet, the general tab and its period and status fields; `okres` is the period prompt.
Kontrolki poczatekOgolnych(const std::string& okres);
// The year spin of the general tab: the years from `od` to 2100 (a window whose form serves later
// years only replaces it with its own).
ControlDef rokDeklaracji(Long od = 1990);
// The operators who entered, changed and approved the declaration; `poZmianie` goes between the
// second and the third (none when it is empty).
Kontrolki operatorzy(std::optional<ControlDef> poZmianie = std::nullopt);
Kontrolki urzadIWysylka();      // ?USButton .. ?dataOdebraniaUPO
Kontrolki zakladkaDanych();     // closes the general tab; ?DaneTab with ?Prompt6, ?Prompt35, ?NIP
// The signature tab ?OswiadczenieTab; `pierwszy` is the box number of its first field (9, 12, 13).
Kontrolki zakladkaPodpisu(int pierwszy, const std::string& naglowek);
Kontrolki zakladkaZalacznikow();  // ?TabZalaczniki and its pane
// Buttons and checks below the sheet, by label.
host::ui::ControlDef ponizejArkusza(const std::string& label);

}  // namespace summary::window::uklad
