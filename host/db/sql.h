#pragma once
// The module's SQL services: T-SQL texts pass through the adapter and run on the calling thread's
// connection; `exec HYK.Proc` statements go to the database's procedures, written in C++ and
// registered by name; the single-result helpers and the query readers that fill queues.
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/db/tsql_adapter.h"
#include "host/rt/errors.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"

namespace host::db {

struct ResultSet {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
};

// A stored procedure of the host database. Arguments as written in the call; may run SQL itself.
using Procedure = std::function<ResultSet(const std::vector<ProcArg>& args)>;
// Whether a procedure only reads (a user's statement may call only those) or may write.
enum class ProcedureAccess { Writes, ReadsOnly };
void registerProcedure(const std::string& name, Procedure p,
                       ProcedureAccess access = ProcedureAccess::Writes);   // name without schema
// A procedure whose result may be longer than is worth holding: it names its columns in `columns`
// and hands each row to `row` as it makes it (the caller's reader may store it and keep none).
using RowProcedure = std::function<void(const std::vector<ProcArg>& args, std::vector<std::string>& columns,
                                        const std::function<void(std::vector<Value>&&)>& row)>;
void registerRowProcedure(const std::string& name, RowProcedure p, ProcedureAccess access = ProcedureAccess::Writes);
bool procedureExists(std::string_view name);
bool procedureReadsOnly(std::string_view name);
// A scalar function of the host database (`HYK.NumerDokumentu(...)` in SQL), nargs -1 = any.
using ScalarFunction = std::function<Value(const std::vector<Value>& args)>;
void registerScalarFunction(const std::string& name, int nargs, ScalarFunction f);
// Applied by every new connection.
void applyScalarFunctions(sqlite3* db);

// A writer's hold on triggers that would do its work a row at a time: while one lives, the calling
// thread holds `Kind`, and the SQL function registered for it (registerFunction) gives 1, the
// condition by which those triggers skip the writer's rows. A kind derives from its own hold.
// Nests.
template <class Kind>
class ThreadHold {
public:
    ThreadHold() { ++holds_; }
    ~ThreadHold() { --holds_; }
    ThreadHold(const ThreadHold&) = delete;
    ThreadHold& operator=(const ThreadHold&) = delete;
    // Registers `name()`, of no arguments: whether the calling thread holds `Kind`.
    static bool registerFunction(const std::string& name) {
        registerScalarFunction(name, 0, [](const std::vector<Value>&) -> Value { return std::int64_t(holds_ != 0); });
        return true;
    }

private:
    static inline thread_local int holds_ = 0;
};

// The adapter's knowledge of the declared schema (text columns, decimal scales).
const TsqlContext& schemaTsqlContext();
// A T-SQL text adapted to the schema, adapted once per thread for the texts that run again and
// again (a view's row reads).
std::shared_ptr<const std::vector<AdaptedStatement>> adaptedOnce(std::string_view tsql);

// Runs a T-SQL text (one statement or a batch); every row of every statement that returns rows
// is passed to onRow (may be empty). Returns 0, or the error code with the slots set (90 and the
// driver's text for SQL failures). Never throws.
int runSql(std::string_view tsql, const std::function<void(const std::vector<Value>&)>& onRow = {},
           std::vector<std::string>* columns = nullptr);
// Runs a T-SQL script (batches between GO lines; see tsql_script.h) whole or not at all: each
// statement that returns rows names its columns to onColumns, then hands its rows to onRow.
// Returns 0, or the error code as runSql reports it (the script changed nothing then).
int runSqlScript(std::string_view script, const std::function<void(const std::vector<std::string>&)>& onColumns,
                 const std::function<void(const std::vector<Value>&)>& onRow);
// Same with bound parameters (`?` placeholders) for the system's own statements.
int runSqlParams(std::string_view tsql, const std::vector<Value>& params,
                 const std::function<void(const std::vector<Value>&)>& onRow = {});
// Same, each row handed over: a reader that keeps the rows takes their values without a copy.
int runSqlParamsTaking(std::string_view tsql, const std::vector<Value>& params,
                       const std::function<void(std::vector<Value>&&)>& onRow);

class Statement;

// Same for one query of the system's own, each row handed over as the statement that stands on it:
// a reader of many rows takes the columns it needs straight from it (sqlite3_column_*), without a
// row of Values made for each. Reports as runSql; a text that is not one query is its error.
int runSqlParamsReading(std::string_view tsql, const std::vector<Value>& params,
                        const std::function<void(const Statement&)>& onRow);

// One T-SQL query read a row at a time on the calling thread's connection, for readers of a whole
// result of any length (the register's export): the statement stays open between rows, so no more
// than the current row is held. Failures are reported as runSql reports them.
class QueryReader {
public:
    QueryReader();
    ~QueryReader();
    QueryReader(const QueryReader&) = delete;
    QueryReader& operator=(const QueryReader&) = delete;
    // Adapts and prepares the query (one statement that returns rows) with its parameters: 0, or
    // the error code.
    int open(std::string_view tsql, const std::vector<Value>& params);
    // The next row into row(): 0, 33 after the last one (and at every call after it), or the error
    // code (the query is closed then).
    int next();
    const std::vector<Value>& row() const { return row_; }
    void close();

private:
    std::unique_ptr<Statement> st_;
    std::vector<Value> row_;
};

// Runs a batch of several statements and keeps the result of each statement that returns rows
// (a query without rows gives an empty set) apart, in the batch's order. The `?` placeholders take
// params in order across the statements. All or nothing: on failure `sets` is left empty and the
// error is reported as runSql reports it.
int runSqlSets(std::string_view tsql, const std::vector<Value>& params, std::vector<ResultSet>& sets);

// Single-result helpers of the host.
// EXECSQL: runs a statement or batch; 0 on success, non-zero (the error code) on failure.
Long EXECSQL(std::string_view sql, Long flag1 = 0, Long flag2 = 0);
// EXECSQL_LONG / EXECSQL_STRING: store the first value of the first row; 0 on success, non-zero on
// failure (the target is then left as it was). No row leaves the target unchanged too.
Long EXECSQL_LONG(std::string_view sql, Long& target, Long option = 0);
Long EXECSQL_LONG(std::string_view sql, std::string& target, Long option = 0);
Long EXECSQL_STRING(std::string_view sql, std::string& target, Long option = 0);
// GETSQL_LONG: non-zero when a value was read into the target.
Long GETSQL_LONG(std::string_view sql, Long& target, Long option = 0);
// GETSQLQUERYSINGLERESULT: one value of a query into a variable described as a table's column
// (its type and width apply). Non-zero when a value was read.
Long GETSQLQUERYSINGLERESULT(std::string_view sql, std::string_view table, std::string_view column,
                             Value& target);
template <class T>
Long GETSQLQUERYSINGLERESULT(std::string_view sql, std::string_view table, std::string_view column, T& target) {
    Value v;
    Long ok = GETSQLQUERYSINGLERESULT(sql, table, column, v);
    if (!ok) return 0;
    if constexpr (std::is_same_v<T, std::string>) target = valueText(v);
    else if constexpr (std::is_same_v<T, Decimal>) target = valueDecimal(v).value_or(Decimal{});
    else target = static_cast<T>(valueInt(v));
    return ok;
}

// Fills a queue from a query: each row's values go into the first fields of the row layout by
// position. The queue is emptied first. 0 on success, else the error code.
template <class Row>
int readIntoQueue(std::string_view sql, Queue<Row>& q) {
    q.free();
    return runSql(sql, [&](const std::vector<Value>& values) {
        q.buf = Row{};
        q.fillBuffer(values);
        q.add();
    });
}

// The host's query reader classes, all the same reader.
class ADOQueryClass {
public:
    template <class Row>
    Long Read(std::string_view sql, Queue<Row>& q, Long = -1, Long = 0) { return readIntoQueue(sql, q); }
    void MapClear() {}

