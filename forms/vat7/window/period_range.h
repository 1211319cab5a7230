#pragma once
// The periods the family's forms take, as their period spins take them (window_data.cpp gives the
// spins these ranges): a year of 1990 to 2100, a month 1 to 12, a quarter 1 to 4.
#include "forms/vat7/engine/form_version.h"

namespace vat7::zakres_okresu {

inline constexpr Long PierwszyRok = 1990, OstatniRok = 2100;
inline constexpr Long ostatniOkres(PeriodKind k) { return k == PeriodKind::Quarterly ? 4 : 12; }
inline constexpr bool okres(PeriodKind k, Long rok, Long miesiac) {
    return rok >= PierwszyRok && rok <= OstatniRok && miesiac >= 1 && miesiac <= ostatniOkres(k);
}

}  // namespace vat7::zakres_okresu
