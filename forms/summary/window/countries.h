#pragma once
// The country drop list of a summary window's address: the customs countries by their Polish name
// with their code beside it; the address keeps the name.
#include <string>
#include <string_view>

#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/ui/window.h"

namespace summary::window {

struct KrajCelny {
    std::string NazwaPL;  // up to 50 characters
    std::string Kod;      // up to 2; Greece's customs code is listed as its VAT prefix "EL"
    static const host::Layout<KrajCelny>& layout();
};

class ListaKrajow {
public:
    // Fills the drop list `kontrolka` from the customs countries, by name, and selects the entry
    // whose name is `kraj`. A table that cannot be opened is reported (36), one that cannot be
    // read to its end too (35); either leaves the list empty and `kraj` as it is. True: the table
    // broke off while being read, and the window is to close.
    [[nodiscard]] bool Wypelnij(host::ui::Window& w, std::string_view kontrolka, const std::string& kraj);
    host::Queue<KrajCelny> kraje;
};

}  // namespace summary::window
