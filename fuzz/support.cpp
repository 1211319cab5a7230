#include "fuzz/support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/threads.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"

namespace fuzz {

namespace {

// The files a fuzzer writes (databases, import and result files, key files) go to a folder of
// its own, removed at exit.
std::string workFolder;
std::string sample;

void removeWorkFolder() {
    std::error_code ec;
    std::filesystem::remove_all(workFolder, ec);
}

}  // namespace

void fault(const std::string& why) {
    std::fprintf(stderr, "fuzz: %s\n", why.c_str());
    std::abort();
}

long long documentRows() {
    return host::valueInt(host::db::scalar(
        "SELECT (SELECT count(*) FROM HYK.TraNag) + (SELECT count(*) FROM HYK.TraVat) + (SELECT count(*) FROM HYK.TraPlat) + "
        "(SELECT count(*) FROM HYK.KntKarty) + (SELECT count(*) FROM HYK.KntAdresy)"));
}

void resetServices() {
    host::svc::resetProcessServices();
    host::svc::resetServicesForThread();
    host::svc::setUnscriptedQuestionHandler([](const host::svc::ShownMessage& m) { return m.defaultButton; });
}

void startHost() {
    static bool started = false;
    if (started) return;
    started = true;
    workFolder = (std::filesystem::temp_directory_path() / "hyk-fuzz-XXXXXX").string();
    if (!::mkdtemp(workFolder.data()) || ::chdir(workFolder.c_str()) != 0) {
        std::perror("hyk-fuzz");
        std::abort();
    }
    std::atexit(removeWorkFolder);
    const std::string keys = workFolder + "/klucze";
    std::filesystem::create_directories(keys);
    ::setenv("HYK_KLUCZE", keys.c_str(), 1);
    host::enterHostThread();
    resetServices();
}

void freshSample() {
    startHost();
    if (sample.empty()) {
        sample = workFolder + "/sample.db";
        host::db::useDatabase(sample, host::db::NewDatabase::Sample);
        (void)host::db::connection();
        host::db::closeThreadConnection();
    }
    host::db::useFreshDatabaseFrom(sample);
}

}  // namespace fuzz
