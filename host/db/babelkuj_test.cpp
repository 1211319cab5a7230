#include "host/db/babelkuj.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/test/harness.h"

namespace {

class Babelkuj : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (int lp : {10, 20, 30}) {
            host::db::EXECSQL("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_Lp, DPE_ID) VALUES (1, " + std::to_string(lp) +
                              ", " + std::to_string(lp / 10) + ")");
            host::db::EXECSQL("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_Lp, DPE_ID) VALUES (2, " + std::to_string(lp) +
                              ", " + std::to_string(lp / 10 + 7) + ")");
        }
    }
    static long idAt(long dpn, long lp) {
        return long(host::valueInt(host::db::scalar("SELECT DPE_ID FROM HYK.DefPodElem WHERE DPE_DPNID = ? AND DPE_Lp = ?",
                                                    {std::int64_t{dpn}, std::int64_t{lp}})));
    }
    const host::db::Przesuniecie lista{"DefPodElem", "DPE_DPNID = 1", "DPE_Lp", false, ""};
};

TEST_F(Babelkuj, ExchangesTheOrderWithTheNeighbourOfTheListOnly) {
    EXPECT_EQ(host::db::BABELKUJ(lista, 30, 1), 1);
    EXPECT_EQ(idAt(1, 20), 3);
    EXPECT_EQ(idAt(1, 30), 2);
    EXPECT_EQ(idAt(2, 20), 9);  // another list is untouched
    EXPECT_EQ(host::db::BABELKUJ(lista, 10, 0), 1);
    EXPECT_EQ(idAt(1, 10), 3);
    EXPECT_EQ(idAt(1, 20), 1);
    // The edges and a row outside the list move nothing.
    EXPECT_EQ(host::db::BABELKUJ(lista, 10, 1), 0);
    EXPECT_EQ(host::db::BABELKUJ(lista, 30, 0), 0);
    EXPECT_EQ(host::db::BABELKUJ(lista, 25, 1), 0);
    // Descending: up is towards the higher value.
    auto malejaco = lista;
    malejaco.malejaco = true;
    EXPECT_EQ(host::db::BABELKUJ(malejaco, 20, 1), 1);
    EXPECT_EQ(idAt(1, 30), 1);
}

TEST_F(Babelkuj, AHookThatFailsUndoesTheMove) {
    long a = 0, b = 0;
    EXPECT_EQ(host::db::BABELKUJ(lista, 20, 1, [&](Long x, Long y) {
                  a = x, b = y;
                  return false;
              }),
              0);
    EXPECT_EQ(a, 20);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(idAt(1, 10), 1);
    EXPECT_EQ(idAt(1, 20), 2);
    EXPECT_EQ(host::db::OTRANS().depth(), 0);
}

}  // namespace
