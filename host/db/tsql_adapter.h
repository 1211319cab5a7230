#pragma once
// The module's SQL texts are T-SQL written for the host database; they run on SQLite after this
// adapter, on a connection that carries the functions of host/db/sql_functions.h.
//
// A batch is split into statements at top-level ';' and around `SET NOCOUNT ON|OFF`. Each
// statement becomes SQLite text, a stored-procedure call, or nothing:
//   TOP n / TOP (n)                 -> LIMIT n at the end of its SELECT (a UNION member with TOP
//                                      is wrapped as SELECT * FROM (... LIMIT n))
//   IF [NOT] EXISTS(...) SELECT a ELSE SELECT b
//                                   -> SELECT CASE WHEN [NOT] EXISTS(...) THEN a ELSE b END
//                                      (ELSE IF chains; a branch with FROM becomes a scalar
//                                      subquery; without ELSE: SELECT * FROM (a) WHERE cond)
//   ISNULL(a, b)                    -> ifnull(a, b)
//   CONVERT(type, x[, style]), CAST(x AS type)
//                                   -> tsql_convert('type', x[, style[, scale]])
//   a + b on texts                  -> a || b, when an operand is a string literal, a text
//                                      column (ctx), a CAST/CONVERT to a character type or a
//                                      function returning text; numeric + stays +
//   a + b, a - b, a * b over decimals -> tsql_add/tsql_sub/tsql_mul(a, b) (exact, see
//                                      sql_functions.h) when an operand is not an integer by its
//                                      type: a literal with a fraction, a DECIMAL column with a
//                                      scale, a CAST/CONVERT to a decimal type, a SUM/AVG/MAX... of
//                                      one; integer and untyped arithmetic stays SQLite's own
//   a / b, a % b                    -> tsql_div/tsql_mod(a, b, type of a, type of b): integer
//                                      division of integers, T-SQL's result scale for decimals, an
//                                      error on a zero divisor
//   a text expression compared (=, <>, <, >, <=, >=, IN, BETWEEN) with no bare column on either
//   side, or an ORDER BY / GROUP BY / PARTITION BY key that is a text expression (also an ORDER BY
//   alias or position of one)       -> that expression COLLATE PL, the collation of text columns
//   WITH (NOLOCK) and other hints   -> removed
//   [name], N'text'                 -> "name", 'text'
//   GETDATE(), CURRENT_TIMESTAMP    -> getdate()
//   SUBSTRING, LEFT, RIGHT          -> tsql_substring, tsql_left, tsql_right
//   DATEADD/DATEDIFF/DATEPART(d, ..)-> the part as a text: dateadd('d', ...)
//   HYK.Func(...)                   -> Func(...) (the database's scalar functions are
//                                      registered on the connection without schema)
//   UPDATE alias SET ... FROM t alias JOIN ...
//                                   -> UPDATE t AS alias SET ... FROM ... WHERE <join conditions>
//   DELETE t WHERE / INSERT t (...) -> DELETE FROM t WHERE / INSERT INTO t (...)
//   INSERT INTO t (columns without t's identity) VALUES ... | SELECT ...
//                                   -> INSERT INTO t (columns, identity) SELECT *, (SELECT
//                                      ifnull(max(identity), 0) FROM t) + row_number() OVER ()
//                                      FROM (VALUES ... | SELECT ...)
//   TRUNCATE TABLE t                -> DELETE FROM t
//   (SELECT x [text()] FROM ... FOR XML PATH(''))
//                                   -> the rows' texts concatenated (group_concat), escaped as
//                                      the host database escapes them
//   SET NOCOUNT ON|OFF              -> Kind::Ignored
//   EXEC|EXECUTE [HYK.]Proc args    -> Kind::Exec with the arguments as written
//   DECLARE @t HYK.SomeTableType; INSERT INTO @t SELECT 1 UNION ALL SELECT 2; EXEC p ..., @t
//                                   -> the EXEC's argument @t carries the rows (ProcArg::table)
//   MERGE [INTO] t [AS] a USING (VALUES ...) | (SELECT ...) | table [AS] s [(cols)] ON cond
//     [WHEN MATCHED [AND c] THEN UPDATE SET ... | DELETE]
//     [WHEN NOT MATCHED [BY TARGET] [AND c] THEN INSERT [(cols)] VALUES (...)]
//     [OUTPUT $action, inserted.x, deleted.x [INTO @t | t [(cols)]]];
//                                   -> the source copied into a temporary table with whether each
//                                      row matches (as the target was before), a refusal when a
//                                      target row to update or delete matches two source rows,
//                                      UPDATE ... FROM / DELETE, INSERT ... SELECT of the rows that
//                                      did not match (RETURNING the OUTPUT), the copy dropped; the
//                                      statements after the first are marked `continues`
// In a script's batch (TsqlContext::script) besides:
//   DECLARE @v type [= x], @t TABLE (col type, ...)
//                                   -> @v a bound parameter of the statements that use it, @t a
//                                      temporary table dropped when the batch ends
//   SELECT @v = x [, @w = y] ..., SET @v = x
//                                   -> Kind::Assign
//   IF cond statement | BEGIN ... END [ELSE ...], RETURN, RAISERROR('text', 11 or more, n)
//                                   -> Kind::If, Jump, Return, Check
//   #t, ##t; SELECT ... INTO #t ...; DROP TABLE #t; OBJECT_ID('tempdb..#t')
//                                   -> temp."#t"; CREATE TABLE temp."#t" AS SELECT ...
// LEN, CHARINDEX, YEAR, MONTH, DAY, ROW_NUMBER() OVER (...), CASE, UNION ALL, `;with` CTEs stay
// as they are. Whatever the adapter cannot express faithfully is refused with a TsqlError that
// names the construct: cursors, WHILE loops, outside a script BEGIN blocks, variables, SELECT ...
// INTO, temporary tables (#t, ##t) and GO, MERGE's WHEN NOT MATCHED BY SOURCE, a second WHEN
// MATCHED and OUTPUT deleted.x of an update, DO $$ blocks, PIVOT, APPLY, OPTION(...), COLLATE,
// other OUTPUT clauses, TOP PERCENT / WITH TIES, DATENAME, datetime arithmetic with + or -, other FOR XML forms, and
// UPDATE/DELETE through an outer join. (COLLATE is refused in the T-SQL text; the adapter adds
// COLLATE PL itself.)
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host::db {

struct TsqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ProcArg {
    std::string name;  // "" when positional, else without '@'
    std::string text;  // a quoted string unquoted (doubled apostrophes undone); else as written
    bool quoted = false;
    // A table-valued argument (a table variable filled in the same batch): one text per row.
    bool table = false;
    std::vector<std::string> rows;
};

struct AdaptedStatement {
    // Sql, Exec and Ignored come of any text; the others only of a script's batch (TsqlContext::script):
    //   Assign  runs `sql` and sets `variables` (one per column) from each row it returns, so the
    //           last row's values stay (no row leaves them as they were)
    //   If      runs `sql` (one value); unless it is 1 the run goes on at statement `jump`
    //   Jump    goes on at statement `jump`
    //   Return  ends the batch
    //   Check   runs `sql`; a row fails the run with `message`
    enum class Kind { Sql, Exec, Ignored, Assign, If, Jump, Return, Check } kind = Kind::Sql;
    std::string sql;            // Kind::Sql: SQLite text
    std::string procedure;      // Kind::Exec: name without schema, as written
    std::vector<ProcArg> args;  // Kind::Exec
    // The rest: statements of a script's batch.
    std::vector<std::string> variables;  // Assign: the names as the SQL binds them ("@ID")
    std::size_t jump = 0;                // If, Jump: an index into the batch's statements
    std::string message;                 // Check
    // Sql: the rows the statement returns go into a table instead (a MERGE's OUTPUT ... INTO): each
    // row runs this INSERT, one `?` per column.
    std::string outputInsert;
    // Sql: the statement makes a table variable's table, which the runner drops when the batch ends.
    std::string batchTable;
    // Sql: the statement goes on the T-SQL statement before it (a MERGE is several), so a runner
    // counts them as one and runs them all or none.
    bool continues = false;
};

struct TsqlContext {
    // Whether a column (name without table or alias, any case) holds text. May be empty.
    std::function<bool(std::string_view column)> isTextColumn;
    // The decimal scale of a DECIMAL(p,s) column, -1 for other columns. May be empty. Used so that
    // CAST(POE_KwotaL AS VARCHAR(20)) writes "12.30" as the host database does.
    std::function<int(std::string_view column)> decimalScale;
    // The precision of a DECIMAL(p,s) column, -1 for other columns. May be empty (38 is assumed).
    // Used for the result scale of a decimal division, as T-SQL derives it.
    std::function<int(std::string_view column)> decimalPrecision;
    // The identity column of a table (name without schema, any case), "" for none. May be empty.
    // An INSERT that names columns but not the identity gives each row the next number, as the
    // host database numbers it (the largest plus one).
    std::function<std::string(std::string_view table)> identityColumn;
    // A batch of a script (runTsqlScript): it may also declare and use variables and table
    // variables, hold IF ... [ELSE ...] with BEGIN ... END blocks, RETURN, RAISERROR, temporary
    // tables (SELECT ... INTO #t, DROP TABLE, OBJECT_ID('tempdb..#t')) and statements without ';'
    // between them.
    bool script = false;
};

// Throws TsqlError for a construct it does not support or for malformed text.
std::vector<AdaptedStatement> adaptTsql(std::string_view tsql, const TsqlContext& ctx = {});

// A script's batches: the text between lines that hold only GO (a GO in a literal, a quoted name or
// a comment is text). Throws TsqlError for `GO n` and for a literal or comment left open.
std::vector<std::string_view> splitBatches(std::string_view script);

}  // namespace host::db
