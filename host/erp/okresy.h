#pragma once
// The accounting period of a date.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

// The start and end (day numbers) of the accounting period that contains `date`: the `Okresy`
// row whose range holds it, or the date's calendar year when no row does. Answers 1 when a row
// was found, 0 for the calendar-year fallback.
Long POBIERZOO_NC(Long date, Long& start, Long& end);

// A condition on the period columns `<prefiks>Rok` and `<prefiks>Miesiac` of rows whose month lies
// between the months of `od` and `do_` (day numbers): "(PON_Rok*100+PON_Miesiac between 202101 and
// 202103)". `prefiks` is the caller's column prefix (letters, digits and "_" only; anything else
// gives a condition that holds for no row).
std::string FILTRNAOKRES(Long od, Long do_, std::string_view prefiks);

}  // namespace host
