#include <gtest/gtest.h>

#include <vector>

#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/browse.h"
#include "host/ui/buttons.h"
#include "host/ui/list_formats.h"
#include "host/ui/ribbon.h"
#include "host/ui/window_manager.h"

namespace {

using namespace host;
using ui::Window;

class FrameworkTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ui::clearUiActions();
        OVTRIBBONMGR().reset();
    }
};

struct Row {
    std::string nazwa;
    Decimal kwota;
    static const Layout<Row>& layout() {
        static const Layout<Row> l{{fld("nazwa", &Row::nazwa, 20), fld("kwota", &Row::kwota, 15, 2)}};
        return l;
    }
};

const ui::WindowDef& listWindow() {
    static const ui::WindowDef def{"Lista",
                                   "LISTA",
                                   {ui::listBox("?List", "40L(2)|M~Nazwa~@s20@40R(2)|M~Kwota~@n-15.2@"),
                                    ui::button("?PopupButton", "Nowa deklaracja"), ui::button("?PopupCheck"),
                                    ui::button("?PrintButton", "Drukuj"), ui::button("?Insert", "Dodaj")}};
    return def;
}

// Managed objects see every event in registration order; one that handles it stops the chain.
TEST_F(FrameworkTest, WindowManagerOffersEventsInTheHostsOrder) {
    std::vector<std::string> trace;
    struct Taker : EventTaker {
        std::vector<std::string>* t;
        Long TakeEvents() override { t->push_back("taker"); return 0; }
    } taker;
    taker.t = &trace;
    struct Managed : WindowControlClass {
        std::vector<std::string>* t;
        std::string name;
        Long answer = 0;
        Long TakeEvent() override { t->push_back(name); return answer; }
        void AfterWindowOpening() override { t->push_back(name + " opened"); }
        void RefreshWindow(Long force) override { t->push_back(name + " refresh " + std::to_string(force)); }
    } first, second;
    first.t = second.t = &trace;
    first.name = "first";
    second.name = "second";
    svc::CallbackHooks hooks;
    hooks.events = [&](Long id) { trace.push_back("CALLBACKEVENTS " + std::to_string(id)); return Long(0); };
    svc::ScopedCallbackHooks scoped(hooks);

    Window w{listWindow()};
    HYKWindowManagerClass wm;
    wm.WINDOW = &w;
    wm.AddEventTaker(taker);
    wm.ZarejestrujKontrolke(first);
    wm.ZarejestrujKontrolke(second);
    wm.ZarejestrujKontrolke(first);  // registering again keeps one place
    wm.AfterWindowOpening();
    wm.RefreshWindow(1);
    EXPECT_EQ(wm.OfferEvent(8629), 0);
    first.answer = 1;
    EXPECT_EQ(wm.OfferEvent(8629), 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"first opened", "second opened", "first refresh 1", "second refresh 1",
                                               "taker", "CALLBACKEVENTS 8629", "first", "second", "taker",
                                               "CALLBACKEVENTS 8629", "first"}));
}

TEST_F(FrameworkTest, WindowPositionAndFocusAreKeptPerUser) {
    Window w{listWindow()};
    HYKWindowManagerClass wm;
    wm.WINDOW = &w;
    wm.SPROCEDURENAME = "VAT7Lista";
    EXPECT_EQ(wm.RestoreWindowPos(), 0);  // nothing saved yet
    wm.X = 10, wm.WIDTH = 640;
    w.select("?Insert");
    wm.SaveWindowPos();
    HYKWindowManagerClass again;
    again.WINDOW = &w;
    again.SPROCEDURENAME = "VAT7Lista";
    EXPECT_EQ(again.RestoreWindowPos(), w.id("?Insert"));
    EXPECT_EQ(again.X, 10);
    EXPECT_EQ(again.WIDTH, 640);
}

