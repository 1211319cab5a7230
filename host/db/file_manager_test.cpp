#include "host/db/file_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "host/db/connection.h"
#include "host/test/harness.h"

namespace {

using host::db::buf;

class FileManagerTest : public host::test::SeededDbTest {
protected:
    static void naglowek(Long numer) {
        auto& p = buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = 2768;
        p.GIDFirma = 1;
        p.GIDNumer = numer;
        p.TypPodatku = 1;
        p.Rok = 2021;
        p.Miesiac = 1;
    }
};

TEST_F(FileManagerTest, SavedBuffersByHandle) {
    auto& fm = host::db::OPODNAG();
    naglowek(0);
    const Long a = fm.SaveBuffer();
    buf<PodNag>().Numer = 7;
    EXPECT_EQ(fm.EqualBuffer(a), 0);
    const Long b = fm.SaveBuffer();
    EXPECT_NE(a, b);
    fm.RestoreBuffer(a);
    EXPECT_EQ(buf<PodNag>().Numer, 0);
    EXPECT_EQ(fm.EqualBuffer(a), 1);
    fm.FreeBuffer(a);
    EXPECT_EQ(fm.EqualBuffer(a), 0);
    fm.RestoreBuffer(b);
    EXPECT_EQ(buf<PodNag>().Numer, 7);
}

// The watch sees another connection's change (89), never the thread's own writes.
TEST_F(FileManagerTest, WatchAndUpdate) {
    auto& fm = host::db::OPODNAG();
    naglowek(0);
    ASSERT_EQ(fm.InsertPrime(1), 1);
    const Long id = buf<PodNag>().GIDNumer;
    ASSERT_GT(id, 0);
    ASSERT_EQ(fm.ArmWatch(), 1);
    buf<PodNag>().Numer = 1;
    EXPECT_EQ(fm.TryUpdate(), 1);
    buf<PodNag>().Numer = 2;
    EXPECT_EQ(fm.TryUpdate(), 1);

    std::thread inny([&] {
        host::db::execParams("UPDATE HYK.PodNag SET PON_Numer = 5 WHERE PON_GIDNumer = ?", {std::int64_t{id}});
        host::db::closeThreadConnection();
    });
    inny.join();
    buf<PodNag>().Numer = 3;
    EXPECT_EQ(fm.TryUpdate(), 0);
    EXPECT_EQ(host::db::POBIERZBLAD(), host::db::BladZmienionyPrzezInnego);

    host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{id}});
    EXPECT_EQ(fm.TryUpdate(), 0);
    EXPECT_EQ(host::db::POBIERZBLAD(), host::db::BladWierszUsuniety);
    // The thread's watch outlives the test's database: disarmed so that later tests start without it.
    naglowek(0);
    (void)host::db::GET<PodNag>();
    host::db::WATCH<PodNag>();
}

// Armed after the buffer was changed (a refused save keeps the user's values), the watch still
// holds the stored row: the thread's own update and delete go through.
TEST_F(FileManagerTest, WatchArmedOverUnwrittenChanges) {
    auto& fm = host::db::OPODNAG();
    naglowek(0);
    ASSERT_EQ(fm.InsertPrime(1), 1);
    buf<PodNag>().Rok = 2017;
    ASSERT_EQ(fm.ArmWatch(), 1);
    EXPECT_EQ(buf<PodNag>().Rok, 2017);
    EXPECT_EQ(host::db::DELETE<PodNag>(), 0);
    naglowek(0);
    (void)host::db::GET<PodNag>();
    host::db::WATCH<PodNag>();
}

TEST_F(FileManagerTest, NothingToWatchWhenTheRowIsGone) {
    naglowek(0);
    ASSERT_EQ(host::db::OPODNAG().InsertPrime(1), 1);
    host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{buf<PodNag>().GIDNumer}});
    EXPECT_EQ(host::db::OPODNAG().ArmWatch(), 0);
}

}  // namespace
