#include "host/db/sql.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "host/db/connection.h"
#include "host/db/kept_statement.h"
#include "host/db/table.h"
#include "host/db/tsql_script.h"

namespace host::db {
namespace {

std::string lower(std::string_view s) {
    std::string r(s);
    for (auto& c : r) c = (char)std::tolower((unsigned char)c);
    return r;
}

std::mutex procMutex;
std::map<std::string, RowProcedure>& procedures() {
    static std::map<std::string, RowProcedure> m;
    return m;
}
std::set<std::string>& readingProcedures() {
    static std::set<std::string> m;
    return m;
}

struct Scalar {
    std::string name;
    int nargs;
    ScalarFunction fn;
};
std::vector<Scalar>& scalars() {
    static std::vector<Scalar> v;
    return v;
}

std::string& lastSqlError() {
    thread_local std::string s;
    return s;
}

void scalarTrampoline(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* s = static_cast<Scalar*>(sqlite3_user_data(ctx));
    std::vector<Value> args;
    for (int i = 0; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
            case SQLITE_INTEGER: args.emplace_back((std::int64_t)sqlite3_value_int64(argv[i])); break;
            case SQLITE_FLOAT: args.emplace_back(sqlite3_value_double(argv[i])); break;
            case SQLITE_NULL: args.emplace_back(std::monostate{}); break;
            default: args.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_value_text(argv[i])))); break;
        }
    }
    try {
        Value r = s->fn(args);
        if (std::holds_alternative<std::monostate>(r)) sqlite3_result_null(ctx);
        else if (auto i = std::get_if<std::int64_t>(&r)) sqlite3_result_int64(ctx, *i);
        else if (auto d = std::get_if<double>(&r)) sqlite3_result_double(ctx, *d);
        else if (auto dec = std::get_if<Decimal>(&r)) sqlite3_result_double(ctx, dec->toDouble());
        else {
            auto& str = std::get<std::string>(r);
            sqlite3_result_text(ctx, str.data(), (int)str.size(), SQLITE_TRANSIENT);
        }
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

int failWith(int dbCode, const std::string& text) {
    lastSqlError() = text;
    setFileError(ErrFileSystem, {}, std::to_string(dbCode), text);
    return ErrFileSystem;
}

// `OnRow` takes each row as an rvalue: a reader that keeps the rows moves their values out.
template <class OnRow>
void runOne(const AdaptedStatement& st, const std::vector<Value>& params, const OnRow& onRow,
            std::vector<std::string>* columns) {
    if (st.kind == AdaptedStatement::Kind::Ignored) return;
    if (st.kind == AdaptedStatement::Kind::Check) {  // a MERGE's refusal of a row matched twice
        KeptStatement s(st.sql);
        s->bindAll(params);
        if (s->step()) throw DbError(SQLITE_ABORT, st.message);
        return;
    }
    if (st.kind != AdaptedStatement::Kind::Sql && st.kind != AdaptedStatement::Kind::Exec)
        throw DbError(SQLITE_MISUSE, "a statement of a script's batch outside a script: " + st.sql);
    if (st.kind == AdaptedStatement::Kind::Exec) {
        RowProcedure p;
        {
            std::lock_guard lock(procMutex);
            auto it = procedures().find(lower(st.procedure));
            if (it == procedures().end()) throw DbError(SQLITE_ERROR, "unknown procedure " + st.procedure);
            p = it->second;
        }
        // The columns are the caller's before the first row (a reader prints its header first).
        std::vector<std::string> kolumny;
        bool podane = false;
        auto podajKolumny = [&] {
            if (!podane && columns && !kolumny.empty()) *columns = kolumny;
            podane = true;
        };
        p(st.args, kolumny, [&](std::vector<Value>&& r) {
            podajKolumny();
            if (onRow) onRow(std::move(r));
        });
        podajKolumny();
        return;
    }
    KeptStatement s(st.sql);
    s->bindAll(params);
    // The columns are known before the first row: a query without rows still names them.
    if (columns && s->columnCount() > 0) {
        columns->clear();
        for (int i = 0; i < s->columnCount(); ++i) columns->push_back(s->columnName(i));
    }
    while (s->step())
        if (onRow) onRow(s->row());
}

}  // namespace

