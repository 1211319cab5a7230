#include "host/db/kept_statement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/db/sql.h"
#include "host/test/harness.h"

using namespace host::db;
using host::valueInt;
using host::valueText;

namespace {

class KeptStatementTest : public host::test::DbTest {};

// A query run again while its own rows are still being read (a row handler that runs the same
// text) gets a statement of its own; both uses see their own bindings and rows, and the text
// keeps working afterwards with nothing left bound.
TEST_F(KeptStatementTest, NestedUseOfTheSameTextAndClearedBindings) {
    execRaw("CREATE TABLE HYK.CacheProbe (a INTEGER, b TEXT); INSERT INTO HYK.CacheProbe VALUES (1, 'x'), (2, 'y'), "
            "(3, 'z')");
    const std::string sql = "SELECT a, b FROM HYK.CacheProbe WHERE a >= ? ORDER BY a";
    std::vector<std::string> seen;
    {
        KeptStatement outer(sql);
        outer->bind(1, std::int64_t{2});
        while (outer->step()) {
            KeptStatement inner(sql);
            inner->bind(1, valueInt(outer->column(0)) + 1);
            std::string rest;
            while (inner->step()) rest += valueText(inner->column(1));
            seen.push_back(valueText(outer->column(1)) + ":" + rest);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"y:z", "z:"}));
    // Back in the store reset and unbound: a NULL bound compares to nothing.
    KeptStatement again(sql);
    EXPECT_FALSE(again->step());
    again->reset();
    again->bind(1, std::int64_t{1});
    EXPECT_TRUE(again->step());
    EXPECT_EQ(valueInt(again->column(0)), 1);
}

// A statement kept for one database never runs against the next one: switching the database
// (the thread's connection reopens) starts the store afresh, also for a statement in use then.
TEST_F(KeptStatementTest, SwitchingTheDatabaseStartsAfresh) {
    const std::string sql = "SELECT COUNT(*) FROM HYK.CacheProbe";
    execRaw("CREATE TABLE HYK.CacheProbe (a INTEGER); INSERT INTO HYK.CacheProbe VALUES (1), (2)");
    EXPECT_EQ(valueInt(scalar(sql)), 2);
    {
        KeptStatement held(sql);
        useFreshDatabase(false);
        execRaw("CREATE TABLE HYK.CacheProbe (a INTEGER); INSERT INTO HYK.CacheProbe VALUES (7)");
    }
    EXPECT_EQ(valueInt(scalar(sql)), 1);
    EXPECT_EQ(execParams("UPDATE HYK.CacheProbe SET a = ? WHERE a = ?", {std::int64_t{8}, std::int64_t{7}}), 1);
    EXPECT_EQ(valueInt(scalar("SELECT a FROM HYK.CacheProbe")), 8);
}

// A kept text follows the schema: a table dropped and made again with other columns is read as
// it is now, and a text whose table is gone fails with the database's error, not a stale answer.
// A statement lent while the store overflows (texts with spliced values) stays usable.
TEST_F(KeptStatementTest, FollowsSchemaChangesAndSurvivesAFullStore) {
    execRaw("CREATE TABLE HYK.CacheProbe (a INTEGER); INSERT INTO HYK.CacheProbe VALUES (1)");
    const std::string sql = "SELECT * FROM HYK.CacheProbe";
    EXPECT_EQ(valueInt(scalar(sql)), 1);
    execRaw("DROP TABLE HYK.CacheProbe; CREATE TABLE HYK.CacheProbe (b TEXT, a INTEGER); "
            "INSERT INTO HYK.CacheProbe VALUES ('nowa', 5)");
    EXPECT_EQ(valueText(scalar(sql)), "nowa");
    execRaw("DROP TABLE HYK.CacheProbe");
    EXPECT_THROW(scalar(sql), DbError);

    execRaw("CREATE TABLE HYK.CacheProbe (a INTEGER); INSERT INTO HYK.CacheProbe VALUES (1), (2), (3)");
    KeptStatement held("SELECT a FROM HYK.CacheProbe ORDER BY a");
    ASSERT_TRUE(held->step());
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(valueInt(scalar("SELECT " + std::to_string(i) + " + count(*) FROM HYK.CacheProbe")), i + 3);
    ASSERT_TRUE(held->step());
    EXPECT_EQ(valueInt(held->column(0)), 2);
}

}  // namespace
