#include "forms/payroll/DeklDodajPlatnosc.h"

#include <gtest/gtest.h>

#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/diagnostics.h"
#include "host/svc/services.h"
#include "host/test/harness.h"

namespace {

using payroll::test::deklaracja;
using payroll::test::platnosci;
using payroll::test::rozlicz;

class DeklDodajPlatnoscTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::svc::clearDiagnosticTrace();
    }
    // Runs the procedure by name for the declaration in the PodNag buffer.
    static Short dodaj(const Gid& d) {
        return host::bind<DeklDodajPlatnoscSig>("DeklDodajPlatnosc")(host::gidToText(d));
    }
    static Gid dra(Short wersja, std::initializer_list<std::pair<Long, const char*>> kwoty, Short miesiac = 5) {
        return deklaracja(6400, 120, 2021, miesiac, wersja, kwoty);
    }
    struct Linia {
        Short lp, typ, konto;
        const char* kwota;
        Long urzad;
    };
    static void expectLinie(const Gid& d, std::vector<Linia> oczekiwane) {
        auto p = platnosci(d);
        ASSERT_EQ(p.size(), oczekiwane.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p[i].GIDLp, oczekiwane[i].lp);
            EXPECT_EQ(p[i].Typ, oczekiwane[i].typ);
            EXPECT_EQ(p[i].NrKonta, oczekiwane[i].konto);
            EXPECT_EQ(p[i].Kwota, Decimal::of(oczekiwane[i].kwota));
            EXPECT_EQ(p[i].KntNumer, oczekiwane[i].urzad);
        }
    }
};

TEST_F(DeklDodajPlatnoscTest, IsAnExportOfTheFormsLibrary) {
    EXPECT_EQ(host::exportLibrary("DeklDodajPlatnosc"), "HYK_DEKLA");
}

TEST_F(DeklDodajPlatnoscTest, PitPaysTheTaxOfficeOnItsAccountFourWithEveryFieldOfTheLine) {
    const Gid d = deklaracja(6272, 3, 2020, 3, 0, {{1, "1200.00"}, {2, "200.00"}, {3, "1000.00"}});
    ASSERT_EQ(dodaj(d), 1);
    auto p = platnosci(d);
    ASSERT_EQ(p.size(), 1u);
    const TraPlat& t = p[0];
    EXPECT_EQ(t.GIDLp, 1);
    EXPECT_EQ((Gid{t.KntTyp, t.KntFirma, t.KntNumer, t.KntLp}), (Gid{4304, 1, 1, 0}));
    EXPECT_EQ((Gid{t.KnDTyp, t.KnDFirma, t.KnDNumer, t.KnDLp}), (Gid{4304, 1, 1, 0}));
    EXPECT_EQ(t.Typ, 1);
    EXPECT_EQ(t.NrKonta, 4);
    EXPECT_EQ(t.Termin, host::dayNumber(2020, 4, 20));
    EXPECT_EQ(t.Termin2, t.Termin);
    EXPECT_EQ(t.FormaNr, 20);  // the office's default form
    EXPECT_EQ(t.FormaNazwa, "Przelew");
    EXPECT_EQ((Gid{t.BnkTyp, t.BnkFirma, t.BnkNumer, t.BnkLp}), host::NUM2GID(752, 1, 2));
    EXPECT_EQ(t.Waluta, "PLN");
    EXPECT_EQ(t.KursL, Decimal{1});
    EXPECT_EQ(t.KursM, Decimal{1});
    for (const Decimal& k : {t.Kwota, t.Pozostaje, t.KwotaSys, t.PozostajeSys}) EXPECT_EQ(k, Decimal::of("1000.00"));
    EXPECT_EQ(t.NrRachunku, "71101010100165392222000000");  // the office's account 4
    EXPECT_EQ(t.OpeNumer, host::Grupa_konfiguracji().OperatorNumer);
}

