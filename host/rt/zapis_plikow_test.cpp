// Every file the program writes goes through the host's file rule (textfile.h: a private temporary
// file beside the target, a name that holds no regular file refused, the file put in place whole)
// or into a folder of the run's own. This scan of the sources finds each place that opens a file
// for writing; a new one outside the places below fails here until it uses the writer (or is
// added with the reason it is safe).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// The places that may open files for writing themselves, each with its number of such lines and
// why it is safe.
const std::map<std::string, int> Dozwolone = {
    // The writer itself: mkstemp beside the target, mkdtemp folders, the rename into place.
    {"host/rt/textfile.cpp", 4},
    // The database: a new file made O_EXCL | O_NOFOLLOW 0600; a test's database by mkstemps and
    // its copy onto that fresh name; the connection opens an in-memory database.
    {"host/db/connection.cpp", 4},
    // The record lock file beside the database, O_NOFOLLOW.
    {"host/db/record_lock.cpp", 2},
    // The transfer key: mkstemp in its 0700 folder, linked in (link never follows or replaces).
    {"host/erp/transfer_key.cpp", 1},
    // A unique new name made O_EXCL | O_NOFOLLOW.
    {"engine/vatlist/UnikalnaNazwaPliku.cpp", 2},
    // The JPK sending's ZIP and its encrypted part, in the checked private folder (0700, ours).
    {"host/com/edeklaracje/JpkUpload.cpp", 2},
    // Workbooks written into PlikWFolderzeRoboczym's own folder.
    {"host/ui/export_queue.cpp", 1},
    {"host/com/excel_app.cpp", 1},
    // The payroll sample's database after createPrivateFile; the transfer file read only.
    {"forms/payroll/demo.cpp", 1},
    {"host/erp/payroll_transfer.cpp", 1},
    // The shipped definitions' own database, in memory.
    {"engine/SilnikDeklaracji/DefinicjeProgramu.cpp", 1},
    // Test helpers included by tests only: the PostgreSQL server's mkdtemp folder, the export
    // fixtures' files in their test folders.
    {"engine/SilnikDeklaracji/serwer_postgres.h", 2},
    {"engine/vatxml/eksport_fixture.h", 2},
};

// A line that opens (or makes) a file for writing.
bool otwieraDoZapisu(const std::string& linia) {
    static const std::regex wzor(
        R"(ofstream|fstream\s*\w*\s*\(.*ios::out|fopen\s*\([^;]*"[wa+]|[^_\w]open\s*\([^;]*O_(CREAT|WRONLY|RDWR|TRUNC)|)"
        R"([^_\w]creat\s*\(|mkstemps?\s*\(|mkdtemp\s*\(|workbook_new|zip_open\s*\(|sqlite3_open|copy_file|xmlSave|)"
        R"(freopen|rename\s*\(|xmlNewTextWriterFilename|xmlTextWriterFilename)");
    return std::regex_search(linia, wzor);
}

bool zrodlo(const fs::path& p) {
    const std::string e = p.extension().string();
    if (e != ".cpp" && e != ".h") return false;
    const std::string n = p.filename().string();
    return !n.ends_with("_test.cpp");
}

TEST(ZapisPlikow, EveryFileOpenedForWritingGoesThroughTheWriter) {
    const fs::path korzen = HYK_SOURCE_DIR;
    std::map<std::string, int> znalezione;
    std::string obce;
    for (const char* czesc : {"host", "engine", "forms", "shell"}) {
        for (const auto& w : fs::recursive_directory_iterator(korzen / czesc)) {
            if (!w.is_regular_file() || !zrodlo(w.path())) continue;
            const std::string rel = fs::relative(w.path(), korzen).generic_string();
            if (rel.starts_with("host/test/")) continue;   // the tests' own stand-ins and harness
            std::ifstream in(w.path());
            std::string linia;
            for (int nr = 1; std::getline(in, linia); ++nr) {
                const auto komentarz = linia.find("//");
                const std::string kod = komentarz == std::string::npos ? linia : linia.substr(0, komentarz);
                if (!otwieraDoZapisu(kod)) continue;
                ++znalezione[rel];
                if (!Dozwolone.count(rel)) obce += rel + ":" + std::to_string(nr) + ": " + linia + "\n";
            }
        }
    }
    EXPECT_TRUE(obce.empty()) << "files opened for writing outside the host's writer (host/rt/textfile.h):\n" << obce;
    for (const auto& [plik, ile] : Dozwolone)
        EXPECT_EQ(znalezione[plik], ile) << plik << ": a changed number of lines that open files for writing";
}

// The scan sees the shapes of file openings it is there to catch.
TEST(ZapisPlikow, TheScanSeesEachWayOfOpeningAFile) {
    for (const char* linia : {"std::ofstream out(p, std::ios::binary);", "FILE* f = std::fopen(p.c_str(), \"wb\");",
                              "fopen(p, \"a\")", "int fd = ::open(p, O_WRONLY | O_CREAT, 0644);",
                              "const int fd = mkstemp(buf);", "wb = workbook_new(name);", "zip_open(p, ZIP_CREATE, &e)",
                              "std::filesystem::copy_file(a, b);", "fs::rename(a, b, ec);", "sqlite3_open(p, &db)"})
        EXPECT_TRUE(otwieraDoZapisu(linia)) << linia;
    for (const char* linia : {"std::ifstream in(p);", "FILE* f = std::fopen(p.c_str(), \"rb\");",
                              "int fd = ::open(p, O_RDONLY | O_NOFOLLOW);", "w.open();", "q.open(sql, params)"})
        EXPECT_FALSE(otwieraDoZapisu(linia)) << linia;
}

}  // namespace
