#pragma once
// Rows that count their rewrites: a column outside the record (the record buffer never holds it)
// that every PUT through the record layer moves by one, in the PUT's own statement and so in the
// writer's transaction. The change watch compares it too, so a row that another connection wrote
// back byte for byte as it was still counts as changed by another user (89), while this thread's
// own PUTs move its watch along.
#include <string>
#include <string_view>
#include <vector>

#include "host/db/table.h"

namespace host::db {

// Gives the rows of `d` the rewrite count `<prefix>_<field>` (INTEGER, 0 for a new row), added
// once to a database that lacks it. Called while the table is being declared.
void addRowVersion(TableInfo& d, std::string_view field);

// The rewrite-count column of a table, empty when its rows have none.
const std::string& rowVersionColumn(const TableInfo& t);

// Moves the count of the row whose primary key holds `key` (in the key's field order) by one, in
// the caller's transaction, and leaves the row as it is: for a writer that changes what belongs to
// the row (a declaration's items) without rewriting it. This thread's watch of that row moves
// along when it was up to date, as after its own PUT; another connection's finds the row changed
// (89). 0 (also for a table without the count: nothing to move), 35 when there is no such row,
// else the driver's error.
int bumpRowVersion(const TableInfo& t, const std::vector<Value>& key);

}  // namespace host::db
