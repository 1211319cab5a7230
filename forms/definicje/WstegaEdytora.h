#pragma once
// The contextual ribbon tab of a designer editor: it stands in for the editor's tool bar, and the
// drop-downs of its print, mail and additional-function buttons go to the editor's print button.
#include <utility>
#include <vector>

#include "host/ui/buttons.h"
#include "host/ui/toolbar_ribbon.h"

namespace definicje {

class WstegaEdytora : public host::WstegaZWydrukiem {
public:
    using WstegaZWydrukiem::WstegaZWydrukiem;

    // The items both editors' ribbons begin with: print, mail, additional functions, previous and
    // next row of the list.
    static std::vector<Przycisk> PrzyciskiWydrukuINawigacji() {
        return {{"Wydruk", "~R_Drukuj.ico", "?PrintButton", ListaWydruku},
                {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", ListaPoczty},
                {"Wydruk", "~R_Wykres.ico", "?ToolButton", ListaFunkcji},
                {"Poprzednia pozycja z listy", "~VCRrewind20.ico", "?Cli_GetPrev", 0},
                {"Następna pozycja z listy", "~VCRfastforward20.ico", "?Cli_GetNext", 0}};
    }
};

}  // namespace definicje
