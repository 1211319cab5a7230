// UploadFiles against the stand-in JPK gateway on loopback: the envelope the gateway decrypts is
// the file, and each step's failure is the reply.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/com/dispatch.h"
#include "host/com/edeklaracje/Component.h"
#include "host/svc/config.h"
#include "host/test/harness.h"
#include "host/test/standin/JpkGateway.h"

namespace {

namespace fs = std::filesystem;
namespace edekl = host::com::edekl;

class JpkUpload : public host::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        dir = fs::temp_directory_path() / ("hyk_jpkup_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        c = host::CCCREATEINSTANCE<edekl::EDeklaracjeComponent>(edekl::ProgId);
        ASSERT_TRUE(c);
        plik = dir / "JPK_V7M_2026-11-01_2026-11-30.xml";
        std::ofstream(plik, std::ios::binary)
            << "\xEF\xBB\xBF<JPK xmlns=\"http://crd.gov.pl/wzor/2020/05/08/9393/\"><Naglowek><KodFormularza "
               "kodSystemowy=\"JPK_V7M (1)\" wersjaSchemy=\"1-2E\">JPK_VAT</KodFormularza></Naglowek>"
            << std::string(200000, ' ') << "</JPK>";
    }
    void TearDown() override {
        c.reset();
        fs::remove_all(dir);
        DbTest::TearDown();
    }
    static void setting(const char* name, const std::string& value) {
        ASSERT_TRUE(host::PUTINREGISTRY(host::HKEY_CURRENT_USER, edekl::SettingsKey, name, value));
    }
    std::string wyslij(bool test = false, bool naZadanie = false) {
        return c->uploadFiles(test, (dir / ("TEMP_" + plik.stem().string())).string(), plik.string(), naZadanie);
    }
    static std::string czytaj(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path dir, plik;
    std::shared_ptr<edekl::EDeklaracjeComponent> c;
};

// Two sends in a row: each a new reference, the decrypted envelope equal to the file, the form code
// and the kind of sending announced, nothing left in the working folder but the folder.
TEST_F(JpkUpload, SendsTheFileEncryptedAndZipped) {
    host::test::JpkGateway g((dir / "bramka.pem").string());
    setting("AdresBramkiJPK", g.address());
    setting("KluczBramkiJPK", (dir / "bramka.pem").string());
    EXPECT_EQ(wyslij(false, true), "REF-1");
    EXPECT_EQ(wyslij(), "REF-2");
    const auto r = g.received();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].werdykt, "");
    EXPECT_EQ(r[0].plik, czytaj(plik));
    EXPECT_EQ(r[0].formCode, "JPK_VAT");
    EXPECT_EQ(r[0].systemCode, "JPK_V7M (1)");
    EXPECT_EQ(r[0].schemaVersion, "1-2E");
    EXPECT_EQ(r[0].fileName, plik.filename().string());
    EXPECT_TRUE(r[0].onDemand);
    EXPECT_FALSE(r[1].onDemand);
    EXPECT_TRUE(fs::is_empty(dir / ("TEMP_" + plik.stem().string())));

    // Through the dispatch entry, with the test gateway's own settings.
    setting("AdresBramkiJPKTestowej", g.address());
    setting("KluczBramkiJPKTestowej", (dir / "bramka.pem").string());
    setting("AdresBramkiJPK", "");
    std::vector<host::com::Variant> args{true, (dir / "w").string(), plik.string(), false, std::string()};
    std::reverse(args.begin(), args.end());
    std::string wynik;
    host::CcIDispatch_InvokeMethod(edekl::UploadFiles, c.get(), args, wynik);
    EXPECT_EQ(wynik, "REF-3");
}

// Every failure is a reply "ERROR: step: why", and nothing is taken as sent.
TEST_F(JpkUpload, FailuresAreReplies) {
    host::test::JpkGateway g((dir / "bramka.pem").string());
    EXPECT_EQ(wyslij(), "ERROR: brak adresu bramki JPK");
    setting("AdresBramkiJPK", "http://192.0.2.1:8080");
    EXPECT_EQ(wyslij(), "ERROR: adres: połączenie bez szyfrowania dozwolone tylko lokalnie");
    setting("AdresBramkiJPK", g.address());
    setting("KluczBramkiJPK", (dir / "brak.pem").string());
    EXPECT_EQ(wyslij(), "ERROR: klucz: nie można odczytać klucza publicznego bramki: " + (dir / "brak.pem").string());
    setting("KluczBramkiJPK", (dir / "bramka.pem").string());
    const fs::path zly = dir / "zly.xml";
    std::ofstream(zly) << "<a/>";
    EXPECT_EQ(c->uploadFiles(false, "", zly.string(), false), "ERROR: plik: brak KodFormularza w pliku " + zly.string());

    struct { const char* krok; int status; const char* odpowiedz; } odmowy[] = {
        {"FinishUpload", 500, "ERROR: FinishUpload: HTTP 500"},
        {"PUT", 403, "ERROR: PUT: HTTP 403"},
        {"InitUpload", 400, "ERROR: InitUpload: HTTP 400"},
    };
    for (const auto& o : odmowy) {
        g.fail(o.krok, o.status);
        EXPECT_EQ(wyslij(), o.odpowiedz);
    }
}

}  // namespace
