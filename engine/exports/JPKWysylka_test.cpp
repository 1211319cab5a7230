// The JPK sending window against the stand-in JPK gateway on loopback.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/exports/JPKWysylka.h"
#include "engine/exports/JPKXmle.h"
#include "engine/exports/eksport_fixture.h"
#include "host/com/com.h"
#include "host/com/edeklaracje/Component.h"
#include "host/db/record.h"
#include "host/db/schema/declarations.h"
#include "host/db/sql.h"
#include "host/svc/config.h"
#include "host/test/standin/JpkGateway.h"
#include "host/test/ui_script.h"

using namespace eksport_test;

namespace {

class JPKWysylkaTest : public EksportTest {
protected:
    void SetUp() override {
        EksportTest::SetUp();
        zaladuj("jpk_v7m.sql");
        bramka = std::make_unique<host::test::JpkGateway>((dir / "bramka.pem").string());
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, "AdresBramkiJPK", bramka->address());
        host::PUTINREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, "KluczBramkiJPK",
                            (dir / "bramka.pem").string());
        host::db::buf<PodNag>() = PodNag{};
        host::db::buf<PodNag>().GIDNumer = 600;
        ASSERT_EQ(host::db::GET<PodNag>("PrimaryNoType"), 0);
    }
    void TearDown() override {
        bramka.reset();
        EksportTest::TearDown();
    }
    std::string opis(Short lp) {
        std::string t;
        host::db::EXECSQL_STRING("SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = 600 AND POE_GIDLp = " +
                                     std::to_string(lp),
                                 t);
        return t;
    }
    std::string url() {
        std::string t;
        host::db::EXECSQL_STRING("SELECT PON_URL FROM HYK.PodNag WHERE PON_GIDNumer = 600", t);
        return t;
    }
    bool pokazano(Long numer, const std::string& tekst) {
        for (const auto& m : host::svc::shownMessages())
            if (m.number == numer && m.text.find(tekst) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<host::test::JpkGateway> bramka;
};

// Generate and send twice, then a refused send: rows 801 and 831 and PON_URL follow the successful
// sends only, and the gateway decrypted exactly the file that was written.
TEST_F(JPKWysylkaTest, GeneratesSendsAndStores) {
    {
        host::test::UiScript s;
        s.in("").check([](host::ui::Window& w) { EXPECT_FALSE(w.enabled("?Plik:BUTTON")); });
        s.press("?Wyslij:Button").press("?Wyslij:Button");
        JPKWysylkaMF(dir.string());
    }
    EXPECT_TRUE(pokazano(30414, "Poprawnie wysłano plik JPK. Numer referencyjny: REF-1")) << wszystkieKomunikaty();
    EXPECT_TRUE(pokazano(30414, "Numer referencyjny: REF-2"));
    EXPECT_EQ(opis(801), "REF-2");
    std::string ts;
    host::db::EXECSQL_STRING("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 600 AND POE_GIDLp = 831", ts);
    EXPECT_NE(ts, "");
    const std::string plik = url();
    EXPECT_EQ(fs::path(plik).parent_path(), dir);
    EXPECT_EQ(fs::path(plik).extension(), ".xml");
    const auto r = bramka->received();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[1].werdykt, "");
    EXPECT_EQ(r[1].plik, czytajPlik(plik));
    EXPECT_EQ(r[1].systemCode, "JPK_V7M (1)");
    EXPECT_FALSE(r[1].onDemand);

    // An "ERROR:" reply: its text from the 8th character, nothing stored.
    bramka->fail("PUT", 403);
    host::svc::clearShownMessages();
    {
        // No folder means the temporary folder: point it at the test's own, so no run leaves files behind.
        const char* poprzedni = std::getenv("TMPDIR");
        const std::string zachowany = poprzedni ? poprzedni : "";
        ::setenv("TMPDIR", dir.c_str(), 1);
        host::test::UiScript s;
        s.in("").press("?Wyslij:Button");
        JPKWysylkaMF("");
        if (poprzedni) ::setenv("TMPDIR", zachowany.c_str(), 1);
        else ::unsetenv("TMPDIR");
    }
    EXPECT_TRUE(pokazano(30415, "PUT: HTTP 403")) << wszystkieKomunikaty();
    EXPECT_EQ(opis(801), "REF-2");
    EXPECT_EQ(url(), plik);

    // A call that fails as it does without libcurl: the loader's reason reaches the user, nothing
    // is stored.
    host::svc::clearShownMessages();
    {
        const std::string brak = "nie można załadować biblioteki libcurl.so.4: libcurl.so.4: cannot open shared object file";
        host::com::FailureInjection awaria;
        awaria.failNth("UploadFiles", 1, brak);
        host::test::UiScript s;
        s.in("").press("?Wyslij:Button");
        JPKWysylkaMF(dir.string());
        EXPECT_TRUE(pokazano(30415, "Błąd eksportu: Błąd komunikacji z obiektem COM: " + brak)) << wszystkieKomunikaty();
    }
    EXPECT_EQ(opis(801), "REF-2");
    EXPECT_EQ(url(), plik);
}

