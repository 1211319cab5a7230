#pragma once
// Rows of a query read in place, for readers of many rows (a declaration's thousands of items):
// each column is taken as the driver holds it, without a Value per cell and without a fresh
// string per text, so a row copied into a record reuses the record's buffers.
//
//     readRows("SELECT POE_GIDLp, POE_Nazwa FROM HYK.PodElem WHERE POE_GIDNumer = ?", {id},
//              [&](const RowView& r) { e.GIDLp = Short(r.integer(0)); r.textInto(1, e.Nazwa, 256); });
//
// The text is SQLite's own (no T-SQL adaptation): system statements with `?` parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/layout.h"

struct sqlite3_stmt;

namespace host::db {

class RowView {
public:
    explicit RowView(sqlite3_stmt* st) : st_(st) {}
    bool isNull(int i) const;
    // A number column as an integer (a numeric text read as its number, NULL 0).
    std::int64_t integer(int i) const;
    // The text as stored (NULL: empty); valid until the next row.
    std::string_view text(int i) const;
    // A decimal rounded half away from zero to `scale` places (NULL 0).
    Decimal decimal(int i, int scale) const;
    // The text as a record's text field of `width` characters keeps it (cut to its characters,
    // trailing blanks clipped; width 0: as stored), written into `out` (its buffer is reused).
    void textInto(int i, std::string& out, int width = 0) const;

private:
    sqlite3_stmt* st_;
};

// Runs `sql` on the thread's connection with `params` and hands each row to `f`. 0, or the file
// error code with the driver's text kept as the last file error (no row is handed after it).
int readRows(std::string_view sql, const std::vector<Value>& params, const std::function<void(const RowView&)>& f);

}  // namespace host::db
