#include "engine/exports/Daty.h"

#include "host/rt/date.h"
#include "host/rt/exports.h"

// The runtime's date function rolls month 13 over to January of the next year, so "the first of
// the next month, minus one day" needs no table of month lengths and no special December case.

Long OstatniDzienMiesiaca(Short rok, Byte miesiac) { return host::DATE(miesiac + 1, 1, rok) - 1; }

Long OstatniDzienKwartalu(Short rok, Byte kwartal) { return host::DATE(3 * kwartal + 1, 1, rok) - 1; }

Long PierwszyDzienMiesiaca(Short rok, Byte miesiac) { return host::DATE(miesiac, 1, rok); }

Long PierwszyDzienKwartalu(Short rok, Byte kwartal) { return host::DATE(3 * kwartal - 2, 1, rok); }

HOST_EXPORT(OstatniDzienMiesiaca, "rok", "miesiac")
HOST_EXPORT(OstatniDzienKwartalu, "rok", "kwartal")
HOST_EXPORT(PierwszyDzienMiesiaca, "rok", "miesiac")
HOST_EXPORT(PierwszyDzienKwartalu, "rok", "kwartal")
