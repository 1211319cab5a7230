#include "host/db/babelkuj.h"

#include <algorithm>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/table.h"
#include "host/db/transaction.h"

namespace host::db {

Short BABELKUJ(const Przesuniecie& lista, Long wartosc, Byte wGore, const std::function<bool(Long, Long)>& zamien) {
    if (!findTable(lista.tabela)) return 0;
    const std::string t = "HYK." + lista.tabela, k = lista.poleKolejnosci;
    const std::string w = lista.warunek.empty() ? "1=1" : "(" + lista.warunek + ")";
    // Up in an ascending list is the next lower value; descending lists turn it round.
    const bool nizej = (wGore != 0) != lista.malejaco;
    Transaction tr("BABELKUJ");
    if (!tr.begun()) return 0;
    Long jest = 0, sasiad = 0, najmniejsza = 0;
    Value przed;
    bool ma = false;
    const std::string p = lista.polePrzed.empty() ? "0" : lista.polePrzed;
    if (runSqlParams("SELECT COUNT(*), MIN(" + p + ") FROM " + t + " WHERE " + w + " AND " + k + " = ?",
                     {std::int64_t{wartosc}},
                     [&](const std::vector<Value>& r) { jest = Long(valueInt(r[0])), przed = r[1]; }) != 0 ||
        jest != 1)
        return 0;
    if (runSqlParams("SELECT " + std::string(nizej ? "MAX(" : "MIN(") + k + ") FROM " + t + " WHERE " + w + " AND " + k +
                         (nizej ? " < ?" : " > ?") + " AND " + p + " = ?",
                     {std::int64_t{wartosc}, przed},
                     [&](const std::vector<Value>& r) {
                         if (!valueIsNull(r[0])) ma = true, sasiad = Long(valueInt(r[0]));
                     }) != 0 ||
        !ma)
        return 0;
    // Over the whole table: rows outside the list (a narrower filter) keep their values too.
    if (runSql("SELECT ISNULL(MIN(" + k + "),0) FROM " + t,
               [&](const std::vector<Value>& r) { najmniejsza = Long(valueInt(r[0])); }) != 0)
        return 0;
    // A value no row of the list holds, below all of them, parks the row during the exchange.
    const Long wolna = std::min<Long>(najmniejsza, 0) - 1;
    const std::string zmien = "UPDATE " + t + " SET " + k + " = ? WHERE " + w + " AND " + k + " = ?";
    if (runSqlParams(zmien, {std::int64_t{wolna}, std::int64_t{wartosc}}) != 0 ||
        runSqlParams(zmien, {std::int64_t{wartosc}, std::int64_t{sasiad}}) != 0 ||
        runSqlParams(zmien, {std::int64_t{sasiad}, std::int64_t{wolna}}) != 0)
        return 0;
    if (zamien && !zamien(wartosc, sasiad)) return 0;
    return tr.commit() ? 1 : 0;
}

}  // namespace host::db
