#pragma once
// Per-contractor sums of the VAT-27 summary of domestic supplies taxed by the buyer: one goods and
// one services queue, one row per contractor card carrying the VAT number and name of the address
// on the card's latest qualifying document of the period.
#include <string>

#include "engine/vatcalc/vatue_queues.h"
#include "host/rt/queue.h"

// rok, okres (month 1-12, or quarter 1-4 when kwartalnie is 1), the goods and services queues,
// kwartalnie (1 = quarter), wersja (the form's version; not read). Result 1 when the query ran, 0
// when a step failed (the goods queue then empty, the services queue as given).
Short OBLICZ_VAT27(Short rok, Short okres, host::Queue<QTTRANSVAT27>& towary, host::Queue<QTTRANSVAT27>& uslugi,
                   Byte kwartalnie, Byte wersja);

namespace vatcalc {
// The T-SQL text of the VAT-27 query: the period's lines read once, the rows of both kinds with the
// purchase kind (1 goods, 5 services) as their seventh column, goods first.
std::string vat27QueryText(Short rok, Short okres, Byte kwartalnie);
}  // namespace vatcalc
