#include "host/test/harness.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/db/connection.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/rt/threads.h"
#include "host/svc/services.h"

namespace host::test {

namespace {
// The user's key files (the transfer passwords' key) go to a folder of the test process's own,
// never to the home folder of whoever runs the tests; it goes when the process ends.
struct KeyFolder {
    std::string path = (std::filesystem::temp_directory_path() / "hyk-klucze-XXXXXX").string();
    KeyFolder() {
        if (!::mkdtemp(path.data())) {
            std::perror("hyk-klucze");
            std::abort();
        }
        ::setenv("HYK_KLUCZE", path.c_str(), 1);
    }
    ~KeyFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
} keyFolder;

// Tests work in a folder of the test process's own, made before they start: what they write to the
// current folder (exported files, certificate and gateway stores, databases and what goes beside
// them) goes with it when the process ends, and the folder the tests were started in stays as it
// was. The source tree is HYK_SOURCE_DIR, the programs beside a test binary are found through
// /proc/self/exe.
struct WorkFolder {
    std::string path = (std::filesystem::temp_directory_path() / "hyk-test-XXXXXX").string();
    std::filesystem::path started;
    pid_t owner = ::getpid();
    WorkFolder() {
        std::error_code ec;
        started = std::filesystem::current_path(ec);
        if (!::mkdtemp(path.data()) || ::chdir(path.c_str()) != 0) {
            std::perror("hyk-test");
            std::abort();
        }
    }
    ~WorkFolder() {
        if (::getpid() != owner) return;  // a forked child leaves its parent's folder alone
        std::error_code ec;
        if (!started.empty()) std::filesystem::current_path(started, ec);
        std::filesystem::remove_all(path, ec);
    }
} workFolder;
}  // namespace

void installServices() {
    svc::resetProcessServices();
    svc::resetServicesForThread();
    // A question nobody scripted is a test failure, not a silent default. A window that keeps
    // asking (its default answer keeps it open) would otherwise loop until memory runs out.
    static thread_local int unscripted = 0;
    unscripted = 0;
    svc::setUnscriptedQuestionHandler([](const svc::ShownMessage& m) {
        ADD_FAILURE() << svc::unansweredReason(m);
        if (++unscripted > 50) {
            std::fprintf(stderr, "50 unscripted questions: the test is stopped\n");
            std::abort();
        }
        return m.defaultButton;
    });
}

void DbTest::SetUp() {
    enterHostThread();
    db::useFreshDatabase(seeded());
    clearError();
    installServices();
}

void DbTest::TearDown() {
    EXPECT_EQ(svc::scriptedAnswers().pending(), 0u) << "scripted answers left unused";
    db::OTRANS().rollbackAll();
    // Threads the test started end with it, before its database and services are reset.
    waitForStartedThreads();
    db::closeThreadConnection();
    svc::resetServicesForThread();
    svc::resetProcessServices();
}

}  // namespace host::test
