#include "host/db/checkpoint.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host/db/connection.h"
#include "host/test/harness.h"

using namespace host::db;
using host::valueInt;

namespace {

class CheckpointAtEndTest : public host::test::DbTest {};

long long prog() { return valueInt(scalar("PRAGMA wal_autocheckpoint")); }

// Inside the batch many commits pile up in the log; when it ends the connection's own threshold
// is back and the rows are in the database file itself, not only in the log.
TEST_F(CheckpointAtEndTest, TheLogIsCopiedBackOnceWhenTheBatchEnds) {
    const long long zwykly = prog();
    ASSERT_GT(zwykly, 0);
    execRaw("CREATE TABLE HYK.BatchProbe (a INTEGER, b BLOB)");
    execRaw("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    const auto plik = std::filesystem::file_size(databasePath());
    {
        CheckpointAtEnd partia(50000);
        EXPECT_EQ(prog(), 50000);
        for (int i = 0; i < 40; ++i)
            execParams("INSERT INTO HYK.BatchProbe VALUES (?, zeroblob(65536))", {std::int64_t{i}});
        EXPECT_LT(std::filesystem::file_size(databasePath()), plik + 40 * 65536);
    }
    EXPECT_EQ(prog(), zwykly);
    EXPECT_GE(std::filesystem::file_size(databasePath()), plik + 40 * 65536);
    EXPECT_EQ(valueInt(scalar("SELECT count(*) FROM HYK.BatchProbe")), 40);
}

}  // namespace
