#include "forms/payroll/OpisAnalitycznyDeklaracji.h"

#include <gtest/gtest.h>

#include "forms/payroll/DeklDodajPlatnosc.h"
#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/erp/analytic_description.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/driver.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using payroll::test::deklaracja;
using payroll::test::edytujDeklaracje;


// The sample's dimensions: MPK (column 2 of the list: ADM, PROD) and Projekt (column 3: P-1).
class OpisDeklaracjiTest : public payroll::test::EdytorTest {
protected:
    // A PIT-4 whose withheld remuneration (the analytic amount) is `potracone`.
    static Gid pit4(const char* potracone) {
        return deklaracja(6272, 3, 2020, 3, 0, {{1, "1000.00"}, {2, potracone}, {3, "1000.00"}});
    }
    static std::string komorka(Window& w, size_t wiersz, const char* pole) {
        auto* l = w.list("?WymiaryList");
        return l ? host::valueText(l->cell(wiersz, size_t(l->fieldIndex(pole)))) : std::string("?");
    }
};

// A row added by hand gets what is left of the analytic amount; a dimension takes only elements of
// its list; the save stores the rows and the opened declaration shows them again.
TEST_F(OpisDeklaracjiTest, RowsTypedOnTheTabAreSavedAndReadBack) {
    const Gid d = pit4("250.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABOPISANALITYCZNY").check([](Window& w) {
        EXPECT_EQ(w.text("?oOpisKosztow_nKwota"), "250.00");
        EXPECT_EQ(w.list("?WymiaryList")->rows(), 0u);
        EXPECT_FALSE(w.enabled("?WymiaryDeleteEIP"));
    });
    s.press("?WymiaryInsertEIP").check([](Window& w) {
        ASSERT_EQ(w.list("?WymiaryList")->rows(), 1u);
        EXPECT_EQ(komorka(w, 1, "NWARTOSC"), "250.00");
        EXPECT_EQ(komorka(w, 1, "NPROCENT"), "100.00");
        EXPECT_TRUE(w.enabled("?WymiaryDeleteEIP"));
    });
    s.command("edit ?WymiaryList 1 2 XYZ").check([](Window& w) { EXPECT_EQ(komorka(w, 1, "SWYMIAR1"), ""); });
    s.command("edit ?WymiaryList 1 2 ADM").command("edit ?WymiaryList 1 22 40").check([](Window& w) {
        EXPECT_EQ(komorka(w, 1, "SWYMIAR1"), "ADM");
        EXPECT_EQ(komorka(w, 1, "NWARTOSC"), "100.00");
        EXPECT_EQ(w.text("?oOpisKosztow_nRozbito"), "100.00");
        EXPECT_EQ(w.text("?oOpisKosztow_nPozostaje"), "150.00");
    });
    // Another dimension's element is not taken; a dimension that is not in use takes nothing.
    s.check([](Window& w) {
        EXPECT_EQ(host::ui::runCommand(w, "edit ?WymiaryList 1 3 ADM"), "");
        EXPECT_EQ(komorka(w, 1, "SWYMIAR2"), "");
        EXPECT_NE(host::ui::runCommand(w, "edit ?WymiaryList 1 4 ADM"), "");
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem WHERE OPE_GIDNumer = " + std::to_string(d.Numer)), 1);
    EXPECT_EQ(ile("SELECT OPW_ElementID FROM HYK.OpisElemWymiary WHERE OPW_GIDNumer = " + std::to_string(d.Numer)), 11);

    host::test::UiScript z;
    z.in("DeklEdycja").press("?TABOPISANALITYCZNY").check([](Window& w) {
        ASSERT_EQ(w.list("?WymiaryList")->rows(), 1u);
        EXPECT_EQ(komorka(w, 1, "SWYMIAR1"), "ADM");
        EXPECT_EQ(komorka(w, 1, "NPROCENT"), "40.00");
        EXPECT_EQ(w.text("?oOpisKosztow_nRozbito"), "100.00");
    });
    z.press("?Cli_Anuluj");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Cancelled);
}

// Cancelling a new declaration with a described row asks first; the answer to save writes the
// declaration with its description (the new row was offered the amount typed so far).
TEST_F(OpisDeklaracjiTest, CancellingANewDescribedDeclarationAsksFirst) {
    host::svc::pushAnswer(host::ButtonYes, 1213);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYPIT4").type("?PIT4:KWOTA_POBRANYPODATEK", "500");
    s.type("?PIT4:KWOTA_POTRACONEWYNAGRODZENIE", "120").press("?TABOPISANALITYCZNY");
    s.press("?WymiaryInsertEIP").press("?Cli_Anuluj");
    host::db::CLEAR<PodNag>();
    auto& p = host::db::buf<PodNag>();
    p.GIDTyp = 6272, p.TypPodatku = 3, p.Rok = 2024, p.Miesiac = 2, p.Wersja = 0;
    host::GLOBALREQUEST() = host::request::Insert;
    DEKLEDYCJA();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem WHERE OPE_Wartosc = 120 AND OPE_GIDNumer = (SELECT MAX(PON_GIDNumer) "
                  "FROM HYK.PodNag)"),
              1);
}