// An existing file: confirmed, checked against the declaration, validated, sent on the chosen kind;
// a file of another declaration is refused before anything is sent.
TEST_F(JPKWysylkaTest, ExistingFiles) {
    const fs::path dobry = dir / "dobry.xml";
    ASSERT_EQ(JPKGeneracjaXML(600, 0, dobry.string()), 0);
    // Files of other declarations: another form, another taxpayer.
    const std::string t = czytajPlik(dobry);
    const auto nip = t.find("<NIP>");
    ASSERT_NE(nip, std::string::npos);
    const struct { const char* nazwa; std::string tekst; const char* pole; } obce[] = {
        {"obcy_kod.xml", std::string(t).replace(t.find("JPK_V7M (1)"), 11, "JPK_V7K (1)"), "KodFormularza"},
        {"obcy_nip.xml", std::string(t).replace(nip + 5, 1, t[nip + 5] == '9' ? "8" : "9"), "NIP"}};
    host::test::UiScript s;
    s.in("").press("?BPLIKISTNIEJACY:NieGen").press("?Typ:NaZadanie");
    for (const auto& o : obce) {
        std::ofstream(dir / o.nazwa, std::ios::binary) << o.tekst;
        host::svc::pushAnswer(host::ButtonYes, 30468);
        s.press("?Plik:BUTTON").file((dir / o.nazwa).string()).press("?Wyslij:Button");
    }
    host::svc::pushAnswer(host::ButtonYes, 30468);
    s.press("?Plik:BUTTON").file(dobry.string()).press("?Wyslij:Button");
    JPKWysylkaMF(dir.string());
    for (const auto& o : obce)
        EXPECT_TRUE(pokazano(30415, std::string("Plik nie odpowiada deklaracji: niezgodne pole ") + o.pole + "."))
            << wszystkieKomunikaty();
    const auto r = bramka->received();
    ASSERT_EQ(r.size(), 1u) << wszystkieKomunikaty();
    EXPECT_EQ(r[0].plik, czytajPlik(dobry));
    EXPECT_TRUE(r[0].onDemand);
    EXPECT_EQ(url(), dobry.string());
    // The chosen file stays; the working folder the sending made beside it goes when it ends.
    EXPECT_TRUE(fs::is_regular_file(dobry));
    EXPECT_FALSE(fs::exists(dir / "TEMP_dobry"));
}

// Storing fails after the gateway took the file: everything rolls back, the reference number is
// shown (and the success message still is).
TEST_F(JPKWysylkaTest, AFailedStoreKeepsTheReferenceNumber) {
    host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE INSERT ON PodElem WHEN NEW.POE_GIDLp = 831 "
                      "BEGIN SELECT RAISE(ABORT, 'awaria zapisu'); END");
    {
        host::test::UiScript s;
        s.in("").press("?Wyslij:Button");
        JPKWysylkaMF(dir.string());
    }
    EXPECT_TRUE(pokazano(30415, "Nie zapisano wyniku wysyłki. Numer referencyjny: REF-1")) << wszystkieKomunikaty();
    EXPECT_TRUE(pokazano(30414, "Numer referencyjny: REF-1"));
    EXPECT_EQ(opis(801), "");
    EXPECT_EQ(url(), "");
    EXPECT_EQ(bramka->received().size(), 1u);
}


// The folder button asks the folder dialog: a chosen folder (given without a trailing separator)
// keeps its last component and gets the proposed name; a cancelled dialog changes nothing.
TEST_F(JPKWysylkaTest, FolderOfAGeneratedFile) {
    const fs::path inny = dir / "inny";
    fs::create_directories(inny);
    std::string sciezka, katalog;
    {
        host::test::UiScript s;
        s.in("").press("?Folder:BUTTON").folder(inny.string()).check([&](host::ui::Window& w) {
            sciezka = w.text("?cPelnaSciezka");
            katalog = w.text("?cKatalog");
        });
        s.press("?Folder:BUTTON").folder("").check([&](host::ui::Window& w) {
            EXPECT_EQ(w.text("?cPelnaSciezka"), sciezka);
        });
        s.press("?Wyslij:Button");
        JPKWysylkaMF(dir.string());
    }
    EXPECT_EQ(fs::path(sciezka).parent_path(), inny);
    EXPECT_EQ(fs::path(sciezka).extension(), ".xml");
    EXPECT_EQ(fs::path(katalog), inny / ("TEMP_" + fs::path(sciezka).stem().string()));
    EXPECT_TRUE(fs::exists(sciezka)) << wszystkieKomunikaty();
    EXPECT_EQ(url(), sciezka);
    ASSERT_EQ(bramka->received().size(), 1u);
}

}  // namespace
