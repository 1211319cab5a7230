#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"
#include "engine/SilnikDeklaracji/serwer_postgres.h"
#include "forms/definicje/DPNLista.h"
#include "forms/definicje/EdytorRekordu.h"
#include "forms/definicje/Definicje.h"
#include "forms/definicje/definicje_fixture.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/list_thread.h"
#include "host/test/ui_script.h"
#include "host/ui/clipboard.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using namespace definicje;
using definicje::test::akcjaOkna;
using definicje::test::DemoVat;
using definicje::test::ile;
using definicje::test::suma;
using definicje::test::tekst;

class DPNEdycjaTest : public definicje::test::OknaTest {
protected:
    // The row position of a stored definition, as a list keeps it.
    static std::string pozycja(Long id) {
        host::db::CLEAR<DefPodNag>();
        host::db::buf<DefPodNag>().ID = id;
        EXPECT_EQ(host::db::GET<DefPodNag>(), 0);
        return host::db::POSITION<DefPodNag>();
    }
    static Long edytuj(Long zadanie, Long dpnId) {
        host::db::CLEAR<DefPodNag>();
        if (dpnId) {
            host::db::buf<DefPodNag>().ID = dpnId;
            host::db::GET<DefPodNag>();
        }
        host::GLOBALREQUEST() = zadanie;
        DPNEdycja();
        return host::GLOBALRESPONSE();
    }
    // The engine's own check over the stored definition.
    static bool podpisZgodny(Long dpn) {
        host::db::CLEAR<DefPodNag>();
        host::Queue<QTDEFINICJADEKLARACJI> q;
        SilnikDeklaracjiClass s;
        if (!s.Init(dpn, 0, 0, q)) return false;
        std::string p;
        return s.Podpis(p) && p == suma(dpn);
    }
};

TEST_F(DPNEdycjaTest, TheListShowsDefinitionsInOrderSignedOnesInBlue) {
    host::db::EXECSQL("UPDATE HYK.DefPodNag SET DPN_SumaKontrolna = '' WHERE DPN_Symbol = 'DEMO-ZAL'");
    host::test::UiScript s;
    s.in("DPNLista").check([](Window& w) {
        const auto rows = host::test::shownRows(w, "?List", 2);
        ASSERT_GE(rows.size(), 5u);
        EXPECT_EQ(rows[0], "CIT-8|23");
        EXPECT_EQ(rows[1], "CIT-8/O|10");
        EXPECT_EQ(rows[2], "DEMO-VAT|1");
        EXPECT_EQ(rows[3], "DEMO-ZAL|1");
        EXPECT_EQ(w.cellColors("?List", 3, 1).normalFG, Niebieski);
        EXPECT_EQ(w.cellColors("?List", 3, 1).selectedFG, Turkusowy);
        EXPECT_EQ(w.cellColors("?List", 4, 1).normalFG, -1);
        EXPECT_TRUE(w.enabled("?Change"));
    });
    // A typed character jumps to the first symbol at or after it, else to the last row.
    s.key("?List", "J").check([](Window& w) { EXPECT_EQ(w.cellText("?List", w.selection("?List"), 1), "JPK_V7K"); });
    s.key("?List", "Z").check([](Window& w) {
        EXPECT_EQ(w.selection("?List"), Long(host::test::shownRows(w, "?List", 1).size()));
    });
    s.close();
    DPNLISTA();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
}