// The fifth column takes the contractor's code as typed, once four dimensions are in use.
TEST_F(OpisDeklaracjiTest, TheFifthColumnTakesTheContractor) {
    host::db::execRaw("INSERT INTO HYK.Wymiary (WYM_ID, WYM_Nr, WYM_Nazwa) VALUES (3, 3, 'Dział'), (4, 4, 'Kontrahent');");
    const Gid d = pit4("250.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABOPISANALITYCZNY").press("?WymiaryInsertEIP");
    s.command("edit ?WymiaryList 1 5 K-17").check([](Window& w) { EXPECT_EQ(komorka(w, 1, "SKONTRAHENTDOC"), "K-17"); });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT OPE_KontrahentDoc FROM HYK.OpisElem")), "K-17");
}

// The percent and the value follow each other over the position's amount; over an amount of 0 the
// percent of a value is 0.
TEST_F(OpisDeklaracjiTest, PercentAndValueFollowEachOther) {
    struct Case {
        const char* kwota;
        long kolumna;
        const char* wpisano;
        const char* pole;
        const char* wynik;
    } cases[] = {
        {"1000.00", 23, "250", "NPROCENT", "25.00"},
        {"1000.00", 22, "10", "NWARTOSC", "100.00"},
        {"0.00", 23, "50", "NPROCENT", "0.00"},
        {"1000.00", 22, "150", "NPROCENT", "100.00"},  // beyond 100 %: the edit is undone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kwota) + " " + c.wpisano);
        const Gid d = pit4(c.kwota);
        host::test::UiScript s;
        s.in("DeklEdycja").press("?TABOPISANALITYCZNY").press("?WymiaryInsertEIP");
        s.command("edit ?WymiaryList 1 " + std::to_string(c.kolumna) + " " + c.wpisano);
        s.check([&](Window& w) { EXPECT_EQ(komorka(w, 1, c.pole), c.wynik); });
        s.press("?Cli_Zapisz");
        EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);
    }
}

// The description is written in the save's unit: a refused payment takes it back with the amounts,
// and closing is refused until it is saved; the next save writes it.
TEST_F(OpisDeklaracjiTest, ARefusedSaveTakesTheDescriptionBack) {
    const Gid d = pit4("250.00");
    int wywolania = 0;
    host::ExportOverride<DeklDodajPlatnoscSig> odmowa("DeklDodajPlatnosc", [&](std::string gid) {
        return ++wywolania == 1 ? Short(-1) : DeklDodajPlatnosc(gid);
    });
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYPIT4").type("?PIT4:KWOTA_POBRANYPODATEK", "1500");
    s.press("?TABOPISANALITYCZNY").press("?WymiaryWypelnij").press("?Cli_Zapisz");
    s.check([&](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 30414);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem"), 0);
        EXPECT_EQ(w.list("?WymiaryList")->rows(), 1u);
    });
    s.press("?Cli_Anuluj").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 102);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem WHERE OPE_Wartosc = 250"), 1);
}

