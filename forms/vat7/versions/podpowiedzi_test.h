#pragma once
// The tool-tips of the header's fields as the windows that have them show them (the period, the
// number, the ratio, the protocol and the journal), for the window tests of several versions.
#include <utility>

namespace vat7::test {

inline constexpr std::pair<const char*, const char*> PodpowiedziPolNaglowka[] = {
    {"?PON:Rok", "rok deklaracji"},
    {"?PON:Miesiac", "miesiąc deklaracji"},
    {"?PON:Numer", "Numer w ramach roku"},
    {"?PON:Szacunkowy", "Czy wskaźnik struktury jest szacunkowy"},
    {"?PON:StrukturaSprzedazy", "Wskaźnik struktury sprzedaży w procentach"},
    {"?PON:NrProtokolu", "Numer protokołu"},
    {"?PON:Dziennik", "Dziennik księgowań"},
};

}  // namespace vat7::test