// The operator's stripes (the host's list set-up of list 19 of the definition list and list 20 of
// the editor's field list) colour the background of every shown cell of the even rows, after every
// fill of the page (a new order too), and leave the colours of the symbol and the name as they are.
TEST_F(DPNEdycjaTest, TheOperatorsStripesColourEveryCellOfBothDesignerLists) {
    for (auto [klucz, kolor] : {std::pair{"Listy\\8639\\19", "15000000"}, {"Listy\\8640\\20", "14000000"}}) {
        ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, klucz, "Zebra", "1"));
        ASSERT_TRUE(host::PUTCONFIGW(host::ui::ApplicationKey, klucz, "Kolor2", kolor));
    }
    host::db::EXECSQL("UPDATE HYK.DefPodElem SET DPE_Definiowalne = 1 WHERE DPE_DPNID = 1 AND DPE_Lp = 2");
    const auto paski = [](Window& w, int kolumny, Long kolor) {
        for (int k = 1; k <= kolumny; ++k) {
            EXPECT_EQ(w.cellColors("?List", 1, k).normalBG, -1) << k;
            EXPECT_EQ(w.cellColors("?List", 2, k).normalBG, kolor) << k;
            EXPECT_EQ(w.cellColors("?List", 2, k).selectedBG, -1) << k;
        }
    };
    host::test::UiScript s;
    s.in("DPNLista").check([&](Window& w) {
        paski(w, 4, 15000000);
        EXPECT_EQ(w.cellColors("?List", 2, 1).normalFG, Niebieski);
    });
    s.command("header ?List 1").command("header ?List 1").check([&](Window& w) {
        EXPECT_EQ(w.cellText("?List", 1, 1), "PIT-8AR");
        paski(w, 4, 15000000);
    });
    // DEMO-VAT, after the shipped CIT-8 and CIT-8/O.
    s.command("header ?List 1").select("?List", 3).press("?Change");
    s.in("DPNEdycja").select("?CurrentTab", 2).check([&](Window& w) {
        ASSERT_EQ(w.cellText("?List", 2, 4), "Sprzedaż netto");
        paski(w, 9, 14000000);
        EXPECT_EQ(w.cellColors("?List", 2, 4).normalFG, Niebieski);
        EXPECT_EQ(w.cellColors("?List", 2, 4).selectedFG, Turkusowy);
    });
    s.press("?Cli_Anuluj");
    s.in("DPNLista").close();
    DPNLISTA();
}

// The editor starts in the symbol, or in the field list when it opens on "Pozycje": the tab it was
// left on comes back for the user the next time a definition is opened, but not for a new one.
TEST_F(DPNEdycjaTest, TheEditorReopensOnTheTabItWasLeftOnAndStartsInItsFirstField) {
    host::test::UiScript s;
    s.in("DPNEdycja").check([](Window& w) {
        EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id("?OgolneTab"));
        EXPECT_EQ(w.focus(), w.id("?DPN:Symbol"));
    });
    s.select("?CurrentTab", 2).press("?Cli_Anuluj");
    s.in("DPNEdycja").check([](Window& w) {
        EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id("?PozycjeTab"));
        EXPECT_EQ(w.focus(), w.id("?List"));
    });
    s.press("?Cli_Anuluj");
    s.in("DPNEdycja").check([](Window& w) {
        EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id("?OgolneTab"));
        EXPECT_EQ(w.focus(), w.id("?DPN:Symbol"));
    });
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Cancelled);
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Cancelled);
    EXPECT_EQ(edytuj(host::request::Insert, 0), host::response::Cancelled);
}

// The host's notification 280 closes the editor at once: no "save changes?" question, an edit not
// written, and a new definition never saved not left behind.
TEST_F(DPNEdycjaTest, TheHostsClosingNotificationEndsTheEditorWithoutQuestions) {
    const Long przed = ile("SELECT COUNT(*) FROM HYK.DefPodNag");
    for (const Long zadanie : {host::request::Change, host::request::Insert}) {
        SCOPED_TRACE(zadanie);
        host::test::UiScript s;
        s.in("DPNEdycja").type("?DPN:IloscStron", "7").check([](Window&) {
            EXPECT_TRUE(host::NOTIFY(280, host::THREAD(), 0));
        });
        EXPECT_EQ(edytuj(zadanie, zadanie == host::request::Change ? DemoVat : 0), host::response::Cancelled);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodNag"), przed);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodNag WHERE DPN_IloscStron = 7"), 0);
    }
}

