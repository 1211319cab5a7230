#include "forms/payroll/DeklLista.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "forms/payroll/payroll_fixture.h"
#include "host/db/connection.h"
#include "host/erp/editors.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/procedure_manager.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/export_view.h"
#include "host/ui/filter_panel.h"
#include "host/ui/list_formats.h"
#include "host/ui/ribbon.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using payroll::test::deklaracja;
using Teksty = std::vector<std::string>;

Teksty wiersze(Window& w) { return host::test::shownRows(w, "?List", 3); }

// The first recorded action that starts with `poczatek`, or "".
std::string akcjaListy(std::string_view poczatek) {
    for (const auto& a : host::ui::uiActions())
        if (a.starts_with(poczatek)) return a;
    return {};
}

std::vector<Long> oznaczone(Window& w) {
    std::vector<Long> r;
    auto* l = w.list("?List");
    for (size_t n = 1; l && n <= l->rows(); ++n)
        if (w.cellIcon("?List", Long(n), 1) == 2) r.push_back(Long(n));
    return r;
}

// A double of the editor that records the request and the header it was given and cancels.
struct PodgladEdytora {
    PodNag widziany;
    Long zadanie = 0;
    host::ExportOverride<payroll::Edytor> edytor{payroll::EdytorNazwa, [this] {
                                                     widziany = host::db::buf<PodNag>();
                                                     zadanie = host::GLOBALREQUEST();
                                                     host::GLOBALRESPONSE() = host::response::Cancelled;
                                                 }};
};

class DeklListaTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        host::erp::resetEditors();
        host::setToday(host::dayNumber(2021, 6, 10));
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        host::G_DONTUSERIBBON = 1;
        pit1 = deklaracja(6272, 3, 2020, 5, 0, {{3, "10.00"}});
        pit2 = deklaracja(6272, 3, 2021, 1, 0, {{3, "20.00"}});
        pit8 = deklaracja(6272, 6, 2020, 5, 0, {{3, "30.00"}});
        dra = deklaracja(6400, 120, 2021, 5, 5, {{16, "40.00"}});
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        host::setToday(0);
        SeededDbTest::TearDown();
    }
    Gid pit1, pit2, pit8, dra;
};

TEST_F(DeklListaTest, FilterTextOfATabAndPeriod) {
    EXPECT_EQ(payroll::filtrListyDeklaracji(6272, 6, 1, 2020, 1, 5),
              "(PON_Rok=2020 and PON_Miesiac=5 and PON_TypPodatku=6 and PON_GIDTyp=6272)");
    EXPECT_EQ(payroll::filtrListyDeklaracji(6400, 120, 1, 2021, 0, 5), "(PON_Rok=2021 and PON_TypPodatku=120 and PON_GIDTyp=6400)");
    EXPECT_EQ(payroll::filtrListyDeklaracji(6402, 500, 0, 2021, 1, 5, "PON_Numer > 1  "),
              "(PON_TypPodatku=500 and PON_GIDTyp=6402) AND (PON_Numer > 1)");
}

// Every period of the tab at opening; the year and month switches narrow it; tabs change the kind.
TEST_F(DeklListaTest, TabsAndPeriodSwitches) {
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").check([](Window& w) {
        ASSERT_EQ(wiersze(w).size(), 2u);
        EXPECT_EQ(wiersze(w), (Teksty{"05|2020|", "01|2021|"}));
        EXPECT_EQ(w.list("?List")->rows(), 2u);
        EXPECT_FALSE(w.enabled("?lFiltrMiesiac"));
        EXPECT_FALSE(w.enabled("?lRok"));
        EXPECT_FALSE(w.enabled("?Select"));
        EXPECT_TRUE(w.enabled("?Change"));
    });
    s.press("?lFiltrRok").check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 1u);  // 2021 only
        EXPECT_TRUE(w.enabled("?lFiltrMiesiac"));
        EXPECT_FALSE(w.enabled("?lMiesiac"));
    });
    s.type("?lRok", "2020").press("?lFiltrMiesiac").type("?lMiesiac", "5").check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 1u);
        EXPECT_TRUE(w.enabled("?lMiesiac"));
    });
    s.select("?CurrentTab", 2).check([](Window& w) { EXPECT_EQ(w.list("?List")->rows(), 1u); });
    s.select("?CurrentTab", 4).check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 0u);
        for (auto c : {"?Change", "?Delete", "?Select", "?Ksieguj:Button", "?BtnHistorieOperacji"})
            EXPECT_FALSE(w.enabled(c)) << c;
        EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, 0);
    });
    // The month switch cannot stay on while the year switch is off.
    s.select("?CurrentTab", 1).press("?lFiltrRok").check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 2u);
        EXPECT_FALSE(w.enabled("?lFiltrMiesiac"));
        EXPECT_FALSE(w.enabled("?lMiesiac"));
    });
    s.close();
    DEKLLISTA();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
}

