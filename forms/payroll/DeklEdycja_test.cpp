#include "forms/payroll/DeklEdycja.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "forms/payroll/DeklDodajPlatnosc.h"
#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/global_threads.h"
#include "host/svc/history.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/svc/translator.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/ribbon.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using payroll::test::deklaracja;
using payroll::test::platnosci;
using payroll::test::rozlicz;

// The first recorded action that starts with `poczatek`, or "".
std::string akcja(std::string_view poczatek) {
    for (const auto& a : host::ui::uiActions())
        if (a.starts_with(poczatek)) return a;
    return {};
}

class DeklEdycjaTest : public payroll::test::EdytorTest {
protected:
    // Runs the editor with a request on a new declaration of the kind and period.
    static Long nowa(Short gidTyp, Short typ, Short rok, Short miesiac, Short wersja) {
        host::db::CLEAR<PodNag>();
        auto& p = host::db::buf<PodNag>();
        p.GIDTyp = gidTyp, p.TypPodatku = typ, p.Rok = rok, p.Miesiac = miesiac, p.Wersja = wersja;
        return edytuj(host::request::Insert);
    }
    // The row position of a stored declaration, as a list keeps it.
    static std::string pozycja(const Gid& g) {
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = g.Typ;
        host::db::buf<PodNag>().GIDNumer = g.Numer;
        EXPECT_EQ(host::db::GET<PodNag>(), 0);
        return host::db::POSITION<PodNag>();
    }
    // The editor started by a list on a thread of its own (one without a window here: what is
    // posted to it is lost), for a change of the declaration at `doPozycji`.
    static void zListy(Long watek, Long watekListy, const std::string& doPozycji) {
        host::VTGTBufferType lista, edytor;
        lista.thread = watekListy, lista.procedure = "DeklLista";
        edytor.thread = watek, edytor.procedure = "DeklEdycja", edytor.callerThread = watekListy;
        edytor.callerProcedure = "DeklLista", edytor.request = host::request::Change;
        edytor.flags = 1, edytor.position = doPozycji;
        host::OGLOBALTHREADS().AddRecord(lista);
        host::OGLOBALTHREADS().AddRecord(edytor);
        host::db::CLEAR<PodNag>();
    }
    // The list's answer 1538: the declaration at `doPozycji` with the navigation flags.
    static void listaPokazuje(Window& w, Long watek, const std::string& doPozycji, Long flagi) {
        auto r = *host::OGLOBALTHREADS().peek("DeklEdycja", watek);
        r.code = 1538, r.position = doPozycji, r.flags = flagi;
        host::OGLOBALTHREADS().PutRecord("DeklEdycja", watek, r);
        w.post(1280);
    }
    static Long edytuj(Long zadanie) {
        host::GLOBALREQUEST() = zadanie;
        DEKLEDYCJA();
        return host::GLOBALRESPONSE();
    }
    static Decimal kwota(Long gidNumer, Long pozycja) {
        return host::valueDecimal(host::db::scalar("SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ? AND "
                                                   "POE_Pozycja = ?",
                                                   {std::int64_t{gidNumer}, std::int64_t{pozycja}}))
            .value_or(Decimal{-1});
    }
};

TEST_F(DeklEdycjaTest, Captions) {
    EXPECT_EQ(payroll::tytulDeklaracji(3, 0, 2020, 3, 1), "Deklaracja PIT-4 za m-c 03/2020  - korekta");
    EXPECT_EQ(payroll::tytulDeklaracji(3, 0, 2020, 3, 0), "Deklaracja PIT-4 za m-c 03/2020 ");
    EXPECT_EQ(payroll::tytulDeklaracji(120, 0, 2021, 5, 0), "Deklaracja DRA za m-c 05/2021");
    EXPECT_EQ(payroll::tytulDeklaracji(120, 5, 2021, 5, 0), "Deklaracja DRA (Wersja 5) za m-c 05/2021");
    EXPECT_EQ(payroll::tytulDeklaracji(500, 1, 2021, 5, 0), "Wpłata składek PPK za m-c  05/2021 (Wersja 1) ");
}

// Each caption's template, and the word "korekta", go through the host's translation.
TEST_F(DeklEdycjaTest, CaptionsAreTranslated) {
    host::svc::PrefixingTranslator t;
    EXPECT_EQ(payroll::tytulDeklaracji(3, 0, 2020, 3, 1), "[T]Deklaracja PIT-4 za m-c 03/2020  - [T]korekta");
    EXPECT_EQ(payroll::tytulDeklaracji(6, 0, 2020, 3, 0), "[T]Deklaracja PIT-8A za m-c 03/2020 ");
    EXPECT_EQ(payroll::tytulDeklaracji(120, 0, 2021, 5, 0), "[T]Deklaracja DRA za m-c 05/2021");
    EXPECT_EQ(payroll::tytulDeklaracji(120, 5, 2021, 5, 0), "[T]Deklaracja DRA (Wersja 5) za m-c 05/2021");
    EXPECT_EQ(payroll::tytulDeklaracji(500, 1, 2021, 5, 0), "[T]Wpłata składek PPK za m-c  05/2021 (Wersja 1) ");
}

// A new DRA gets the period's next identifier; its amounts, payment line and header are saved
// together; opened again it shows them.
TEST_F(DeklEdycjaTest, NewDraIsSavedWithItsAmountsAndPayment) {
    deklaracja(6400, 120, 2021, 5, 5, {{16, "1.00"}}, 1052021);
    deklaracja(6400, 120, 2021, 5, 5, {{16, "1.00"}}, 2052021);
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja DRA (Wersja 5) za m-c 05/2021");
        EXPECT_EQ(w.text("?LIDENTYFIKATOR"), "03");
    });
    s.press("?TABKWOTYDRACD_V5").type("?DRA:KWOTA_VI_02_V5", "1000");
    s.press("?TABKWOTYDRA").type("?DRA:KWOTA_IV_A04", "7").press("?Cli_Zapisz");
    EXPECT_EQ(nowa(6400, 120, 2021, 5, 5), host::response::Completed);
    const Long numer = Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag")));
    EXPECT_EQ(ile("SELECT PON_Identyfikator FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(numer)), 3052021);
    EXPECT_EQ(kwota(numer, 16), Decimal::of("1000.00"));
    EXPECT_EQ(kwota(numer, 4), Decimal::of("7.00"));
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(numer)), 29);
    auto p = platnosci(Gid{6400, 1, numer, 0});
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].GIDLp, 5);
    EXPECT_EQ(p[0].Kwota, Decimal::of("1000.00"));
    EXPECT_EQ(host::HISTORIAZAPISOW(Gid{6400, 1, numer, 0}).at(0).Kod, 11);

    host::test::UiScript z;
    z.in("DeklEdycja").press("?TABKWOTYDRACD_V5").check([](Window& w) {
        EXPECT_EQ(w.text("?DRA:KWOTA_VI_02_V5"), "1000.00");
    });
    z.press("?TABPLATNOSCI").check([](Window& w) { EXPECT_EQ(w.list("?BrowseQueue")->rows(), 1u); });
    z.press("?Cli_Anuluj");
    host::db::CLEAR<PodNag>();
    host::db::buf<PodNag>().GIDTyp = 6400;
    host::db::buf<PodNag>().GIDNumer = numer;
    EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
}

