#pragma once
// The period an export is handed (a year, a month or a quarter) checked before anything runs. A
// month outside 1..12 or a quarter outside 1..4 is no period: computing it would read an empty
// register, and a form would store it. It is refused as the host refuses an argument that does not
// fit its parameter (the host program prints the reason with the export's signature and ends with
// status 1); the forms hand over only the periods their spins take, so no form meets it.
#include <string>
#include <string_view>

#include "host/rt/export_shape.h"

namespace vatcalc::okres {

// The periods the forms take (their period spins): a year of 1990 to 2100, a month 1 to 12, a
// quarter 1 to 4.
inline constexpr long PierwszyRok = 1990, OstatniRok = 2100, OstatniMiesiac = 12, OstatniKwartal = 4;

// `pozycja` and `nazwa` name the argument as the export's signature does.
inline void sprawdz(int pozycja, std::string_view nazwa, long wartosc, long najmniej, long najwiecej,
                    std::string_view czym) {
    if (wartosc >= najmniej && wartosc <= najwiecej) return;
    throw host::ExportArgumentError("argument " + std::to_string(pozycja) + " (" + std::string(nazwa) + ") must be " +
                                    std::string(czym) + " " + std::to_string(najmniej) + ".." +
                                    std::to_string(najwiecej) + ", not " + std::to_string(wartosc));
}

// A month 1..12, or a quarter 1..4 when `kwartal`.
inline void miesiacLubKwartal(int pozycja, std::string_view nazwa, long wartosc, bool kwartal) {
    if (kwartal) sprawdz(pozycja, nazwa, wartosc, 1, OstatniKwartal, "a quarter");
    else sprawdz(pozycja, nazwa, wartosc, 1, OstatniMiesiac, "a month");
}

// A year of the periods the forms take.
inline void rok(int pozycja, std::string_view nazwa, long wartosc) {
    sprawdz(pozycja, nazwa, wartosc, PierwszyRok, OstatniRok, "a year");
}

}  // namespace vatcalc::okres
