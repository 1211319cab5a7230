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
// warehouse or register (`parametr` > 0); kind 0 is every JPK kind. Kinds with a date range
// (601, 603-605, and kind 0) are filtered by the range `od`..`doDnia` (day numbers) while
// `zakresDat` is on: a file whose start or end lies in it; for kind 0 also a file whose period
// month lies in the range's months.
std::string FiltrListyJPK(Short typPodatku, const std::string& wersja, Long filtrRok, Short rok, Long filtrMiesiac,
                          Short miesiac, Byte kwartalna, Long parametr, Byte zakresDat = 0, Long od = 0,
                          Long doDnia = 0);

}  // namespace deklaracje
