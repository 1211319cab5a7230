#pragma once
// Whether the database may have changed since a result was read: for results worth keeping
// between calls on one thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/table.h"

namespace host::db {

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
    bool operator==(const ChangeStamp&) const = default;
};
std::optional<ChangeStamp> changeStamp();

// The stamp of the rows one query reads (a text as runSql takes it). When every table it reads
// counts its changes (withChangeCounter), the stamp moves only with writes to those tables, by this
// connection or any other, so a write elsewhere keeps what was read. Otherwise, or when the query
// does more than read tables, it is the whole database's stamp above. Never a stamp under this
// connection's uncommitted writes.
std::optional<ChangeStamp> changeStamp(std::string_view query);

// The DDL that makes a table count its changes: triggers adding one to the table's row of
// ZmianyTabel for every row inserted, updated or deleted, whoever writes it.
std::vector<std::string> changeCounterDdl(const std::string& table);

template <class T>
TableDef<T> withChangeCounter(TableDef<T> d) {
    for (auto& s : changeCounterDdl(d.name)) d.extraDdl.push_back(std::move(s));
    return d;
}

}  // namespace host::db
