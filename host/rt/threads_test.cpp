#include "host/rt/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <thread>

#include "host/test/harness.h"

namespace {

using namespace std::chrono_literals;

// An object that takes a while to go away at its thread's end, as a thread's database connection
// or service state does.
struct SlowToEnd {
    std::atomic<bool>* gone = nullptr;
    ~SlowToEnd() {
        std::this_thread::sleep_for(50ms);
        if (gone) *gone = true;
    }
};

TEST(HostThreads, StartReturnsTheNewThreadsNumberBeforeItsProcedureEnds) {
    std::latch puszczony(1);
    std::atomic<long> numer{0};
    const long moj = host::THREAD();
    const long watek = host::START([&] {
        puszczony.wait();
        numer = host::THREAD();
    });
    EXPECT_GT(watek, moj);
    puszczony.count_down();
    host::waitForStartedThreads();
    EXPECT_EQ(numer, watek);
}

TEST(HostThreads, WaitingEndsOnlyWhenTheThreadsOwnObjectsAreGone) {
    std::atomic<bool> gone{false};
    host::START([&] {
        thread_local SlowToEnd s;
        s.gone = &gone;
    });
    host::waitForStartedThreads();
    EXPECT_TRUE(gone);
}

TEST(HostThreads, WaitingCoversThreadsStartedByStartedThreads) {
    std::atomic<bool> wnuk{false};
    host::START([&] {
        host::START([&] {
            std::this_thread::sleep_for(30ms);
            wnuk = true;
        });
    });
    host::waitForStartedThreads();
    EXPECT_TRUE(wnuk);
}

TEST(HostThreads, AStartedThreadWaitingForTheOthersDoesNotWaitForItself) {
    std::atomic<bool> inny{false}, doczekal{false};
    std::latch oba(1);
    host::START([&] {
        oba.wait();
        std::this_thread::sleep_for(30ms);
        inny = true;
    });
    host::START([&] {
        oba.count_down();
        host::waitForStartedThreads();
        doczekal = inny.load();
    });
    host::waitForStartedThreads();
    EXPECT_TRUE(doczekal);
}

// The process ends only after its started threads: a thread still working when the starter
// leaves would otherwise run on while the process's objects are destroyed.
TEST(HostThreadsDeathTest, TheProcessExitWaitsForAThreadStillRunning) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            host::START([] {
                std::this_thread::sleep_for(200ms);
                std::fputs("the thread ended\n", stderr);
            });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "the thread ended");
}

// A test owns the threads it started: they have ended when its tear-down resets the database and
// the services they use.
struct Owner : host::test::DbTest {
    void TestBody() override {}
    using DbTest::SetUp;
    using DbTest::TearDown;
};

TEST(HostThreads, ATestsThreadsEndBeforeItsTearDownResetsTheirState) {
    std::atomic<bool> skonczyl{false};
    Owner t;
    t.SetUp();
    host::START([&] {
        std::this_thread::sleep_for(50ms);
        skonczyl = true;
    });
    t.TearDown();
    EXPECT_TRUE(skonczyl);
}

}  // namespace