const TsqlContext& schemaTsqlContext() {
    static const TsqlContext ctx = [] {
        TsqlContext c;
        c.isTextColumn = [](std::string_view col) { return isTextColumn(col); };
        c.decimalScale = [](std::string_view col) { return decimalScale(col); };
        c.decimalPrecision = [](std::string_view col) { return decimalPrecision(col); };
        c.identityColumn = [](std::string_view table) {
            const TableInfo* t = findTable(table);
            return t && !t->identity.empty() ? t->column(t->identity) : std::string();
        };
        return c;
    }();
    return ctx;
}

void registerProcedure(const std::string& name, Procedure p, ProcedureAccess access) {
    registerRowProcedure(
        name,
        [p = std::move(p)](const std::vector<ProcArg>& args, std::vector<std::string>& columns,
                           const std::function<void(std::vector<Value>&&)>& row) {
            ResultSet rs = p(args);
            columns = std::move(rs.columns);
            for (auto& r : rs.rows) row(std::move(r));
        },
        access);
}

void registerRowProcedure(const std::string& name, RowProcedure p, ProcedureAccess access) {
    std::lock_guard lock(procMutex);
    procedures()[lower(name)] = std::move(p);
    if (access == ProcedureAccess::ReadsOnly) readingProcedures().insert(lower(name));
    else readingProcedures().erase(lower(name));
}

bool procedureReadsOnly(std::string_view name) {
    std::lock_guard lock(procMutex);
    return readingProcedures().count(lower(name)) != 0;
}

bool procedureExists(std::string_view name) {
    std::lock_guard lock(procMutex);
    return procedures().count(lower(name)) != 0;
}

void registerScalarFunction(const std::string& name, int nargs, ScalarFunction f) {
    std::lock_guard lock(procMutex);
    scalars().push_back({name, nargs, std::move(f)});
}

void applyScalarFunctions(sqlite3* db) {
    std::lock_guard lock(procMutex);
    for (auto& s : scalars())
        sqlite3_create_function_v2(db, s.name.c_str(), s.nargs, SQLITE_UTF8, &s, scalarTrampoline, nullptr, nullptr,
                                   nullptr);
}

namespace {
// The adapted form of a text depends only on the text and the schema, and the same few texts run
// per row: each is adapted once per thread. Texts with spliced values would pile up, so the
// memory starts again past a size.
std::shared_ptr<const std::vector<AdaptedStatement>> adapted(std::string_view tsql) {
    thread_local std::unordered_map<std::string, std::shared_ptr<const std::vector<AdaptedStatement>>> known;
    // A table registered later (a library loaded late) may change how a text adapts.
    thread_local std::size_t tablesSeen = 0;
    if (tables().size() != tablesSeen) {
        known.clear();
        tablesSeen = tables().size();
    }
    if (auto it = known.find(std::string(tsql)); it != known.end()) return it->second;
    auto a = std::make_shared<const std::vector<AdaptedStatement>>(adaptTsql(tsql, schemaTsqlContext()));
    if (known.size() >= 256) known.clear();
    known.emplace(std::string(tsql), a);
    return a;
}

}  // namespace

std::shared_ptr<const std::vector<AdaptedStatement>> adaptedOnce(std::string_view tsql) { return adapted(tsql); }

namespace {

// Runs a batch's work and turns what it throws into the thread's last error, as every runner reports.
template <class Body>
int reportingErrors(Body&& body) {
    try {
        body();
        clearError();
        return 0;
    } catch (const DbError& e) {
        return failWith(e.code, e.what());
    } catch (const std::exception& e) {
        return failWith(SQLITE_ERROR, e.what());
    }
}

// A T-SQL statement adapted into several (a MERGE) runs whole or not at all, also outside a
// transaction.
template <class Body>
void allOrNothing(const std::vector<AdaptedStatement>& statements, Body&& body) {
    const bool several = std::any_of(statements.begin(), statements.end(),
                                     [](const AdaptedStatement& st) { return st.continues; });
    if (!several) return body();
    execRaw(connection(), "SAVEPOINT hyk_polecenie");
    try {
        body();
        execRaw(connection(), "RELEASE hyk_polecenie");
    } catch (...) {
        try {
            execRaw(connection(), "ROLLBACK TO hyk_polecenie");
            execRaw(connection(), "RELEASE hyk_polecenie");
        } catch (const DbError&) {
            // The failure that brought us here is the one to report.
        }
        throw;
    }
}

template <class OnRow>
int runAdapted(std::string_view tsql, const std::vector<Value>& params, const OnRow& onRow,
               std::vector<std::string>* columns) {
    return reportingErrors([&] {
        const auto statements = adapted(tsql);
        allOrNothing(*statements, [&] {
            for (auto& st : *statements) runOne(st, params, onRow, columns);
        });
    });
}
}  // namespace