TEST_F(DeklDodajPlatnoscTest, DueDatesByKindRollOverTheYear) {
    struct Case { Short typ; Short miesiac; Long termin; };
    const Case cases[] = {
        {3, 12, host::dayNumber(2021, 1, 20)}, {6, 12, host::dayNumber(2021, 1, 7)},
        {120, 12, host::dayNumber(2021, 1, 15)}, {500, 11, host::dayNumber(2020, 12, 15)},
    };
    for (auto& c : cases) EXPECT_EQ(payroll::terminPlatnosci(c.typ, 2020, c.miesiac), c.termin) << c.typ;
    host::setToday(host::dayNumber(2020, 2, 3));
    EXPECT_EQ(payroll::terminPlatnosci(7, 2020, 1), host::dayNumber(2020, 2, 3));
    host::setToday(0);
}

TEST_F(DeklDodajPlatnoscTest, OlderDraPaysFourZusAccountsAndTheRefundReducesTheFirst) {
    const Gid d = dra(4, {{15, "30.00"}, {16, "1000.00"}, {18, "300.00"}, {21, "50.00"}, {24, "7.00"}});
    ASSERT_EQ(dodaj(d), 1);
    expectLinie(d, {{1, 1, 1, "970.00", 10}, {2, 1, 2, "300.00", 10}, {3, 1, 3, "50.00", 10}, {4, 1, 4, "7.00", 10}});
    EXPECT_EQ(platnosci(d)[1].NrRachunku, "78101010230000261395200000");
}

TEST_F(DeklDodajPlatnoscTest, RefundAboveTheAmountToPayIsAReceivableFromZus) {
    const Gid d = dra(3, {{15, "250.00"}, {16, "100.00"}});
    ASSERT_EQ(dodaj(d), 1);
    expectLinie(d, {{1, 2, 1, "150.00", 10}});
}

TEST_F(DeklDodajPlatnoscTest, DraOfVersionFiveOrZeroPaysTheSingleAccountOnLineFive) {
    for (Short wersja : {Short(5), Short(0)}) {
        SCOPED_TRACE(wersja);
        const Gid d = dra(wersja, {{15, "20.00"}, {16, "100.00"}, {18, "300.00"}});
        ASSERT_EQ(dodaj(d), 1);
        expectLinie(d, {{5, 1, 5, "80.00", 10}});
        EXPECT_EQ(platnosci(d)[0].NrRachunku, "60600000000000000000000000");
    }
}

TEST_F(DeklDodajPlatnoscTest, UnsettledPaymentsAreRewrittenFromTheCurrentAmounts) {
    const Gid d = dra(4, {{16, "100.00"}, {18, "40.00"}});
    ASSERT_EQ(dodaj(d), 1);
    host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 55 WHERE POE_GIDNumer = ? AND POE_Pozycja = 16",
                         {std::int64_t{d.Numer}});
    ASSERT_EQ(dodaj(d), 1);
    expectLinie(d, {{1, 1, 1, "55.00", 10}, {2, 1, 2, "40.00", 10}});
}

TEST_F(DeklDodajPlatnoscTest, AllAmountsZeroRemovesTheUnsettledPaymentsAndWritesNone) {
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{3, "10.00"}});
    ASSERT_EQ(dodaj(d), 1);
    ASSERT_EQ(platnosci(d).size(), 1u);
    host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 0 WHERE POE_GIDNumer = ?", {std::int64_t{d.Numer}});
    EXPECT_EQ(dodaj(d), 1);
    EXPECT_TRUE(platnosci(d).empty());
}