TEST_F(DeklEdycjaTest, CancelOfANewDeclarationRemovesThePrimedRow) {
    const Long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    host::test::UiScript s;
    s.in("DeklEdycja").press("?Cli_Anuluj");
    EXPECT_EQ(nowa(6402, 500, 2021, 5, 1), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
}

// With the pin a saved new declaration is followed by the next primed one of the same kind and
// period; closing then removes only that unsaved one and answers 1.
TEST_F(DeklEdycjaTest, PinnedInsertPrimesTheNextDeclaration) {
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) {
        EXPECT_TRUE(w.enabled("?Pinezka"));
        EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
        EXPECT_FALSE(w.enabled("?Cli_GetNext"));
        EXPECT_EQ(w.tip("?Pinezka"), "Pozostaw okno na wierzchu");
    });
    s.press("?Pinezka").press("?TABPPK").type("?PPK:KWOTA_01", "100").press("?Cli_Zapisz");
    s.check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(w.text("?LIDENTYFIKATORPPK"), "02");  // the next one's proposed identifier
        EXPECT_EQ(w.text("?PPK:KWOTA_01"), "0.00");
    });
    s.close();
    EXPECT_EQ(nowa(6402, 500, 2021, 5, 1), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku = 500"), 1);
    EXPECT_EQ(ile("SELECT PON_Identyfikator FROM HYK.PodNag WHERE PON_TypPodatku = 500"), 1052021);
}

// A view is locked for good; locking a change drops what was typed, and while locked nothing is
// written and closing asks nothing.
TEST_F(DeklEdycjaTest, SavingLock) {
    const Gid d = deklaracja(6272, 6, 2021, 2, 0, {{1, "300.00"}, {2, "0.00"}, {3, "300.00"}});
    {
        host::test::UiScript s;
        s.in("DeklEdycja").check([](Window& w) {
            EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
            EXPECT_FALSE(w.enabled("?ReadOnlyMode"));
            EXPECT_EQ(w.icon("?ReadOnlyMode"), "~zapisZ20.ico");
            EXPECT_EQ(w.tip("?ReadOnlyMode"), "Pozwól na zapis zmian");
            EXPECT_FALSE(w.enabled("?Pinezka"));
        });
        EXPECT_EQ(payroll::test::edytujDeklaracje(d, host::request::View), host::response::Cancelled);
    }
    host::svc::clearShownMessages();
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) {
        EXPECT_EQ(w.tip("?ReadOnlyMode"), "Zablokuj możliwość zapisu zmian");
        EXPECT_FALSE(w.enabled("?Cli_GetPrev"));  // not started by a list on its own thread
    });
    s.press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "999").press("?ReadOnlyMode");
    s.check([](Window& w) {
        EXPECT_EQ(w.text("?PIT8A:KWOTA_PODATEKRAZEM"), "300.00");
        EXPECT_FALSE(w.enabled("?Cli_Zapisz"));
        EXPECT_EQ(w.icon("?ReadOnlyMode"), "~zapisZ20.ico");
    });
    s.type("?PIT8A:KWOTA_PODATEKRAZEM", "777").close();
    EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
    EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("300.00"));
    EXPECT_EQ(host::svc::lastShownMessage(), nullptr);
}

// The host's own ways of closing the editor (no user reaches them from the terminal): its close
// down runs the cancel sequence, so "stay" keeps the window with what was typed; its closing
// notification ends the window without a question and without a save; with a numbered message
// still open the editor does not start (a new declaration is not even primed).
TEST_F(DeklEdycjaTest, TheHostsClosingOfTheEditor) {
    const Gid d = deklaracja(6272, 6, 2021, 2, 0, {{1, "300.00"}, {2, "0.00"}, {3, "300.00"}});
    {
        host::svc::clearShownMessages();
        host::svc::pushAnswer(host::ButtonCancel, 1213);
        host::svc::pushAnswer(host::ButtonNo, 1213);
        host::test::UiScript s;
        s.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "999").check([](Window& w) {
            w.post(host::EVENT::CloseDown);
        });
        s.check([](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(w.text("?PIT8A:KWOTA_PODATEKRAZEM"), "999.00");
        });
        s.close();
        EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 1213);
    }
    {
        host::svc::clearShownMessages();
        host::test::UiScript s;
        s.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "999").check([](Window&) {
            EXPECT_TRUE(host::NOTIFY(280, host::THREAD()));
        });
        EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
        EXPECT_EQ(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("300.00"));
    }
    const Long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    ++host::G_OTWARTEOKNOHYKERR;
    EXPECT_EQ(nowa(6402, 500, 2021, 5, 1), host::response::Cancelled);
    --host::G_OTWARTEOKNOHYKERR;
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);
}

// The header is watched from its reading: after another user changed the row nothing of a save
// is written (amounts included), the other user's change stays, and the window stays open with
// what was typed. (The editor's own saves move the watch along: every other save test.)
TEST_F(DeklEdycjaTest, AHeaderChangedByAnotherUserIsNotOverwritten) {
    const Gid d = deklaracja(6272, 6, 2021, 3, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    const auto dziennik = [&] {
        return host::valueText(host::db::scalar("SELECT PON_Dziennik FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                                                {std::int64_t{d.Numer}}));
    };
    // The refusal asks whether to read the stored row again: "Nie" keeps the typed amount.
    host::svc::pushAnswer(host::ButtonNo, 30468);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "150").check([&](Window&) {
        host::db::execParams("UPDATE HYK.PodNag SET PON_Dziennik = 'INNY' WHERE PON_GIDNumer = ?",
                             {std::int64_t{d.Numer}});
    });
    s.press("?Cli_Zapisz").check([&](Window& w) {
        EXPECT_TRUE(w.isOpen());
        EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
        EXPECT_EQ(w.text("?PIT8A:KWOTA_PODATEKRAZEM"), "150.00");
        std::vector<Long> numery;
        for (const auto& m : host::svc::shownMessages()) numery.push_back(m.number);
        EXPECT_EQ(numery, (std::vector<Long>{1012, 30468}));
        EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("100.00"));
        EXPECT_EQ(dziennik(), "INNY");
    });
    s.press("?Cli_Anuluj");
    EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
    EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("100.00"));
    EXPECT_EQ(dziennik(), "INNY");
}

// Opened while the host runs without tool bars (its property 31243 off), the editor shows none of
// its own; with the property on it does.
TEST_F(DeklEdycjaTest, TheToolBarFollowsTheHostsToolBarProperty) {
    const Gid d = deklaracja(6272, 6, 2021, 3, 0, {{1, "100.00"}});
    for (const Long pasek : {0, 1}) {
        host::SETSYSTEMPROP(host::PropWlasciwoscPaska, pasek);
        host::test::UiScript s;
        s.in("DeklEdycja").check([&](Window& w) { EXPECT_EQ(w.hidden("?TOOLBAR1"), pasek == 0) << pasek; }).close();
        EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
    }
    host::SETSYSTEMPROP(host::PropWlasciwoscPaska, 1);
}

// With the ribbon switched off the editor keeps its tool bar, unless the host's docked tool bar
// takes its buttons over: then the strip goes.
TEST_F(DeklEdycjaTest, WithoutTheRibbonTheDockedToolBarTakesTheToolBarsPlace) {
    const Gid d = deklaracja(6272, 6, 2021, 3, 0, {{1, "100.00"}});
    for (const Byte zadokowany : {Byte(0), Byte(1)}) {
        SCOPED_TRACE(int(zadokowany));
        host::G_USEVTDOCKEDTOOLBAR = zadokowany;
        host::test::UiScript s;
        s.in("DeklEdycja").check([&](Window& w) { EXPECT_EQ(w.hidden("?TOOLBAR1"), zadokowany == 1); }).close();
        EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
        EXPECT_EQ(s.pending(), 0u);
    }
    host::G_USEVTDOCKEDTOOLBAR = 0;
}

// A declaration gone between its reading and its watch (another station deleted it while an
// extension looked at the opening) opens no window.
TEST_F(DeklEdycjaTest, ADeclarationThatCannotBeWatchedOpensNoWindow) {
    const Gid d = deklaracja(6272, 6, 2021, 3, 0, {{1, "100.00"}});
    Long okna = 0;
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.beforeInit = [&](Long, const Gid&, Long, const void*) -> Long {
        host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDNumer = ?", {std::int64_t{d.Numer}});
        return 1;
    };
    h.afterWindowOpening = [&](Long) -> Long {
        ++okna;
        return 1;
    };
    host::svc::ScopedCallbackHooks zakres(h);
    host::test::UiScript s;
    EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
    EXPECT_EQ(okna, 0);
}