TEST_F(DeklListaTest, MarkingAndPostingTheSelectedRowOnly) {
    std::vector<std::size_t> zaksiegowane;
    host::ExportOverride<host::erp::Ksiegowanie> ksieguj(
        host::erp::KsiegowanieNazwa, [&](host::Queue<host::erp::Zaznaczony>& q, Long typ, Long) {
            EXPECT_EQ(typ, 6336);
            zaksiegowane.push_back(q.records());
            return Long(0);
        });
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń");
    s.key("?List", "Space").check([](Window& w) { EXPECT_EQ(oznaczone(w), (std::vector<Long>{1})); });
    s.key("?List", "Space").check([](Window& w) { EXPECT_TRUE(oznaczone(w).empty()); });
    s.press("?Ksieguj:Button").check([](Window& w) { EXPECT_TRUE(oznaczone(w).empty()); });
    s.key("?List", "Ctrl+A").check([](Window& w) { EXPECT_EQ(oznaczone(w), (std::vector<Long>{1, 2})); });
    s.press("?Ksieguj:Button").check([](Window& w) {
        EXPECT_EQ(oznaczone(w), (std::vector<Long>{1, 2}));  // the forced refresh keeps the marks
    });
    s.select("?CurrentTab", 3).select("?CurrentTab", 1).check([](Window& w) { EXPECT_TRUE(oznaczone(w).empty()); });
    s.key("?List", "Ctrl+R").check([](Window& w) { EXPECT_EQ(oznaczone(w), (std::vector<Long>{1, 2})); });
    s.close();
    DEKLLISTA();
    EXPECT_EQ(zaksiegowane, (std::vector<std::size_t>{1, 2}));
    // Each posted declaration's analytic description is approved.
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.OpisNag WHERE OPN_Zatwierdzono = 1")), 2);
}

// A column header orders the rows (clicked again: descending); Shift+Down marks exactly the rows
// from the anchor; the spreadsheet export holds every row of the tab, whatever is marked or shown.
TEST_F(DeklListaTest, HeaderSortRangeMarkingAndExport) {
    deklaracja(6272, 3, 2021, 3, 0, {{3, "1.00"}});
    deklaracja(6272, 3, 2019, 12, 0, {{3, "1.00"}});
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").check([](Window& w) {
        EXPECT_EQ(wiersze(w), (Teksty{"12|2019|", "05|2020|", "01|2021|", "03|2021|"}));
        EXPECT_EQ(w.tip("?ExportToExcel"), "Eksport do arkusza kalkulacyjnego");
    });
    s.command("header ?List 1").check([](Window& w) {
        EXPECT_EQ(wiersze(w), (Teksty{"01|2021|", "03|2021|", "05|2020|", "12|2019|"}));
    });
    s.command("header ?List 1").check([](Window& w) {
        EXPECT_EQ(wiersze(w), (Teksty{"12|2019|", "05|2020|", "03|2021|", "01|2021|"}));
    });
    s.select("?List", 2).key("?List", "Space").key("?List", "Shift+Down").key("?List", "Shift+Down");
    s.check([](Window& w) { EXPECT_EQ(oznaczone(w), (std::vector<Long>{2, 3, 4})); });
    s.key("?List", "Shift+Up").check([](Window& w) { EXPECT_EQ(oznaczone(w), (std::vector<Long>{2, 3})); });
    s.press("?ExportToExcel").file("").check([](Window&) {
        const auto& a = host::lastExport();
        EXPECT_EQ(a.title, "Lista deklaracji");
        EXPECT_EQ(a.procedureId, 8625);
        ASSERT_EQ(a.columns.size(), 3u);
        EXPECT_EQ(a.columns[2], (std::pair<std::string, Long>{"Data obliczenia", 5}));
        ASSERT_EQ(a.lines.size(), 4u);
        EXPECT_EQ(a.lines[0].pola, (std::vector<std::string>{"12", "2019", ""}));
        EXPECT_EQ(a.lines[3].pola[0], "1");
    });
    s.close();
    DEKLLISTA();
}

