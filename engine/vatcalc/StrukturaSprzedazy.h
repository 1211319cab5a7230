#pragma once
// The sales structure of a year (the share of net sales with the right to deduct in the net sales
// that enter the structure) and the sales-structure indicator of a period (Konfig value 20110).
#include <optional>
#include <string>

#include "engine/vatcalc/vat_queue.h"

// Exported. The percentage for `rok` from the VAT register: with `bezZaokraglen` non-zero to two
// decimals, otherwise rounded up to a whole percent (76.01 gives 77). A year without qualifying lines
// gives 100. StrukturaSprzedazyBlad (-1) when the procedure was refused or the query failed: a 0
// there would be taken for a true structure of 0 % and take every mixed deduction away.
double STRUKTURASPRZEDAZY(Short rok, Byte bezZaokraglen);

// Exported. The indicator in force for the month (or the quarter when `kwartalny` is 1) of `rok`:
// the first row of Konfig 20110 dated on or after the period's first day. Returns 0 with the
// indicator in `wynik` (0 when no row applies), or -1 when the query failed; the caller's
// transaction is left alone either way.
Short VAT7_WSKAZNIKSTRSPRZEDAZY(Short rok, Short miesiac, Byte kwartalny, Byte& wynik);

namespace vat7 {
// The structure query of a year (both sums; the ratio is taken on decimals).
std::string zapytanieStruktury(Short rok);
// The percentage from the two sums as the query gives them (a missing sum is null).
Decimal procentStruktury(const std::optional<Decimal>& licznik, const std::optional<Decimal>& mianownik);
// The indicator query of a period.
std::string zapytanieWskaznika(Short rok, Short miesiac, Byte kwartalny);
}  // namespace vat7