// Moving through the list, an extension that refuses the next declaration keeps the shown one
// (the window stays, the list is told 1539 with the shown position); only at the opening does a
// refusal close the window.
TEST_F(DeklEdycjaTest, ARefusalOfTheNextDeclarationByAnExtensionKeepsTheShownOne) {
    const Gid a = deklaracja(6272, 3, 2021, 1, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    const Gid b = deklaracja(6272, 3, 2021, 2, 0, {{1, "200.00"}, {2, "0.00"}, {3, "200.00"}});
    const std::string doA = pozycja(a), doB = pozycja(b);
    host::svc::CallbackHooks h = host::svc::callbackHooks();
    h.beforeInit = [&](Long, const Gid& g, Long, const void*) -> Long { return g.Numer == b.Numer ? 0 : 1; };
    host::svc::ScopedCallbackHooks zakres(h);
    const Long watek = Long(host::THREAD()), watekListy = watek + 1000;
    auto& rejestr = host::OGLOBALTHREADS();
    zListy(watek, watekListy, doA);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?Cli_GetNext").check([&](Window& w) {
        listaPokazuje(w, watek, doB, 2);
    });
    s.check([&](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja PIT-4 za m-c 01/2021 ");
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, a.Numer);
        EXPECT_EQ(rejestr.peek("DeklLista", watekListy)->code, 1539);
        EXPECT_EQ(rejestr.peek("DeklLista", watekListy)->position, doA);
    });
    s.close();
    host::GLOBALREQUEST() = 0;
    DEKLEDYCJA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
}

// Started by a list on its own thread: the request and the position come from the registry, the
// buttons ask the list for the next declaration (1536, event 1280), and the list's answer 1538
// shows the declaration at its position with the buttons by its flags.
TEST_F(DeklEdycjaTest, NavigationThroughTheRegistry) {
    const Gid a = deklaracja(6272, 3, 2021, 1, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    const Gid b = deklaracja(6272, 3, 2021, 2, 0, {{1, "200.00"}, {2, "0.00"}, {3, "200.00"}});
    const std::string doA = pozycja(a), doB = pozycja(b);
    const Long watek = Long(host::THREAD()), watekListy = watek + 1000;
    auto& rejestr = host::OGLOBALTHREADS();
    zListy(watek, watekListy, doA);
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja PIT-4 za m-c 01/2021 ");
        EXPECT_FALSE(w.enabled("?Cli_GetPrev"));
        EXPECT_TRUE(w.enabled("?Cli_GetNext"));
        EXPECT_TRUE(w.enabled("?Pinezka"));
    });
    s.press("?Cli_GetNext").check([&](Window& w) {
        EXPECT_EQ(rejestr.peek("DeklLista", watekListy)->code, 1536);
        listaPokazuje(w, watek, doB, 2);
    });
    s.check([](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja PIT-4 za m-c 02/2021 ");
        EXPECT_EQ(w.text("?PIT4:KWOTA_POBRANYPODATEK"), "200.00");
        EXPECT_TRUE(w.enabled("?Cli_GetPrev"));
        EXPECT_FALSE(w.enabled("?Cli_GetNext"));
    });
    // Unsaved changes and "stay" to the question: the declaration stays and the list is told so.
    host::svc::pushAnswer(host::ButtonCancel, 1213);
    host::svc::pushAnswer(host::ButtonNo, 1213);
    s.press("?TABKWOTYPIT4").type("?PIT4:KWOTA_POBRANYPODATEK", "300").check([&](Window& w) {
        listaPokazuje(w, watek, doA, 1);
    });
    s.check([&](Window& w) {
        EXPECT_EQ(w.title(), "Deklaracja PIT-4 za m-c 02/2021 ");
        EXPECT_EQ(w.text("?PIT4:KWOTA_POBRANYPODATEK"), "300.00");
        EXPECT_EQ(rejestr.peek("DeklLista", watekListy)->code, 1539);
        EXPECT_EQ(rejestr.peek("DeklLista", watekListy)->position, doB);
    });
    s.close();
    host::GLOBALREQUEST() = 0;
    DEKLEDYCJA();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, b.Numer);
    rejestr.clear();
}

// Started through the registry for an insert: the editor works in the record's company and
// folder, and primes the new declaration over the buffer the caller left only when the record
// asks to keep it; otherwise the buffer is cleared first and only the new header's values stay.
TEST_F(DeklEdycjaTest, ThroughTheRegistryTheRecordsContextHoldsAndAnInsertKeepsOrClearsTheBuffer) {
    const Long watek = Long(host::THREAD()), watekListy = watek + 1000;
    auto& rejestr = host::OGLOBALTHREADS();
    const struct {
        Long zachowaj;
        const char* dziennik;
    } przypadki[] = {{0, ""}, {1, "KSG"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zachowaj);
        host::VTGTBufferType lista, edytor;
        lista.thread = watekListy, lista.procedure = "DeklLista";
        edytor.thread = watek, edytor.procedure = "DeklEdycja", edytor.callerThread = watekListy;
        edytor.callerProcedure = "DeklLista", edytor.request = host::request::Insert;
        edytor.keepBuffer = p.zachowaj, edytor.company = "FIRMA2", edytor.localFolder = "C:\\HYK2";
        rejestr.AddRecord(lista);
        rejestr.AddRecord(edytor);
        host::db::CLEAR<PodNag>();
        auto& b = host::db::buf<PodNag>();
        b.GIDTyp = 6272, b.TypPodatku = 6, b.Rok = 2022, b.Miesiac = 4, b.Dziennik = "KSG", b.GIDNumer = 999999;
        host::test::UiScript s;
        s.in("DeklEdycja").check([&](Window& w) {
            EXPECT_EQ(w.title(), "Deklaracja PIT-8A za m-c 04/2022 ");
            EXPECT_EQ(host::LOKALNA_FIRMA(), "FIRMA2");
            EXPECT_EQ(host::LOKALNY_KATALOG(), "C:\\HYK2");
            const Long numer = Long(host::valueInt(host::db::scalar("SELECT MAX(PON_GIDNumer) FROM HYK.PodNag")));
            EXPECT_NE(numer, 999999);
            EXPECT_EQ(host::valueText(host::db::scalar("SELECT PON_Dziennik FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                                                       {std::int64_t{numer}})),
                      p.dziennik);
        });
        s.press("?Cli_Anuluj");
        host::GLOBALREQUEST() = 0;
        DEKLEDYCJA();
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
        EXPECT_EQ(s.pending(), 0u);
        EXPECT_EQ(host::LOKALNA_FIRMA(), "1");
        EXPECT_EQ(host::LOKALNY_KATALOG(), "");
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Rok = 2022"), 0);
        rejestr.clear();
    }

    // Opened for a view the same way, the declaration joins the recent objects under the record's
    // company and folder.
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    std::mutex m;
    std::string firma = "?", katalog = "?";
    host::ExportOverride<void()> ostatnie("ISTOTNEOBIEKTY", [&] {
        const auto r = host::OGLOBALTHREADS().peek("IstotneObiekty", Long(host::THREAD()));
        std::lock_guard lock(m);
        if (r) firma = r->company, katalog = r->localFolder;
    });
    host::VTGTBufferType lista, edytor;
    lista.thread = watekListy, lista.procedure = "DeklLista";
    edytor.thread = watek, edytor.procedure = "DeklEdycja", edytor.callerThread = watekListy;
    edytor.callerProcedure = "DeklLista", edytor.request = host::request::View;
    edytor.company = "FIRMA2", edytor.localFolder = "C:\\HYK2";
    rejestr.AddRecord(lista);
    rejestr.AddRecord(edytor);
    host::db::CLEAR<PodNag>();
    host::db::buf<PodNag>().GIDTyp = d.Typ, host::db::buf<PodNag>().GIDNumer = d.Numer;
    host::test::UiScript s;
    s.in("DeklEdycja").press("?Cli_Anuluj");
    host::GLOBALREQUEST() = 0;
    DEKLEDYCJA();
    host::waitForStartedThreads();
    EXPECT_EQ(s.pending(), 0u);
    {
        std::lock_guard lock(m);
        EXPECT_EQ(firma, "FIRMA2");
        EXPECT_EQ(katalog, "C:\\HYK2");
    }
    rejestr.clear();
}

TEST_F(DeklEdycjaTest, SecondPitOfAMonthIsACorrectionOnlyWhenTheUserSaysSo) {
    deklaracja(6272, 3, 2020, 3, 0, {{3, "1.00"}});
    const Long przed = ile("SELECT COUNT(*) FROM HYK.PodNag");
    host::svc::pushAnswer(host::ButtonNo, 8291);
    EXPECT_EQ(nowa(6272, 3, 2020, 3, 0), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), przed);

    host::svc::pushAnswer(host::ButtonYes, 8291);
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) { EXPECT_EQ(w.title(), "Deklaracja PIT-4 za m-c 03/2020  - korekta"); });
    s.press("?TABKWOTYPIT4").type("?PIT4:KWOTA_POBRANYPODATEK", "1000").type("?PIT4:KWOTA_POTRACONEWYNAGRODZENIE",
                                                                                "1200");
    s.check([](Window& w) { EXPECT_EQ(w.text("?PIT4:KWOTA_DOWPLATY"), "0.00"); }).press("?Cli_Zapisz");
    EXPECT_EQ(nowa(6272, 3, 2020, 3, 0), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku = 3 AND PON_Korekta = 1"), 1);
}