// A pinned new definition: each save starts a further one, in the symbol, from the values the
// window opened with (the defaults of the opening are not given again).
TEST_F(DPNEdycjaTest, APinnedInsertStartsEachFurtherDefinitionInTheSymbol) {
    host::test::UiScript s;
    s.in("DPNEdycja").press("?Pinezka").type("?DPN:Symbol", "PIN-A").type("?DPN:IloscStron", "5");
    s.press("?Cli_Zapisz").check([](Window& w) {
        EXPECT_EQ(w.focus(), w.id("?DPN:Symbol"));
        EXPECT_EQ(host::db::buf<DefPodNag>().Symbol, "");
    });
    s.type("?DPN:Symbol", "PIN-B").type("?DPN:IloscStron", "7").press("?Cli_Zapisz").check([](Window& w) {
        EXPECT_EQ(w.focus(), w.id("?DPN:Symbol"));
    });
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Insert, 0), host::response::Completed);
    EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_Symbol = 'PIN-A'"), 5);
    EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_Symbol = 'PIN-B'"), 7);
}

TEST_F(DPNEdycjaTest, AnEmptyListDisablesChangeAndDeleteAndClearsTheBuffer) {
    host::db::EXECSQL("DELETE FROM HYK.DefPodElemKolumny");
    host::db::EXECSQL("DELETE FROM HYK.DefPodElem");
    host::db::EXECSQL("DELETE FROM HYK.DefPodNag");
    host::db::buf<DefPodNag>().ID = 5;
    host::test::UiScript s;
    s.in("DPNLista").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Change"));
        EXPECT_FALSE(w.enabled("?Delete"));
        EXPECT_EQ(host::db::buf<DefPodNag>().ID, 0);
    });
    s.close();
    DPNLISTA();
}

TEST_F(DPNEdycjaTest, ANewDefinitionTakesTheDefaultsAndACancelRemovesIt) {
    const Long przed = ile("SELECT COUNT(*) FROM HYK.DefPodNag");
    host::test::UiScript s;
    s.in("DPNEdycja").check([](Window& w) {
        const auto& n = host::db::buf<DefPodNag>();
        EXPECT_EQ(n.Wersja, 1);
        EXPECT_EQ(n.IloscStron, 2);
        EXPECT_EQ(n.DataOd, host::TODAY());
        EXPECT_EQ(w.text("?sPoczatek"), "okresu");
        EXPECT_EQ(w.text("?sKoniec"), "miesiąca");
        EXPECT_EQ(n.TypPodatku, 701 + 2);  // above DEMO-VAT's 700, past 701 and 702
        EXPECT_FALSE(w.enabled("?DPN:Nadrzedna"));
        EXPECT_TRUE(w.enabled("?DPN:NrPozIloscPodpoziomow"));
        EXPECT_FALSE(w.enabled("?Change"));
        EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
    });
    // A known symbol takes its kind.
    s.type("?DPN:Symbol", "DEMO-VAT").check([](Window&) { EXPECT_EQ(host::db::buf<DefPodNag>().TypPodatku, 700); });
    s.close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(edytuj(host::request::Insert, 0), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodNag"), przed);
}

TEST_F(DPNEdycjaTest, AttachmentSettingsAndPeriodTexts) {
    host::test::UiScript s;
    s.in("DPNEdycja").check([](Window& w) {
        host::db::buf<DefPodNag>().Platnosci = 1;
        // Each period drop list has its prompt beside it.
        for (auto [lista, podpis] : {std::pair{"?sPoczatek", "Począ&tek:"}, {"?sKoniec", "Ko&niec:"},
                                     {"?sPodPoczatek", "Począ&tek:"}, {"?sPodKoniec", "Ko&niec:"}})
            EXPECT_EQ(w.promptOf(lista), podpis) << lista;
    });
    s.select("?DPN:Zalacznik", 2).check([](Window& w) {
        const auto& n = host::db::buf<DefPodNag>();
        EXPECT_EQ(n.Zalacznik, 1);
        EXPECT_EQ(n.Platnosci, 0);
        EXPECT_FALSE(w.enabled("?DPN:Platnosci"));
        EXPECT_TRUE(w.enabled("?DPN:Nadrzedna"));
        EXPECT_TRUE(w.hidden("?OkresObliczenGroup"));
    });
    s.select("?DPN:Zalacznik", 1).check([](Window& w) { EXPECT_FALSE(w.enabled("?DPN:Nadrzedna")); });
    s.select("?sPodKoniec", 4).check([](Window&) {
        const auto& n = host::db::buf<DefPodNag>();
        EXPECT_EQ(n.KoniecPodOkresu, 4);
        EXPECT_EQ(n.KoniecOkresu, 3);
    });
    s.press("?Cli_Anuluj");
    host::svc::pushAnswer(host::ButtonNo, 1213);
    edytuj(host::request::Change, DemoVat);
    EXPECT_EQ(ile("SELECT DPN_KoniecPodOkresu FROM HYK.DefPodNag WHERE DPN_ID = 1"), 3);
}

TEST_F(DPNEdycjaTest, ASavedChangeIsSignedInOneGoAndTheEngineStillAcceptsIt) {
    host::test::UiScript s;
    s.in("DPNEdycja").check([](Window& w) { EXPECT_FALSE(w.enabled("?DPN:NrPozIloscPodpoziomow")); });
    s.type("?DPN:IloscStron", "3").press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Completed);
    EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_ID = 1"), 3);
    EXPECT_EQ(tekst("SELECT DPN_WersjaWewn FROM HYK.DefPodNag WHERE DPN_ID = 1"), "2020.2");
    EXPECT_EQ(suma(DemoVat).size(), 32u);
    EXPECT_TRUE(podpisZgodny(DemoVat));
    // Saving again with nothing changed writes nothing and answers cancelled.
    host::test::UiScript s2;
    s2.in("DPNEdycja").press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Cancelled);
}

