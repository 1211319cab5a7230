#pragma once
// Period bounds of the module Daty: the day number of the first or last day of a month or a quarter.
// Both are exported by name, take nothing else and may be called from any thread.
#include "host/rt/types.h"

// The last day of month `miesiac` (1..12) of `rok`.
Long OstatniDzienMiesiaca(Short rok, Byte miesiac);
// The last day of quarter `kwartal` (1..4) of `rok`.
Long OstatniDzienKwartalu(Short rok, Byte kwartal);
// The first day of month `miesiac` of `rok`.
Long PierwszyDzienMiesiaca(Short rok, Byte miesiac);
// The first day of quarter `kwartal` of `rok`.
Long PierwszyDzienKwartalu(Short rok, Byte kwartal);
// A month or quarter out of range rolls over as the runtime's DATE does (month 13 is January of the
// next year, month 0 December of the previous one); nothing is refused.
