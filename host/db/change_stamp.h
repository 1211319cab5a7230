#pragma once
// Whether the database may have changed since a result was read: for results worth keeping
// between calls on one thread.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/sql.h"
#include "host/db/table.h"

namespace host::db {

// Declaration months from (fromYear, fromMonth) to (toYear, toMonth), both ends included, ordered
// by year and then month. A range that starts at the lowest month and ends at the highest of one
// year holds every line of that year, whatever its month says.
struct MonthRange {
    long long fromYear = 0, fromMonth = 0, toYear = 0, toMonth = 0;
    static MonthRange year(long long y) {
        return {y, std::numeric_limits<long long>::min(), y, std::numeric_limits<long long>::max()};
    }
    bool operator==(const MonthRange&) const = default;
};

// What the calling thread's connection has seen of the database's rows. Two equal stamps taken on
// one thread mean that no row changed in between, neither through this connection nor through any
// other, so a result read at the first still stands at the second. There is no stamp (nullopt)
// while this connection holds uncommitted writes (what it reads then may yet be rolled back)
// or when it cannot be opened.
struct ChangeStamp {
    long long connection = 0;    // which opening of the thread's connection
    long long dataVersion = 0;   // commits of other connections (0 in a stamp of counted tables)
    long long schemaVersion = 0; // tables made, altered or dropped
    long long changes = 0;       // rows written by this connection; of counted tables, by anyone
    bool counted = false;        // a stamp of the counted tables one query reads
    long long database = 0;      // which database the process chose
    MonthRange months{};         // a stamp of the register's lines of these months (else all zero)
    bool operator==(const ChangeStamp&) const = default;
};
std::optional<ChangeStamp> changeStamp();

// The stamp of the rows one query reads (a text as runSql takes it). When every table it reads
// counts its changes (withChangeCounter), the stamp moves only with writes to those tables, by this
// connection or any other, so a write elsewhere keeps what was read. Otherwise, or when the query
// does more than read tables, it is the whole database's stamp above. Never a stamp under this
// connection's uncommitted writes.
std::optional<ChangeStamp> changeStamp(std::string_view query);

// The stamp of the VAT register's lines of some declaration months, as one query reads them: the
// caller's word that the query reads only lines whose declaration month (of the line or of its
// split) lies in `months`, with their headers. When every table the query reads counts its changes
// by month (withMonthCounter), the stamp moves only with writes that may change a line of those
// months, its split or its header, by this connection or any other, so a document written in
// another month keeps what was read. Otherwise it is changeStamp(query). Never a stamp under this
// connection's uncommitted writes.
std::optional<ChangeStamp> changeStamp(std::string_view query, const MonthRange& months);

// The DDL that makes a table count its changes: triggers adding one to the table's row of
// ZmianyTabel for every row inserted, updated or deleted, whoever writes it (the inserts of a
// writer that counts them itself aside: InsertsCountedByWriter).
std::vector<std::string> changeCounterDdl(const std::string& table);

// While one lives, the rows this thread inserts into the tables that count their changes are not
// counted row by row: a writer of many rows in one transaction counts them itself before it
// commits (countInsertedRows and the like), the counts the triggers would have made. Its updates
// and deletes are counted as anyone's. Nests.
class InsertsCountedByWriter : public ThreadHold<InsertsCountedByWriter> {};

// Adds to the table's count the rows after row `afterRowid` (its rowid), as its insert trigger
// adds one a row. Throws DbError.
void countInsertedRows(const std::string& table, long long afterRowid);

template <class T>
TableDef<T> withChangeCounter(TableDef<T> d) {
    for (auto& s : changeCounterDdl(d.name)) d.extraDdl.push_back(std::move(s));
    return d;
}

// The DDL that makes a table of the VAT register count its changes by declaration month: triggers
// adding one to the row of ZmianyMiesiecy of each month that `monthsOf` gives for the row written
// (the old row and the new one of an update). `monthsOf(row)` is a SELECT of (year, month) pairs
// naming the row as `row` ("NEW" or "OLD"): the months of every line whose read the row may change.
std::vector<std::string> monthCounterDdl(const std::string& table,
                                         const std::function<std::string(const std::string& row)>& monthsOf);

template <class T>
TableDef<T> withMonthCounter(TableDef<T> d, const std::function<std::string(const std::string& row)>& monthsOf) {
    for (auto& s : monthCounterDdl(d.name, monthsOf)) d.extraDdl.push_back(std::move(s));
    return d;
}

}  // namespace host::db
