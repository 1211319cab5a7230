#include "host/db/tsql_script.h"

#include <map>

#include "host/db/connection.h"

namespace host::db {
namespace {

using Kind = AdaptedStatement::Kind;

// A statement of the batch with its variables bound by name (@ID); a variable not yet set is NULL,
// as a declared one is.
Statement prepared(sqlite3* db, const std::string& sql, const std::map<std::string, Value>& vars) {
    Statement s(db, sql);
    for (int i = 1, n = sqlite3_bind_parameter_count(s.handle()); i <= n; ++i) {
        const char* name = sqlite3_bind_parameter_name(s.handle(), i);
        if (!name || name[0] != '@') throw DbError(SQLITE_MISUSE, "a parameter that is not a variable in: " + sql);
        auto it = vars.find(name);
        s.bind(i, it == vars.end() ? Value{} : it->second);
    }
    return s;
}

void runBatch(sqlite3* db, const std::vector<AdaptedStatement>& batch, const ScriptSink& sink) {
    std::map<std::string, Value> vars;
    std::vector<std::string> tables;  // the batch's table variables
    std::size_t pc = 0;
    while (pc < batch.size()) {
        const AdaptedStatement& st = batch[pc];
        switch (st.kind) {
            case Kind::Ignored: ++pc; break;
            case Kind::Exec:
                if (!sink.exec) throw DbError(SQLITE_ERROR, "EXEC " + st.procedure + ": the script cannot call procedures here");
                sink.exec(st);
                ++pc;
                break;
            case Kind::Sql: {
                Statement s = prepared(db, st.sql, vars);
                const bool query = s.columnCount() > 0;
                if (!st.outputInsert.empty()) {
                    std::vector<std::vector<Value>> rows;
                    while (s.step()) rows.push_back(s.row());
                    Statement into(db, st.outputInsert);
                    for (auto& r : rows) {
                        into.reset();
                        into.bindAll(r);
                        while (into.step()) {
                        }
                    }
                } else {
                    if (query && sink.columns) {
                        std::vector<std::string> names;
                        for (int i = 0; i < s.columnCount(); ++i) names.push_back(s.columnName(i));
                        sink.columns(names);
                    }
                    while (s.step())
                        if (query && sink.row) sink.row(s.row());
                }
                if (!st.batchTable.empty()) tables.push_back(st.batchTable);
                ++pc;
                break;
            }
            case Kind::Assign: {
                Statement s = prepared(db, st.sql, vars);
                while (s.step())
                    for (std::size_t k = 0; k < st.variables.size() && int(k) < s.columnCount(); ++k)
                        vars[st.variables[k]] = s.column(int(k));
                ++pc;
                break;
            }
            case Kind::If: {
                Statement s = prepared(db, st.sql, vars);
                pc = s.step() && valueInt(s.column(0)) == 1 ? pc + 1 : st.jump;
                break;
            }
            case Kind::Jump: pc = st.jump; break;
            case Kind::Return: pc = batch.size(); break;
            case Kind::Check: {
                Statement s = prepared(db, st.sql, vars);
                if (s.step()) throw DbError(SQLITE_ABORT, st.message);
                ++pc;
                break;
            }
        }
    }
    for (const auto& t : tables) execRaw(db, "DROP TABLE IF EXISTS " + t);
}

}  // namespace

void runTsqlScript(sqlite3* db, std::string_view script, const TsqlContext& base, const ScriptSink& sink) {
    TsqlContext ctx = base;
    ctx.script = true;
    std::vector<std::vector<AdaptedStatement>> batches;
    for (auto b : splitBatches(script)) batches.push_back(adaptTsql(b, ctx));
    execRaw(db, "SAVEPOINT hyk_skrypt");
    try {
        for (const auto& b : batches) runBatch(db, b, sink);
        execRaw(db, "RELEASE hyk_skrypt");
    } catch (...) {
        try {
            execRaw(db, "ROLLBACK TO hyk_skrypt");
            execRaw(db, "RELEASE hyk_skrypt");
        } catch (const DbError&) {
            // The failure that brought us here is the one to report.
        }
        throw;
    }
}

}  // namespace host::db