TEST_F(DeklEdycjaTest, DraDuplicateIdentifierQuestion) {
    deklaracja(6400, 120, 2021, 5, 5, {{16, "1.00"}}, 1052021);
    host::svc::pushAnswer(host::ButtonNo, 30468);
    host::svc::pushAnswer(host::ButtonYes, 30468);
    host::test::UiScript s;
    s.in("DeklEdycja").type("?LIDENTYFIKATOR", "1").press("?Cli_Zapisz").check([](Window& w) {
        EXPECT_TRUE(w.isOpen());  // answer 4: nothing written, the window stays
        const auto* m = host::svc::lastShownMessage();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->texts[0], "Deklaracja o identyfikatorze 1052021 znajduje się już w bazie danych. Zapisać kolejną?");
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(nowa(6400, 120, 2021, 5, 5), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Identyfikator = 1052021"), 2);
}

// A refused payment change leaves the stored amounts as they were and keeps the window open.
TEST_F(DeklEdycjaTest, RefusedPaymentRollsTheSaveBack) {
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    host::ExportOverride<DeklDodajPlatnoscSig> odmowa("DeklDodajPlatnosc", [](std::string) { return Short(-1); });
    host::svc::pushAnswer(host::ButtonNo, 1213);
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "150").press("?Cli_Zapisz");
    s.check([](Window& w) {
        EXPECT_TRUE(w.isOpen());
        const auto* m = host::svc::lastShownMessage();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->number, 30414);
        EXPECT_EQ(m->texts[1], "Kwota deklaracji musi pozostać równa: 100.00");
    });
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
    EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("100.00"));
    EXPECT_EQ(kwota(d.Numer, 3), Decimal::of("100.00"));
}

TEST_F(DeklEdycjaTest, DeletingAnImportedDraMarksItsStagingRow) {
    host::db::execRaw("INSERT INTO HYK.DtsDeklaracjeNag (DDN_Id, DDN_VT, DDN_DkNid, DDN_TypDeklar, DDN_Okres, "
                      "DDN_Identyfikator, DDN_ProgramId) VALUES (50, 1, 777, 120, 202105, 1052021, 2)");
    const Gid d = deklaracja(6400, 120, 2021, 5, 5, {{16, "10.00"}}, 1052021);
    host::db::execParams("UPDATE HYK.PodNag SET PON_LumenoID = 777 WHERE PON_GIDNumer = ?", {std::int64_t{d.Numer}});
    ASSERT_EQ(DeklDodajPlatnosc(host::gidToText(d)), 1);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(edytuj(host::request::Delete), host::response::Completed);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(d.Numer)), 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(d.Numer)), 0);
    EXPECT_TRUE(platnosci(d).empty());
    EXPECT_EQ(ile("SELECT DDN_VT FROM HYK.DtsDeklaracjeNag WHERE DDN_Id = 50"), 2);
}

// A delete opens the window first, as every request does: the extensions get its controls and may
// refuse the opened window, and an editor started by a list asks them to prepare the request; a
// refusal deletes nothing and asks nothing. Cases: the opened window refused, the preparation
// refused through the registry, both let through (alone and through the registry).
TEST_F(DeklEdycjaTest, ADeleteGoesOnlyThroughTheOpenedWindow) {
    const struct {
        const char* nazwa;
        bool zListy, oknoOdrzucone, przygotowanieOdrzucone;
    } przypadki[] = {{"okno odrzucone", false, true, false},
                     {"z listy, przygotowanie odrzucone", true, false, true},
                     {"samo", false, false, false},
                     {"z listy", true, false, false}};
    const Long watek = Long(host::THREAD()), watekListy = watek + 1000;
    Short miesiac = 1;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const Gid d = deklaracja(6272, 6, 2019, miesiac++, 0, {{1, "100.00"}});
        host::svc::CallbackHooks h;
        Long kontrolki = 0;
        h.setControlIds = [&](Long, const void*) { ++kontrolki; };
        h.afterWindowOpening = [&](Long) { return p.oknoOdrzucone ? 0 : 1; };
        h.beforeInit = [&](Long a, const Gid&, Long, const void*) {
            return p.przygotowanieOdrzucone && a == host::request::Delete ? 0 : 1;
        };
        host::svc::ScopedCallbackHooks hooks(h);
        host::svc::clearShownMessages();
        host::svc::pushAnswer(host::ButtonYes, 31023);
        if (p.zListy) {
            zListy(watek, watekListy, pozycja(d));
            auto r = *host::OGLOBALTHREADS().peek("DeklEdycja", watek);
            r.request = host::request::Delete;
            host::OGLOBALTHREADS().PutRecord("DeklEdycja", watek, r);
            host::GLOBALREQUEST() = 0;
            DEKLEDYCJA();
        } else {
            host::db::CLEAR<PodNag>();
            host::db::buf<PodNag>().GIDTyp = d.Typ, host::db::buf<PodNag>().GIDNumer = d.Numer;
            (void)edytuj(host::request::Delete);
        }
        const bool usunieta = !p.oknoOdrzucone && !p.przygotowanieOdrzucone;
        EXPECT_EQ(host::GLOBALRESPONSE(), usunieta ? host::response::Completed : host::response::Cancelled);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(d.Numer)), usunieta ? 0 : 1);
        bool zapytano = false;
        for (const auto& m : host::svc::shownMessages()) zapytano = zapytano || m.number == 31023;
        EXPECT_EQ(zapytano, usunieta);
        EXPECT_EQ(kontrolki, p.przygotowanieOdrzucone ? 0 : 1);
        host::svc::scriptedAnswers().clear();
        host::OGLOBALTHREADS().clear();
    }
}

TEST_F(DeklEdycjaTest, ADeclarationWithASettledPaymentIsNotDeleted) {
    const Gid d = deklaracja(6272, 3, 2020, 5, 0, {{3, "10.00"}});
    ASSERT_EQ(DeklDodajPlatnosc(host::gidToText(d)), 1);
    rozlicz(d, 1, "10.00");
    host::svc::pushAnswer(host::ButtonYes, 31023);
    EXPECT_EQ(edytuj(host::request::Delete), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(d.Numer)), 1);
    EXPECT_EQ(platnosci(d).size(), 1u);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 8105);
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0], "Deklaracja PIT-4 za m-c 05/2020");
}

