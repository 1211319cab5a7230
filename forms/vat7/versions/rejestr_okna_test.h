#pragma once
// The control registry a window of the family hands to the hooks when it opens a stored declaration
// for view, one row per window: each version's test file writes its row (the names in the window's
// order as extensions know them, the window's own captions), rejestry_okien_test.cpp checks them
// all by one rule.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forms/vat7/engine/form_version.h"
#include "host/ui/window.h"

namespace vat7::test {

// Where the attachment list's two arrows ("DownButtonDaneBinarneFEQ:18", then the up one) follow
// the registry.
enum class Strzalki {
    Brak,    // not registered
    Zero,    // registered with 0
    ZOkna,   // with the numbers the window gave them, above the last registered control
    Nazwy,   // registered, their numbers not looked at
};

struct RejestrOkna {
    const FormVersion* rekord = nullptr;
    Short rok = 0, okres = 0;                             // the stored declaration's period
    Long dzis = 0;                                        // the day the window opens on (0: the fixture's)
    Long pierwszy = 2;                                    // the number of the first registered control
    std::size_t ile = 0;                                  // the registered controls before the arrows
    std::vector<std::string> kontrolki = {};              // all of them in order (empty: `miejsca` only)
    std::map<std::string, Long> miejsca = {};             // the numbers of single controls
    Strzalki strzalki = Strzalki::ZOkna;
    std::string tytul = {};                               // the window's title (empty: not looked at)
    std::map<std::string, std::string> teksty = {};       // captions of the version's own
    std::map<std::string, std::string> obrazy = {};       // pictures of the version's own
    std::vector<std::string> bez = {};                    // labels the registry has none of
    std::vector<std::vector<std::string>> ciagi = {};     // runs of controls registered one after the other
    std::function<void(host::ui::Window&)> sprawdz = {};  // the rest the version's window shows
};

// The rows, each written in its version's test file.
RejestrOkna rejestrVat7K8();
RejestrOkna rejestrVat7K9();
RejestrOkna rejestrVat7K10();
RejestrOkna rejestrVat7_13();
RejestrOkna rejestrVat7K7();
RejestrOkna rejestrVat7_14();
RejestrOkna rejestrVat7_18();
RejestrOkna rejestrVat7D7();
RejestrOkna rejestrVat7D6();
RejestrOkna rejestrVat7D5();
RejestrOkna rejestrVat7D4();
RejestrOkna rejestrVat7D3();
RejestrOkna rejestrVat7D2();
RejestrOkna rejestrVat7D1();

}  // namespace vat7::test
