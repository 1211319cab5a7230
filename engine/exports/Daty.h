#pragma once
// Period bounds of the module Daty: the day number of the last day of a month or a quarter.
// Both are exported by name, take nothing else and may be called from any thread.
#include "host/rt/types.h"

// The last day of month `miesiac` (1..12) of `rok`.
Long OstatniDzienMiesiaca(Short rok, Byte miesiac);
// The last day of quarter `kwartal` (1..4) of `rok`.
Long OstatniDzienKwartalu(Short rok, Byte kwartal);