// The ribbon stands in for the tool bar: its print and mail drop-downs take the definition being
// edited, and its print processes run first.
TEST_F(DPNEdycjaTest, PrintAndMailFromTheRibbonTakeTheDefinitionBeingEdited) {
    host::G_DONTUSERIBBON = 0;
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("DPNEdycja").check([](Window& w) { EXPECT_TRUE(w.hidden("?TOOLBAR1")); });
    definicje::test::drukujIWyslijZWstegi(s);
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Cancelled);
    EXPECT_EQ(akcjaOkna("print "), "print context 1 filter DPN_ID=1");
    EXPECT_EQ(akcjaOkna("mail "), "mail context 1 filter DPN_ID=1");
    EXPECT_FALSE(akcjaOkna("PROCESYDRUKOWANIE " + std::to_string(ProceduraEdytora)).empty());
}

// The host's ban list gets the list's and the editor's procedure ids when it asks each window.
TEST_F(DPNEdycjaTest, TheBanListGetsTheProcedureOfTheWindowThatIsAsked) {
    host::OBANPROCEDURESMANAGER().reset();
    host::test::UiScript s;
    s.in("DPNLista").check([](Window& w) { w.post(ZdarzenieBlokadyProcedury); }).check([](Window&) {
        EXPECT_EQ(host::OBANPROCEDURESMANAGER().added(), std::vector<Long>{ProceduraListy});
    });
    s.press("?Change");
    s.in("DPNEdycja").check([](Window& w) { w.post(ZdarzenieBlokadyProcedury); }).check([](Window&) {
        EXPECT_EQ(host::OBANPROCEDURESMANAGER().added(), (std::vector<Long>{ProceduraListy, ProceduraEdytora}));
    });
    s.press("?Cli_Anuluj");
    s.in("DPNLista").press("?Close");
    DPNLISTA();
    EXPECT_EQ(host::OBANPROCEDURESMANAGER().added().size(), 2u);
}