// A missing item is reported and reading goes on; a version-5 DRA without items 30 and 31 says
// nothing and its save does not add them.
TEST_F(DeklEdycjaTest, MissingItemsOnReading) {
    deklaracja(6272, 3, 2020, 1, 0, {{2, "5.00"}, {3, "7.00"}});
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYPIT4").check([](Window& w) {
        EXPECT_EQ(w.text("?PIT4:KWOTA_DOWPLATY"), "7.00");
    });
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages()[0].number, 1002);
    EXPECT_EQ(host::svc::shownMessages()[0].texts[0], "Błąd pobrania kwoty podatku.");

    host::svc::clearShownMessages();
    std::initializer_list<std::pair<Long, const char*>> bez30i31 = {
        {1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}, {5, "1"}, {6, "1"}, {7, "1"}, {8, "1"}, {9, "1"}, {25, "1"},
        {26, "1"}, {10, "1"}, {11, "1"}, {12, "1"}, {13, "1"}, {14, "1"}, {15, "0"}, {16, "1"}, {17, "1"},
        {18, "1"}, {27, "1"}, {28, "1"}, {29, "1"}, {19, "1"}, {20, "1"}, {21, "1"}, {24, "1"}};
    const Gid dra = deklaracja(6400, 120, 2021, 5, 5, bez30i31, 1052021);
    host::test::UiScript z;
    z.in("DeklEdycja").press("?TABKWOTYDRA").type("?DRA:KWOTA_IV_C01", "2").press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Completed);
    EXPECT_TRUE(host::svc::shownMessages().empty());
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = " + std::to_string(dra.Numer)), 27);
    EXPECT_EQ(kwota(dra.Numer, 1), Decimal::of("2.00"));
}

// The graph saves the declaration first: with nothing to save it draws the declaration's filter; a
// refused save draws nothing and keeps the window and the stored amounts.
TEST_F(DeklEdycjaTest, GraphSavesFirstAndARefusedSaveDrawsNothing) {
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    const std::string filtr = "PON_GIDTYP=6272 AND PON_GIDFIRMA=" + std::to_string(d.Firma) +
                              " AND PON_GIDNUMER=" + std::to_string(d.Numer);
    bool odmowa = false;
    host::ExportOverride<DeklDodajPlatnoscSig> platnosc("DeklDodajPlatnosc", [&](std::string gid) {
        return odmowa ? Short(-1) : DeklDodajPlatnosc(gid);
    });
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("DeklEdycja").press("?GraphButton").check([&](Window&) {
        EXPECT_EQ(akcja("graph "), "graph " + filtr) << "nothing to save: drawn";
        host::ui::clearUiActions();
        odmowa = true;
    });
    s.press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "150").press("?GraphButton").check([](Window& w) {
        EXPECT_TRUE(akcja("graph ").empty()) << "the save was refused";
        EXPECT_TRUE(w.isOpen());
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 30414);
    });
    host::svc::pushAnswer(host::ButtonNo, 1213);
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled)
        << "the first graph had nothing to save: no save counts";
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("100.00"));
}

// The print's texts, the processes of the kind and the tab's context, on their own.
TEST_F(DeklEdycjaTest, PrintAndMailTakeTheKindsProcedureAndTheTabsContext) {
    const Gid d = deklaracja(6400, 120, 2021, 5, 5, {{16, "10.00"}}, 1052021);
    const std::string filtr = "PON_GIDTYP=6400 AND PON_GIDFIRMA=" + std::to_string(d.Firma) +
                              " AND PON_GIDNUMER=" + std::to_string(d.Numer);
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("DeklEdycja").press("?PrintButton").press("?SqlButton").press("?TABKSIEGOWOSC").press("?MailButton");
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
    EXPECT_EQ(akcja("print "), "print context 1 filter " + filtr);
    EXPECT_FALSE(akcja("PROCESYDRUKOWANIE 8636").empty());
    EXPECT_EQ(akcja("analysis "), "analysis " + filtr + " | '' | ''");
    EXPECT_EQ(akcja("mail "), "mail context 3 filter " + filtr);
}

// With the ribbon the tool bar becomes a tab; the list's navigation buttons keep their state there.
TEST_F(DeklEdycjaTest, RibbonTabOfTheEditor) {
    deklaracja(6272, 3, 2020, 5, 0, {{3, "10.00"}});
    host::G_DONTUSERIBBON = 0;
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?TOOLBAR1"));
        auto taby = host::OVTRIBBONMGR().tabs();
        ASSERT_EQ(taby.size(), 1u);
        std::vector<std::string> ogolne;
        for (auto& i : taby[0].groups.at(0).items) ogolne.push_back(i.caption + (i.enabled ? "" : " (off)"));
        EXPECT_EQ(ogolne, (std::vector<std::string>{"Wydruk", "Wysłanie wydruku pocztą", "Rysuj wykres",
                                                    "Wykonanie raportu", "Poprzednia pozycja z listy (off)",
                                                    "Następna pozycja z listy (off)", "Dekret wynikowy",
                                                    "Historia zapisów", "Pomoc"}));
    });
    s.press("?Cli_Anuluj");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty()) << "the tab goes with the window";
    EXPECT_TRUE(host::QPROCADDRSFORTOOLBARCTRLS().empty());
}

// The editor keeps its last tab, but the amount tabs belong to one kind (and a DRA's continuation
// to its version): a kept tab that this declaration hides gives way to its first amount tab; one it
// shows comes back.
TEST_F(DeklEdycjaTest, TheKeptTabComesBackOnlyWhenTheDeclarationShowsIt) {
    const Gid pit8 = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    const Gid dra5 = deklaracja(6400, 120, 2021, 5, 5, {{16, "10.00"}, {30, "0"}, {31, "0"}}, 1052021);
    const Gid dra4 = deklaracja(6400, 120, 2021, 6, 4, {{16, "10.00"}}, 1062021);
    auto otworz = [&](const Gid& d, const char* oczekiwana, const char* wybierz) {
        host::test::UiScript s;
        s.in("DeklEdycja").check([&](Window& w) { EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id(oczekiwana)); });
        s.press(wybierz).press("?Cli_Anuluj");
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = d.Typ;
        host::db::buf<PodNag>().GIDNumer = d.Numer;
        (void)edytuj(host::request::Change);
        EXPECT_EQ(s.pending(), 0u);
    };
    otworz(pit8, "?TABKWOTYPIT8", "?TABKSIEGOWOSC");
    otworz(dra5, "?TABKSIEGOWOSC", "?TABKWOTYDRACD_V5");
    otworz(dra4, "?TABKWOTYDRA", "?TABKWOTYDRACD");  // the older continuation instead
    otworz(pit8, "?TABKWOTYPIT8", "?TABKWOTYPIT8");
}

// The editor opens in the field it was left in: the window's saved place names it. A field the
// opened window does not show (a tab that does not come back, another kind's amounts) gives way to
// the tab's first field.
TEST_F(DeklEdycjaTest, TheEditorStartsInTheFieldItWasLeftIn) {
    const Gid pit8 = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    const Gid dra = deklaracja(6400, 120, 2021, 6, 4, {{16, "10.00"}}, 1062021);
    auto otworz = [&](const Gid& d, const char* zostaw, const char* oczekiwane) {
        host::test::UiScript s;
        s.in("DeklEdycja").check([&](Window& w) {
            EXPECT_EQ(w.focus(), w.id(oczekiwane)) << oczekiwane;
            if (zostaw) w.select(w.id(zostaw));
        });
        s.command("key Esc");  // a pressed button would take the focus
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = d.Typ;
        host::db::buf<PodNag>().GIDNumer = d.Numer;
        (void)edytuj(host::request::Change);
        EXPECT_EQ(s.pending(), 0u);
    };
    // Left in a field of the accounting tab, which does not come back: the tab's first field.
    otworz(pit8, "?PON:Dziennik", "?PON:CechaOpis");
    otworz(pit8, "?PIT8A:KWOTA_DOWPLATY", "?PON:CechaOpis");
    otworz(pit8, nullptr, "?PIT8A:KWOTA_DOWPLATY");
    // A DRA does not show the PIT-8A's amounts.
    otworz(dra, nullptr, "?PON:CechaOpis");
}

