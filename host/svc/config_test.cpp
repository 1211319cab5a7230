#include "host/svc/config.h"

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/test/harness.h"

namespace {
class Config : public host::test::SeededDbTest {};
}  // namespace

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
