// The declaration editor driven as a user would: new declarations, numbering, status changes with
// their payments, the period change, delete, save and cancel.
#include "engine/declarations/PonEdycja.h"

#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "engine/declarations/PonLista.h"
#include "host/db/connection.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/test/ui_script.h"

using namespace host;
using namespace silnik::test;
using host::ui::Window;

namespace {

constexpr Long DemoVat = 1, JpkV7 = 3;

class PonEdycjaTest : public SilnikTest {
protected:
    void SetUp() override {
        SilnikTest::SetUp();
        reloadConfiguration();
        G_DONTUSERIBBON = 1;
    }
    void TearDown() override {
        G_DONTUSERIBBON = 0;
        SilnikTest::TearDown();
    }
    static Long nowa(Long definicja, Short rok, Short miesiac) {
        db::CLEAR<PodNag>();
        db::buf<PodNag>().Rok = rok;
        db::buf<PodNag>().Miesiac = miesiac;
        deklaracje::DefinicjaNowejDeklaracji() = definicja;
        deklaracje::KontekstGlownaDeklaracji() = 0;
        return edytuj(request::Insert);
    }
    static Long otworz(Long gid, Long zadanie) {
        db::CLEAR<PodNag>();
        db::buf<PodNag>().GIDTyp = GidTypDeklaracji;
        db::buf<PodNag>().GIDNumer = gid;
        return edytuj(zadanie);
    }
    static Long edytuj(Long zadanie) {
        GLOBALREQUEST() = zadanie;
        PONEDYCJA();
        return GLOBALRESPONSE();
    }
    static Long ostatnia() { return Long(ile("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp=7691")); }
    static std::int64_t pole(Long gid, const char* kolumna) {
        return ile(std::string("SELECT ") + kolumna + " FROM HYK.PodNag WHERE PON_GIDNumer=" + std::to_string(gid));
    }
    static std::int64_t platnosci(Long gid) {
        return ile("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp=7691 AND TRP_GIDNumer=" + std::to_string(gid));
    }
};

}  // namespace

// Numbers 1..4 of the kind and period make the next one 5; the new declaration is computed,
// accepted (one payment line for "Do zapłaty", its remaining amount equal to its amount) and saved.
TEST_F(PonEdycjaTest, ANewDeclarationIsNumberedComputedAcceptedAndSaved) {
    for (Long n = 1; n <= 4; ++n) dodajDeklaracje(DemoVat, 2026, 11, n);
    test::UiScript s;
    s.in("PonEdycja").check([](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja DEMO-VAT/5/11/2026");
        EXPECT_EQ(w.text("?sStatus"), "Bufor");
        EXPECT_EQ(w.from("?sStatus"), (std::vector<std::string>{"Bufor", "Zaakceptowana", "Zatwierdzona"}));
    });
    s.press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    const Long gid = ostatnia();
    EXPECT_EQ(pole(gid, "PON_Numer"), 5);
    EXPECT_EQ(pole(gid, "PON_Status"), 1);
    EXPECT_EQ(platnosci(gid), 1);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDNumer=" + std::to_string(gid) +
                  " AND TRP_Pozostaje=TRP_Kwota AND TRP_Kwota>0"),
              1);
    // The engine's values were stored with the header.
    EXPECT_GT(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp=7691 AND POE_GIDNumer=" + std::to_string(gid)), 0);
}