// The document feature must be one of the host's. One on the list (in any letter case) is taken as
// it is; another asks question 114: No keeps the focus in the combo and adds nothing, a host editor
// that is cancelled adds nothing either, Yes lets the host add it, the combo then lists and selects
// it and the save writes it into the header. The combo goes with the header's tabs only.
TEST_F(DeklEdycjaTest, TheDocumentFeatureMustBeOneOfTheHosts) {
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    host::db::execRaw("INSERT INTO HYK.Nazwy (NAZ_GIDTyp, NAZ_GIDNumer, NAZ_Nazwa, NAZ_Nazwa1) SELECT 9001, "
                      "IFNULL(MAX(NAZ_GIDNumer), 0) + 1, 'Płace', '' FROM HYK.Nazwy");
    auto cechy = [] { return ile("SELECT COUNT(*) FROM HYK.Nazwy WHERE NAZ_GIDTyp = 9001"); };
    auto wCombo = [](Window& w) { EXPECT_EQ(w.focus(), w.id("?PON:CechaOpis")); };
    {
        host::ExportOverride<Long()> anulowany("DODAJCECHETRANSAKCJI", [] { return host::response::Cancelled; });
        host::svc::pushAnswer(host::ButtonNo, 114);
        host::svc::pushAnswer(host::ButtonYes, 114);
        host::svc::pushAnswer(host::ButtonNo, 1213);  // the typed feature is not saved
        host::test::UiScript s;
        s.in("DeklEdycja").check([](Window& w) { EXPECT_FALSE(w.hidden("?PON:CechaOpis")); });
        s.type("?PON:CechaOpis", "PŁACE");
        s.type("?PON:CechaOpis", "Premie").check(wCombo);
        s.type("?PON:CechaOpis", "Premie").check(wCombo);
        s.press("?Cli_Anuluj");
        EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
        EXPECT_EQ(cechy(), 1);
        int pytania = 0;
        for (const auto& m : host::svc::shownMessages()) pytania += m.number == 114;
        EXPECT_EQ(pytania, 2);  // none for the feature on the list
    }
    host::svc::pushAnswer(host::ButtonYes, 114);
    host::test::UiScript s;
    s.in("DeklEdycja").type("?PON:CechaOpis", "Premie").check([&](Window& w) {
        EXPECT_EQ(cechy(), 2);
        EXPECT_EQ(w.selection("?PON:CechaOpis"), 2);  // "Płace", "Premie"
    });
    s.press("?TABPLATNOSCI").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?PON:CechaOpis"));
        EXPECT_TRUE(w.hidden("?PromptCecha"));
    });
    s.press("?TABKWOTYPIT8").check([](Window& w) { EXPECT_FALSE(w.hidden("?PON:CechaOpis")); });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Completed);
    EXPECT_EQ(host::valueText(host::db::scalar("SELECT PON_CechaOpis FROM HYK.PodNag WHERE PON_GIDNumer = ?",
                                               {std::int64_t{d.Numer}})),
              "Premie");
}

// Leaving the amounts for the payments stores them and lets the payments follow, as one unit: the
// payments tab shows the new line at once; the header must then be saved before the window closes
// (a refusal that says what is stored already and what waits), and the save keeps both; a refused payment change leaves the stored amounts as
// they were; a new declaration cancelled afterwards leaves nothing behind.
TEST_F(DeklEdycjaTest, LeavingTheAmountsStoresThemWithTheirPayments) {
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    host::test::UiScript s;
    s.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "150").press("?TABPLATNOSCI");
    s.check([&](Window& w) {
        EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("150.00"));
        ASSERT_EQ(w.list("?BrowseQueue")->rows(), 1u);
        const auto p = platnosci(d);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].Kwota, Decimal::of("150.00"));
        host::svc::clearShownMessages();
    });
    s.press("?Cli_Anuluj").check([&](Window& w) {
        EXPECT_TRUE(w.isOpen());
        ASSERT_TRUE(host::svc::lastShownMessage());
        EXPECT_EQ(host::svc::lastShownMessage()->number, 2862);
    });
    s.press("?Cli_Zapisz");
    EXPECT_EQ(edytuj(host::request::Change), host::response::Completed);
    EXPECT_EQ(kwota(d.Numer, 3), Decimal::of("150.00"));

    {
        host::ExportOverride<DeklDodajPlatnoscSig> odmowa("DeklDodajPlatnosc", [](std::string) { return Short(-1); });
        host::svc::pushAnswer(host::ButtonNo, 1213);
        host::test::UiScript r;
        r.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "170").press("?TABKSIEGOWOSC");
        r.check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_EQ(host::svc::lastShownMessage()->number, 30414);
            EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("150.00"));
        });
        r.press("?Cli_Anuluj");
        EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
        EXPECT_EQ(platnosci(d).at(0).Kwota, Decimal::of("150.00"));
    }

    const Long naglowki = ile("SELECT COUNT(*) FROM HYK.PodNag"), kwoty = ile("SELECT COUNT(*) FROM HYK.PodElem"),
               linie = ile("SELECT COUNT(*) FROM HYK.TraPlat");
    host::test::UiScript n;
    n.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "80").press("?TABPLATNOSCI");
    n.check([&](Window&) { EXPECT_GT(ile("SELECT COUNT(*) FROM HYK.TraPlat"), linie); });
    // What leaving the amounts stored is asked about, and "Nie" takes it away with the declaration.
    host::svc::pushAnswer(host::ButtonNo, 1213);
    n.press("?Cli_Anuluj");
    EXPECT_EQ(nowa(6272, 6, 2020, 6, 0), host::response::Cancelled);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), naglowki);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem"), kwoty);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.TraPlat"), linie);
}

// A change saved as it was opened is not written; the extensions' word makes it written: a forced
// save, or something of theirs pending (the window may not be left without a save). A forced save
// also makes leaving ask whether to save.
TEST_F(DeklEdycjaTest, TheExtensionsForceTheSaveOfAnUnchangedDeclaration) {
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    auto zmiany = [&] {
        return ile("SELECT COUNT(*) FROM HYK.HistoriaOperacji WHERE HOP_Kod = 12 AND HOP_ObiNumer = " + std::to_string(d.Numer));
    };
    auto zapisz = [&](const char* przycisk) {
        host::test::UiScript s;
        s.in("DeklEdycja").press(przycisk);
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = d.Typ, host::db::buf<PodNag>().GIDNumer = d.Numer;
        return edytuj(host::request::Change);
    };
    EXPECT_EQ(zapisz("?Cli_Zapisz"), host::response::Cancelled);
    EXPECT_EQ(zmiany(), 0);
    for (const bool wymus : {true, false}) {
        host::svc::CallbackHooks h;
        h.forceSave = [wymus](Long, Byte& f, Byte& m) { wymus ? f = 1 : m = 0; };
        host::svc::ScopedCallbackHooks hooks(h);
        EXPECT_EQ(zapisz("?Cli_Zapisz"), host::response::Completed);
    }
    EXPECT_EQ(zmiany(), 2);
    host::svc::CallbackHooks h;
    h.forceSave = [](Long, Byte& f, Byte&) { f = 1; };
    host::svc::ScopedCallbackHooks hooks(h);
    host::svc::clearShownMessages();
    host::svc::pushAnswer(host::ButtonNo, 1213);
    EXPECT_EQ(zapisz("?Cli_Anuluj"), host::response::Cancelled);
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages().back().number, 1213);
    EXPECT_EQ(zmiany(), 2);
}