int runSqlSets(std::string_view tsql, const std::vector<Value>& params, std::vector<ResultSet>& sets) {
    sets.clear();
    std::vector<ResultSet> out;
    return reportingErrors([&] {
        const auto statements = adapted(tsql);
        std::size_t used = 0;  // placeholders taken by the statements before
        allOrNothing(*statements, [&] {
        for (auto& st : *statements) {
            if (st.kind == AdaptedStatement::Kind::Ignored) continue;
            if (st.kind == AdaptedStatement::Kind::Check) {
                runOne(st, {}, [](std::vector<Value>&&) {}, nullptr);
                continue;
            }
            if (st.kind == AdaptedStatement::Kind::Exec) {
                ResultSet rs;
                const std::function<void(std::vector<Value>&&)> keep = [&](std::vector<Value>&& row) {
                    rs.rows.push_back(std::move(row));
                };
                runOne(st, {}, keep, &rs.columns);
                if (!rs.columns.empty() || !rs.rows.empty()) out.push_back(std::move(rs));
                continue;
            }
            KeptStatement s(st.sql);
            const auto count = std::size_t(sqlite3_bind_parameter_count(s->handle()));
            if (used + count > params.size())
                throw DbError(SQLITE_RANGE, "too few parameters for the batch: " + std::to_string(params.size()));
            for (std::size_t i = 0; i < count; ++i) s->bind(int(i + 1), params[used + i]);
            used += count;
            const bool query = s->columnCount() > 0;
            ResultSet rs;
            if (query)
                for (int i = 0; i < s->columnCount(); ++i) rs.columns.push_back(s->columnName(i));
            while (s->step())
                if (query) rs.rows.push_back(s->row());
            if (query) out.push_back(std::move(rs));
        }
        });
        if (used != params.size())
            throw DbError(SQLITE_RANGE, "too many parameters for the batch: " + std::to_string(params.size()));
        sets = std::move(out);
    });
}

int runSqlScript(std::string_view script, const std::function<void(const std::vector<std::string>&)>& onColumns,
                 const std::function<void(const std::vector<Value>&)>& onRow) {
    return reportingErrors([&] {
        ScriptSink sink;
        sink.columns = onColumns;
        sink.row = [&](std::vector<Value>&& r) {
            if (onRow) onRow(r);
        };
        sink.exec = [&](const AdaptedStatement& st) {
            std::vector<std::string> columns;
            bool named = false;
            const std::function<void(std::vector<Value>&&)> rows = [&](std::vector<Value>&& r) {
                if (!named && onColumns) onColumns(columns);
                named = true;
                if (onRow) onRow(r);
            };
            runOne(st, {}, rows, &columns);
        };
        runTsqlScript(connection(), script, schemaTsqlContext(), sink);
    });
}

QueryReader::QueryReader() = default;
QueryReader::~QueryReader() = default;

int QueryReader::open(std::string_view tsql, const std::vector<Value>& params) {
    close();
    return reportingErrors([&] {
        const auto statements = adapted(tsql);
        const AdaptedStatement* query = nullptr;
        for (auto& st : *statements) {
            if (st.kind == AdaptedStatement::Kind::Ignored) continue;
            if (query || st.kind != AdaptedStatement::Kind::Sql)
                throw DbError(SQLITE_MISUSE, "not one query: " + std::string(tsql));
            query = &st;
        }
        if (!query) throw DbError(SQLITE_MISUSE, "no query: " + std::string(tsql));
        auto st = std::make_unique<Statement>(query->sql);
        if (st->columnCount() == 0) throw DbError(SQLITE_MISUSE, "not a query: " + std::string(tsql));
        st->bindAll(params);
        st_ = std::move(st);
    });
}

int QueryReader::next() {
    if (!st_) return ErrNoRecords;
    bool wiersz = false;
    const int rc = reportingErrors([&] {
        wiersz = st_->step();
        if (!wiersz) return;
        row_.resize(std::size_t(st_->columnCount()));
        for (std::size_t i = 0; i < row_.size(); ++i) row_[i] = st_->column(int(i));
    });
    if (rc || !wiersz) close();
    return rc ? rc : wiersz ? 0 : ErrNoRecords;
}

