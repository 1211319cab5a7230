// The reader of a batch of several queries: each statement's rows are a set of their own, handed
// out in the batch's order, with the placeholders bound across the statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/test/harness.h"

using namespace host::db;
using host::valueText;

namespace {

class ResultSetsTest : public host::test::DbTest {};

struct Row {
    Long a = 0;
    std::string b;
    static const host::Layout<Row>& layout() {
        static const host::Layout<Row> l{{host::fld("a", &Row::a), host::fld("b", &Row::b, 10)}};
        return l;
    }
};

std::vector<std::string> texts(ADOQueryClass& q, Long& rc) {
    std::vector<std::string> out;
    rc = q.NextRecordset([&](const std::vector<host::Value>& row) {
        std::string line;
        for (auto& v : row) line += (line.empty() ? "" : "|") + valueText(v);
        out.push_back(line);
    });
    return out;
}

// Several sets with an empty one in the middle; ';' inside a literal, a line comment and a block
// comment does not split a statement; the parameters go to the statements in order; a statement
// that returns no rows (an UPDATE) is not a set.
TEST_F(ResultSetsTest, SetsInOrderWithAnEmptyOneAndBoundParameters) {
    execRaw("CREATE TABLE HYK.SetProbe (a INTEGER, b TEXT); INSERT INTO HYK.SetProbe VALUES (1, 'x;y'), (2, 'z'), "
            "(3, 'w')");
    ADOQueryClass q;
    ASSERT_EQ(q.ReadBatch(" -- first; the rows from a\r\n"
                          "SELECT a, b FROM HYK.SetProbe WHERE a >= ? ORDER BY a;\r\n"
                          "UPDATE HYK.SetProbe SET b = 'u' WHERE a = ?;\r\n"
                          "/* none; */ SELECT a FROM HYK.SetProbe WHERE a > ?;\r\n"
                          "SELECT b, ';' FROM HYK.SetProbe WHERE a IN (?, ?) ORDER BY a DESC\r\n",
                          {host::Value(std::int64_t(2)), host::Value(std::int64_t(3)), host::Value(std::int64_t(9)),
                           host::Value(std::int64_t(1)), host::Value(std::int64_t(3))}),
              0);
    struct Case {
        std::vector<std::string> rows;
    };
    const std::vector<Case> expected = {
        {{"2|z", "3|w"}},
        {{}},
        {{"u|;", "x;y|;"}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Long rc = -1;
        EXPECT_EQ(texts(q, rc), expected[i].rows) << "set " << i + 1;
        EXPECT_EQ(rc, 0) << "set " << i + 1;
    }
    Long rc = 0;
    EXPECT_TRUE(texts(q, rc).empty());
    EXPECT_EQ(rc, host::ErrNotOpen);

    // Into a queue: the columns by position, the queue emptied before each set.
    ASSERT_EQ(q.ReadBatch("SELECT a, b FROM HYK.SetProbe WHERE a = 1; SELECT a, b FROM HYK.SetProbe WHERE a <> 1 ORDER BY a"),
              0);
    host::Queue<Row> kolejka;
    ASSERT_EQ(q.NextRecordset(kolejka), 0);
    ASSERT_EQ(kolejka.records(), 1u);
    EXPECT_EQ(kolejka[0].a, 1);
    EXPECT_EQ(kolejka[0].b, "x;y");
    ASSERT_EQ(q.NextRecordset(kolejka), 0);
    ASSERT_EQ(kolejka.records(), 2u);
    EXPECT_EQ(kolejka[0].a, 2);
    EXPECT_EQ(kolejka[1].b, "u");
}

// A failing second statement is reported with the driver's text, and the batch leaves nothing
// to read, not even the first set that did run; the reader's earlier sets are gone too.
TEST_F(ResultSetsTest, AnErrorInTheSecondStatementLeavesNothingHalfRead) {
    ADOQueryClass q;
    ASSERT_EQ(q.ReadBatch("SELECT 1; SELECT 2"), 0);
    EXPECT_NE(q.ReadBatch("SELECT ?; SELECT x FROM HYK.NoSuchTable; SELECT 3", {host::Value(std::int64_t(7))}), 0);
    EXPECT_NE(POBIERZBLADADO().find("NoSuchTable"), std::string::npos) << POBIERZBLADADO();
    Long rc = 0;
    EXPECT_TRUE(texts(q, rc).empty());
    EXPECT_EQ(rc, host::ErrNotOpen);

    // Placeholders and parameters must match across the batch.
    EXPECT_NE(q.ReadBatch("SELECT ?; SELECT ?", {host::Value(std::int64_t(1))}), 0);
    EXPECT_NE(q.ReadBatch("SELECT ?", {host::Value(std::int64_t(1)), host::Value(std::int64_t(2))}), 0);
    EXPECT_EQ(q.NextRecordset({}), host::ErrNotOpen);
}

}  // namespace

namespace {

class QueryReaderTest : public host::test::DbTest {};

// A query read a row at a time: T-SQL adapted, parameters bound, rows in order and then the end
// (33, at every later call too); a row that fails midway ends the read with the driver's code and
// text, not as its end; a text that is not one query is refused at opening.
TEST_F(QueryReaderTest, RowsThenTheEndOrTheFailureOfARow) {
    execRaw("CREATE TABLE HYK.ReaderProbe (a INTEGER, b TEXT); INSERT INTO HYK.ReaderProbe VALUES (1, 'x'), (2, 'y'), "
            "(3, 'z'), (4, 'w')");
    QueryReader r;
    ASSERT_EQ(r.open("SELECT TOP 2 a, isnull(b, '') + '!' FROM HYK.ReaderProbe WITH (NOLOCK) WHERE a >= ? ORDER BY a",
                     {host::Value(std::int64_t(2))}),
              0);
    std::vector<std::string> wiersze;
    int rc = 0;
    while ((rc = r.next()) == 0) wiersze.push_back(valueText(r.row()[0]) + valueText(r.row()[1]));
    EXPECT_EQ(rc, 33);
    EXPECT_EQ(r.next(), 33);
    EXPECT_EQ(wiersze, (std::vector<std::string>{"2y!", "3z!"}));

    // 12 / (3 - a): the third row divides by zero.
    ASSERT_EQ(r.open("SELECT 12 / (3 - a) FROM HYK.ReaderProbe", {}), 0);
    wiersze.clear();
    while ((rc = r.next()) == 0) wiersze.push_back(valueText(r.row()[0]));
    EXPECT_EQ(wiersze, (std::vector<std::string>{"6", "12"}));
    EXPECT_EQ(rc, 90);
    EXPECT_FALSE(host::FERROR().empty());
    EXPECT_EQ(r.next(), 33);

    EXPECT_EQ(r.open("SELECT a FROM HYK.ReaderProbe; SELECT b FROM HYK.ReaderProbe", {}), 90);
    EXPECT_EQ(r.open("UPDATE HYK.ReaderProbe SET b = 'q'", {}), 90);
    EXPECT_EQ(valueText(scalar("SELECT group_concat(b, '') FROM HYK.ReaderProbe")), "xyzw");  // nothing ran
    EXPECT_EQ(r.next(), 33);
}

}  // namespace

namespace {

class RowsTakenTest : public host::test::DbTest {};

// The rows handed over to keep are the rows a reader sees, values and all (a text longer than a
// short string's own storage, a null, a number), in order, from a query with bound parameters and
// from a procedure's call alike; a failing statement reports its code as the reader does.
TEST_F(RowsTakenTest, TheRowsOfAQueryAndOfAProcedureAsTheReaderSeesThem) {
    execRaw("CREATE TABLE HYK.TakenProbe (a INTEGER, b TEXT); INSERT INTO HYK.TakenProbe VALUES (1, 'krótki'), "
            "(2, NULL), (3, 'tekst dłuższy niż miejsce krótkiego napisu w obiekcie')");
    registerProcedure("TakenProbeRows", [](const std::vector<ProcArg>&) {
        return ResultSet{{"x", "y"}, {{std::int64_t(7), std::string(40, 'q')}, {host::Value{}, std::string("z")}}};
    });
    struct Case {
        const char* sql;
        std::vector<host::Value> params;
    };
    const Case cases[] = {{"SELECT a, b FROM HYK.TakenProbe WHERE a >= ? ORDER BY a DESC", {host::Value(std::int64_t(2))}},
                          {"exec HYK.TakenProbeRows", {}}};
    for (const auto& [sql, params] : cases) {
        SCOPED_TRACE(sql);
        auto line = [](const std::vector<host::Value>& r) {
            std::string s;
            for (const auto& v : r) s += (std::holds_alternative<std::monostate>(v) ? "<null>" : valueText(v)) + "|";
            return s;
        };
        std::vector<std::string> seen, taken;
        ASSERT_EQ(runSqlParams(sql, params, [&](const std::vector<host::Value>& r) {
                      seen.push_back(line(r));
                  }),
                  0);
        std::vector<std::vector<host::Value>> kept;
        ASSERT_EQ(runSqlParamsTaking(sql, params,
                                     [&](std::vector<host::Value>&& r) { kept.push_back(std::move(r)); }),
                  0);
        for (const auto& r : kept) taken.push_back(line(r));
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(taken, seen);
    }
    EXPECT_EQ(runSqlParamsTaking("SELECT nosuchcolumn FROM HYK.TakenProbe", {}, [](std::vector<host::Value>&&) {}), 90);
}

}  // namespace
