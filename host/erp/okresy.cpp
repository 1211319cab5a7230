#include "host/erp/okresy.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/db/sql.h"
#include "host/rt/date.h"

namespace host {

Long POBIERZOO_NC(Long date, Long& start, Long& end) {
    bool found = false;
    db::runSqlParams("SELECT TOP 1 OOK_DataOd, OOK_DataDo FROM HYK.Okresy WHERE OOK_DataOd <= ? AND OOK_DataDo >= ? "
                     "ORDER BY OOK_DataOd DESC",
                     {std::int64_t(date), std::int64_t(date)}, [&](const std::vector<Value>& row) {
                         start = Long(valueInt(row[0]));
                         end = Long(valueInt(row[1]));
                         found = true;
                     });
    if (found) return 1;
    int y = YEAR(date);
    start = dayNumber(y, 1, 1);
    end = dayNumber(y, 12, 31);
    return 0;
}

std::string FILTRNAOKRES(Long od, Long do_, std::string_view prefiks) {
    const bool nazwa = !prefiks.empty() && std::all_of(prefiks.begin(), prefiks.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    if (!nazwa) return "(1=0)";
    const std::string p(prefiks);
    return fmt::format("({0}Rok*100+{0}Miesiac between {1} and {2})", p, YEAR(od) * 100 + MONTH(od),
                       YEAR(do_) * 100 + MONTH(do_));
}

}  // namespace host