// An approved description cannot change: no column is edited, a row is neither added nor deleted
// (8262), and filling does nothing.
TEST_F(OpisDeklaracjiTest, AnApprovedDescriptionCannotChange) {
    const Gid d = pit4("250.00");
    {
        host::WymDekretacjaClass o;
        o.Wczytaj(d, "PIT-4");
        o.UstawKwote(Decimal::of("250.00"));
        o.Wypelnij();
        ASSERT_EQ(o.Save(), 1);
    }
    ASSERT_EQ(host::ZATWIERDZAUTOMATYCZNIEOPISANALITYCZNY(d), 1);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABOPISANALITYCZNY").check([](Window& w) {
        EXPECT_EQ(w.list("?WymiaryList")->rows(), 1u);
        EXPECT_FALSE(w.enabled("?WymiaryInsertEIP"));
        EXPECT_FALSE(w.enabled("?WymiaryWypelnij"));
        EXPECT_NE(host::ui::runCommand(w, "edit ?WymiaryList 1 22 10"), "");
        EXPECT_NE(host::ui::runCommand(w, "edit ?WymiaryList 1 2 ADM"), "");
    });
    s.press("?WymiaryDeleteEIP").menu("Usuń bieżącą pozycję").check([](Window& w) {
        EXPECT_EQ(host::svc::lastShownMessage()->number, 8262);
        EXPECT_EQ(w.list("?WymiaryList")->rows(), 1u);
        EXPECT_EQ(komorka(w, 1, "NPROCENT"), "100.00");
    });
    // Lifting the approval opens the description again; a changed row must be saved before the
    // window closes, and until then the stored description stays approved.
    s.press("?oOpisKosztow_lZatwierdzono").check([](Window& w) {
        EXPECT_TRUE(w.enabled("?WymiaryInsertEIP"));
        EXPECT_EQ(host::ui::runCommand(w, "edit ?WymiaryList 1 22 10"), "");
        EXPECT_EQ(komorka(w, 1, "NWARTOSC"), "25.00");
    });
    s.press("?Cli_Anuluj").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 102);
        EXPECT_EQ(ile("SELECT OPN_Zatwierdzono FROM HYK.OpisNag"), 1);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem WHERE OPE_Wartosc = 25"), 1);
    EXPECT_EQ(ile("SELECT OPN_Zatwierdzono FROM HYK.OpisNag"), 0);
}

// Deleting rows: the current one, or all of them; the change waits for a save, which stores it.
TEST_F(OpisDeklaracjiTest, RowsAreDeletedOneOrAll) {
    const Gid d = pit4("300.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABOPISANALITYCZNY");
    s.press("?WymiaryInsertEIP").command("edit ?WymiaryList 1 23 100").press("?WymiaryInsertEIP");
    s.check([](Window& w) {
        ASSERT_EQ(w.list("?WymiaryList")->rows(), 2u);
        EXPECT_EQ(w.text("?oOpisKosztow_nRozbito"), "300.00");
    });
    s.select("?WymiaryList", 1).press("?WymiaryDeleteEIP").menu("Usuń bieżącą pozycję").check([](Window& w) {
        EXPECT_EQ(w.list("?WymiaryList")->rows(), 1u);
    });
    s.press("?WymiaryInsertEIP").press("?WymiaryDeleteEIP").menu("Usuń wszystkie pozycje").check([](Window& w) {
        EXPECT_EQ(w.list("?WymiaryList")->rows(), 0u);
    });
    s.press("?WymiaryWypelnij").press("?Cli_Zapisz");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);
    EXPECT_EQ(ile("SELECT OPE_Wartosc FROM HYK.OpisElem"), 300);
}

