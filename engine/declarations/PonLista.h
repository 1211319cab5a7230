#pragma once
// The register of user-defined declarations: `PONLISTA` (mode 1: the statistical reports),
// `PONLISTAGUS` and `PONLISTAJPK`. The editor `PONEDYCJA` is bound by name.
#include <string>

#include "host/rt/types.h"

void PONLISTA(Byte tryb);
void PONLISTAGUS();
void PONLISTAJPK(Byte tryb);

namespace deklaracje {

// The list's SQL filter: "(PON_Rok=2021 and (PON_Miesiac=3 OR PON_Miesiac=0) and DPN_Symbol='AAA'
// and PON_GIDTyp=7691 and PON_Wersja= 2)"; with a tax kind (JPK files) the kind replaces the symbol.
std::string FiltrListy(Long filtrRok, Short rok, Long filtrMiesiac, Short miesiac, const std::string& symbol,
                       Short wersja, Short typPodatku);

// The JPK list's filter: "(PON_GIDTyp=7691 and DPN_TypPodatku=602 and PON_Wersja= 1 and
// PON_Rok=2021 and (PON_Miesiac=3 OR PON_Miesiac=0))"; JPK_V7 by its variant, 604/605 by the
// warehouse or register (`parametr` > 0); kind 0 is every JPK kind.
std::string FiltrListyJPK(Short typPodatku, const std::string& wersja, Long filtrRok, Short rok, Long filtrMiesiac,
                          Short miesiac, Byte kwartalna, Long parametr);

}  // namespace deklaracje
