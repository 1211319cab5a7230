#include "host/erp/statements.h"

#include <gtest/gtest.h>

#include "host/test/harness.h"

namespace {

class Statements : public host::test::DbTest {};

TEST_F(Statements, TheFilterEditorKeepsAGivenIdOrNumbersANewOne) {
    host::erp::clearStatementCalls();
    Long id = 0;
    EXPECT_EQ(host::erp::STANYKONTFILTR("G1", id), 1);
    const Long pierwszy = id;
    EXPECT_GT(pierwszy, 0);
    id = 0;
    host::erp::STANYKONTFILTR("G2", id);
    EXPECT_EQ(id, pierwszy + 1);
    id = 77;
    host::erp::STANYKONTFILTR("G3", id);
    EXPECT_EQ(id, 77);
    EXPECT_EQ(host::erp::STANYKONTFILTRKASUJ(77), 0);
    const auto calls = host::erp::statementCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2], "STANYKONTFILTR G3 77");
    EXPECT_EQ(calls[3], "STANYKONTFILTRKASUJ 77");
    host::Queue<QTZESTAWIENIA> q;
    EXPECT_EQ(host::erp::POPUPZESTAWIENIA(q), "");
    EXPECT_EQ(host::erp::WYBIERZPOZYCJEZESTAWIENIA(q, 1), "");
}

}  // namespace