// An unchanged definition saved is not written; the extensions' word makes it written: a forced
// save, or a window that may not be left without one. A forced save also makes leaving ask.
TEST_F(DPNEdycjaTest, TheExtensionsForceTheSaveOfAnUnchangedDefinition) {
    // The extensions' word (a forced save, leaving allowed) while the button is pressed.
    auto nacisnij = [&](Byte wymus, Byte mozna, const char* przycisk) {
        host::svc::CallbackHooks h;
        h.forceSave = [=](Long, Byte& f, Byte& m) { f = wymus, m = mozna; };
        host::svc::ScopedCallbackHooks hooks(h);
        host::test::UiScript s;
        s.in("DPNEdycja").press(przycisk);
        return edytuj(host::request::Change, DemoVat);
    };
    (void)nacisnij(0, 1, "?Cli_Zapisz");  // the stored row takes the system's version, as every save writes it
    EXPECT_EQ(nacisnij(0, 1, "?Cli_Zapisz"), host::response::Cancelled);
    EXPECT_EQ(nacisnij(1, 1, "?Cli_Zapisz"), host::response::Completed) << "forced";
    EXPECT_EQ(nacisnij(0, 0, "?Cli_Zapisz"), host::response::Completed) << "may not be left without a save";
    // The save before a script follows the same word; the window stays, and leaving it asks.
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(nacisnij(1, 1, "?SQLButton"), host::response::Completed) << "forced, script";
    EXPECT_EQ(nacisnij(0, 1, "?SQLButton"), host::response::Cancelled) << "script";
    host::svc::clearShownMessages();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(nacisnij(1, 1, "?Cli_Anuluj"), host::response::Cancelled);
    ASSERT_NE(host::svc::lastShownMessage(), nullptr);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 1213);
}

TEST_F(DPNEdycjaTest, AFailedRenumberingRollsTheWholeSaveBackAndTheWindowStays) {
    // The calculation order out of date (signed as it stands), so that the save has to renumber.
    host::db::execRaw("UPDATE HYK.DefPodElem SET DPE_Kolor = 0 WHERE DPE_DPNID = 1");
    host::db::CLEAR<DefPodNag>();
    host::db::buf<DefPodNag>().ID = DemoVat;
    ASSERT_EQ(host::db::GET<DefPodNag>(), 0);
    host::db::runSqlParams("UPDATE HYK.DefPodNag SET DPN_SumaKontrolna=? WHERE DPN_ID=?",
                           {PodpisDefinicji(host::db::buf<DefPodNag>()), std::int64_t{DemoVat}});
    const std::string przed = suma(DemoVat);
    host::db::execRaw("CREATE TRIGGER HYK.\"BlokadaKolejnosci\" BEFORE UPDATE OF DPE_Kolor ON \"DefPodElem\" "
                      "BEGIN SELECT RAISE(ABORT, 'kolejność zablokowana'); END");
    host::test::UiScript s;
    s.in("DPNEdycja").type("?DPN:IloscStron", "5").press("?Cli_Zapisz").check([](Window& w) {
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
        EXPECT_NE(host::svc::lastShownMessage()->text.find("DEMO-VAT w wersji 1"), std::string::npos);
        EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
        EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_ID = 1"), 2);
    });
    s.close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Cancelled);
    EXPECT_EQ(suma(DemoVat), przed);
    EXPECT_TRUE(podpisZgodny(DemoVat));
}

TEST_F(DPNEdycjaTest, ARepeatedSymbolAndVersionIsRefusedAndTheWindowStays) {
    host::test::UiScript s;
    s.in("DPNEdycja").type("?DPN:Symbol", "DEMO-ZAL").press("?Cli_Zapisz").check([](Window&) {
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
        EXPECT_NE(host::svc::lastShownMessage()->text.find("DEMO-ZAL w wersji 1"), std::string::npos);
    });
    s.close();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Cancelled);
    EXPECT_EQ(tekst("SELECT DPN_Symbol FROM HYK.DefPodNag WHERE DPN_ID = 1"), "DEMO-VAT");
}

// A JPK file definition must name its header's XML tag, or its files could never be exported: the
// save says so and stores nothing until the tag is there (one saved by an older build has none).
TEST_F(DPNEdycjaTest, AJpkDefinitionWithoutItsXmlTagIsRefused) {
    const Long JpkV7 = silnik::test::dodajJpkV7(false);
    const std::vector<host::Value> id{std::int64_t{JpkV7}};
    host::test::UiScript s;
    s.in("DPNEdycja").type("?DPN:IloscStron", "3").press("?Cli_Zapisz").check([&](Window& w) {
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2861);
        EXPECT_NE(host::svc::lastShownMessage()->text.find("Definicja pliku JPK JPK_V7 nie ma tagu XML nagłówka"),
                  std::string::npos)
            << host::svc::lastShownMessage()->text;
        EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
        EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_ID = ?", id), 1);
    });
    s.press("?XMLTab").type("?DPN:XMLTagNazwa", "JPK").press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Change, JpkV7), host::response::Completed);
    EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_ID = ?", id), 3);
    EXPECT_EQ(tekst("SELECT DPN_XMLTagNazwa FROM HYK.DefPodNag WHERE DPN_ID = ?", id), "JPK");
    // The rule is the JPK files': other definitions need no tag.
    host::test::UiScript s2;
    // (The editor opens on the tab it was left on, "XML".)
    s2.in("DPNEdycja").press("?OgolneTab").type("?DPN:IloscStron", "4").press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Completed);
}