// Init takes the window's designed size as its original size and asks the form for its limits
// once; a saved size below the least one is raised to it, a larger one kept. A window manager that
// sets no limits restores the saved size as it is.
TEST_F(FrameworkTest, InitSetsTheLimitsAndARestoredSizeKeepsThem) {
    static const ui::WindowDef def = [] {
        ui::WindowDef d{"Okno", "OKNO", {ui::button("?Insert", "Dodaj")}};
        d.width = 400, d.height = 300;
        return d;
    }();
    struct Okno : HYKWindowManagerClass {
        int wywolania = 0;
        void SetWindowMinMaxSize() override {
            ++wywolania;
            MINSIZEX = ORYGSIZEX, MINSIZEY = ORYGSIZEY;
        }
    };
    struct Przypadek {
        const char* zapisane;
        bool granice;
        Long szerokosc, wysokosc;
    };
    for (const auto& c : {Przypadek{"5,6,200,100,0", true, 400, 300}, Przypadek{"5,6,800,250,0", true, 800, 300},
                          Przypadek{"5,6,200,100,0", false, 200, 100}}) {
        SCOPED_TRACE(c.zapisane);
        Window w{def};
        PUTCONFIGW(ui::ApplicationKey, "Okno", "WindowPos", c.zapisane);
        Okno zGranicami;
        HYKWindowManagerClass bezGranic;
        HYKWindowManagerClass& wm = c.granice ? static_cast<HYKWindowManagerClass&>(zGranicami) : bezGranic;
        wm.WINDOW = &w;
        wm.SPROCEDURENAME = "Okno";
        wm.Init();
        EXPECT_EQ(wm.ORYGSIZEX, 400);
        EXPECT_EQ(wm.ORYGSIZEY, 300);
        EXPECT_EQ(wm.MINSIZEX, c.granice ? 400 : 0);
        (void)wm.RestoreWindowPos();
        EXPECT_EQ(wm.X, 5);
        EXPECT_EQ(wm.WIDTH, c.szerokosc);
        EXPECT_EQ(wm.HEIGHT, c.wysokosc);
        if (c.granice) {
            EXPECT_EQ(zGranicami.wywolania, 1);
        }
    }
}

// A list's report menu offers the reports kept for its procedure and list, after what the menu
// already has; only its own items run a report (recorded with the list's numbers).
TEST_F(FrameworkTest, ReportMenuOffersTheListsReportsAndRunsOnlyItsOwnItems) {
    WyczyscRaportyList();
    ZarejestrujRaportListy(8685, 309, "Dostawy wg krajów");
    ZarejestrujRaportListy(8685, 309, "Dostawy trójstronne");
    ZarejestrujRaportListy(8686, 309, "Korekty");
    ui::clearUiActions();
    VTKvaroltReportsClass inna;
    inna.Init(8685, 1, 310);
    std::string pusta = "A|B";
    inna.ModifyPopup(pusta);
    EXPECT_EQ(pusta, "A|B") << "no reports of that list";
    EXPECT_EQ(inna.DispatchChoice(3), 0);
    VTKvaroltReportsClass raporty;
    raporty.Init(8685, 1, 309);
    std::string menu = "A|B";
    raporty.ModifyPopup(menu);
    EXPECT_EQ(menu, "A|B|Dostawy wg krajów|Dostawy trójstronne");
    EXPECT_EQ(raporty.DispatchChoice(2), 0);
    EXPECT_EQ(raporty.DispatchChoice(5), 0);
    EXPECT_EQ(raporty.DispatchChoice(4), 1);
    WyczyscRaportyList();
    std::vector<std::string> uruchomione;
    for (const auto& a : ui::uiActions())
        if (a.rfind("report ", 0) == 0) uruchomione.push_back(a);
    EXPECT_EQ(uruchomione, (std::vector<std::string>{"report Dostawy trójstronne procedure 8685 list 309 context 1"}));
}

// A popup button builds its named items; a script picks one by name from the idle window.
TEST_F(FrameworkTest, PopupButtonRunsTheItemChosenByName) {
    struct NowaDeklaracja : PopupButtonClass {
        std::vector<std::string> run;
        void PopupTworz() override {
            AddItem("Deklaracja VAT-7 (20)", "VAT720");
            AddItem("Deklaracja VAT-7 (19)", "VAT719");
            AddItem("-", "");
            AddItem("Informacja VAT-UE (5)", "VATUE_5");
            SetItemEnable("VATUE_5", false);
            SDEFAULTITEM = "VAT719";
        }
        void PopupWykonaj(Long item) override { run.push_back(SSELECTEDITEM + " " + std::to_string(item)); }
    } popup;
    Window w{listWindow()};
    HYKWindowManagerClass wm;
    wm.WINDOW = &w;
    wm.ZarejestrujKontrolke(popup);
    Long check = 0;
    popup.Init(w.id("?PopupButton"), w.id("?PopupCheck"), &check);
    w.open();
    test::UiScript s;
    s.command("menu VAT720").press("?PopupButton").press("?PopupCheck").menu("VAT719");
    while (w.next())
        if (wm.OfferEvent(0)) w.cycle();
    EXPECT_EQ(popup.run, (std::vector<std::string>{"VAT720 1", "VAT719 2", "VAT719 2"}));
    EXPECT_EQ(check, 2);
    // A disabled item is not offered to an idle window's "menu".
    EXPECT_EQ(popup.BuildMenu().find("VATUE_5")->enabled, false);
}