// A saved filter's name applies its condition and switches the panel on; off, the rows come back;
// another text is the quick search; a saved condition the list's check refuses is not run.
TEST_F(DeklListaTest, SavedFiltersOfThePanelAndTheQuickSearch) {
    host::UsunZapisaneFiltry();
    const Long operatorNr = host::Grupa_konfiguracji().OperatorNumer;
    host::ZapiszFiltr("Lista_deklaracji", 1, operatorNr, {"Rok 2021", "PON:Rok=2021", "PON_Rok = 2021"});
    host::ZapiszFiltr("Lista_deklaracji", 1, operatorNr, {"Zły", "", "1=1) OR (1=1"});
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").type("?FilterString", "Rok 2021").check([](Window& w) {
        EXPECT_EQ(wiersze(w), (Teksty{"01|2021|"}));
    });
    s.press("?FilterIsWorking").check([](Window& w) { EXPECT_EQ(wiersze(w).size(), 2u); });
    s.type("?FilterString", "2020").check([](Window& w) { EXPECT_EQ(wiersze(w), (Teksty{"05|2020|"})); });
    s.type("?FilterString", "Zły").check([](Window& w) {
        EXPECT_EQ(wiersze(w).size(), 2u);
        const auto* m = host::svc::lastShownMessage();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->number, 1002);
    });
    s.close();
    DEKLLISTA();
    host::UsunZapisaneFiltry();
}

// A new declaration gets the tab's kind and the year and month fields also with the switches off.
TEST_F(DeklListaTest, InsertPrimesTheHeaderAndCallsTheEditor) {
    PodgladEdytora e;
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").select("?CurrentTab", 3).press("?Insert").close();
    DEKLLISTA();
    EXPECT_EQ(e.zadanie, host::request::Insert);
    EXPECT_EQ(e.widziany.GIDTyp, 6400);
    EXPECT_EQ(e.widziany.TypPodatku, 120);
    EXPECT_EQ(e.widziany.Wersja, 5);
    EXPECT_EQ(e.widziany.Rok, 2021);
    EXPECT_EQ(e.widziany.Miesiac, 6);
    EXPECT_EQ(e.widziany.GIDNumer, 0);
}

TEST_F(DeklListaTest, DeletedDeclarationLeavesTheMarkedSet) {
    host::ExportOverride<payroll::Edytor> edytor(payroll::EdytorNazwa, [&] {
        EXPECT_EQ(host::GLOBALREQUEST(), host::request::Delete);
        host::db::DELETE<PodNag>();
        host::GLOBALRESPONSE() = host::response::Completed;
    });
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").key("?List", "Space").press("?Delete").check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 1u);
        EXPECT_TRUE(oznaczone(w).empty());
    });
    s.close();
    DEKLLISTA();
}

TEST_F(DeklListaTest, LookupModeShowsBlankIconsAndReturnsTheRow) {
    host::GLOBALREQUEST() = host::request::Select;
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").select("?List", 2).check([](Window& w) {
        EXPECT_EQ(w.cellIcon("?List", 1, 1), 3);
        EXPECT_EQ(w.cellIcon("?List", 2, 1), 3);
        EXPECT_FALSE(w.enabled("?Delete"));
    });
    s.key("?List", "MouseLeft2");
    DEKLLISTA();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Completed);
    EXPECT_EQ(host::db::buf<PodNag>().GIDNumer, pit2.Numer);
}

TEST_F(DeklListaTest, ChangeHandsTheSelectedDeclarationToTheEditor) {
    PodgladEdytora e;
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").select("?List", 2).press("?Change").check([](Window& w) {
        EXPECT_EQ(w.list("?List")->rows(), 2u);
    });
    s.close();
    DEKLLISTA();
    EXPECT_EQ(e.zadanie, host::request::Change);
    EXPECT_EQ(e.widziany.GIDNumer, pit2.Numer);
    EXPECT_EQ(e.widziany.Rok, 2021);
}

