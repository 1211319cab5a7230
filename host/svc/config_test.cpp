#include "host/svc/config.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/test/harness.h"

namespace {
class Config : public host::test::SeededDbTest {};

TEST_F(Config, GroupComesFromTheSeedAndSurvivesASaveAndReload) {
    auto& g = host::Grupa_konfiguracji();
    EXPECT_EQ(g.Firma, 1);
    EXPECT_EQ(g.Waluta, "PLN");
    g.IdentyfikatorFirmy = 110339;
    ASSERT_TRUE(host::saveConfiguration());
    host::reloadConfiguration();
    EXPECT_EQ(host::Grupa_konfiguracji().IdentyfikatorFirmy, 110339);
    EXPECT_EQ(host::Grupa_konfiguracji().Operator().Numer, g.OperatorNumer);
}

TEST_F(Config, PerUserSettingsAndRegistryValuesWithDefaults) {
    EXPECT_EQ(host::GETCONFIGW("app", "DeklLista", "lFiltrMiesiac", "1"), "1");
    ASSERT_TRUE(host::PUTCONFIGW("app", "DeklLista", "lFiltrMiesiac", "0"));
    ASSERT_TRUE(host::PUTCONFIGW("app", "DeklLista", "lFiltrMiesiac", "7"));   // overwritten, not duplicated
    EXPECT_EQ(host::GETCONFIGW("app", "DeklLista", "lFiltrMiesiac", "1"), "7");
    EXPECT_EQ(host::GETCONFIGW("other", "DeklLista", "lFiltrMiesiac", "1"), "1");

    EXPECT_EQ(host::GETFROMREGISTRY(host::HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog"), "");
    ASSERT_TRUE(host::PUTINREGISTRY(host::HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog", "/tmp/o'k"));
    EXPECT_EQ(host::GETFROMREGISTRY(host::HKEY_CURRENT_USER, "Software\\HYK\\ZIDAR\\Intrastat", "Katalog"), "/tmp/o'k");
}

TEST_F(Config, NumberedValueTakesTheFirstRowNotBelowTheDay) {
    host::db::execRaw("DELETE FROM HYK.Konfig WHERE Kon_Numer = 20110;"
                      "INSERT INTO HYK.Konfig (Kon_Numer, Kon_Lp, Kon_Wartosc) VALUES (20110, 100, '1'), (20110, 200, '0')");
    EXPECT_EQ(host::KonfigWartosc(20110, 50), "1");
    EXPECT_EQ(host::KonfigWartosc(20110, 150), "0");
    EXPECT_EQ(host::KonfigWartosc(20110, 250, "x"), "x");
}

TEST_F(Config, ListTotalsFollowTheGroupAndTheRecordedNoOpsOnlyRecord) {
    auto& g = host::Grupa_konfiguracji();
    EXPECT_EQ(g.RozliczeniaCzesciowe, 1);
    EXPECT_EQ(g.KorektyPrzeciwnie, 1);
    EXPECT_EQ(g.IdentyfikatoryKsiegowe, 1);
    EXPECT_EQ(host::C_BROWSETOTALBAN(), 0);
    EXPECT_EQ(host::C_BROWSETOTALWORKING(), 1);
    g.SumyListZabronione = 1;
    g.SumyListDomyslnie = 0;
    g.RozliczeniaCzesciowe = 0;
    ASSERT_TRUE(host::saveConfiguration());
    host::reloadConfiguration();
    EXPECT_EQ(host::C_BROWSETOTALBAN(), 1);
    EXPECT_EQ(host::C_BROWSETOTALWORKING(), 0);
    EXPECT_EQ(host::Grupa_konfiguracji().RozliczeniaCzesciowe, 0);

    host::OBANPROCEDURESMANAGER().reset();
    host::OHEATMAPLOGGER().reset();
    EXPECT_EQ(host::OBANPROCEDURESMANAGER().AddProcedure(17), 0);
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(5, 1234, "", "");
    EXPECT_EQ(host::OBANPROCEDURESMANAGER().added(), std::vector<host::Long>{17});
    EXPECT_EQ(host::OHEATMAPLOGGER().logged(), (std::vector<host::LoggedAction>{{5, 1234, "", ""}}));
}

}  // namespace
