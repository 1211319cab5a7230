#pragma once
// Written by tools/schematy_pit.py from the layouts it writes the PIT-4R (3) and PIT-8AR (1) schemas
// of; the test schematy_pit_aktualne fails when this file is not its output. What the form and the
// acceptance check before the file is made: the amount boxes (whole złoty, never negative), the
// purposes of filing, the first year, and the payer's elements each branch of the file requires.
#include "host/rt/types.h"

namespace vatxml::wersje {

struct FormularzPIT {
    const char* kodSystemowy;
    Short pierwszaKwota, ostatniaKwota;
};
inline constexpr FormularzPIT FormularzePIT[] = {
    {"PIT-4R (3)", 19, 178},
    {"PIT-8AR (1)", 19, 178},
};
inline constexpr Short PierwszyRokPIT = 2008;
inline constexpr Byte CeleZlozeniaPIT[] = {1, 2};

struct WymaganePIT {
    const char* galaz;
    const char* elementy[8];
};
inline constexpr WymaganePIT WymaganePodmiotuPIT[] = {
    {"OsobaNiefizyczna", {"NIP", "PelnaNazwa", "REGON"}},
    {"OsobaFizyczna", {"NIP", "ImiePierwsze", "Nazwisko", "DataUrodzenia"}},
    {"AdresPol", {"KodKraju", "Wojewodztwo", "Powiat", "Gmina", "NrDomu", "Miejscowosc", "KodPocztowy", "Poczta"}},
    {"AdresZagr", {"KodKraju", "Miejscowosc"}},
};

}  // namespace vatxml::wersje