void QueryReader::close() {
    st_.reset();
    row_.clear();
}

int runSqlParams(std::string_view tsql, const std::vector<Value>& params,
                 const std::function<void(const std::vector<Value>&)>& onRow) {
    return runAdapted(tsql, params, onRow, nullptr);
}

int runSqlParamsTaking(std::string_view tsql, const std::vector<Value>& params,
                       const std::function<void(std::vector<Value>&&)>& onRow) {
    return runAdapted(tsql, params, onRow, nullptr);
}

int runSqlParamsReading(std::string_view tsql, const std::vector<Value>& params,
                        const std::function<void(const Statement&)>& onRow) {
    return reportingErrors([&] {
        const auto statements = adapted(tsql);
        if (statements->size() != 1 || (*statements)[0].kind != AdaptedStatement::Kind::Sql)
            throw DbError(SQLITE_ERROR, "not one query: " + std::string(tsql));
        KeptStatement s((*statements)[0].sql);
        s->bindAll(params);
        while (s->step()) onRow(*s);
    });
}

int runSql(std::string_view tsql, const std::function<void(const std::vector<Value>&)>& onRow,
           std::vector<std::string>* columns) {
    return runAdapted(tsql, {}, onRow, columns);
}

Long EXECSQL(std::string_view sql, Long, Long) { return runSql(sql); }

namespace {
// First value of the first row; 0 ok (found tells whether a row came), else the error code.
int firstValue(std::string_view sql, Value& v, bool& found) {
    found = false;
    return runSql(sql, [&](const std::vector<Value>& row) {
        if (!found && !row.empty()) {
            v = row[0];
            found = true;
        }
    });
}
}  // namespace

Long EXECSQL_LONG(std::string_view sql, Long& target, Long) {
    Value v;
    bool found;
    if (int rc = firstValue(sql, v, found)) return rc;
    if (found) target = (Long)valueInt(v);
    return 0;
}

Long EXECSQL_LONG(std::string_view sql, std::string& target, Long) {
    Value v;
    bool found;
    if (int rc = firstValue(sql, v, found)) return rc;
    if (found) target = valueText(v);
    return 0;
}

Long EXECSQL_STRING(std::string_view sql, std::string& target, Long) {
    Value v;
    bool found;
    if (int rc = firstValue(sql, v, found)) return rc;
    target = found ? valueText(v) : std::string();
    return 0;
}

Long GETSQL_LONG(std::string_view sql, Long& target, Long) {
    Value v;
    bool found;
    if (firstValue(sql, v, found) || !found || valueIsNull(v)) return 0;
    target = (Long)valueInt(v);
    return 1;
}

Long GETSQLQUERYSINGLERESULT(std::string_view sql, std::string_view table, std::string_view column, Value& target) {
    Value v;
    bool found;
    if (firstValue(sql, v, found) || !found) return 0;
    // The described column gives the value its type: texts cut to width, decimals to scale.
    std::string col(column);
    for (auto& c : col)
        if (c == ':') c = '_';
    if (auto t = findTable(table))
        if (auto c = t->findColumn(col)) {
            switch (c->spec.type) {
                case FieldType::String: v = clipText(valueText(v), c->spec.width); break;
                case FieldType::Decimal: v = valueDecimal(v).value_or(Decimal{}).rescale(c->spec.scale); break;
                case FieldType::Real: break;
                default: v = valueInt(v); break;
            }
        }
    target = v;
    return 1;
}

Long ADOQueryClass::ReadBatch(std::string_view sql, const std::vector<Value>& params) {
    next_ = 0;
    return runSqlSets(sql, params, sets_);
}

Long ADOQueryClass::NextRecordset(const std::function<void(const std::vector<Value>&)>& onRow) {
    if (next_ >= sets_.size()) return ErrNotOpen;
    const ResultSet& rs = sets_[next_++];
    if (onRow)
        for (auto& r : rs.rows) onRow(r);
    return 0;
}

ADOQueryClass& OADOQUERY() {
    thread_local ADOQueryClass q;
    return q;
}

std::string POBIERZBLADADO() { return lastSqlError(); }

}  // namespace host::db
