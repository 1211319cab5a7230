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

namespace {
// The seed's statements take most of a short seeded test's time. Where the test run gives a
// folder for it (HYK_TEST_WZOR, the fixture of ctest), the first seeded test makes the sample once
// there, named after the schema and the seed it holds, and every seeded test starts from a copy of
// it; without the folder each test seeds its own.
void useSeededDatabase() {
    namespace fs = std::filesystem;
    const char* folder = std::getenv("HYK_TEST_WZOR");
    std::error_code ec;
    if (!folder || !*folder || !fs::is_directory(folder, ec)) {
        db::useFreshDatabase(true);
        return;
    }
    char name[64];
    std::snprintf(name, sizeof name, "seed-%08x-%016llx.db", unsigned(db::schemaVersion()),
                  static_cast<unsigned long long>(db::seedDigest()));
    const fs::path wzor = fs::path(folder) / name;
    if (!fs::exists(wzor, ec)) {
        // Seeded under a name of this process's own and moved into place whole, so that a test
        // that starts meanwhile never copies half a file (two makers leave the same content).
        const std::string own = wzor.string() + ".tmp" + std::to_string(::getpid());
        for (const char* suffix : {"", "-wal", "-shm", "-lock"}) fs::remove(own + suffix, ec);
        db::useDatabase(own, db::NewDatabase::Sample);
        (void)db::connection();
        db::closeThreadConnection();
        if (fs::exists(own + "-wal", ec) || !fs::exists(own, ec)) {
            for (const char* suffix : {"", "-wal", "-shm", "-lock"}) fs::remove(own + suffix, ec);
            db::useFreshDatabase(true);
            return;
        }
        fs::rename(own, wzor, ec);
        if (ec) fs::remove(own, ec);
    }
    db::useFreshDatabaseFrom(wzor.string());
}
}  // namespace

void DbTest::SetUp() {
    enterHostThread();
    if (seeded()) useSeededDatabase();
    else db::useFreshDatabase(false);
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