// A settled payment of 100 stays; the new lines cover only the difference, in the direction it goes.
TEST_F(DeklDodajPlatnoscTest, SettledPaymentsStayAndTheNewLineCoversTheDifference) {
    struct Case { const char* nowa; std::vector<Linia> linie; };
    const Case cases[] = {
        {"60.00", {{1, 1, 4, "100.00", 1}, {2, 2, 4, "40.00", 1}}},
        {"160.00", {{1, 1, 4, "100.00", 1}, {2, 1, 4, "60.00", 1}}},
        {"100.00", {{1, 1, 4, "100.00", 1}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.nowa);
        const Gid d = deklaracja(6272, 3, 2020, 1, 0, {{3, "100.00"}});
        ASSERT_EQ(dodaj(d), 1);
        rozlicz(d, 1, "100.00");
        host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = ? WHERE POE_GIDNumer = ?",
                             {std::string(c.nowa), std::int64_t{d.Numer}});
        ASSERT_EQ(dodaj(d), 1);
        expectLinie(d, c.linie);
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{d.Numer}});
    }
}

// Keeping line 5 for the difference would collide with the settled line 5: the new line takes the
// next free one and the save succeeds.
TEST_F(DeklDodajPlatnoscTest, ChangedDraWhoseLineFiveIsSettledPaysTheDifferenceOnAFreeLine) {
    const Gid d = dra(5, {{16, "100.00"}});
    ASSERT_EQ(dodaj(d), 1);
    rozlicz(d, 5, "100.00");
    host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 130 WHERE POE_GIDNumer = ?", {std::int64_t{d.Numer}});
    ASSERT_EQ(dodaj(d), 1);
    expectLinie(d, {{1, 1, 5, "30.00", 10}, {5, 1, 5, "100.00", 10}});
}

// A settled line whose account the declaration no longer owes becomes a receivable on that
// account; the new lines take the free line numbers around the kept one, in order of payee,
// direction and account, and keep their own payee while a settled line stays.
TEST_F(DeklDodajPlatnoscTest, SettledLineOfAnAccountNoLongerOwedIsReceivable) {
    const Gid d = dra(4, {{16, "100.00"}, {18, "40.00"}, {21, "10.00"}});
    ASSERT_EQ(dodaj(d), 1);
    rozlicz(d, 2, "40.00");
    host::db::execParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_Pozycja = 18", {std::int64_t{d.Numer}});
    host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 120 WHERE POE_GIDNumer = ? AND POE_Pozycja = 16",
                         {std::int64_t{d.Numer}});
    host::db::execParams("UPDATE HYK.TraPlat SET TRP_KntNumer = 2 WHERE TRP_GIDNumer = ? AND TRP_GIDLp = 3",
                         {std::int64_t{d.Numer}});
    ASSERT_EQ(dodaj(d), 1);
    expectLinie(d, {{1, 1, 1, "120.00", 10}, {2, 1, 2, "40.00", 10}, {3, 1, 3, "10.00", 10}, {4, 2, 2, "40.00", 10}});
}

TEST_F(DeklDodajPlatnoscTest, SecondPpkOfAMonthPaysOnlyTheDifferenceToThePreviousOne) {
    const Gid pierwsza = deklaracja(6402, 500, 2021, 3, 1, {{1, "100.00"}, {5, "250.00"}});
    ASSERT_EQ(dodaj(pierwsza), 1);
    expectLinie(pierwsza, {{1, 1, 1, "250.00", 11}});
    deklaracja(6402, 500, 2021, 4, 1, {{5, "999.00"}});  // another month counts for nothing
    const Gid druga = deklaracja(6402, 500, 2021, 3, 1, {{5, "300.00"}});
    ASSERT_EQ(dodaj(druga), 1);
    expectLinie(druga, {{1, 1, 1, "50.00", 11}});
    const Gid trzecia = deklaracja(6402, 500, 2021, 3, 1, {{5, "300.00"}});
    ASSERT_EQ(dodaj(trzecia), 1);
    EXPECT_TRUE(platnosci(trzecia).empty());
}