TEST_F(DPNEdycjaTest, ACopyGetsTheNextVersionWithFieldsAndColumns) {
    host::test::UiScript s;
    s.in("DPNLista").select("?List", 3).key("?List", "Ctrl+Insert");
    s.in("DPNEdycja").check([](Window&) {
        const auto& n = host::db::buf<DefPodNag>();
        EXPECT_EQ(n.Symbol, "DEMO-VAT");
        EXPECT_EQ(n.Wersja, 2);
        EXPECT_EQ(n.SumaKontrolna, "");
    });
    s.press("?Cli_Zapisz");
    s.in("DPNLista").close();
    DPNLISTA();
    const Long id = ile("SELECT DPN_ID FROM HYK.DefPodNag WHERE DPN_Symbol = 'DEMO-VAT' AND DPN_Wersja = 2");
    ASSERT_GT(id, 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = ?", {std::int64_t{id}}),
              ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 1"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = ?", {std::int64_t{id}}),
              ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1"));
    EXPECT_TRUE(podpisZgodny(id));
}

TEST_F(DPNEdycjaTest, ScriptsGoToTheClipboardWholeAfterTheEditsAreSaved) {
    host::test::UiScript s;
    s.in("DPNEdycja").type("?DPN:IloscStron", "4").press("?PGSQLButton").check([](Window&) {
        EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_ID = 1"), 4);
        const std::string pg = host::CLIPBOARD();
        EXPECT_NE(pg.find("DO $$"), std::string::npos);
        EXPECT_NE(pg.find(suma(DemoVat)), std::string::npos);
        EXPECT_NE(pg.find("\r\n"), std::string::npos);
    });
    s.press("?SQLButton").check([](Window&) {
        const std::string ms = host::CLIPBOARD();
        EXPECT_NE(ms.find("SET NOCOUNT ON"), std::string::npos);
        EXPECT_NE(ms.find(suma(DemoVat)), std::string::npos);
    });
    s.close();
    // A save completed in the window: the cancel answers completed.
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Completed);
    EXPECT_TRUE(podpisZgodny(DemoVat));
}

// The script the window puts on the clipboard installs on a real server; running it again leaves
// every row as it was.
TEST_F(DPNEdycjaTest, TheClipboardsPostgreSqlScriptInstallsAndARerunChangesNothing) {
    namespace pg = silnik::test::pg;
    const auto bin = pg::binaria();
    if (bin.empty()) GTEST_SKIP() << "no PostgreSQL server binaries";
    pg::Serwer serwer(bin);
    ASSERT_TRUE(serwer.dziala());
    auto [rc, out] = serwer.psql(pg::tabeleDefinicji());
    ASSERT_EQ(rc, 0) << out;

    std::string skrypt;
    host::test::UiScript s;
    s.in("DPNEdycja").type("?DPN:IloscStron", "3").press("?PGSQLButton").check([&](Window&) { skrypt = host::CLIPBOARD(); });
    s.close();
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Completed);
    ASSERT_FALSE(skrypt.empty());

    // Every column of every row, so that any change a rerun made would show.
    const std::string odcisk =
        "SELECT md5(string_agg(t::text, '|' ORDER BY t::text)) FROM hyk.DefPodNag t;\n"
        "SELECT md5(string_agg(t::text, '|' ORDER BY t::text)) FROM hyk.DefPodElem t;\n"
        "SELECT md5(string_agg(t::text, '|' ORDER BY t::text)) FROM hyk.DefPodElemKolumny t;\n";
    std::tie(rc, out) = serwer.psql(skrypt + "\n" + pg::StanDefinicji + "SELECT DPN_SumaKontrolna, DPN_IloscStron FROM hyk.DefPodNag;\n" + odcisk);
    ASSERT_EQ(rc, 0) << out;
    const std::string liczby = std::to_string(1) + "/" +
                               std::to_string(ile("SELECT COUNT(*) FROM HYK.DefPodElem WHERE DPE_DPNID = 1")) + "/" +
                               std::to_string(ile("SELECT COUNT(*) FROM HYK.DefPodElemKolumny WHERE DPK_DPNId = 1"));
    ASSERT_EQ(out.rfind(liczby + "\n" + suma(DemoVat) + "|3\n", 0), 0u) << out;
    const std::string pierwszy = out.substr(out.find('\n', out.find('|')) + 1);

    std::tie(rc, out) = serwer.psql(skrypt + "\n" + odcisk);
    ASSERT_EQ(rc, 0) << out;
    EXPECT_EQ(out, pierwszy);
}

