#pragma once
// Test fixture of the exports: a fresh seeded database, the SQL fixtures beside the tests, a
// temporary folder, a recording fake engine, and the messages and log lines of the thread.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/exports/SilnikEksportu.h"
#include "host/db/connection.h"
#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"

namespace eksport_test {

namespace fs = std::filesystem;

inline const fs::path Zrodla = fs::path(HYK_SOURCE_DIR);
inline const fs::path Fixtures = Zrodla / "engine/exports/fixtures";

inline std::string czytajPlik(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fake engine: records its calls, evaluates an expression from a table of answers (or strips
// the apostrophes of a quoted text), splits numbers in base 1000.
struct FakeSilnik : SilnikEksportu {
    std::vector<std::string>* wywolania;
    std::map<std::string, std::string> odpowiedzi;
    explicit FakeSilnik(std::vector<std::string>* w, std::map<std::string, std::string> o) : wywolania(w), odpowiedzi(std::move(o)) {}
    Byte Init(Long dpn, Long gid, Long glowna) override {
        wywolania->push_back("Init " + std::to_string(dpn) + " " + std::to_string(gid) + " " + std::to_string(glowna));
        return 1;
    }
    void UstawOkres(Short r, Short m, Byte k) override {
        wywolania->push_back("UstawOkres " + std::to_string(r) + " " + std::to_string(m) + " " + std::to_string(k));
    }
    void ObliczStart(Byte w) override { wywolania->push_back("ObliczStart " + std::to_string(w)); }
    Byte Odczyt() override {
        wywolania->push_back("Odczyt");
        return 1;
    }
    void BindujZmienne() override { wywolania->push_back("BindujZmienne"); }
    std::string PrzeliczWyrazenie(const std::string& w) override {
        wywolania->push_back("Przelicz " + w);
        auto it = odpowiedzi.find(w);
        if (it != odpowiedzi.end()) return it->second;
        std::string out;
        for (char c : w)
            if (c != '\'') out += c;
        return out;
    }
    Long PodajSkladnikNumeru(Byte p, Long n, Byte k) override { return SkladnikNumeruBazowo(p, n, k); }
    void Kill() override { wywolania->push_back("Kill"); }
};

class EksportTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::svc::clearShownMessages();
        host::svc::clearReviewedLogs();
        dir = fs::temp_directory_path() / ("eksport_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        poprzedniaFabryka = UstawFabrykeSilnikaEksportu({});
    }
    void TearDown() override {
        UstawFabrykeSilnikaEksportu(poprzedniaFabryka);
        std::error_code ec;
        fs::remove_all(dir, ec);
        SeededDbTest::TearDown();
    }
    void zaladuj(const std::string& plik) { host::db::execRaw(czytajPlik(Fixtures / plik)); }
    void fakeSilnik(std::map<std::string, std::string> odpowiedzi = {}) {
        UstawFabrykeSilnikaEksportu([this, odpowiedzi] { return std::make_unique<FakeSilnik>(&wywolania, odpowiedzi); });
    }
    std::vector<std::string> komunikaty() const {
        std::vector<std::string> out;
        for (const auto& m : host::svc::shownMessages()) out.push_back(std::to_string(m.number) + " " + m.text);
        return out;
    }
    std::string wszystkieKomunikaty() const {
        std::string out;
        for (auto& k : komunikaty()) out += k + "\n";
        return out;
    }

    fs::path dir;
    std::vector<std::string> wywolania;
    FabrykaSilnikaEksportu poprzedniaFabryka;
};

}  // namespace eksport_test