    // A batch of several queries: ReadBatch runs it whole, then each NextRecordset hands out the
    // next result set, in order. A failed batch leaves no set to read, so a caller never works on
    // the first results of a batch whose later statement failed. 0 on success, else the error code.
    Long ReadBatch(std::string_view sql, const std::vector<Value>& params = {});
    // The next result set's rows; ErrNotOpen when the batch has no further set.
    Long NextRecordset(const std::function<void(const std::vector<Value>&)>& onRow);
    template <class Row>
    Long NextRecordset(Queue<Row>& q) {
        q.free();
        return NextRecordset([&](const std::vector<Value>& values) {
            q.buf = Row{};
            q.fillBuffer(values);
            q.add();
        });
    }

private:
    std::vector<ResultSet> sets_;
    std::size_t next_ = 0;
};
ADOQueryClass& OADOQUERY();

template <class Row>
class SQLQueryClass {
public:
    void Init(Queue<Row>& q) { q_ = &q; }
    void ZdefiniujKolumny(Long count) { columns_ = count; }
    void UstawZapytanie(std::string_view sql) { sql_ = sql; }
    // 0 on success.
    Long Wykonaj() { return q_ ? readIntoQueue(sql_, *q_) : ErrNotOpen; }

private:
    Queue<Row>* q_ = nullptr;
    Long columns_ = 0;
    std::string sql_;
};

class CLAQueryClass {
public:
    template <class Row>
    Long WczytajDoKolejki(std::string_view sql, Queue<Row>& q) { return readIntoQueue(sql, q); }
};

// Text of the last SQL failure on this thread (ADO error text of the host).
std::string POBIERZBLADADO();

}  // namespace host::db
