#pragma once
// A T-SQL script on a connection: its batches (between lines of GO) one after another, each
// adapted as a script's batch (TsqlContext::script) and run statement by statement, with its
// variables bound by name and its IF, ELSE, RETURN and RAISERROR followed. Variables and table
// variables live for their batch, temporary tables (#t, ##t) for the connection.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/tsql_adapter.h"
#include "host/rt/layout.h"

namespace host::db {

struct ScriptSink {
    // A statement that returns rows names its columns before them (may be empty).
    std::function<void(const std::vector<std::string>& columns)> columns;
    std::function<void(std::vector<Value>&& row)> row;
    // An EXEC of a procedure; empty: a script that calls one fails.
    std::function<void(const AdaptedStatement& exec)> exec;
};

// Every batch is adapted before the first runs, so a script with a construct the adapter refuses
// runs nothing; then the whole script runs in one savepoint: a failure rolls back everything it
// did and is thrown on (TsqlError, DbError, or a DbError with a RAISERROR's text).
void runTsqlScript(sqlite3* db, std::string_view script, const TsqlContext& ctx, const ScriptSink& sink);

}  // namespace host::db