TEST_F(PonEdycjaTest, AMissingDefinitionOpensNothing) {
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    EXPECT_EQ(nowa(999, 2026, 11), response::Cancelled);
    EXPECT_TRUE(pokazano(1002, "ID=999"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
}

TEST_F(PonEdycjaTest, AnInsertClosedUnsavedTakesItsRowAway) {
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    test::UiScript s;
    s.in("PonEdycja").press("?Cli_Anuluj");
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
}

// Delete: refused for a posted declaration and one with payment lines; otherwise it asks, and
// Yes deletes the row with its values without starting the engine.
TEST_F(PonEdycjaTest, DeleteAsksAndRefusesPostedOrPaidDeclarations) {
    Long gid = dodajDeklaracje(DemoVat, 2026, 10);
    dodajWartosc(gid, 2, "", "10.00");
    svc::pushAnswer(ButtonNo, 31023);
    EXPECT_EQ(otworz(gid, request::Delete), response::Cancelled);
    EXPECT_EQ(pole(gid, "COUNT(*)"), 1);
    svc::pushAnswer(ButtonYes, 31023);
    EXPECT_EQ(otworz(gid, request::Delete), response::Completed);
    EXPECT_EQ(pole(gid, "COUNT(*)"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp=7691 AND POE_GIDNumer=" + std::to_string(gid)), 0);

    Long zaksiegowana = dodajDeklaracje(DemoVat, 2026, 9);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Zaksiegowano=1 WHERE PON_GIDNumer=?", {std::int64_t{zaksiegowana}});
    EXPECT_EQ(otworz(zaksiegowana, request::Delete), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "zaksięgowana"));
    EXPECT_EQ(pole(zaksiegowana, "COUNT(*)"), 1);
}

// Approving a declaration whose payment line is partly settled is refused (8322): the status
// stays "Zaakceptowana" in the window and the row, and no second set of lines is made.
TEST_F(PonEdycjaTest, ARefusedTransitionLeavesRowAndPaymentsAsTheyWere) {
    test::UiScript s;
    s.in("PonEdycja").press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
    ASSERT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    const Long gid = ostatnia();
    ASSERT_EQ(platnosci(gid), 1);
    db::runSqlParams("UPDATE HYK.TraPlat SET TRP_Pozostaje=1 WHERE TRP_GIDTyp=7691 AND TRP_GIDNumer=?",
                     {std::int64_t{gid}});
    test::UiScript z;
    z.in("PonEdycja").select("?sStatus", 3).check([](Window& w) {
        EXPECT_EQ(w.text("?sStatus"), "Zaakceptowana");
    });
    z.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    EXPECT_TRUE(pokazano(8322));
    EXPECT_EQ(pole(gid, "PON_Status"), 1);
    EXPECT_EQ(platnosci(gid), 1);
    EXPECT_EQ(pole(gid, "PON_OpeZatNumer"), 0);
}

// Accepting without a tax office: 8321, the status reverts, nothing is written.
TEST_F(PonEdycjaTest, AcceptingWithoutATaxOfficeIsRefused) {
    Long gid = dodajDeklaracje(DemoVat, 2026, 11);
    db::runSql("UPDATE HYK.Urzedy SET URZ_Kod='' ");
    db::runSqlParams("UPDATE HYK.PodNag SET PON_USTyp=4304, PON_USNumer=(SELECT MIN(URZ_GIDNumer) FROM HYK.Urzedy) "
                     "WHERE PON_GIDNumer=?",
                     {std::int64_t{gid}});
    test::UiScript s;
    s.in("PonEdycja").select("?sStatus", 2).check([](Window& w) { EXPECT_EQ(w.text("?sStatus"), "Bufor"); });
    s.press("?Cli_Anuluj");
    otworz(gid, request::Change);
    EXPECT_TRUE(pokazano(8321));
    EXPECT_EQ(pole(gid, "PON_Status"), 0);
    EXPECT_EQ(platnosci(gid), 0);
}

// A period change renumbers the same row: its id stays, the number is the new period's next one.
TEST_F(PonEdycjaTest, APeriodChangeRenumbersTheSameRow) {
    dodajDeklaracje(DemoVat, 2026, 10, 1);
    dodajDeklaracje(DemoVat, 2026, 10, 2);
    const auto przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    Long gid = 0;
    test::UiScript s;
    s.in("PonEdycja").check([&](Window&) { gid = db::buf<PodNag>().GIDNumer; }).type("?PON:Miesiac", "10");
    s.check([&](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja DEMO-VAT/3/10/2026");
        EXPECT_EQ(db::buf<PodNag>().GIDNumer, gid);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed + 1);
    EXPECT_EQ(pole(gid, "PON_Miesiac"), 10);
    EXPECT_EQ(pole(gid, "PON_Numer"), 3);
}

// Closing: a header change asks 1213; an engine value changed alone gives the warning 102 and the
// window stays.
TEST_F(PonEdycjaTest, CancelAsksAboutUnsavedChanges) {
    Long gid = dodajDeklaracje(DemoVat, 2026, 11);
    svc::pushAnswer(ButtonNo, 1213);
    test::UiScript s;
    s.in("PonEdycja").type("?PON:Uwagi", "uwaga").close();
    EXPECT_EQ(otworz(gid, request::Change), response::Cancelled);
    EXPECT_TRUE(pokazano(1213));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Uwagi='uwaga'"), 0);

    test::UiScript z;
    z.in("PonEdycja").press("?PrzeliczButton").close().check([](Window& w) { EXPECT_TRUE(w.isOpen()); });
    z.press("?Cli_Zapisz");
    EXPECT_EQ(otworz(gid, request::Change), response::Completed);
    EXPECT_TRUE(pokazano(102));
}

// A save whose engine part fails (a position on a reserved item number) stores nothing: the
// header change is rolled back with the values, and the window stays.
TEST_F(PonEdycjaTest, ASaveIsOneTransaction) {
    Long dpn = dodajDefinicje(naglowek("REZ"), {silnik::test::pole(751, 1, 1, TypLiczba, "Zła", "5")});
    Long gid = dodajDeklaracje(dpn, 2026, 11);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_USTyp=4304, PON_USNumer=(SELECT MIN(URZ_GIDNumer) FROM HYK.Urzedy) "
                     "WHERE PON_GIDNumer=?",
                     {std::int64_t{gid}});
    test::UiScript s;
    s.in("PonEdycja").type("?PON:Uwagi", "nowa uwaga").press("?Cli_Zapisz").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
    });
    s.press("?Cli_Anuluj");
    svc::pushAnswer(ButtonNo, 1213);
    EXPECT_EQ(otworz(gid, request::Change), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "systemowa"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Uwagi='nowa uwaga'"), 0);
}

// JPK_V7: a new file of a month with an accepted filing is a correction; with a correction in
// "Bufor" as well it is refused and not kept; a "K" file cannot join an "M" one.
TEST_F(PonEdycjaTest, JpkV7CorrectionAndVariantRules) {
    Long zlozenie = dodajDeklaracje(JpkV7, 2026, 11, 1, 1, 0, 606);
    test::UiScript s;
    s.in("PonEdycja").check([](Window&) {}).press("?Cli_Anuluj");
    nowa(JpkV7, 2026, 11);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=606"), 1);  // an abandoned insert goes

    Long korekta = dodajDeklaracje(JpkV7, 2026, 11, 2, 0, 0, 606);
    db::runSqlParams("UPDATE HYK.PodNag SET PON_Korekta=1 WHERE PON_GIDNumer=?", {std::int64_t{korekta}});
    EXPECT_EQ(nowa(JpkV7, 2026, 11), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "Nie można wystawić kolejnej korekty"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku=606"), 2);

    db::runSqlParams("UPDATE HYK.PodNag SET PON_Status=3 WHERE PON_GIDNumer=?", {std::int64_t{korekta}});
    test::UiScript k;
    k.in("PonEdycja").check([](Window&) { EXPECT_EQ(db::buf<PodNag>().Korekta, 1); }).press("?Cli_Anuluj");
    nowa(JpkV7, 2026, 11);

    db::CLEAR<PodNag>();
    db::buf<PodNag>().Rok = 2026, db::buf<PodNag>().Miesiac = 11, db::buf<PodNag>().ParamL1 = 1;
    deklaracje::DefinicjaNowejDeklaracji() = JpkV7;
    EXPECT_EQ(edytuj(request::Insert), response::Cancelled);
    EXPECT_TRUE(pokazano(2861, "JPK_V7K gdy istnieje już JPK_V7M"));
    (void)zlozenie;
}

TEST(PonEdycjaTeksty, StatusOfTheSendingAndTheListFilter) {
    EXPECT_EQ(deklaracje::TekstZnacznikaCzasu("2021-02-25T10:15:30.123+01:00"), "2021-02-25 10:15:30");
    EXPECT_EQ(deklaracje::TekstZnacznikaCzasu("2021-02-25"), "2021-02-25");
    EXPECT_EQ(deklaracje::FiltrListy(1, 2021, 1, 3, "AAA", 2, 0),
              "(PON_Rok=2021 and (PON_Miesiac=3 OR PON_Miesiac=0) and DPN_Symbol='AAA' and PON_GIDTyp=7691 and "
              "PON_Wersja= 2)");
    EXPECT_EQ(deklaracje::FiltrListy(0, 2021, 0, 3, "O'Neil", 1, 0),
              "(DPN_Symbol='O''Neil' and PON_GIDTyp=7691 and PON_Wersja= 1)");
}

TEST_F(PonEdycjaTest, StatusOfTheSendingFromItsRows) {
    Long gid = dodajDeklaracje(JpkV7, 2026, 11, 1, 2, 0, 606);
    PodNag n;
    n.GIDNumer = gid;
    n.TypPodatku = 606;
    EXPECT_EQ(deklaracje::WczytajStatusWysylki(n, true).Status, "Nie wysłano");
    n.TypPodatku = 501;
    EXPECT_EQ(deklaracje::WczytajStatusWysylki(n, false).Status, "Nie dotyczy");
    n.TypPodatku = 606;
    dodajWartosc(gid, 801, "REF-1", "0");
    struct Przypadek {
        const char* kod;
        const char* tekst;
    };
    for (auto [kod, tekst] : {Przypadek{"200", "Wysłano/nie odebrano UPO"}, Przypadek{"350", "Wysłano/trwa przetwarzanie"},
                              Przypadek{"401", "Odrzucono"}, Przypadek{"120", "Trwa weryfikacja dokumentu"},
                              Przypadek{"300", ""}}) {
        db::runSqlParams("DELETE FROM HYK.PodElem WHERE POE_GIDNumer=? AND POE_GIDLp=802", {std::int64_t{gid}});
        dodajWartosc(gid, 802, kod, "0");
        EXPECT_EQ(deklaracje::WczytajStatusWysylki(n, true).Status, tekst) << kod;
    }
    db::runSqlParams("UPDATE HYK.PodElem SET POE_Opis='200' WHERE POE_GIDNumer=? AND POE_GIDLp=802", {std::int64_t{gid}});
    dodajWartosc(gid, 824, "2021-02-25T10:15:30.123+01:00", "0");
    auto st = deklaracje::WczytajStatusWysylki(n, true);
    EXPECT_EQ(st.Status, "Wysłano/odebrano UPO");
    EXPECT_EQ(st.DataRejestracji, "2021-02-25 10:15:30");
    EXPECT_EQ(st.NrRef, "REF-1");
}

// Pre-postings: a scheme chosen on the posting tab pre-posts the accepted declaration (the
// debit and credit totals agree, so no difference shows) and the posting button posts it.
TEST_F(PonEdycjaTest, AChosenSchemePrePostsAndTheDeclarationIsPosted) {
    db::runSql("INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, SCH_Nazwa, "
               "SCH_Dziennik) VALUES (432, 1, 2, 0, 7691, 'DEMO-VAT', 'VAT')");
    db::runSql("INSERT INTO HYK.SchematyElem (SCE_SchNumer, SCE_Lp, SCE_KontoDebet, SCE_KontoCredit, SCE_Opis, "
               "SCE_Element) VALUES (2, 1, '221-1', '222', 'Do zapłaty', 13)");  // item 13: "Do zapłaty"
    test::UiScript s;
    s.in("PonEdycja").press("?PrzeliczButton").select("?sStatus", 2).press("?Cli_Zapisz");
    ASSERT_EQ(nowa(DemoVat, 2026, 11), response::Completed);
    const Long gid = ostatnia();
    test::UiScript z;
    z.in("PonEdycja").select("?CurrentTab", 16).select("?sSchemat", 2).check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 1u);
        EXPECT_EQ(w.prop("?List", "Roznica"), "");
        EXPECT_TRUE(w.enabled("?KsiegujButton"));
    });
    z.press("?KsiegujButton").press("?Cli_Zapisz");  // after posting the editor can no longer be cancelled
    EXPECT_EQ(otworz(gid, request::Change), response::Completed);
    EXPECT_EQ(pole(gid, "PON_Zaksiegowano"), 1);
    EXPECT_EQ(pole(gid, "PON_SchematNumer"), 2);
    EXPECT_EQ(deklaracje::NaglowekRoznicy(Decimal::of("100.00"), Decimal::of("87.50")), "Różnica: 12.50");
    EXPECT_EQ(deklaracje::NaglowekRoznicy(Decimal::of("87.50"), Decimal::of("100.00")), "Różnica: -12.50");
    EXPECT_EQ(deklaracje::NaglowekRoznicy(Decimal::of("1.00"), Decimal::of("1.00")), "");
}