// The amount follows the amounts typed once they are stored on leaving the amount tabs; the
// panel's date and what is left change places for a PPK.
TEST_F(OpisDeklaracjiTest, TheAmountAndThePanelFollowTheDeclaration) {
    const Gid d = pit4("250.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYPIT4").type("?PIT4:KWOTA_POTRACONEWYNAGRODZENIE", "400");
    s.press("?TABPLATNOSCI").check([](Window& w) {
        EXPECT_EQ(w.text("?oOpisKosztow_nKwota"), "400.00");
        auto y = [&](const char* c) { return std::stol(w.prop(c, "Ypos")); };
        EXPECT_EQ(y("?oOpisKosztow_nPozostaje"), y("?oOpisKosztow_nRozbito") + 12);
        EXPECT_EQ(y("?WymDataAnalityczna"), y("?WymKategoriaFinansowa") - 12);
        EXPECT_FALSE(w.hidden("?WymDataKsiegowania"));
    });
    // The amounts stored on leaving the amount tabs wait for the header's save: the window stays
    // (warning 102) until it is saved.
    s.press("?Cli_Anuluj").check([](Window& w) { EXPECT_TRUE(w.isOpen()); }).press("?Cli_Zapisz");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);

    const Gid ppk = deklaracja(6402, 500, 2021, 5, 1, {{1, "1"}, {2, "2"}, {3, "30"}, {4, "40"}, {5, "73"}}, 1052021);
    host::test::UiScript p;
    p.in("DeklEdycja").check([](Window& w) {
        EXPECT_EQ(w.text("?oOpisKosztow_nKwota"), "70.00");
        auto y = [&](const char* c) { return std::stol(w.prop(c, "Ypos")); };
        EXPECT_EQ(y("?WymDataAnalityczna"), y("?oOpisKosztow_nRozbito") + 12);
        EXPECT_EQ(y("?oOpisKosztow_nPozostaje"), y("?WymKategoriaFinansowa") - 12);
        EXPECT_EQ(w.prop("?PromptPozostaje", "Xpos"), w.prop("?PromptKategoria", "Xpos"));
    });
    p.press("?Cli_Anuluj");
    EXPECT_EQ(edytujDeklaracje(ppk), host::response::Cancelled);
}

// Choosing a posting scheme pre-posts the declaration again and approves its description at once.
TEST_F(OpisDeklaracjiTest, ANewPostingSchemeApprovesTheDescription) {
    host::db::execRaw("INSERT INTO HYK.SchematyNag (SCH_GIDTyp, SCH_GIDFirma, SCH_GIDNumer, SCH_GIDLp, SCH_ObiTyp, "
                      "SCH_Nazwa, SCH_Dziennik) VALUES (432, 1, 9, 0, 6272, 'PIT-4', 'KSG');");
    host::ExportOverride<Long(Byte, Gid, Gid)> predekretacja("PREDEKRETACJADOKUMENTU", [](Byte, Gid, Gid) { return Long(1); });
    const Gid d = pit4("250.00");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABOPISANALITYCZNY").press("?WymiaryWypelnij");
    s.press("?TABKSIEGOWOSC").select("?sSchemat", 2).press("?TABOPISANALITYCZNY").check([&](Window& w) {
        EXPECT_EQ(ile("SELECT OPN_Zatwierdzono FROM HYK.OpisNag WHERE OPN_GIDNumer = " + std::to_string(d.Numer)), 1);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem WHERE OPE_GIDNumer = " + std::to_string(d.Numer)), 1);
        EXPECT_EQ(host::valueInt(w.value("?oOpisKosztow_lZatwierdzono")), 1);
        EXPECT_FALSE(w.enabled("?WymiaryInsertEIP"));
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytujDeklaracje(d), host::response::Completed);
}

// Deleting the declaration deletes its description; a cancelled new one leaves none.
TEST_F(OpisDeklaracjiTest, TheDescriptionGoesWithItsDeclaration) {
    const Gid d = pit4("250.00");
    host::WymDekretacjaClass o;
    o.Wczytaj(d, "PIT-4");
    o.Wypelnij();
    ASSERT_EQ(o.Save(), 1);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(edytujDeklaracje(d, host::request::Delete), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisNag"), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.OpisElem"), 0);
}

}  // namespace
