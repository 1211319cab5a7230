#include "host/db/record.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include "host/db/add_as_written.h"
#include "host/db/connection.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/threads.h"
#include "host/test/harness.h"

using namespace host::db;

// A small table of its own so these tests do not depend on the module's schema.
struct TestRec {
    Long Id = 0;
    Short Grupa = 0;
    std::string Nazwa;
    Decimal Kwota;
    static const TableDef<TestRec>& table() {
        using host::fld;
        static const TableDef<TestRec> t{"TestRec", "TRC",
                                         {fld("Id", &TestRec::Id), fld("Grupa", &TestRec::Grupa),
                                          fld("Nazwa", &TestRec::Nazwa, 10), fld("Kwota", &TestRec::Kwota, 15, 2)},
                                         {{"Primary", {"Id"}, true}, {"KeyNazwa", {"Grupa", "Nazwa"}}},
                                         "Id"};
        return t;
    }
};
HOST_TABLE(TestRec)

namespace {
class Records : public host::test::DbTest {
protected:
    void add(Short grupa, const char* nazwa, const char* kwota) {
        CLEAR<TestRec>();
        buf<TestRec>().Grupa = grupa;
        buf<TestRec>().Nazwa = nazwa;
        buf<TestRec>().Kwota = Decimal::of(kwota);
        ASSERT_EQ(ADD<TestRec>(), 0) << host::FERROR();
    }
};

TEST_F(Records, AddAssignsTheIdentityAndGetReadsByKey) {
    add(1, "beta", "10.50");
    EXPECT_EQ(buf<TestRec>().Id, 1);
    add(1, "alfa", "1234567890123.45");
    EXPECT_EQ(buf<TestRec>().Id, 2);

    CLEAR<TestRec>();
    buf<TestRec>().Id = 2;
    ASSERT_EQ(GET<TestRec>(), 0);
    EXPECT_EQ(buf<TestRec>().Nazwa, "alfa");
    EXPECT_EQ(buf<TestRec>().Kwota.toString(), "1234567890123.45");

    buf<TestRec>().Id = 99;
    EXPECT_EQ(GET<TestRec>(), host::ErrNotFound);
    EXPECT_EQ(host::ERRORCODE(), 35);

    // Texts compare as the host database does: case-insensitively, Polish letters included.
    add(2, "ŁÓDŹ", "0");
    CLEAR<TestRec>();
    buf<TestRec>().Grupa = 2;
    buf<TestRec>().Nazwa = "łódź";
    ASSERT_EQ(GET<TestRec>("TRC:KeyNazwa"), 0);
    EXPECT_EQ(buf<TestRec>().Nazwa, "ŁÓDŹ");
}

// Rows added while a first id is in force take at least that id, the highest stored one plus one
// where that is more; an id given in the row stays; a nested 0 keeps the one in force, and each
// scope puts back the one before it.
TEST_F(Records, AFirstIdLeavesAGapAndAHigherStoredIdWins) {
    add(1, "a", "1");
    EXPECT_EQ(buf<TestRec>().Id, 1);
    {
        const FirstId<TestRec> od(10);
        add(1, "b", "1");
        EXPECT_EQ(buf<TestRec>().Id, 10);
        EXPECT_EQ(buf<TestRec>().Nazwa, "b");
        add(1, "c", "1");
        EXPECT_EQ(buf<TestRec>().Id, 11);
        {
            const FirstId<TestRec> wczesniej(5);
            add(1, "d", "1");
            EXPECT_EQ(buf<TestRec>().Id, 12);
            const FirstId<TestRec> zaden(0);
            add(1, "e", "1");
            EXPECT_EQ(buf<TestRec>().Id, 13);
        }
        CLEAR<TestRec>();
        buf<TestRec>().Id = 3;
        buf<TestRec>().Nazwa = "f";
        ASSERT_EQ(ADD<TestRec>(), 0);
        EXPECT_EQ(buf<TestRec>().Id, 3);
    }
    host::db::execRaw("DELETE FROM HYK.TestRec WHERE TRC_Id >= 10");
    add(1, "g", "1");
    EXPECT_EQ(buf<TestRec>().Id, 4);
}

TEST_F(Records, TextsAreStoredClippedAndCutToWidth) {
    add(1, "abcdefghijkl   ", "0");
    EXPECT_EQ(buf<TestRec>().Nazwa, "abcdefghij");
    add(1, "x  ", "0");
    EXPECT_EQ(valueText(scalar("SELECT TRC_Nazwa FROM HYK.TestRec WHERE TRC_Id = 2")), "x");
}

TEST_F(Records, PutAndDeleteTargetTheRowLastRead) {
    add(1, "a", "1");
    add(1, "b", "2");
    CLEAR<TestRec>();
    buf<TestRec>().Id = 1;
    ASSERT_EQ(GET<TestRec>(), 0);
    buf<TestRec>().Kwota = Decimal::of("5.55");
    ASSERT_EQ(PUT<TestRec>(), 0);
    EXPECT_EQ(valueText(scalar("SELECT TRC_Kwota FROM HYK.TestRec WHERE TRC_Id = 1")), "5.55");
    EXPECT_EQ(valueText(scalar("SELECT TRC_Kwota FROM HYK.TestRec WHERE TRC_Id = 2")), "2");
    ASSERT_EQ(DELETE<TestRec>(), 0);
    EXPECT_EQ(valueInt(scalar("SELECT count(*) FROM HYK.TestRec")), 1);
    // After a failed get nothing is targeted by position: the primary key decides.
    buf<TestRec>().Id = 7;
    EXPECT_EQ(GET<TestRec>(), 35);
    EXPECT_EQ(PUT<TestRec>(), 35);
}

TEST_F(Records, SequentialAccessInKeyOrderBothWays) {
    for (auto n : {"ć", "a", "b", "ą", "c"}) add(1, n, "0");
    add(2, "z", "0");
    CLEAR<TestRec>();
    buf<TestRec>().Grupa = 1;
    SET<TestRec>("KeyNazwa");
    std::string seen;
    while (NEXT<TestRec>() == 0 && buf<TestRec>().Grupa == 1) seen += buf<TestRec>().Nazwa + " ";
    EXPECT_EQ(seen, "a ą b c ć ");   // Polish order
    EXPECT_EQ(NEXT<TestRec>(), 33);

    SET<TestRec>("KeyNazwa", false);
    std::string back;
    while (PREVIOUS<TestRec>() == 0) back += buf<TestRec>().Nazwa + " ";
    EXPECT_EQ(back, "z ć c b ą a ");
}

TEST_F(Records, PositionAndReget) {
    add(1, "a", "1");
    auto pos = POSITION<TestRec>();
    add(1, "b", "2");
    ASSERT_EQ(REGET<TestRec>(pos), 0);
    EXPECT_EQ(buf<TestRec>().Nazwa, "a");
    EXPECT_EQ(REGET<TestRec>("999"), 35);
}

TEST_F(Records, WatchedRowChangedByAnotherConnectionIsNotOverwritten) {
    add(1, "a", "1");
    WATCH<TestRec>();
    host::runOnHostThread([] { execParams("UPDATE HYK.TestRec SET TRC_Kwota = 7 WHERE TRC_Id = 1"); });
    buf<TestRec>().Kwota = Decimal(3);
    EXPECT_EQ(PUT<TestRec>(), 89);
    EXPECT_EQ(valueInt(scalar("SELECT TRC_Kwota FROM HYK.TestRec")), 7);
}

// A declaration header that another connection wrote back exactly as it was (a save that changed
// only items) still counts as changed: the watch refuses the write over it. This thread's own
// writes, one after another, move its watch along.
TEST_F(Records, AHeaderRewrittenUnchangedByAnotherConnectionIsNotOverwritten) {
    auto& p = buf<PodNag>();
    CLEAR<PodNag>();
    p.GIDTyp = 2768;
    p.Rok = 2026;
    ASSERT_EQ(ADD<PodNag>(), 0) << host::FERROR();
    const Long id = p.GIDNumer;
    auto wczytaj = [id] {  // on the calling thread's buffer
        CLEAR<PodNag>();
        buf<PodNag>().GIDTyp = 2768;
        buf<PodNag>().GIDNumer = id;
        ASSERT_EQ(GET<PodNag>(), 0);
    };
    wczytaj();
    WATCH<PodNag>();
    EXPECT_EQ(PUT<PodNag>(), 0) << host::FERROR();
    EXPECT_EQ(PUT<PodNag>(), 0) << host::FERROR();
    host::runOnHostThread([&] {
        wczytaj();
        EXPECT_EQ(PUT<PodNag>(), 0) << host::FERROR();
    });
    p.Uwagi = "A";
    EXPECT_EQ(PUT<PodNag>(), 89);
    EXPECT_EQ(valueText(scalar("SELECT PON_Uwagi FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}})), "");
}

// A write of the watched row that its transaction rolls back (a refused step) leaves the watch as
// it was: this thread's next save of the row goes through, nested levels and a delete alike, while
// another connection's change is still refused.
TEST_F(Records, AWatchComesBackWithARolledBackWrite) {
    auto& p = buf<PodNag>();
    CLEAR<PodNag>();
    p.GIDTyp = 2768;
    p.Rok = 2026;
    ASSERT_EQ(ADD<PodNag>(), 0) << host::FERROR();
    WATCH<PodNag>();
    for (int krok = 0; krok < 3; ++krok) {
        SCOPED_TRACE(krok);
        const PodNag przed = p;
        {
            Transaction t("zewnetrzna");
            Transaction w("wewnetrzna");
            p.Uwagi = "odrzucone";
            ASSERT_EQ(krok == 2 ? DELETE<PodNag>() : PUT<PodNag>(), 0) << host::FERROR();
            if (krok == 1) EXPECT_TRUE(w.commit());
            else w.rollback();
            t.rollback();
        }
        p = przed;
    }
    p.Uwagi = "zapisane";
    EXPECT_EQ(PUT<PodNag>(), 0) << host::FERROR();
    host::runOnHostThread([] { execParams("UPDATE HYK.PodNag SET PON_Uwagi = 'inny'"); });
    p.Uwagi = "po innym";
    EXPECT_EQ(PUT<PodNag>(), 89);
}

// A watched row deleted by plain SQL gives its rowid to the next row this thread adds: writing
// that new row is no other station's change.
TEST_F(Records, ARowAddedInADeletedWatchedRowsPlaceIsOurs) {
    add(1, "a", "1");
    WATCH<TestRec>();
    execParams("DELETE FROM HYK.TestRec");
    add(1, "b", "2");
    buf<TestRec>().Kwota = Decimal(3);
    EXPECT_EQ(PUT<TestRec>(), 0) << host::FERROR();
    EXPECT_EQ(valueInt(scalar("SELECT TRC_Kwota FROM HYK.TestRec")), 3);
}

TEST_F(Records, AWatchEndsWithItsConnection) {
    add(1, "a", "1");
    WATCH<TestRec>();
    // Another database: its row with the same id is not the row that was watched.
    closeThreadConnection();
    useFreshDatabase(false);
    add(1, "b", "2");
    host::runOnHostThread([] { execParams("UPDATE HYK.TestRec SET TRC_Kwota = 7 WHERE TRC_Id = 1"); });
    CLEAR<TestRec>();
    buf<TestRec>().Id = 1;
    ASSERT_EQ(GET<TestRec>(), 0);
    buf<TestRec>().Kwota = Decimal(3);
    EXPECT_EQ(PUT<TestRec>(), 0) << host::FERROR();
}

TEST_F(Records, BufferGuardRestoresANestedUse) {
    buf<TestRec>().Nazwa = "outer";
    {
        BufferGuard<TestRec> g;
        buf<TestRec>().Nazwa = "inner";
    }
    EXPECT_EQ(buf<TestRec>().Nazwa, "outer");
}

TEST_F(Records, BufferGuardPutsBackThePlaceInTheTable) {
    add(1, "a", "1");
    add(1, "b", "2");
    add(1, "c", "3");
    auto nested = [] {
        BufferGuard<TestRec> g;
        CLEAR<TestRec>();
        buf<TestRec>().Id = 2;
        ASSERT_EQ(GET<TestRec>(), 0);
        SET<TestRec>("", false);
        while (NEXT<TestRec>() == 0) {
        }
    };
    // The outer row is rewritten, not the one the nested code read.
    CLEAR<TestRec>();
    buf<TestRec>().Id = 1;
    ASSERT_EQ(GET<TestRec>(), 0);
    nested();
    buf<TestRec>().Kwota = Decimal(9);
    ASSERT_EQ(PUT<TestRec>(), 0);
    EXPECT_EQ(valueText(scalar("SELECT group_concat(TRC_Nazwa || '=' || CAST(TRC_Kwota AS INTEGER), ' ') FROM HYK.TestRec")),
              "a=9 b=2 c=3");
    // A sequence goes on from its own row.
    SET<TestRec>("", false);
    ASSERT_EQ(NEXT<TestRec>(), 0);
    nested();
    ASSERT_EQ(NEXT<TestRec>(), 0);
    EXPECT_EQ(buf<TestRec>().Nazwa, "b");
}

// A writer's row with its identity set goes in through the table's kept insert, bound field by
// field: it is stored as ADD stores it (texts cut to their width on a whole character, trailing
// blanks and a broken last character dropped; amounts at their scale, whole ones as integers),
// and it is the thread's place for the next write. A row without its identity is numbered.
TEST_F(Records, AddAsWrittenStoresTheRowAsAddDoes) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"żółć i długi tekst", "12.345"}, {"ab   ", "100.00"}, {"ab\xC5", "-0.5"}, {"", "0"}, {"1234567890", "1e3"},
    };
    Long id = 0;
    for (const auto& [nazwa, kwota] : przypadki) {
        SCOPED_TRACE(nazwa);
        for (bool jakZapisany : {false, true}) {
            CLEAR<TestRec>();
            buf<TestRec>().Id = ++id;
            buf<TestRec>().Grupa = 9;
            buf<TestRec>().Nazwa = nazwa;
            buf<TestRec>().Kwota = Decimal::parse(kwota).value();
            ASSERT_EQ(jakZapisany ? ADDASWRITTEN<TestRec>() : ADD<TestRec>(), 0) << host::FERROR();
        }
        auto wiersz = [](Long i) {
            return valueText(scalar("SELECT typeof(TRC_Nazwa) || ':' || TRC_Nazwa || '|' || typeof(TRC_Kwota) || ':' || "
                                    "TRC_Kwota || '|' || TRC_Grupa FROM HYK.TestRec WHERE TRC_Id = ?",
                                    {std::int64_t(i)}));
        };
        EXPECT_EQ(wiersz(id), wiersz(id - 1));
    }
    EXPECT_EQ(valueText(scalar("SELECT TRC_Nazwa || '|' || TRC_Kwota FROM HYK.TestRec WHERE TRC_Id = 2")), "żółć i dłu|12.35");
    buf<TestRec>().Nazwa = "zmiana";
    ASSERT_EQ(PUT<TestRec>(), 0);
    EXPECT_EQ(valueText(scalar("SELECT TRC_Nazwa FROM HYK.TestRec WHERE TRC_Id = ?", {std::int64_t(id)})), "zmiana");
    CLEAR<TestRec>();
    buf<TestRec>().Nazwa = "bez numeru";
    ASSERT_EQ(ADDASWRITTEN<TestRec>(), 0);
    EXPECT_EQ(buf<TestRec>().Id, id + 1);
}

TEST_F(Records, DuplicateKeyIsReported) {
    add(1, "a", "1");
    buf<TestRec>().Id = 1;   // same identity again
    EXPECT_EQ(ADD<TestRec>(), 40);
    EXPECT_FALSE(host::FERROR().empty());
}

class Transactions : public Records {
public:
    using Records::add;
};
long long count() { return valueInt(scalar("SELECT count(*) FROM HYK.TestRec")); }

TEST_F(Transactions, NestedCommitAndRollbackAnywhereLeavesNothingHalfWritten) {
    auto& t = OTRANS();
    ASSERT_NE(t.Start("VAT_7_18_1", {"PodNag", "PodElem"}), 0);
    add(1, "a", "1");
    ASSERT_NE(t.Start("VAT_7_18_3"), 0);
    add(1, "b", "1");
    ASSERT_NE(t.Commit(), 0);          // inner level released
    EXPECT_NE(t.Aktywna(), 0);         // the outer one can still commit
    ASSERT_NE(t.Commit(), 0);
    EXPECT_EQ(count(), 2);

    ASSERT_NE(t.Start("outer"), 0);
    add(1, "c", "1");
    ASSERT_NE(t.Start("inner"), 0);
    add(1, "d", "1");
    t.Rollback();                      // an inner failure fails the whole save
    EXPECT_EQ(t.depth(), 1);
    EXPECT_NE(t.Aktywna(), 0);         // the outer level is still open: its owner closes it
    EXPECT_TRUE(t.failed());
    EXPECT_EQ(count(), 3);             // only the inner level's row went
    EXPECT_EQ(t.Start("late"), 0);     // later steps of the same save do nothing
    EXPECT_EQ(t.Commit(), 0);          // the outer commit rolls back and reports failure
    EXPECT_EQ(t.depth(), 0);
    EXPECT_FALSE(t.failed());
    EXPECT_EQ(count(), 2);

    {
        Transaction tx("scoped");
        add(1, "e", "1");
    }                                  // not committed: rolled back
    EXPECT_EQ(count(), 2);
}

TEST_F(Transactions, WritesBetweenAnInnerRollbackAndTheOuterCloseAreDiscarded) {
    // The outer code does not look at Aktywna and goes on writing: none of it may stay.
    for (bool outerCommits : {true, false}) {
        auto& t = OTRANS();
        ASSERT_NE(t.Start("outer"), 0);
        add(2, "a", "1");
        ASSERT_NE(t.Start("inner"), 0);
        t.Rollback();
        add(2, "b", "1");
        EXPECT_EQ(outerCommits ? t.Commit() : t.Rollback(), outerCommits ? 0 : 1);
        EXPECT_EQ(t.depth(), 0);
        EXPECT_EQ(count(), 0) << outerCommits;
        // The connection is usable on its own again, and so is a new transaction.
        add(2, "c", "1");
        EXPECT_EQ(count(), 1);
        ASSERT_NE(t.Start("next"), 0);
        add(2, "d", "1");
        ASSERT_NE(t.Commit(), 0);
        EXPECT_EQ(count(), 2);
        ASSERT_EQ(EXECSQL("DELETE FROM HYK.TestRec"), 0);
    }
}

// Another thread begins and commits a transaction of its own (the write lock must be free).
bool anotherThreadCanWrite() {
    Long started = 0, committed = 0;
    std::thread other([&] {
        sqlite3_busy_timeout(connection(), 200);
        started = OTRANS().Start("other thread");
        if (started) committed = OTRANS().Commit();
        closeThreadConnection();
    });
    other.join();
    return started && committed;
}

// Services that fail inside their caller's transaction, each in its own way.
struct FailingService {
    const char* name;
    std::function<void(Transactions&)> run;
    bool rawCallerToo;  // plain Start/Commit callers cannot tell a callee's level from their own
    bool leavesItsLevel = false;  // found out only when the caller closes its own level
};

// A service that fails inside a caller's save: the caller's own writes stay until it decides,
// nothing of the save is committed whatever the caller then does, the level stack is back where
// the caller found it, and the write lock is free for another thread at once.
TEST_F(Transactions, AServiceFailingInsideACallersTransactionFailsTheCallersSave) {
    const FailingService services[] = {
        {"scoped level rolled back",
         [](Transactions& f) {
             Transaction tx("GenerujPlatnosciVAT7");
             f.add(3, "service", "1");
             tx.rollback();
             tx.commit();  // the usual "commit on the way out" does nothing once rolled back
         },
         true},
        {"plain level rolled back, then 'commit when active' on the way out",
         [](Transactions& f) {
             auto& t = OTRANS();
             if (!t.Start("KasujPlatnosciVAT7")) return;
             f.add(3, "service", "1");
             if (t.Aktywna()) t.Rollback();
         },
         true},
        {"rolls back the caller's active transaction without a level of its own",
         [](Transactions&) {
             if (OTRANS().Aktywna()) OTRANS().Rollback();
             if (OTRANS().Aktywna()) OTRANS().Commit();
         },
         false},
        {"leaves its level open",
         [](Transactions& f) {
             OTRANS().Start("VAT7_ZD_AktualizujKwoty");
             f.add(3, "service", "1");
         },
         false, true},
    };
    enum class Then { Commit, Rollback, CommitWhenActive, RollbackWhenActive, LeaveScope };
    for (const auto& service : services) {
        for (bool scopedCaller : {true, false}) {
            if (!scopedCaller && !service.rawCallerToo) continue;
            for (Then then : {Then::Commit, Then::Rollback, Then::CommitWhenActive, Then::RollbackWhenActive,
                              Then::LeaveScope}) {
                if (!scopedCaller && then == Then::LeaveScope) continue;
                SCOPED_TRACE(std::string(service.name) + (scopedCaller ? ", scoped caller " : ", plain caller ") +
                             std::to_string(int(then)));
                auto& t = OTRANS();
                ASSERT_EQ(t.depth(), 0);
                {
                    std::optional<Transaction> scoped;
                    if (scopedCaller) scoped.emplace("VAT_7_20_1");
                    else ASSERT_NE(t.Start("VAT_7_20_1"), 0);
                    add(3, "caller", "1");
                    service.run(*this);
                    if (!service.leavesItsLevel) {
                        EXPECT_EQ(t.depth(), 1);
                        EXPECT_TRUE(t.failed());
                        EXPECT_EQ(count(), 1);  // the caller's row, not the service's
                    }
                    add(3, "after", "1");   // a caller that goes on regardless
                    bool committed = false;
                    switch (then) {
                        case Then::Commit: committed = scopedCaller ? scoped->commit() : t.Commit() != 0; break;
                        case Then::Rollback:
                            if (scopedCaller) scoped->rollback();
                            else t.Rollback();
                            break;
                        case Then::CommitWhenActive:
                            if (t.Aktywna()) committed = scopedCaller ? scoped->commit() : t.Commit() != 0;
                            break;
                        case Then::RollbackWhenActive:
                            if (t.Aktywna()) {
                                if (scopedCaller) scoped->rollback();
                                else t.Rollback();
                            }
                            break;
                        case Then::LeaveScope: break;
                    }
                    EXPECT_FALSE(committed);
                }
                EXPECT_EQ(t.depth(), 0);
                EXPECT_FALSE(t.failed());
                EXPECT_EQ(count(), 0);
                EXPECT_TRUE(anotherThreadCanWrite());
            }
        }
    }
}

// A form's save inside a list's transaction: the failure reaches every level, each owner closes
// its own, and the next save starts clean.
TEST_F(Transactions, AnInnerFailureReachesEveryLevelAndEachOwnerClosesItsOwn) {
    auto& t = OTRANS();
    {
        Transaction lista("VAT7LISTA");
        add(4, "list", "1");
        {
            Transaction formularz("VAT_7_20_1");
            add(4, "form", "1");
            {
                Transaction usluga("GenerujPlatnosciVAT7");
                add(4, "service", "1");
            }  // not committed
            EXPECT_EQ(count(), 2);
            EXPECT_FALSE(formularz.commit());
            EXPECT_EQ(count(), 1);
        }
        EXPECT_EQ(t.depth(), 1);
        EXPECT_FALSE(lista.commit());
    }
    EXPECT_EQ(t.depth(), 0);
    EXPECT_EQ(count(), 0);
    {
        Transaction nastepny("VAT_7_20_1");
        add(4, "next", "1");
        EXPECT_TRUE(nastepny.commit());
    }
    EXPECT_EQ(count(), 1);
    // A plain commit cannot close a level that scoped code owns.
    Transaction wlasny("owner");
    EXPECT_EQ(t.Commit(), 0);
    EXPECT_EQ(t.depth(), 1);
    EXPECT_TRUE(wlasny.commit());
    EXPECT_EQ(t.depth(), 0);
}

// Levels do not outlive their connection: the database rolled them back when it closed, so their
// owners' commits report failure and the next transaction starts clean.
TEST_F(Transactions, LevelsEndWithTheirConnection) {
    auto& t = OTRANS();
    {
        Transaction tx("outer");
        ASSERT_TRUE(tx.begun());
        add(5, "a", "1");
        ASSERT_NE(t.Start("inner"), 0);
        closeThreadConnection();
        EXPECT_EQ(t.depth(), 0);
        EXPECT_EQ(t.Commit(), 0);
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(count(), 0);
    Transaction next("next");
    ASSERT_TRUE(next.begun());
    add(5, "b", "1");
    EXPECT_TRUE(next.commit());
    EXPECT_EQ(count(), 1);
}

// The database may end a transaction on its own (an I/O error, a file-size limit, no memory): a
// level begun inside it afterwards, a record's unit or a service's save, would otherwise begin a
// transaction of its own and commit its rows outside the batch. Such a level does not begin, a
// level already open cannot commit, and the batch's own commit fails; the next batch starts clean.
TEST_F(Transactions, NoLevelWritesOnceTheDatabaseEndedTheTransaction) {
    for (bool jednostkaOtwarta : {false, true}) {
        SCOPED_TRACE(jednostkaOtwarta ? "a unit open when the transaction ends" : "no unit open");
        {
            Transaction batch("batch");
            ASSERT_TRUE(batch.begun());
            add(9, "first", "1");
            std::optional<Transaction> unit;
            if (jednostkaOtwarta) unit.emplace("record 2", Transaction::Granica{});
            ASSERT_EQ(sqlite3_exec(connection(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
            {
                std::optional<Transaction> level;
                if (jednostkaOtwarta) level.emplace("ZAMKNIJDOKUMENT");
                else level.emplace("record 2", Transaction::Granica{});
                if (level->begun()) {
                    add(9, "after", "1");
                    (void)level->commit();
                }
                EXPECT_FALSE(level->begun());
            }
            if (unit) {
                EXPECT_FALSE(unit->commit());
            }
            EXPECT_FALSE(batch.commit());
        }
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(OTRANS().depth(), 0);
        Transaction next("next");
        ASSERT_TRUE(next.begun());
        add(9, "next", "1");
        EXPECT_TRUE(next.commit());
        EXPECT_EQ(count(), 1);
        ASSERT_EQ(host::db::EXECSQL("DELETE FROM HYK.TestRec"), 0);
    }
}

// A batch keeps its good units: a unit opened as a boundary that fails inside (a service's own
// level rolled back) or is rolled back by its owner is undone alone, and the batch commits the
// rest. A failure outside any boundary still fails the batch.
TEST_F(Transactions, ABoundaryLosesOnlyItsOwnUnit) {
    auto& t = OTRANS();
    Transaction batch("batch");
    ASSERT_TRUE(batch.begun());
    add(6, "first", "1");
    {
        Transaction unit("record 2", Transaction::Granica{});
        add(6, "second", "1");
        Transaction service("service");
        add(6, "service", "1");
        service.rollback();                // the service fails: the unit is lost as a whole
        EXPECT_TRUE(t.failed());
        EXPECT_FALSE(unit.commit());
    }
    EXPECT_FALSE(t.failed());
    {
        Transaction unit("record 3", Transaction::Granica{});
        add(6, "third", "1");
        unit.rollback();                   // the owner drops it
    }
    {
        Transaction unit("record 4", Transaction::Granica{});
        add(6, "fourth", "1");
        EXPECT_TRUE(unit.commit());
    }
    EXPECT_TRUE(batch.commit());
    EXPECT_EQ(valueText(scalar("SELECT group_concat(TRC_Nazwa, ',') FROM HYK.TestRec")), "first,fourth");

    Transaction second("batch 2");
    add(7, "x", "1");
    {
        Transaction plain("not a boundary");
        plain.rollback();
    }
    EXPECT_FALSE(second.commit());
    EXPECT_EQ(count(), 2);
}

// Levels begun right inside a unit, before anything is written in it (a service's save as the
// first step of a record), undo as their own levels do: a nested failure loses the unit alone, a
// level committed inside it stays with it, and a failing level deep in a chain leaves the levels
// around it open for their owners.
TEST_F(Transactions, LevelsRightInsideAUnitUndoAsTheirOwn) {
    auto& t = OTRANS();
    Transaction batch("batch");
    add(8, "first", "1");
    {
        Transaction unit("record 2", Transaction::Granica{});
        Transaction service("ZAMKNIJDOKUMENT");
        add(8, "second", "1");
        EXPECT_TRUE(service.commit());
        add(8, "note", "1");
        EXPECT_TRUE(unit.commit());
    }
    {
        Transaction unit("record 3", Transaction::Granica{});
        Transaction service("ZAMKNIJDOKUMENT");
        add(8, "third", "1");
        service.rollback();
        EXPECT_EQ(count(), 3);             // gone at once, as with a level of its own
        EXPECT_EQ(t.depth(), 2);
        EXPECT_TRUE(t.failed());
        EXPECT_FALSE(unit.commit());
    }
    EXPECT_FALSE(t.failed());
    {
        Transaction unit("record 4", Transaction::Granica{});
        Transaction form("form");
        Transaction service("service");
        add(8, "fourth", "1");
        Transaction inner("inner");        // after a write: a level of its own again
        add(8, "fourth, inner", "1");
        inner.rollback();
        EXPECT_EQ(count(), 4);             // the service's row stays until its owners decide
        EXPECT_EQ(t.depth(), 4);
        EXPECT_FALSE(service.commit());
        EXPECT_FALSE(form.commit());
        EXPECT_FALSE(unit.commit());
    }
    {
        Transaction unit("record 5", Transaction::Granica{});
        Transaction form("form");
        Transaction service("service");
        service.rollback();                // nothing written: the unit is lost all the same
        add(8, "fifth", "1");
        EXPECT_FALSE(form.commit());
        EXPECT_FALSE(unit.commit());
    }
    EXPECT_TRUE(batch.commit());
    EXPECT_EQ(valueText(scalar("SELECT group_concat(TRC_Nazwa, ',') FROM (SELECT TRC_Nazwa FROM HYK.TestRec ORDER BY rowid)")),
              "first,second,note");
}

TEST_F(Records, AmountsDivideAsDecimalsInSql) {
    add(1, "a", "101");
    add(1, "b", "100");
    // 101.00 / 2 is 50.5 on the host database; an integer division would give 50.
    EXPECT_EQ(valueText(scalar("SELECT TRC_Kwota / 2 FROM HYK.TestRec WHERE TRC_Id = 1")), "50.5");
    EXPECT_EQ(valueText(scalar("SELECT 100 * sum(TRC_Kwota) / (SELECT TRC_Kwota FROM HYK.TestRec WHERE TRC_Id = 2) "
                               "FROM HYK.TestRec")),
              "201");
    EXPECT_EQ(valueText(scalar("SELECT sum(TRC_Kwota) / 3 FROM HYK.TestRec WHERE TRC_Id = 2")), "33.333333333");
}

}  // namespace
