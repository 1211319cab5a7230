#include "host/svc/org_units.h"

#include <gtest/gtest.h>

#include "host/db/sql.h"
#include "host/test/harness.h"

namespace {
class OrgUnits : public host::test::SeededDbTest {
protected:
    void TearDown() override {
        host::UstawCentra({});
        host::UstawSerie({});
        SeededDbTest::TearDown();
    }
};

// Units come from the company structure: the group number is the parent, the id the code.
TEST_F(OrgUnits, UnitsFromTheCompanyStructure) {
    ASSERT_EQ(host::db::runSql("DELETE FROM HYK.FrmStruktura; INSERT INTO HYK.FrmStruktura (FRS_ID, FRS_Warstwa, "
                               "FRS_GRONumer, FRS_Nazwa) VALUES (1, 1, 0, 'Firma'), (2, 1, 1, 'Oddział')"),
              0);
    ASSERT_TRUE(host::WczytajCentra());
    const std::vector<host::Centrum> oczekiwane = {{"Firma", 1, 1, 0, "1", ""}, {"Oddział", 2, 1, 0, "2", "1"}};
    EXPECT_EQ(host::g_adm_qCentra(), oczekiwane);
    EXPECT_EQ(host::DOKCENTRAWSPOLNE(2, 0, 1, ""), "2");
}

// Series are those the documents use, once each and by name; an unreadable table keeps the queue.
TEST_F(OrgUnits, SeriesFromTheDocumentsAndAFailedReadKeepsTheQueue) {
    ASSERT_EQ(host::db::runSql("UPDATE HYK.TraNag SET TrN_TrNSeria = 'B' WHERE TrN_GIDNumer % 2 = 0; "
                               "UPDATE HYK.TraNag SET TrN_TrNSeria = 'A' WHERE TrN_GIDNumer % 2 = 1"),
              0);
    ASSERT_TRUE(host::WczytajSerie());
    auto serie = host::g_spr_qSerie();
    ASSERT_EQ(serie.size(), 2u);
    EXPECT_EQ(serie[0].cNazwa, "A");
    EXPECT_EQ(serie[1].cNazwa, "B");
    for (const auto& s : serie) EXPECT_EQ(s.lOddzial, 0);

    ASSERT_EQ(host::db::runSql("DROP TABLE HYK.SadNag"), 0);
    EXPECT_FALSE(host::WczytajSerie());
    EXPECT_EQ(host::g_spr_qSerie(), serie);
}

}  // namespace