TEST_F(FrameworkTest, RibbonKeepsItsTabAndReportsDropDownChoicesAsNotification106) {
    Window w{listWindow()};
    w.open();
    VTRibbonClass ribbon;
    ribbon.OMGR = &OVTRIBBONMGR();
    std::string tab = ribbon.AddRibbonTab("Deklaracje", 1, 1);
    ASSERT_FALSE(tab.empty());
    std::string group = ribbon.AddRibbonGroup("Ogólne", tab, 1);
    std::string item = ribbon.AddControl(group, "Drukuj", "~R_Drukuj.ico", "POPCLS2", 4, 0, THREAD(), 2);
    ribbon.AddPopupParent(2, item);
    ribbon.SetControlState(item, 1, 0);
    ribbon.CreateRibbon();
    auto tabs = OVTRIBBONMGR().tabs();
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_TRUE(tabs[0].created);
    EXPECT_EQ(tabs[0].groups[0].items[0].action, "POPCLS2");
    EXPECT_FALSE(OVTRIBBONMGR().findItem(item)->enabled);

    test::UiScript s;
    s.menu("Wydruk listy");
    ribbon.GeneratePopup("Wydruk standardowy|Wydruk listy", 2);
    Long code = 0, parameter = 0;
    while (w.next()) {
        if (w.event() == EVENT::Notify) {
            code = NOTIFICATION(nullptr, &parameter);
            w.breakLoop();
        }
    }
    EXPECT_EQ(code, 106);
    EXPECT_EQ(parameter >> 16, 2);
    EXPECT_EQ(parameter & 0xFFFF, 2);
    ribbon.RemoveRibbonTab();
    EXPECT_TRUE(OVTRIBBONMGR().tabs().empty());
    // The host can fail to create a tab: the id is empty.
    OVTRIBBONMGR().failNextTabs(1);
    EXPECT_EQ(ribbon.AddRibbonTab("Deklaracje"), "");
    EXPECT_FALSE(ribbon.AddRibbonTab("Deklaracje").empty());
}

TEST_F(FrameworkTest, ListLayoutsAreSavedInFormatyListAndAppliedAtInit) {
    Window w{listWindow()};
    w.open();
    const std::string designed = w.format("?List");
    {
        ListFormatManagerClass f;
        f.Init(ui::ApplicationKey, "8629:1", 1, w.id("?List"), 273);
        EXPECT_EQ(f.savedLayout(), "");
        std::string menu = "Zaznacz|Odwróć";
        f.MakePopup(menu);
        EXPECT_EQ(menu, "Zaznacz|Odwróć|-|Zapisz układ kolumn|Przywróć domyślny układ kolumn");
        EXPECT_EQ(f.DispatchChoice(2), 0);  // not its item
        w.setFormat("?List", "80L(2)|M~Kwota~@n-15.2@#2#40L(2)|M~Nazwa~@s20@#1#");
        EXPECT_EQ(f.DispatchChoice(3), 1);  // saves
        EXPECT_EQ(f.ModifyFormat("80L(2)|M~Kwota~@n-15.2@#2#"), "80L(2)|M#2#~Kwota~@n-15.2@");
        EXPECT_EQ(w.find(16384), nullptr);  // the temporary control is gone
    }
    w.setFormat("?List", designed);
    ListFormatManagerClass again;
    again.Init(ui::ApplicationKey, "8629:1", 1, w.id("?List"), 273);
    EXPECT_EQ(w.format("?List"), "80L(2)|M#2#~Kwota~@n-15.2@40L(2)|M#1#~Nazwa~@s20@");
    // The header popup drops the layout and puts the designed one back.
    std::string header = again.VTCreateHeaderPopup();
    EXPECT_EQ(header, "Zapisz układ kolumn|Przywróć domyślny układ kolumn");
    EXPECT_EQ(again.VTExecuteHeaderPopup(2), 1);
    EXPECT_EQ(w.format("?List"), designed);
    EXPECT_EQ(again.savedLayout(), "");
    // Another user's layout is not this user's.
    ListFormatManagerClass other;
    other.Init(ui::ApplicationKey, "8629:1", 2, w.id("?List"), 273);
    EXPECT_EQ(other.savedLayout(), "");
}

