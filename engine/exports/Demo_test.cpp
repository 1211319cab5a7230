// The demo's file exports step against the stand-in JPK gateway, run twice as `make demo` reruns it.
#include <gtest/gtest.h>

#include "engine/exports/eksport_fixture.h"
#include "engine/vatlist/VatListaSkladniki.h"
#include "engine/vatxml/EDeklaracje.h"
#include "host/com/edeklaracje/Component.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/test/standin/JpkGateway.h"

using namespace eksport_test;

namespace {

void ustaw(const char* nazwa, const std::string& wartosc) {
    host::PUTINREGISTRY(host::HKEY_CURRENT_USER, host::com::edekl::SettingsKey, nazwa, wartosc);
}

class DemoEksportowTest : public EksportTest {
protected:
    void TearDown() override {
        const fs::path baza = fs::absolute(host::db::databasePath());
        std::error_code ec;
        fs::remove_all(baza.parent_path() / (baza.stem().string() + "-eksport"), ec);
        vatlist::g_ksi_lJPK_BramkaTestowa = 0;
        EksportTest::TearDown();
    }
    Long wiersze(const std::string& sql) { return Long(host::valueInt(host::db::scalar(sql))); }
};


// Every file is written and checked, the JPK goes to the test gateway, and a rerun replaces the
// demo's JPK_V7M instead of adding one, while the seeded CIT-8 and ZUS set are kept.
TEST_F(DemoEksportowTest, WritesChecksAndSendsAndARerunReplacesTheJPK) {
    host::test::JpkGateway bramka((dir / "bramka.pem").string());
    ustaw("AdresBramkiJPKTestowej", bramka.address());
    ustaw("KluczBramkiJPKTestowej", (dir / "bramka.pem").string());
    ustaw("JPK_BramkaTestowa", "1");
    auto krok = host::bind<Long(Short, Short, std::string&)>("EKSPORTY_DEMO");
    for (int przebieg = 1; przebieg <= 2; ++przebieg) {
        std::string raport;
        EXPECT_EQ(krok(2026, 11, raport), 0) << raport;
        for (const std::string& s : std::vector<std::string>{"CIT8_2025_Miesiac_12.xml", "KEDU_DEMO_2026_11.xml", "documents: 5 of 5, parsed back: yes",
                              "valid against JPK_V7M (1) 1-2E", "rows: 3 sales, 2 purchases; PodatekNalezny 5805.2, PodatekNaliczony 752",
                              "JPK_V7 checks: no findings", "spreadsheet: ", "reference number REF-" + std::to_string(przebieg)})
            EXPECT_NE(raport.find(s), std::string::npos) << s << "\n" << raport;
        EXPECT_EQ(wiersze("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku = 606"), 1);
        EXPECT_EQ(wiersze("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7691 AND PON_TypPodatku IN (301, 302)"), 2);
        EXPECT_EQ(wiersze("SELECT COUNT(*) FROM HYK.PodZestawy"), 1);
        EXPECT_EQ(wiersze("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 6401"), 5);
    }
    const auto odebrane = bramka.received();
    ASSERT_EQ(odebrane.size(), 2u);
    EXPECT_EQ(odebrane[1].werdykt, "");
    EXPECT_EQ(odebrane[1].systemCode, "JPK_V7M (1)");
    // Without a test gateway nothing is sent.
    ustaw("JPK_BramkaTestowa", "0");
    std::string raport;
    EXPECT_EQ(krok(2026, 11, raport), 0) << raport;
    EXPECT_NE(raport.find("sending: no test gateway configured"), std::string::npos) << raport;
    EXPECT_EQ(bramka.received().size(), 2u);
}

// The test gateway switch follows its setting whenever it is asked; without the setting it stays
// as it was.
TEST_F(DemoEksportowTest, TheTestGatewaySwitchFollowsItsSetting) {
    struct Case {
        const char* ustawienie;
        Byte przed, po;
    };
    const Case cases[] = {{"1", 0, 1}, {"0", 1, 0}, {"", 1, 1}, {"", 0, 0}, {" 1 ", 0, 1}, {"tak", 0, 0}};
    for (const auto& c : cases) {
        vatlist::g_ksi_lJPK_BramkaTestowa = c.przed;
        ustaw("JPK_BramkaTestowa", c.ustawienie);
        EXPECT_EQ(vatxml::BramkaTestowaJPK(), c.po) << "'" << c.ustawienie << "' from " << int(c.przed);
        EXPECT_EQ(vatlist::g_ksi_lJPK_BramkaTestowa, c.po);
    }
}

}  // namespace
