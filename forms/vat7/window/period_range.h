#pragma once
// The periods the family's forms take, as their period spins take them (window_data.cpp gives the
// spins these ranges): the ranges of the engine's period arguments, a year of 1990 to 2100, a month
// 1 to 12, a quarter 1 to 4.
#include "engine/vatcalc/OkresArgumentu.h"
#include "forms/vat7/engine/form_version.h"

namespace vat7::zakres_okresu {

inline constexpr Long PierwszyRok = vatcalc::okres::PierwszyRok, OstatniRok = vatcalc::okres::OstatniRok;
inline constexpr Long ostatniOkres(PeriodKind k) {
    return k == PeriodKind::Quarterly ? vatcalc::okres::OstatniKwartal : vatcalc::okres::OstatniMiesiac;
}
inline constexpr bool okres(PeriodKind k, Long rok, Long miesiac) {
    return rok >= PierwszyRok && rok <= OstatniRok && miesiac >= 1 && miesiac <= ostatniOkres(k);
}

}  // namespace vat7::zakres_okresu