TEST_F(FrameworkTest, BrowseQueueSortHeaderAndEditInPlace) {
    Queue<Row> q;
    Window w{listWindow()};
    struct Lista : BrowseQueueClass {
        Queue<Row>* q = nullptr;
        int filled = 0;
        void KolejkaZaladuj() override {
            KolejkaCzysc();
            for (auto [n, k] : std::initializer_list<std::pair<const char*, const char*>>{{"b", "2"}, {"a", "3"}, {"c", "1"}}) {
                q->add(Row{n, Decimal::of(k)});
                ++filled;
            }
            Posortuj();
            RELOAD = 0;
        }
    } lista;
    lista.q = &q;
    lista.Init(w, w.id("?List"), q, "nazwa");
    lista.ZarejestrujKolumne(2, "kwota");
    lista.SORTORDER = "-kwota";
    HYKWindowManagerClass wm;
    wm.WINDOW = &w;
    wm.ZarejestrujKontrolke(lista);
    wm.RefreshWindow(0);  // marked for reload at start
    ASSERT_EQ(q.records(), 3u);
    EXPECT_EQ(q[0].nazwa, "a");
    wm.RefreshWindow(0);  // nothing to reload
    EXPECT_EQ(lista.filled, 3);

    SortHeaderClassType header;
    header.Init(q, w.id("?List"));
    struct Kwota : HYKEditSpinClass {
        std::vector<std::string> seen;
        void Kill() override { seen.push_back(valueText(GetOriginalValue()) + "->" + valueText(GetCurrentValue())); }
    } editor;
    EIPManagerClass eip;
    QueueManagerClass rows;
    rows.SetQueue(q);
    eip.SetQueueManager(rows);
    lista.WlaczEIP(eip);
    eip.DodajNieedytowalnaKolumne(1);
    eip.DodajEdytowalnaKolumne(2, editor);

    w.open();
    test::UiScript s;
    s.command("header ?List 1")
        .check([&](Window&) { EXPECT_EQ(header.ORDER, "nazwa"); })
        .command("header ?List 1")
        .check([&](Window&) {
            EXPECT_EQ(header.ORDER, "-nazwa");
            header.SortujKolejke();
            EXPECT_EQ(q[0].nazwa, "c");
        })
        .command("edit ?List 1 2 12.5")
        .check([&](Window& win) {
            EXPECT_EQ(q[0].kwota, Decimal::of("12.50"));
            EXPECT_EQ(win.selection("?List"), 1);
            EXPECT_EQ(ui::runCommand(win, "edit ?List 1 1 x"), "?List does not take that");  // not editable
        });
    while (w.next())
        if (header.TakeEvents()) w.cycle();
    EXPECT_EQ(editor.seen, (std::vector<std::string>{"1.00->12.5"}));
    eip.REQUEST = 3;
    w.setSelection("?List", 2);
    EXPECT_EQ(eip.ObslugaEdycjiWirt(), 1);
    EXPECT_EQ(q.records(), 2u);
}