TEST_F(DeklDodajPlatnoscTest, ADeletedPaymentsFormAndPayeeAreKept) {
    const Gid d = deklaracja(6272, 3, 2020, 1, 0, {{3, "100.00"}});
    ASSERT_EQ(dodaj(d), 1);
    host::db::execParams("UPDATE HYK.TraPlat SET TRP_FormaNr = 40, TRP_FormaNazwa = 'Czek', TRP_BnkNumer = 77, "
                         "TRP_KntNumer = 2 WHERE TRP_GIDNumer = ?",
                         {std::int64_t{d.Numer}});
    host::db::execParams("UPDATE HYK.PodElem SET POE_KwotaL = 120 WHERE POE_GIDNumer = ?", {std::int64_t{d.Numer}});
    ASSERT_EQ(dodaj(d), 1);
    auto p = platnosci(d);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].FormaNr, 40);
    EXPECT_EQ(p[0].FormaNazwa, "Czek");
    EXPECT_EQ(p[0].BnkNumer, 77);
    EXPECT_EQ(p[0].KntNumer, 2);
    EXPECT_EQ(p[0].Kwota, Decimal::of("120.00"));
}

TEST_F(DeklDodajPlatnoscTest, AFormMissingFromTheListIsReportedAndCash) {
    host::db::execParams("UPDATE HYK.Urzedy SET URZ_FormaNr = 99 WHERE URZ_GIDNumer = 1", {});
    const Gid d = deklaracja(6272, 3, 2020, 1, 0, {{3, "100.00"}});
    ASSERT_EQ(dodaj(d), 1);
    ASSERT_NE(host::svc::lastShownMessage(), nullptr);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 6106);
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "g_spr_qFormyPL");
    EXPECT_EQ(platnosci(d).at(0).FormaNazwa, "Gotówka");
}

TEST_F(DeklDodajPlatnoscTest, FailuresChangeNothingAndLeaveTheirTrace) {
    struct Case { Short gidTyp, typ; std::string konfig; const char* tekst; const char* slad; };
    const Case cases[] = {
        {6272, 7, "", "Nieznany typ deklaracji.", "pr 6"},
        {6272, 3, "UrzadSkarbowy", "Brak urzędu skarbowego lub nieokreślony US w konfiguracji.", "pr 9"},
        {6400, 120, "UrzadZUS", "Brak urzędu ZUS lub nieokreślony ZUS w konfiguracji.", "pr 8"},
        {6402, 500, "InstytucjaPPK",
         "Brak instytucji do obsługi składek PPK lub nie określono tej instytucji w konfiguracji.", "pr 7"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.tekst);
        host::reloadConfiguration();
        auto& g = host::Grupa_konfiguracji();
        if (c.konfig == "UrzadSkarbowy") g.UrzadSkarbowy = 0;
        if (c.konfig == "UrzadZUS") g.UrzadZUS = 99;
        if (c.konfig == "InstytucjaPPK") g.InstytucjaPPK = 0;
        host::svc::clearDiagnosticTrace();
        const Gid d = deklaracja(c.gidTyp, c.typ, 2020, 1, 0, {{3, "10.00"}, {16, "10.00"}, {5, "10.00"}});
        EXPECT_EQ(dodaj(d), 0);
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 1002);
        EXPECT_EQ(host::svc::lastShownMessage()->texts[1], c.tekst);
        EXPECT_EQ(host::svc::diagnosticTrace(), std::vector<std::string>{c.slad});
        EXPECT_TRUE(platnosci(d).empty());
    }
}

TEST_F(DeklDodajPlatnoscTest, RuleTableNamesEachItemOncePerVersionClass) {
    EXPECT_EQ(payroll::regulaPlatnosci(120, 5, 16)->nrKonta, 5);
    EXPECT_EQ(payroll::regulaPlatnosci(120, 0, 15)->nrKonta, 5);
    EXPECT_EQ(payroll::regulaPlatnosci(120, 0, 18), nullptr);
    EXPECT_EQ(payroll::regulaPlatnosci(120, 4, 18)->nrKonta, 2);
    EXPECT_EQ(payroll::regulaPlatnosci(120, 3, 15)->znak, -1);
    EXPECT_EQ(payroll::regulaPlatnosci(3, 0, 1), nullptr);
    EXPECT_EQ(payroll::regulaPlatnosci(500, 1, 5)->nrKonta, 1);
}

}  // namespace