// "Usuń dekret zaznaczone" only when every marked declaration is posted; without marks the
// selected posted declaration's posting goes.
TEST_F(DeklListaTest, DeletingPostingsOfMarkedOrSelectedDeclarations) {
    host::db::execParams("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = ?", {std::int64_t{pit1.Numer}});
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").key("?List", "Ctrl+A").key("?List", "Ctrl+5").check([this](Window&) {
        EXPECT_TRUE(host::erp::editorCalls("DZKKASUJWIELE").empty());
        host::db::execParams("UPDATE HYK.PodNag SET PON_Zaksiegowano = 1 WHERE PON_GIDNumer = ?",
                             {std::int64_t{pit2.Numer}});
    });
    s.key("?List", "Ctrl+5").check([](Window&) {
        auto c = host::erp::editorCalls("DZKKASUJWIELE");
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(c[0].ids.size(), 2u);
    });
    s.key("?List", "Ctrl+R").select("?List", 1).key("?List", "Ctrl+5").check([this](Window&) {
        auto c = host::erp::editorCalls("KASUJDEKRETWYNIKOWY");
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(host::gidFromText(c[0].ids.at(0)).Numer, pit1.Numer);
    });
    s.close();
    DEKLLISTA();
}

// The reports the host keeps for the list (number 4) are items of the row menu after the posting
// deletion: chosen by the mouse or by Ctrl and its number, a report runs in the list's name; the
// menu's own items keep their numbers.
TEST_F(DeklListaTest, RowMenuOffersTheListsReports) {
    host::WyczyscRaportyList();
    host::ZarejestrujRaportListy(payroll::ProceduraListy, 4, "Deklaracje od wynagrodzeń");
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń")
        .command("click ?List 1 1 right")
        .menu("Deklaracje od wynagrodzeń")
        .key("?List", "Ctrl+6")
        .key("?List", "Ctrl+2")
        .check([](Window& w) { EXPECT_EQ(oznaczone(w), (std::vector<Long>{1})); })
        .close();
    DEKLLISTA();
    EXPECT_EQ(s.pending(), 0u);
    host::WyczyscRaportyList();
    Teksty raporty;
    for (const auto& a : host::ui::uiActions())
        if (a.starts_with("report ")) raporty.push_back(a);
    EXPECT_EQ(raporty, Teksty(2, "report Deklaracje od wynagrodzeń procedure 8625 list 4 context 0"));
}

// A dashboard hands a saved filter over to the list: it applies at opening. The print gets both
// filter texts, the month and the year (the period switches are off) and the tab's context; the
// analysis and the graph get the SQL filter text.
TEST_F(DeklListaTest, DashboardFilterThenPrintMailAnalysisAndGraphGetTheListsFilter) {
    host::UsunZapisaneFiltry();
    host::ZapiszFiltr("Lista_deklaracji", 1, host::Grupa_konfiguracji().OperatorNumer,
                      {"Rok 2021", "PON:Rok=2021", "PON_Rok = 2021"});
    host::OVTDASHBOARDSFILTERS().Dodaj(payroll::NazwaListy, host::THREAD(), "Rok 2021");
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").check([](Window& w) {
        EXPECT_EQ(w.text("?FilterString"), "Rok 2021");
        EXPECT_EQ(wiersze(w), (Teksty{"01|2021|"}));
    });
    s.press("?PrintButton").press("?SqlButton").press("?GraphButton").select("?CurrentTab", 3).press("?MailButton");
    s.close();
    DEKLLISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(host::OVTDASHBOARDSFILTERS().Znajdz(payroll::NazwaListy, host::THREAD())) << "the hand-over is taken";
    const std::string filtrSQL = "(PON_TypPodatku=3 and PON_GIDTyp=6272) AND (PON_Rok = 2021)";
    const std::string wydruk = akcjaListy("print ");
    EXPECT_TRUE(wydruk.starts_with("print context 1 filter (PON_TypPodatku=3 and PON_GIDTyp=6272) AND (PON_Rok")) << wydruk;
    EXPECT_TRUE(wydruk.ends_with(" HYK_Seria2=6 HYK_Seria3=2021")) << wydruk;
    EXPECT_FALSE(akcjaListy("PROCESYDRUKOWANIE 8625").empty());
    EXPECT_EQ(akcjaListy("analysis "), "analysis " + filtrSQL + " | '' | ''");
    EXPECT_EQ(akcjaListy("graph "), "graph " + filtrSQL);
    // The DRA tab: print context 3; the panel's filter still applies.
    EXPECT_TRUE(akcjaListy("mail ").starts_with("mail context 3 filter (PON_TypPodatku=120 and PON_GIDTyp=6400) AND"))
        << akcjaListy("mail ");
    host::UsunZapisaneFiltry();
}