// The extension hooks: each refusal stops its step and leaves the database as it was; the editor
// tells the extensions the outcome of each step and of each event it handled.
TEST_F(DeklEdycjaTest, ExtensionHooksMayRefuseEachStep) {
    using Hooks = host::svc::CallbackHooks;
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    auto zmieniona = [&] {
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = d.Typ, host::db::buf<PodNag>().GIDNumer = d.Numer;
    };
    auto odmowa = [](Long akcja) {
        return [akcja](Long a, const Gid&, Long id, const void*) { return a == akcja && id == 8635 ? 0 : 1; };
    };
    const Long naglowki = ile("SELECT COUNT(*) FROM HYK.PodNag");
    {  // opening refused: no window, nothing primed
        Hooks h;
        h.onInit = [](Long) { return 0; };
        host::svc::ScopedCallbackHooks hooks(h);
        EXPECT_EQ(nowa(6272, 3, 2021, 1, 0), host::response::Cancelled);
        zmieniona();
        EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
    }
    {  // a new declaration or a change refused before the window opens; the exit hooks still run
        Hooks h;
        h.beforeInit = [](Long, const Gid&, Long, const void*) { return 0; };
        host::svc::ScopedCallbackHooks hooks(h);
        host::svc::clearCallbackCalls();
        EXPECT_EQ(nowa(6272, 3, 2021, 1, 0), host::response::Cancelled);
        zmieniona();
        EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
        int wyjscia = 0;
        for (const auto& c : host::svc::callbackCalls()) wyjscia += c.name == "CALLBACKONEXIT";
        EXPECT_EQ(wyjscia, 2);
    }
    {  // the opened window refused: the primed row goes again
        Hooks h;
        h.afterWindowOpening = [](Long) { return 0; };
        host::svc::ScopedCallbackHooks hooks(h);
        EXPECT_EQ(nowa(6272, 3, 2021, 1, 0), host::response::Cancelled);
    }
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), naglowki);
    {  // a save and a cancel refused: nothing written, the window stays; an event taken by an extension
        Hooks h;
        h.beforeSave = odmowa(host::request::Change);
        Long anulowania = 0;
        h.beforeCancel = [&](Long, const Gid&, Long, const void*) { return ++anulowania == 1 ? 0 : 1; };
        bool przejmij = false;
        h.events = [&](Long) { return przejmij ? 1 : 0; };
        host::svc::ScopedCallbackHooks hooks(h);
        host::svc::pushAnswer(host::ButtonNo, 1213);
        host::svc::pushAnswer(host::ButtonNo, 1213);
        host::test::UiScript s;
        s.in("DeklEdycja").press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "150").press("?Cli_Zapisz");
        s.check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            EXPECT_TRUE(w.enabled("?Cli_Zapisz"));
            EXPECT_EQ(kwota(d.Numer, 1), Decimal::of("100.00"));
        });
        s.press("?Cli_Anuluj").check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());
            przejmij = true;
        });
        s.press("?Cli_Anuluj").check([&](Window& w) {
            EXPECT_TRUE(w.isOpen());  // the extension took the press
            przejmij = false;
        });
        s.press("?Cli_Anuluj");
        zmieniona();
        EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
        EXPECT_EQ(anulowania, 2);
    }
    {  // a deletion refused
        Hooks h;
        h.beforeSave = odmowa(host::request::Delete);
        host::svc::ScopedCallbackHooks hooks(h);
        host::svc::pushAnswer(host::ButtonYes, 31023);
        zmieniona();
        EXPECT_EQ(edytuj(host::request::Delete), host::response::Cancelled);
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag"), naglowki);
    }
    // Allowed: the outcomes reach the extensions with the procedure id of the PIT-8A; the host's
    // ban list gets the same id when it asks for it.
    host::svc::clearCallbackCalls();
    host::OBANPROCEDURESMANAGER().reset();
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) { w.post(1293); }).check([](Window&) {
        EXPECT_EQ(host::OBANPROCEDURESMANAGER().added(), std::vector<Long>{8635});
    });
    s.press("?TABKWOTYPIT8").type("?PIT8A:KWOTA_PODATEKRAZEM", "150").press("?Cli_Zapisz");
    zmieniona();
    EXPECT_EQ(edytuj(host::request::Change), host::response::Completed);
    host::svc::pushAnswer(host::ButtonYes, 31023);
    zmieniona();
    EXPECT_EQ(edytuj(host::request::Delete), host::response::Completed);
    std::vector<std::string> wyniki;
    for (const auto& c : host::svc::callbackCalls()) {
        // The registry of active procedures is asked by thread, not by procedure.
        if (c.name == "GETCALLBACKFORCESAVE") continue;
        EXPECT_EQ(c.procedureId, 8635) << c.name << " " << c.action;
        if (c.name.starts_with("CALLBACKAFTER") && c.name != "CALLBACKAFTERWINDOWOPENING")
            wyniki.push_back(c.name + " " + std::to_string(c.action) + " " + std::to_string(c.result) +
                             (c.gid.Numer == d.Numer ? "" : " ?"));
    }
    EXPECT_EQ(wyniki, (std::vector<std::string>{"CALLBACKAFTERSAVE 2 1", "CALLBACKAFTERSAVE 3 1"}));
}

// The editor is known to the extensions, the host's control registry and its ban list by the
// procedure id of the declaration's kind, from the first hook to the last, whatever the caller
// left in the buffer besides the declaration's key.
TEST_F(DeklEdycjaTest, EveryHookGetsTheProcedureIdOfTheDeclarationsKind) {
    const struct {
        Short gidTyp, typPodatku;
        Long id;
    } rodzaje[] = {{6272, 3, 8626}, {6272, 6, 8635}, {6400, 120, 8636}, {6402, 500, 30818}};
    for (const auto& r : rodzaje) {
        SCOPED_TRACE(r.id);
        const Gid d = deklaracja(r.gidTyp, r.typPodatku, 2020, 5, 0, {});
        host::svc::clearCallbackCalls();
        host::OBANPROCEDURESMANAGER().reset();
        host::test::UiScript s;
        s.in("DeklEdycja").check([](Window& w) { w.post(1293); }).close();
        EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
        EXPECT_EQ(host::OBANPROCEDURESMANAGER().added(), std::vector<Long>{r.id});
        std::set<std::string> haki;
        for (const auto& c : host::svc::callbackCalls()) {
            if (c.name == "GETCALLBACKFORCESAVE") continue;   // asked by thread
            EXPECT_EQ(c.procedureId, r.id) << c.name;
            haki.insert(c.name);
        }
        for (const char* h : {"CALLBACKONINIT", "CALLBACKBEFOREINIT", "CALLBACKSETCONTROLIDS",
                              "CALLBACKAFTERWINDOWOPENING", "CALLBACKBEFORECANCEL", "CALLBACKONEXIT"})
            EXPECT_TRUE(haki.count(h)) << h;
    }
}

// An operator without the right of the declaration's kind for the request gets no window and no
// extension hook; the same declaration opens for a request the right leaves allowed.
TEST_F(DeklEdycjaTest, TheRightOfTheDeclarationsKindIsCheckedForTheRequest) {
    const struct {
        Short gidTyp, typPodatku;
        Long id;
    } rodzaje[] = {{6272, 3, 8626}, {6272, 6, 8635}};
    for (const auto& r : rodzaje) {
        SCOPED_TRACE(r.id);
        const Gid d = deklaracja(r.gidTyp, r.typPodatku, 2020, 5, 0, {});
        host::svc::resetRights();
        host::svc::denyRight(r.id, host::request::Change);
        host::svc::clearCallbackCalls();
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = d.Typ, host::db::buf<PodNag>().GIDNumer = d.Numer;
        EXPECT_EQ(edytuj(host::request::Change), host::response::Cancelled);
        EXPECT_TRUE(host::svc::callbackCalls().empty());
        host::test::UiScript s;
        s.in("DeklEdycja").press("?Cli_Anuluj");
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = d.Typ, host::db::buf<PodNag>().GIDNumer = d.Numer;
        (void)edytuj(host::request::View);
        EXPECT_FALSE(host::svc::callbackCalls().empty());
    }
    host::svc::resetRights();
}