// An edited cell gets its value back when its editor cancels (a number out of range, a text not
// among the choices) or the rows refuse it; a column the manager holds closed takes nothing; rows
// may refuse to be added or deleted.
TEST_F(FrameworkTest, EditInPlaceUndoesARefusedCell) {
    Queue<Row> q;
    q.add(Row{"a", Decimal::of("3")});
    Window w{listWindow()};
    BrowseQueueClass lista;
    lista.Init(w, w.id("?List"), q, "nazwa");
    lista.ZarejestrujKolumne(1, "nazwa");
    lista.ZarejestrujKolumne(2, "kwota");
    HYKEditSpinClass kwota;
    kwota.SetRange(Decimal{}, Decimal{100});
    HYKEditDropListClass nazwa;
    nazwa.CHOICES = {"a", "b", "c"};
    struct Wiersze : QueueManagerClass {
        Queue<Row>* q = nullptr;
        Byte AcceptField(Long row, std::string_view field) override {
            return !(field == "nazwa" && (*q)[size_t(row - 1)].nazwa == "c");
        }
        Byte Delete(Long) override { return 0; }
    } wiersze;
    wiersze.q = &q;
    wiersze.SetQueue(q);
    struct Edycja : EIPManagerClass {
        bool zamknieta = false;
        Byte CzyKolumnaEdytowalna(Long c) override { return zamknieta ? 0 : EIPManagerClass::CzyKolumnaEdytowalna(c); }
    } eip;
    eip.SetQueueManager(wiersze);
    lista.WlaczEIP(eip);
    eip.DodajEdytowalnaKolumne(1, nazwa);
    eip.DodajEdytowalnaKolumne(2, kwota);
    w.open();
    struct Case {
        const char* polecenie;
        const char* nazwa;
        const char* kwota;
    } cases[] = {
        {"edit ?List 1 2 40", "a", "40.00"},  {"edit ?List 1 2 150", "a", "40.00"},  // out of range
        {"edit ?List 1 1 b", "b", "40.00"},   {"edit ?List 1 1 x", "b", "40.00"},    // not a choice
        {"edit ?List 1 1 c", "b", "40.00"},                                          // refused by the rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.polecenie);
        EXPECT_EQ(ui::runCommand(w, c.polecenie), "");
        EXPECT_EQ(q[0].nazwa, c.nazwa);
        EXPECT_EQ(q[0].kwota, Decimal::of(c.kwota));
    }
    eip.zamknieta = true;
    EXPECT_NE(ui::runCommand(w, "edit ?List 1 2 5"), "");
    EXPECT_EQ(q[0].kwota, Decimal::of("40.00"));
    w.setSelection("?List", 1);
    eip.REQUEST = 3;
    EXPECT_EQ(eip.ObslugaEdycjiWirt(), 0);
    eip.REQUEST = 1;
    EXPECT_EQ(eip.ObslugaEdycjiWirt(), 1);
    EXPECT_EQ(q.records(), 2u);
}

TEST_F(FrameworkTest, PrintButtonRunsItsSlotsAndKeepsTheReportVariables) {
    struct Wydruk : PrintButtonClass {
        Byte ObliczParametry() override {
            POPRINTMANAGER->filter1 = "PON_GIDNumer=5";
            POPRINTMANAGER->UstawZmiennaDynamiczna("HYK_Seria2", "", "@s5");
            POPRINTMANAGER->UstawZmiennaDynamiczna("HYK_Seria2", "II", "@s5");
            return 1;
        }
        Byte PrzygotujWydruk() override { return ObliczParametry(); }
    } print;
    Window w{listWindow()};
    HYKWindowManagerClass wm;
    wm.WINDOW = &w;
    wm.ZarejestrujKontrolke(print);
    print.PRINTBUTTONCONTROL = w.id("?PrintButton");
    w.open();
    test::UiScript s;
    s.press("?PrintButton");
    while (w.next())
        if (wm.OfferEvent(0)) w.cycle();
    EXPECT_EQ(print.POPRINTMANAGER->zmiennaDynamiczna("HYK_Seria2"), "II");
    ASSERT_FALSE(ui::uiActions().empty());
    EXPECT_EQ(ui::uiActions().back(), "print context 1 filter PON_GIDNumer=5 HYK_Seria2= HYK_Seria2=II");
}

TEST_F(FrameworkTest, CalendarAndFileDialogsAreAnsweredInOrder) {
    test::UiScript s;
    s.calendar("2024-05-31").calendar("").file("/tmp/deklaracja.xml");
    EXPECT_EQ(KALENDARZ(dayNumber(2024, 1, 1)), dayNumber(2024, 5, 31));
    EXPECT_EQ(KALENDARZ(dayNumber(2024, 1, 1)), dayNumber(2024, 1, 1));  // cancelled
    std::string file = "x.xml";
    EXPECT_TRUE(FILEDIALOG("Zapisz", file));
    EXPECT_EQ(file, "/tmp/deklaracja.xml");
}

// The host's standard list alerts are the marking keys, on that list only.
TEST_F(FrameworkTest, StandardListAlertsAreTheMarkingKeysOfThatList) {
    static const ui::WindowDef def{"Alerty", "", {ui::listBox("?List", "40L(2)~Nazwa~@s20@"), ui::button("?Insert")}};
    Window w{def};
    DODAJALERTYLISTY(w, w.id("?List"));
    using namespace KEY;
    for (Long k : {Shift + Down, Ctrl + Shift + Down, Shift + Up, Ctrl + Shift + Up, Shift + Space}) {
        EXPECT_TRUE(w.alerted(k, "?List")) << ui::keyName(k);
        EXPECT_FALSE(w.alerted(k, "?Insert")) << ui::keyName(k);
    }
    for (Long k : {Insert, Down, Space, MouseLeft2}) EXPECT_FALSE(w.alerted(k, "?List")) << ui::keyName(k);
}

}  // namespace