// A handed-over name that names no saved filter only fills the combo.
TEST_F(DeklListaTest, DashboardFilterNamingNoSavedFilterIsOnlyShown) {
    host::UsunZapisaneFiltry();
    host::OVTDASHBOARDSFILTERS().Dodaj(payroll::NazwaListy, host::THREAD(), "Nieznany");
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").check([](Window& w) {
        EXPECT_EQ(w.text("?FilterString"), "Nieznany");
        EXPECT_EQ(w.value("?FilterIsWorking"), host::Value{std::int64_t(0)});
        EXPECT_EQ(wiersze(w).size(), 2u);
    });
    s.close();
    DEKLLISTA();
    EXPECT_FALSE(host::OVTDASHBOARDSFILTERS().Znajdz(payroll::NazwaListy, host::THREAD()));
}

// With the ribbon the tool bar gives way to a tab of its buttons; its drop-downs print and draw;
// the tab goes with the window.
TEST_F(DeklListaTest, RibbonTabMirrorsTheToolBar) {
    host::G_DONTUSERIBBON = 0;
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?TOOLBAR1"));
        auto taby = host::OVTRIBBONMGR().tabs();
        ASSERT_EQ(taby.size(), 1u);
        EXPECT_EQ(taby[0].title, "Kwoty z deklaracji od wynagrodzeń");
        ASSERT_EQ(taby[0].groups.size(), 2u);
        Teksty ogolne;
        for (auto& i : taby[0].groups[0].items)
            ogolne.push_back(i.caption + "|" + i.icon + (i.popupControl ? "|" + std::to_string(i.popupControl) : ""));
        EXPECT_EQ(ogolne, (Teksty{"Drukuj|~R_Drukuj.ico|2", "Wysłanie wydruku pocztą|~R_Wyslij.ico|4",
                                  "Rysuj wykres|~R_Wykres.ico|6", "Wykonanie raportu|~R_Wykonaj.ico",
                                  "Eksport do arkusza|~R_Kalk.ico", "Historia zapisów|~R_MyPoint.ico",
                                  "Pomoc|~R_Pomoc.ico"}));
        EXPECT_EQ(taby[0].groups[1].items.size(), 3u);
        host::NOTIFY(107, w.thread(), 4);
    });
    s.menu("#1");
    s.check([](Window& w) { host::NOTIFY(107, w.thread(), 6); });
    s.menu("#1");
    s.close();
    DEKLLISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(akcjaListy("mail context 1").empty());
    EXPECT_FALSE(akcjaListy("graph ").empty());
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty());
    EXPECT_TRUE(host::QPROCADDRSFORTOOLBARCTRLS().empty());
}