TEST_F(DPNEdycjaTest, LockingDropsTheEditsAndViewIsLocked) {
    host::test::UiScript s;
    s.in("DPNEdycja").type("?DPN:IloscStron", "9").press("?ReadOnlyMode").check([](Window& w) {
        EXPECT_EQ(host::db::buf<DefPodNag>().IloscStron, 2);
        EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        EXPECT_EQ(w.icon("?ReadOnlyMode"), "~zapisZ20.ico");
    });
    s.press("?ReadOnlyMode").check([](Window& w) { EXPECT_TRUE(w.enabled("?Cli_Zapisz")); });
    s.close();
    EXPECT_EQ(edytuj(host::request::Change, DemoVat), host::response::Cancelled);
    host::test::UiScript v;
    v.in("DPNEdycja").check([](Window& w) {
        EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
    });
    v.close();
    EXPECT_EQ(edytuj(0, DemoVat), host::response::Cancelled);
}

TEST_F(DPNEdycjaTest, DeleteAsksAndRefusesADefinitionInUse) {
    const Long jpk = silnik::test::dodajJpkV7(false);
    const std::vector<host::Value> id{std::int64_t{jpk}};
    host::svc::pushAnswer(host::ButtonNo, 31023);
    EXPECT_EQ(edytuj(host::request::Delete, jpk), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodNag WHERE DPN_ID = ?", id), 1);
    const Long uzyte = ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_DPNID = ?", id);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(edytuj(host::request::Delete, jpk), uzyte ? host::response::Cancelled : host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.DefPodNag WHERE DPN_ID = ?", id), uzyte ? 1 : 0);
}

}  // namespace

