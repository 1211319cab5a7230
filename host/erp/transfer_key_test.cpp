#include "host/erp/transfer_key.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/db/connection.h"
#include "host/erp/payroll_transfer.h"
#include "host/test/harness.h"

namespace fs = std::filesystem;
using host::erp::SzyfrowanieDTSClass;

namespace {

const std::string KluczA(64, 'a');
const std::string KluczB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

bool zawiera(const std::string& tekst, const std::string& czesc) { return tekst.find(czesc) != std::string::npos; }

std::string tresc(const fs::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Each test's key folders in a temporary folder of its own; the harness's folder comes back after.
class KluczTransferuTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        poprzedni_ = std::getenv("HYK_KLUCZE");
        dir_ = fs::temp_directory_path() / ("hyk-klucz-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        uzyj("start");
    }
    void TearDown() override {
        ::setenv("HYK_KLUCZE", poprzedni_.c_str(), 1);
        SeededDbTest::TearDown();
        fs::remove_all(dir_);
    }
    // Key files from now on in the folder `nazwa` (made when a key is written).
    fs::path uzyj(const std::string& nazwa) {
        const fs::path f = dir_ / nazwa;
        ::setenv("HYK_KLUCZE", f.c_str(), 1);
        return f;
    }
    // The folder `nazwa` with a key file of the given text and mode, in use from now on.
    fs::path zKluczem(const std::string& nazwa, const std::string& tekst, mode_t tryb = 0600) {
        const fs::path f = uzyj(nazwa);
        fs::create_directories(f);
        std::ofstream(f / "klucz-transferu") << tekst << "\n";
        ::chmod((f / "klucz-transferu").c_str(), tryb);
        return f;
    }
    // Opens the database again, as the next program run would.
    static void otworzPonownie() {
        const std::string baza = host::db::databasePath();
        host::db::closeThreadConnection();
        host::db::useDatabase(baza);
        host::db::connection();
    }
    static void zmienna(const char* nazwa, const std::string& wartosc) {
        host::db::execParams("INSERT OR REPLACE INTO HYK.DTSZmienne (DZM_DZEID, DZM_NazwaParametru, "
                             "DZM_WartoscParametru) VALUES (1, ?, ?)",
                             {std::string(nazwa), wartosc});
    }
    static std::string wartosc(const std::string& sql) { return host::valueText(host::db::scalar(sql)); }

    fs::path dir_;
    std::string poprzedni_;
};


// The first password enciphered makes the user's key file (0600); the database keeps only the
// cipher text, and the key is nowhere in its files.
TEST_F(KluczTransferuTest, TheKeyIsAFileOfTheUserAndNotInTheDatabase) {
    const fs::path folder = uzyj("konfiguracja/hyk");
    const SzyfrowanieDTSClass s;
    const std::string szyfr = s.SzyfrujDTS("tajne");
    ASSERT_FALSE(szyfr.empty()) << s.blad();
    const fs::path plik = folder / "klucz-transferu";
    EXPECT_EQ(host::erp::plikKluczaTransferu(), plik.string());
    struct stat st {};
    ASSERT_EQ(::stat(plik.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string klucz = tresc(plik).substr(0, 64);
    EXPECT_EQ(klucz.find_first_not_of("0123456789abcdef"), std::string::npos) << klucz;

    zmienna("SourcePWD", szyfr);
    host::db::execRaw("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    const std::string baza = tresc(host::db::databasePath()) + tresc(host::db::databasePath() + "-wal");
    EXPECT_TRUE(zawiera(baza, szyfr));
    EXPECT_FALSE(zawiera(baza, klucz));
    EXPECT_EQ(wartosc("SELECT count(*) FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa = 'KluczDTS'"), "0");

    std::string jawny;
    EXPECT_TRUE(s.OdszyfrujDTS(szyfr, jawny)) << s.blad();
    EXPECT_EQ(jawny, "tajne");
    // Another password is enciphered under the same key.
    EXPECT_TRUE(s.OdszyfrujDTS(s.SzyfrujDTS("inne"), jawny));
    EXPECT_EQ(tresc(plik).substr(0, 64), klucz);
}

// A database taken elsewhere (another user, another machine) carries cipher texts only: without
// the key file, with another key or with a key file that is not the user's own, nothing is
// deciphered, the reason is said, and no key is made on reading.
TEST_F(KluczTransferuTest, WithoutItsKeyFileAPasswordIsNotDeciphered) {
    zKluczem("wlasny", KluczA);
    const SzyfrowanieDTSClass s;
    const std::string szyfr = s.SzyfrujDTS("tajne");
    ASSERT_FALSE(szyfr.empty()) << s.blad();

    struct Przypadek {
        const char* nazwa;
        std::string tekst;  // the key file's text; empty: no file
        mode_t tryb;
        const char* powod;
    };
    const Przypadek przypadki[] = {
        {"brak", "", 0600, "brak pliku klucza haseł"},
        {"inny", KluczB, 0600, "zapisano je innym kluczem"},
        {"otwarty", KluczA, 0644, "jest dostępny dla innych użytkowników (prawa 0644, dozwolone 0600)"},
        {"grupa", KluczA, 0620, "jest dostępny dla innych użytkowników"},
        {"uszkodzony", "abc", 0600, "jest uszkodzony"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const fs::path f = p.tekst.empty() ? uzyj(p.nazwa) : zKluczem(p.nazwa, p.tekst, p.tryb);
        std::string jawny = "x";
        EXPECT_FALSE(s.OdszyfrujDTS(szyfr, jawny));
        EXPECT_EQ(jawny, "");
        EXPECT_TRUE(zawiera(s.blad(), p.powod)) << s.blad();
        EXPECT_TRUE(zawiera(s.blad(), (f / "klucz-transferu").string())) << s.blad();
        EXPECT_EQ(fs::exists(f / "klucz-transferu"), !p.tekst.empty());
    }
    // A refused key file enciphers nothing either.
    zKluczem("otwarty2", KluczA, 0644);
    EXPECT_EQ(s.SzyfrujDTS("tajne"), "");
    EXPECT_TRUE(zawiera(s.blad(), "dostępny dla innych")) << s.blad();

    // A link in the key file's place is not followed, even to the right key.
    const fs::path lacze = uzyj("lacze");
    fs::create_directories(lacze);
    fs::create_symlink(dir_ / "wlasny" / "klucz-transferu", lacze / "klucz-transferu");
    std::string jawny;
    EXPECT_FALSE(s.OdszyfrujDTS(szyfr, jawny));
    EXPECT_TRUE(zawiera(s.blad(), "jest dowiązaniem")) << s.blad();

    // Another user's file, where the test may give one away.
    if (::geteuid() == 0) {
        const fs::path obcy = zKluczem("obcy", KluczA);
        ASSERT_EQ(::chown((obcy / "klucz-transferu").c_str(), 65534, 65534), 0);
        EXPECT_FALSE(s.OdszyfrujDTS(szyfr, jawny));
        EXPECT_TRUE(zawiera(s.blad(), "należy do innego użytkownika")) << s.blad();
    }
    // Back with the own key, the password is there.
    uzyj("wlasny");
    EXPECT_TRUE(s.OdszyfrujDTS(szyfr, jawny)) << s.blad();
    EXPECT_EQ(jawny, "tajne");
}

// A database of an older version keeps its key among the settings. On its next opening the key
// moves to the user's file and leaves the database; its passwords still decipher. Where the user
// has a key already, the database's passwords are enciphered again under it. A key file that is
// refused leaves the database as it was, and reading a password says why.
TEST_F(KluczTransferuTest, AnOlderDatabaseMovesItsKeyOutAndKeepsItsPasswords) {
    struct Przypadek {
        const char* nazwa;
        std::string kluczUzytkownika;  // empty: no key file yet
        mode_t tryb;
    };
    const Przypadek przypadki[] = {{"bez_klucza", "", 0600}, {"z_kluczem", KluczB, 0600}, {"odmowa", KluczB, 0644}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        host::db::useFreshDatabase(true);
        // What an older program left: passwords enciphered under the key in its settings.
        zKluczem(std::string("stary_") + p.nazwa, KluczA);
        const SzyfrowanieDTSClass s;
        const std::string zrodla = s.SzyfrujDTS("tajne"), transferu = s.SzyfrujDTS("kadry");
        ASSERT_FALSE(zrodla.empty()) << s.blad();
        zmienna("SourcePWD", zrodla);
        host::db::execParams("UPDATE HYK.UstawieniaUzytkownika SET USU_Wartosc = ? WHERE USU_OpeNumer = 0 AND "
                             "USU_Klucz = 'Grupa_konfiguracji' AND USU_Nazwa = 'HasloTransferu'",
                             {transferu});
        host::db::execParams("INSERT INTO HYK.UstawieniaUzytkownika (USU_ID, USU_OpeNumer, USU_Klucz, USU_Nazwa, "
                             "USU_Wartosc) SELECT max(USU_ID) + 1, 0, 'Grupa_konfiguracji', 'KluczDTS', ? FROM "
                             "HYK.UstawieniaUzytkownika",
                             {KluczA});
        const fs::path folder = p.kluczUzytkownika.empty() ? uzyj(p.nazwa) : zKluczem(p.nazwa, p.kluczUzytkownika, p.tryb);

        otworzPonownie();
        const std::string kluczeWBazie =
            wartosc("SELECT count(*) FROM HYK.UstawieniaUzytkownika WHERE USU_Nazwa = 'KluczDTS'");
        const std::string zrodlaPo = wartosc("SELECT DZM_WartoscParametru FROM HYK.DTSZmienne WHERE "
                                             "DZM_NazwaParametru = 'SourcePWD' AND DZM_DZEID = 1");
        const std::string transferuPo = wartosc("SELECT USU_Wartosc FROM HYK.UstawieniaUzytkownika WHERE "
                                                "USU_Nazwa = 'HasloTransferu' AND USU_OpeNumer = 0");
        std::string jawny;
        if (p.tryb != 0600) {
            EXPECT_EQ(kluczeWBazie, "1");
            EXPECT_EQ(zrodlaPo, zrodla);
            EXPECT_EQ(transferuPo, transferu);
            EXPECT_FALSE(s.OdszyfrujDTS(zrodlaPo, jawny));
            EXPECT_TRUE(zawiera(s.blad(), "klucza haseł nie przeniesiono z bazy do pliku")) << s.blad();
            EXPECT_TRUE(zawiera(s.blad(), "dostępny dla innych")) << s.blad();
            continue;
        }
        EXPECT_EQ(kluczeWBazie, "0");
        EXPECT_EQ(tresc(folder / "klucz-transferu").substr(0, 64),
                  p.kluczUzytkownika.empty() ? KluczA : p.kluczUzytkownika);
        EXPECT_EQ(zrodlaPo == zrodla, p.kluczUzytkownika.empty());
        EXPECT_TRUE(s.OdszyfrujDTS(zrodlaPo, jawny)) << s.blad();
        EXPECT_EQ(jawny, "tajne");
        EXPECT_TRUE(s.OdszyfrujDTS(transferuPo, jawny)) << s.blad();
        EXPECT_EQ(jawny, "kadry");
    }
}

}  // namespace