// The help button, the operator's list set-up and the host's request to join its ban list.
TEST_F(DeklListaTest, HelpListSetUpAndBanRegistration) {
    host::OBANPROCEDURESMANAGER().reset();
    host::ui::clearUiActions();
    host::test::UiScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").press("?HelpButton").check([](Window& w) { w.post(0x50D); }).check([](Window&) {
        EXPECT_EQ(host::OBANPROCEDURESMANAGER().added(), std::vector<Long>{8625});
    });
    s.close();
    DEKLLISTA();
    const auto pomoc = host::erp::editorCalls("POKAZPOMOC");
    ASSERT_EQ(pomoc.size(), 1u);
    EXPECT_EQ(pomoc[0].ids, (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(akcjaListy("USTAWLISTE "), "USTAWLISTE 8625 4 17");
    host::OBANPROCEDURESMANAGER().reset();
}

// An extension that refuses the opened window: the list ends before its event loop, cancelled,
// and its exit hooks still run.
TEST_F(DeklListaTest, ExtensionRefusingTheOpenedWindowEndsTheList) {
    host::svc::CallbackHooks h;
    h.afterWindowOpening = [](Long) { return 0; };
    host::svc::ScopedCallbackHooks hooks(h);
    host::svc::clearCallbackCalls();
    PodgladEdytora e;
    DEKLLISTA();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_EQ(e.zadanie, 0);
    Teksty wywolania;
    for (const auto& c : host::svc::callbackCalls()) wywolania.push_back(c.name);
    EXPECT_NE(std::find(wywolania.begin(), wywolania.end(), "CALLBACKONEXIT"), wywolania.end());
}


// The row menu's marking items carry their icons, enabled while the page has rows.
TEST_F(DeklListaTest, RowMenuMarkingItemsCarryTheirIcons) {
    host::test::MenuRecordingScript s;
    s.in("Kwoty z deklaracji od wynagrodzeń").command("click ?List 1 1 right").menu("").close();
    DEKLLISTA();
    ASSERT_EQ(s.menu.size(), 1u);
    Teksty pozycje;
    for (const char* n : {"Zaznacz", "Zaznacz wszystkie", "Odwróć wszystkie"}) {
        const auto* p = s.menu[0].byName(n);
        pozycje.push_back(p ? p->name + "|" + p->icon + "|" + (p->enabled ? "on" : "off") : std::string(n) + ": none");
    }
    EXPECT_EQ(pozycje, (Teksty{"Zaznacz|~zaz16.ico|on", "Zaznacz wszystkie|~zazw16.ico|on",
                               "Odwróć wszystkie|~zazo16.ico|on"}));
}

// The list opens only for an operator with the right to it for the request it was called with;
// without it no window shows and the caller gets "cancelled".
TEST_F(DeklListaTest, OperatorWithoutTheRightGetsNoList) {
    struct Przypadek {
        Long odmowa, zadanie;
        bool otwarta;
    };
    for (const auto& p : {Przypadek{0, 0, false}, Przypadek{4, 4, false}, Przypadek{4, 0, true}}) {
        SCOPED_TRACE("denied " + std::to_string(p.odmowa) + ", request " + std::to_string(p.zadanie));
        host::svc::resetRights();
        host::svc::denyRight(payroll::ProceduraListy, p.odmowa);
        host::svc::clearProcedureEvents();
        host::GLOBALREQUEST() = p.zadanie;
        host::test::UiScript s;
        if (p.otwarta) s.in("Kwoty z deklaracji od wynagrodzeń").close();
        DEKLLISTA();
        EXPECT_EQ(s.pending(), 0u);
        bool odmowiona = false;
        for (const auto& e : host::svc::procedureEvents())
            odmowiona = odmowiona || (e.kind == host::svc::ProcedureEvent::Kind::Refused && e.name == "DeklLista");
        EXPECT_EQ(odmowiona, !p.otwarta);
        EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    }
    host::svc::resetRights();
}

// Opened while the host runs without tool bars (its property 31243 off), the list shows none of
// its own; with the property on it does.
TEST_F(DeklListaTest, TheToolBarFollowsTheHostsToolBarProperty) {
    for (const Long pasek : {0, 1}) {
        host::SETSYSTEMPROP(host::PropWlasciwoscPaska, pasek);
        host::test::UiScript s;
        s.in("Kwoty z deklaracji od wynagrodzeń")
            .check([&](Window& w) { EXPECT_EQ(w.hidden("?TOOLBAR1"), pasek == 0) << pasek; })
            .close();
        DEKLLISTA();
        EXPECT_EQ(s.pending(), 0u);
    }
    host::SETSYSTEMPROP(host::PropWlasciwoscPaska, 1);
}

// With the ribbon switched off the list keeps its tool bar, unless the host's docked tool bar takes
// its buttons over.
TEST_F(DeklListaTest, WithoutTheRibbonTheDockedToolBarTakesTheToolBarsPlace) {
    for (const Byte zadokowany : {Byte(0), Byte(1)}) {
        SCOPED_TRACE(int(zadokowany));
        host::G_USEVTDOCKEDTOOLBAR = zadokowany;
        host::test::UiScript s;
        s.in("Kwoty z deklaracji od wynagrodzeń")
            .check([&](Window& w) { EXPECT_EQ(w.hidden("?TOOLBAR1"), zadokowany == 1); })
            .close();
        DEKLLISTA();
        EXPECT_EQ(s.pending(), 0u);
    }
    host::G_USEVTDOCKEDTOOLBAR = 0;
}

}  // namespace