namespace {

// The editor started by a list on a thread of its own: the list is asked for the next row; an
// unsaved change is asked about first (Cancel keeps the row and tells the list so, No shows the
// list's row); then the list answers that there is none, and the close is told to it.
TEST_F(DPNEdycjaTest, AListOnAnotherThreadMovesTheEditorThroughItsRows) {
    namespace p = definicje::przekazanie;
    const Long druga = Long(ile("SELECT MAX(DPN_ID) FROM HYK.DefPodNag"));
    ASSERT_NE(druga, DemoVat);
    const std::string pozycjaPierwszej = pozycja(DemoVat), pozycjaDrugiej = pozycja(druga);

    host::test::ListaNaWatku lista(p::Komunikat, p::Zamknieto);
    Long odpowiedz = 0;
    // Started on the first row: nothing before it.
    lista.uruchom("DPNEdycja", host::request::Change, pozycjaPierwszej, 1, [&odpowiedz] {
        DPNEdycja();
        odpowiedz = host::GLOBALRESPONSE();
    });
    host::test::UiScript s;
    s.in("DPNEdycja")
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<DefPodNag>().ID, DemoVat);
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
            EXPECT_TRUE(w.enabled("?Cli_GetNext"));
            EXPECT_TRUE(w.enabled("?Pinezka"));
            host::svc::pushAnswer(host::ButtonCancel, 1213);
        })
        // An unsaved change asks first: Cancel keeps the row and the list is told which it is.
        .type("?DPN:IloscStron", "7")
        .press("?Cli_GetNext")
        .check(lista.czekaj(1))   // the list's answer; the editor then tells it the row it keeps
        .check(lista.czekaj(2))
        .check([&](Window&) {
            EXPECT_EQ(host::db::buf<DefPodNag>().ID, DemoVat);
            EXPECT_EQ(host::db::buf<DefPodNag>().IloscStron, 7);
            host::svc::pushAnswer(host::ButtonNo, 1213);
        })
        // No drops the change and shows the list's row.
        .press("?Cli_GetNext")
        .check(lista.czekaj(3))
        .check([&](Window& w) {
            EXPECT_EQ(host::db::buf<DefPodNag>().ID, druga);
            EXPECT_TRUE(w.enabled("?Cli_GetPrev"));
            EXPECT_EQ(ile("SELECT DPN_IloscStron FROM HYK.DefPodNag WHERE DPN_ID = 1"), 2);
        })
        .press("?Cli_GetNext")
        .check(lista.czekaj(4))
        .check([&](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_GetNext"));
            EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
        })
        .close();
    s.closeWhenDone(false);
    std::string pozycjaOdEdytora;
    int pytania = 0;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& edytor) {
        if (listy.code == p::BiezacyWiersz) pozycjaOdEdytora = listy.position;
        if (listy.code != p::Nastepny) return false;
        // The first two requests get the second row, the third the answer that there is none.
        edytor.code = pytania++ < 2 ? p::PokazWiersz : p::BrakWiersza;
        edytor.position = pozycjaDrugiej;
        edytor.flags = 0;
        return true;
    });
    EXPECT_EQ(odpowiedz, host::response::Cancelled);
    EXPECT_EQ(otrzymane, (std::vector<Long>{p::Nastepny, p::BiezacyWiersz, p::Nastepny, p::Nastepny, p::Zamknieto}));
    EXPECT_EQ(pozycjaOdEdytora, pozycjaPierwszej);
    EXPECT_FALSE(lista.rekordProcedury());
}

// An extension that refuses the list's next row closes the editor only while it opens: moving
// on, the editor keeps the row it shows and tells the list so.
TEST_F(DPNEdycjaTest, ARefusalOfTheNextRowByAnExtensionKeepsTheShownRow) {
    namespace p = definicje::przekazanie;
    const Long druga = Long(ile("SELECT MAX(DPN_ID) FROM HYK.DefPodNag"));
    const std::string pozycjaPierwszej = pozycja(DemoVat), pozycjaDrugiej = pozycja(druga);
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.beforeInit = [druga](Long, const Gid&, Long, const void*) -> Long { return host::db::buf<DefPodNag>().ID == druga ? 0 : 1; };
    host::svc::ScopedCallbackHooks zakres(h);
    host::test::ListaNaWatku lista(p::Komunikat, p::Zamknieto);
    lista.uruchom("DPNEdycja", host::request::Change, pozycjaPierwszej, 1, [] { DPNEdycja(); });
    host::test::UiScript s;
    s.in("DPNEdycja")
        .press("?Cli_GetNext")
        .check(lista.czekaj(1))  // the list's answer; the refused row is not shown, the list is told
        .check(lista.czekaj(2))
        .check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(host::db::buf<DefPodNag>().ID, DemoVat);
        })
        .close();
    s.closeWhenDone(false);
    std::vector<std::string> pozycje;
    const auto otrzymane = lista.obsluguj([&](const host::VTGTBufferType& listy, host::VTGTBufferType& edytor) {
        if (listy.code == p::Zamknieto) return false;
        pozycje.push_back(listy.position);
        edytor.code = p::PokazWiersz;
        edytor.position = listy.code == p::Nastepny ? pozycjaDrugiej : listy.position;
        edytor.flags = 0;
        return true;
    });
    EXPECT_EQ(otrzymane, (std::vector<Long>{p::Nastepny, p::BiezacyWiersz, p::Zamknieto}));
    ASSERT_EQ(pozycje.size(), 2u);
    EXPECT_EQ(pozycje[1], pozycjaPierwszej);
    EXPECT_EQ(s.pending(), 0u);
}

}  // namespace