// A declaration opened for a change or a view joins the operator's recent objects under its
// caption; a new one does not.
TEST_F(DeklEdycjaTest, AnOpenedDeclarationJoinsTheRecentObjects) {
    const Gid d = deklaracja(6272, 6, 2020, 5, 0, {{1, "100.00"}, {2, "0.00"}, {3, "100.00"}});
    host::clearRecentObjects();
    for (Long zadanie : {host::request::View, host::request::Change}) {
        host::test::UiScript s;
        s.in("DeklEdycja").press("?Cli_Anuluj");
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = d.Typ, host::db::buf<PodNag>().GIDNumer = d.Numer;
        (void)edytuj(zadanie);
    }
    host::test::UiScript s;
    s.in("DeklEdycja").press("?Cli_Anuluj");
    (void)nowa(6272, 3, 2021, 1, 0);
    host::waitForStartedThreads();
    EXPECT_EQ(host::OSTATNIEOBIEKTY(host::Grupa_konfiguracji().OperatorNumer),
              (std::vector<std::string>{"6272:" + std::to_string(d.Numer) +
                                        ":0:Deklaracja PIT-8A za m-c 05/2020 :R_Deklaracje.ico"}));
}

// A DRA moved to another period takes the next number there: a new one after every DRA of that
// period, a changed one after those with its identifier; in an empty period it is the first.
TEST_F(DeklEdycjaTest, ADraMovedToAnotherPeriodIsNumberedThere) {
    auto numer = [](Long gidNumer) {
        return ile("SELECT PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(gidNumer));
    };
    auto dra = [](Short miesiac, Long id, Long nr) {
        const Gid g = deklaracja(6400, 120, 2021, miesiac, 5, {{16, "1.00"}}, id * 1000000 + miesiac * 10000 + 2021);
        host::db::execParams("UPDATE HYK.PodNag SET PON_Numer = ? WHERE PON_GIDNumer = ?",
                             {std::int64_t{nr}, std::int64_t{g.Numer}});
        return g;
    };
    dra(6, 1, 1), dra(6, 2, 2), dra(7, 1, 4), dra(7, 2, 9);
    const Gid zmieniana = dra(5, 1, 1), pusta = dra(5, 1, 3);
    const struct {
        Gid gid;
        const char* miesiac;
        Long oczekiwany;
    } przypadki[] = {{zmieniana, "7", 5}, {pusta, "8", 1}};
    host::svc::pushAnswer(host::ButtonYes, 30468);  // identifier 1 of July is taken
    for (const auto& p : przypadki) {
        host::test::UiScript s;
        s.in("DeklEdycja").type("?PON:Miesiac", p.miesiac).press("?Cli_Zapisz");
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = 6400, host::db::buf<PodNag>().GIDNumer = p.gid.Numer;
        EXPECT_EQ(edytuj(host::request::Change), host::response::Completed);
        EXPECT_EQ(numer(p.gid.Numer), p.oczekiwany) << p.miesiac;
    }
    host::svc::pushAnswer(host::ButtonYes, 30468);  // identifier 1 of June is taken
    host::test::UiScript s;
    s.in("DeklEdycja").type("?PON:Miesiac", "6").type("?LIDENTYFIKATOR", "1").press("?Cli_Zapisz");
    EXPECT_EQ(nowa(6400, 120, 2021, 5, 5), host::response::Completed);
    EXPECT_EQ(numer(host::db::buf<PodNag>().GIDNumer), 3);
}

// The extensions get every control of the window once, in window order, numbered from the tool
// bar (1) to the pin (219), the controls the editor's layout names among them; the window carries
// its procedure's name.
TEST_F(DeklEdycjaTest, RegistersItsControlsForTheExtensions) {
    std::vector<std::pair<std::string, Long>> zarejestrowane;
    host::svc::CallbackHooks haki;
    haki.setControlIds = [&](Long, const void* kontrolki) {
        zarejestrowane = *static_cast<const std::vector<std::pair<std::string, Long>>*>(kontrolki);
    };
    host::svc::ScopedCallbackHooks zakres(haki);
    const Gid d = deklaracja(6400, 120, 2021, 5, 5, {{16, "10.00"}, {30, "0"}, {31, "0"}}, 1052021);
    host::test::UiScript s;
    s.in("DeklEdycja").check([](Window& w) {
        EXPECT_EQ(w.prop(Long(0), "Nazwa"), "");
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "DeklEdycja");
    });
    EXPECT_EQ(payroll::test::edytujDeklaracje(d), host::response::Cancelled);
    ASSERT_EQ(zarejestrowane.size(), 219u);
    for (size_t i = 0; i < zarejestrowane.size(); ++i) EXPECT_EQ(zarejestrowane[i].second, Long(i + 1));
    EXPECT_EQ(zarejestrowane.front().first, "?TOOLBAR1");
    EXPECT_EQ(zarejestrowane.back().first, "?Pinezka");
    std::vector<std::string> etykiety;
    for (const auto& [etykieta, numer] : zarejestrowane) etykiety.push_back(host::UPPER(etykieta));
    auto numer = [&](const std::string& etykieta) {
        const auto it = std::find(etykiety.begin(), etykiety.end(), etykieta);
        return it == etykiety.end() ? 0 : Long(it - etykiety.begin() + 1);
    };
    // The named controls, in their window order.
    Long poprzedni = 0;
    for (const char* k :
         {"?PRINTBUTTON", "?PRINTPOPUPCHECK", "?MAILBUTTON", "?MAILPOPUPCHECK", "?GRAPHBUTTON", "?GRAPHPOPUPCHECK",
          "?SQLBUTTON", "?CLI_GETPREV", "?CLI_GETNEXT", "?DEKRETWYNIKOWY", "?HELPBUTTON", "?BTNHISTORIEOPERACJI",
          "?PROMPTCECHA", "?PON:CECHAOPIS", "?CURRENTTAB", "?TABKWOTYPIT4", "?PIT4:KWOTA_POBRANYPODATEK",
          "?TABKWOTYPIT8", "?PIT8A:KWOTA_DOWPLATY", "?TABKWOTYDRA", "?LIDENTYFIKATOR", "?PON:MIESIAC", "?PON:ROK",
          "?DRA:KWOTA_IV_C01", "?DRA:KWOTA_IV_E04", "?TABKWOTYDRACD", "?DRA:KWOTA_V_02", "?DRA:KWOTA_IX_03",
          "?TABKWOTYDRACD_V5", "?DRA:KWOTA_VI_01_V5", "?DRA:KWOTA_VI_02_V5", "?TABPPK", "?PON:ROK:2",
          "?PON:MIESIAC:2", "?LIDENTYFIKATORPPK", "?PPK:KWOTA_01", "?PPK:KWOTA_05", "?TABPLATNOSCI", "?BROWSEQUEUE",
          "?POPUPBUTTON", "?POPUPCHECK", "?PLATNOSC:CHANGE", "?PLATNOSC:DELETE", "?TABKSIEGOWOSC", "?SHEET2",
          "?DZKIDENTYFIKATOR", "?LIST", "?SSCHEMAT", "?PON:DZIENNIK", "?KSIEGUJ:BUTTON", "?INSERT", "?CHANGE",
          "?DELETE", "?BRW4::TOTALWORKING", "?PON:NIEKSIEGOWAC", "?CHKDATAKSIEGOWANIA", "?BTNDATAKSIEGOWANIA",
          "?TXTDATAKSIEGOWANIA", "?WYMIARYLIST", "?WYMWZORCE", "?WYMTWORZWZORZEC:BUTTON", "?WYMIARYWYPELNIJ",
          "?WYMIARYINSERTEIP", "?WYMIARYCHANGEEIP", "?WYMIARYDELETEEIP", "?CLI_ZAPISZ", "?CLI_ANULUJ",
          "?READONLYMODE"}) {
        const Long n = numer(k);
        EXPECT_GT(n, poprzedni) << k;
        if (n) poprzedni = n;
    }
}

}  // namespace
