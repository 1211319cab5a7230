#pragma once
// Grouped VAT-27 sums: as OBLICZ_VAT27, but one row per contractor card and primary address, with
// the VAT number and name of the group's latest line, and a mark (ZmianaDanych 16) on the groups
// whose name agrees with the latest name used under the same VAT number.
#include <string>

#include "engine/vatcalc/vatue_queues.h"
#include "host/rt/queue.h"

// rok, okres (month, or quarter when kwartalnie is 1), the goods and services queues, kwartalnie,
// wersja (not read). Result 1 when the query ran, 0 when it failed.
Short OBLICZ_VAT27_GRP(Short rok, Short okres, host::Queue<QTTRANSVAT27B>& towary,
                       host::Queue<QTTRANSVAT27B>& uslugi, Byte kwartalnie, Byte wersja);

namespace vatlist {
// The statement of the grouped VAT-27 query (SQLite text): the rows of goods and services, the
// purchase kind (1 goods, 5 services) as the last column.
std::string vat27GrpQueryText(Short rok, Short okres, Byte kwartalnie);
}  // namespace vatlist
