#include "host/ui/window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <tuple>
#include <vector>

#include "host/db/schema/schema.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/test/ui_script.h"
#include "host/ui/buttons.h"
#include "host/ui/driver.h"

namespace {

using namespace host;
using ui::Window;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        enterHostThread();
        SETKEYCODE(0);
    }
};

const ui::WindowDef& formDef() {
    static const ui::WindowDef def{
        "Formularz", "FORM",
        {
            ui::sheet("?CurrentTab"),
                ui::tab("?Tab1", "Ogólne"),
                    ui::entry("?Nazwa", "@s20"),
                    ui::spin("?PON:Rok", "@n04"),
                    ui::entry("?PON:Numer"),
                    ui::option("?Rodzaj", "Rodzaj"),
                        ui::radio("?Rodzaj:Radio1", "Miesięczna").value("1"),
                        ui::radio("?Rodzaj:Radio2", "Kwartalna").value("2"),
                    ui::end(),
                ui::end(),
                ui::tab("?Tab2", "Kwoty"),
                    ui::entry("?Kwota", "@n-15.2"),
                    ui::dropList("?sStatus", {"Bufor", "Zaakceptowana", "Zatwierdzona"}),
                ui::end(),
            ui::end(),
            ui::button("?Ok", "OK").acceptAll(),
            ui::button("?Disabled", "Nieczynny").disable(),
            ui::prompt({}, "bez etykiety"),
        }};
    return def;
}

TEST_F(WindowTest, ControlsAreNumberedInDeclarationOrderAndFoundByLabelInAnyCase) {
    Window w{formDef()};
    EXPECT_EQ(w.id("?CurrentTab"), 1);
    EXPECT_EQ(w.id("?tab1"), 2);
    EXPECT_EQ(w.id("?pon:numer"), 5);
    EXPECT_EQ(w.id("?RODZAJ:RADIO2"), 8);
    EXPECT_EQ(w.id("?Tab2"), 9);
    EXPECT_EQ(w.id("?Ok"), 12);
    EXPECT_EQ(w.numbers().back(), 14);  // the prompt without a label has a number too
    EXPECT_EQ(w.id("?NoSuchControl"), 0);
    EXPECT_EQ(w.parent("?Rodzaj:Radio1"), w.id("?Rodzaj"));
    EXPECT_EQ(w.parent("?Kwota"), w.id("?Tab2"));
    EXPECT_EQ(w.parent("?Ok"), 0);
    // Controls created at run time take the next numbers; a fixed number is kept.
    EXPECT_EQ(w.create(ui::ControlType::Button, "UpButton"), 15);
    EXPECT_EQ(w.create(ui::ControlType::Button, "DownButton"), 16);
    EXPECT_EQ(w.id("UpButton"), 15);
    // Unknown controls: writes ignored, reads empty.
    w.setText("?Missing", "x");
    EXPECT_EQ(w.text("?Missing"), "");
    EXPECT_FALSE(w.enabled("?Missing"));
}

// A label shared by several controls names the lowest of them, as controls are created and
// destroyed one by one; a control created in another's place takes that one's label away.
TEST_F(WindowTest, ALabelNamesItsLowestControlAsControlsComeAndGo) {
    Window w{formDef()};
    const Long gora = w.create(ui::ControlType::Button, "?Strzalka");
    const Long dol = w.create(ui::ControlType::Button, "?STRZALKA");
    EXPECT_EQ(w.id("?strzalka"), gora);
    // A fixed number below both takes the label; a higher one does not.
    EXPECT_EQ(w.create(ui::ControlType::Button, "?Strzalka", Long(0), 100), 100);
    EXPECT_EQ(w.id("?Strzalka"), gora);
    EXPECT_EQ(w.create(ui::ControlType::Button, "?Strzalka", Long(0), 13), 13);
    EXPECT_EQ(w.id("?Strzalka"), 13);
    EXPECT_EQ(w.id("?Disabled"), 0);  // control 13 was "?Disabled"
    w.destroy(Long(13));
    EXPECT_EQ(w.id("?Strzalka"), gora);
    w.destroy(gora);
    EXPECT_EQ(w.id("?Strzalka"), dol);
    w.destroy("?Strzalka");
    EXPECT_EQ(w.id("?Strzalka"), 100);
    w.destroy(Long(100));
    EXPECT_EQ(w.id("?Strzalka"), 0);
    // The form's own controls are found as before.
    EXPECT_EQ(w.id("?Ok"), 12);
    EXPECT_EQ(w.id("?Tab2"), 9);
}

// What a control is, as the terminal prints it beside the control: a prompt standing alone before
// its field, not one of a row of prompts over a row of fields nor one a field shares with the
// controls after it; else the tool-tip; a bare button's tool-tip; an option's caption; what the
// form sets above all.
TEST_F(WindowTest, AControlIsWhatItsOwnPromptOrTipSays) {
    static const ui::WindowDef def{
        "Pola", "",
        {
            ui::prompt("?P19", "19."), ui::spin("?Liczba_65"), ui::prompt("?P20", "20."), ui::spin("?Liczba_66"),
            ui::prompt("?PImie", "Imię"), ui::prompt("?PNazwisko", "Nazwisko"), ui::entry("?Imie"), ui::entry("?Nazwisko"),
            ui::group("?Grupa"), ui::prompt("?PCert", "Certyfikat:"), ui::textBox("?Xml"), ui::button("?Generuj", "Generuj"),
            ui::end(),
            ui::spin("?Rok").tip("rok deklaracji"), ui::spin("?Miesiac"),
            ui::button("?Zapisz").tip("Zapisz zmiany"), ui::check("?Pinezka").icon("PIN_O20.ICO"),
            ui::option("?Rodzaj", "7. Rodzaj podatnika"), ui::radio("?Rodzaj:Radio1", "osoba fizyczna"), ui::end(),
            ui::prompt("?PKod", "Kod urzędu:"), ui::entry("?Kod"),
        }};
    Window w{def};
    w.setPrompt("?Kod", "155.");
    const std::pair<const char*, const char*> cases[] = {
        {"?Liczba_65", "19."}, {"?Liczba_66", "20."}, {"?Imie", ""}, {"?Nazwisko", ""}, {"?Xml", ""},
        {"?Generuj", ""}, {"?Rok", "rok deklaracji"}, {"?Miesiac", ""}, {"?Zapisz", "Zapisz zmiany"},
        {"?Pinezka", ""}, {"?Rodzaj", "7. Rodzaj podatnika"}, {"?Kod", "155."}, {"?P19", ""},
    };
    for (auto [label, is] : cases) EXPECT_EQ(w.promptOf(label), is) << label;
    // The window's text ends each such line with it.
    const std::string view = ui::render(w);
    auto line = [&](const std::string& label) {
        const size_t at = view.find(" " + label + " ");
        return at == std::string::npos ? std::string() : view.substr(at, view.find('\n', at) - at);
    };
    EXPECT_TRUE(line("?Liczba_65").ends_with(" spin =   \"19.\"")) << view;
    EXPECT_TRUE(line("?Zapisz").ends_with(" button \"\"  \"Zapisz zmiany\"")) << view;
    EXPECT_TRUE(line("?Pinezka").ends_with(" check \"\" [ ]  [PIN_O20.ICO]")) << view;
    EXPECT_TRUE(line("?Imie").ends_with(" entry = ")) << view;
}

// A date entry over a text variable holds the day number as text: typed dates in either form,
// blank clears it, text that is no date is refused and keeps the value.
TEST_F(WindowTest, DateEntryOverATextVariableKeepsTheDayNumber) {
    static const ui::WindowDef def{"Data", "DATA", {ui::entry("?Data", "@D17B")}};
    Window w{def};
    std::string data;
    w.use("?Data", ui::UseVar(data, 20));
    const std::string dzien = std::to_string(dayNumber(1980, 3, 5));
    for (const char* wpis : {"05.03.1980", "1980-03-05"}) {
        data.clear();
        EXPECT_TRUE(w.setText("?Data", wpis)) << wpis;
        EXPECT_EQ(data, dzien) << wpis;
        EXPECT_EQ(w.text("?Data"), "05.03.1980");
    }
    EXPECT_FALSE(w.setText("?Data", "jutro"));
    EXPECT_EQ(data, dzien);
    EXPECT_TRUE(w.setText("?Data", ""));
    EXPECT_EQ(data, "");
}

// Dates show as dates in every date picture, in entries and list cells alike, and day 0 (no
// date) shows empty with or without the picture's blank flag; typed dates are read back.
TEST_F(WindowTest, DatesShowByTheirPictureAndNoDateShowsEmpty) {
    struct Row {
        Long data = 0;
        static const Layout<Row>& layout() {
            static const Layout<Row> l{{fld("data", &Row::data)}};
            return l;
        }
    };
    static const ui::WindowDef def{"Daty", "",
                                   {ui::entry("?NaDzien", "@D06-B"), ui::entry("?Obliczona", "@d17"),
                                    ui::listBox("?List", "56C|M~Data obliczenia~@D17@")}};
    Long naDzien = dayNumber(2026, 12, 15), obliczona = 0;
    Queue<Row> q;
    q.add(Row{dayNumber(2026, 11, 30)});
    q.add(Row{0});
    Window w{def};
    w.use("?NaDzien", naDzien);
    w.use("?Obliczona", obliczona);
    w.bindList("?List", q);
    EXPECT_EQ(w.text("?NaDzien"), "15-12-2026");
    EXPECT_EQ(w.text("?Obliczona"), "");
    EXPECT_EQ(w.renderRow("?List", 1), (std::vector<std::string>{"30.11.2026"}));
    EXPECT_EQ(w.renderRow("?List", 2), (std::vector<std::string>{""}));
    naDzien = 0;
    EXPECT_EQ(w.text("?NaDzien"), "");
    EXPECT_TRUE(w.setText("?NaDzien", "01-12-2026"));
    EXPECT_EQ(naDzien, dayNumber(2026, 12, 1));
    EXPECT_TRUE(w.setText("?Obliczona", "2026-12-02"));
    EXPECT_EQ(w.text("?Obliczona"), "02.12.2026");
}

TEST_F(WindowTest, UseVariablesBindBothWaysAlsoToTheRecordBuffer) {
    Window w{formDef()};
    std::string nazwa = "Stara";
    Decimal kwota = Decimal::of("1234.5");
    Short rodzaj = 2;
    w.use("?Nazwa", ui::UseVar(nazwa, 20));
    w.use("?Kwota", kwota);
    w.use("?Rodzaj", rodzaj);
    w.useRecord<PodNag>();
    db::buf<PodNag>().Rok = 2024;
    db::buf<PodNag>().Numer = 7;

    EXPECT_EQ(w.text("?Nazwa"), "Stara");
    EXPECT_EQ(w.text("?Kwota"), "1234.50");
    EXPECT_EQ(w.text("?PON:Rok"), "2024");
    EXPECT_EQ(valueInt(w.value("?Rodzaj")), 2);

    EXPECT_TRUE(w.setText("?Nazwa", "Nowa nazwa dłuższa niż dwadzieścia znaków"));
    EXPECT_EQ(nazwa, "Nowa nazwa dłuższa n");  // cut to the width, in characters
    EXPECT_TRUE(w.setText("?Kwota", "-12,345"));
    EXPECT_EQ(kwota, Decimal::of("-12.35"));
    EXPECT_TRUE(w.setText("?PON:Numer", "42"));
    EXPECT_EQ(db::buf<PodNag>().Numer, 42);
    EXPECT_FALSE(w.setText("?PON:Rok", "dwa tysiące"));  // not a number: nothing stored
    EXPECT_EQ(db::buf<PodNag>().Rok, 2024);

    // Radios give their value to the option; a drop list stores its entry.
    w.open();
    EXPECT_TRUE(w.userPress("?Rodzaj:Radio1"));
    EXPECT_EQ(rodzaj, 1);
    std::string status;
    w.use("?sStatus", status);
    w.setValue("?sStatus", std::string("Zatwierdzona"));
    EXPECT_EQ(w.selection("?sStatus"), 3);
    w.setSelection("?sStatus", 2);
    EXPECT_EQ(status, "Zaakceptowana");
    w.close();
}

// An amount typed into an entry without a picture is read as the host database converts a text
// to DECIMAL: an exponent is no amount, and the variable keeps its value.
TEST_F(WindowTest, AnAmountEntryTakesNoExponent) {
    const ui::WindowDef def{"Kwoty", "", {ui::entry("?Kwota")}};
    Window w{def};
    Decimal kwota = Decimal::of("5.00");
    w.use("?Kwota", kwota);
    for (auto zly : {"1e2", "1E2", "1e-200", "1e39", "nan", "inf"}) EXPECT_FALSE(w.setText("?Kwota", zly)) << zly;
    EXPECT_EQ(kwota, Decimal(5));
    EXPECT_TRUE(w.setText("?Kwota", " -12.50 "));
    EXPECT_EQ(kwota, Decimal::of("-12.5"));
}

// A spin with a range refuses a user's value outside it as it refuses an unreadable one: the
// variable keeps its value and the control reports Rejected. The program may move the range.
TEST_F(WindowTest, ASpinKeepsToItsRange) {
    const ui::WindowDef def{"Okres", "", {ui::spin("?Miesiac", "@n02").range(1, 12), ui::spin("?Bez", "@n04")}};
    Window w{def};
    Short miesiac = 5, bez = 0;
    w.use("?Miesiac", miesiac);
    w.use("?Bez", bez);
    w.open();
    struct Case {
        const char* text;
        bool taken;
        Short after;
    };
    for (const Case& c : {Case{"13", false, 5}, Case{"0", false, 5}, Case{"-1", false, 5}, Case{"12", true, 12},
                          Case{"1", true, 1}}) {
        bool taken = true;
        EXPECT_TRUE(w.userType("?Miesiac", c.text, &taken)) << c.text;
        EXPECT_EQ(taken, c.taken) << c.text;
        EXPECT_EQ(miesiac, c.after) << c.text;
    }
    bool taken = false;
    EXPECT_TRUE(w.userType("?Bez", "9999", &taken));  // no range: any value of the picture
    EXPECT_TRUE(taken);
    w.setRange("?Miesiac", 1, 4);
    EXPECT_EQ(w.range("?Miesiac"), std::make_pair(Decimal(1), Decimal(4)));
    EXPECT_TRUE(w.userType("?Miesiac", "5", &taken));
    EXPECT_FALSE(taken);
    EXPECT_EQ(ui::runCommand(w, "type ?Miesiac 7"), "?Miesiac does not take \"7\": it takes 1..4");
    EXPECT_EQ(miesiac, 1);
    w.close();
}

// An amount's range keeps its decimals: the cent above the limit is refused, the limit itself taken.
TEST_F(WindowTest, AnAmountRangeRefusesTheCentAboveItsLimit) {
    const ui::WindowDef def{"Kwota", "", {ui::spin("?Kwota", "@n-21.2")}};
    Window w{def};
    Decimal kwota;
    w.use("?Kwota", kwota);
    w.open();
    w.setRange("?Kwota", Decimal(0), Decimal::of("12.34"));
    for (const auto& [tekst, przyjete, po] : {std::tuple{"12.35", false, "0"}, std::tuple{"-0.01", false, "0"},
                                              std::tuple{"12.34", true, "12.34"}, std::tuple{"0", true, "0"}}) {
        bool taken = !przyjete;
        EXPECT_TRUE(w.userType("?Kwota", tekst, &taken)) << tekst;
        EXPECT_EQ(taken, przyjete) << tekst;
        EXPECT_EQ(kwota, Decimal::of(po)) << tekst;
    }
    EXPECT_EQ(ui::runCommand(w, "type ?Kwota 20"), "?Kwota does not take \"20\": it takes 0..12.34");
    w.close();
}

// A date's range is said in dates, in the control's picture, not in day numbers.
TEST_F(WindowTest, ADateRangeIsSaidInDates) {
    const ui::WindowDef def{"Data", "", {ui::spin("?Data", "@d17")}};
    Window w{def};
    Long data = 0;
    w.use("?Data", data);
    w.open();
    w.setRange("?Data", dayNumber(1801, 1, 1), dayNumber(2100, 1, 1));
    EXPECT_EQ(ui::runCommand(w, "type ?Data 31.12.1800"),
              "?Data does not take \"31.12.1800\": it takes 01.01.1801..01.01.2100");
    EXPECT_EQ(data, 0);
    w.close();
}

// Up and Down move a spin by its step (its property "Krok"), inside its range, and the new value
// is accepted; the program sets the step as the value changes.
TEST_F(WindowTest, UpAndDownMoveASpinByItsStepInsideItsRange) {
    const ui::WindowDef def{"Wskaźnik", "", {ui::spin("?Procent", "@N7.2~%~").range(0, 100), ui::button("?Ok")}};
    Window w{def};
    Decimal procent = Decimal::of("97.5");
    w.use("?Procent", procent);
    w.open();
    struct Case {
        const char* klawisz;
        Long krok;
        const char* po;
        bool zaakceptowano;
    };
    test::UiScript s;
    int zaakceptowane = 0, oczekiwane = 0;
    for (const Case& c : {Case{"Up", 1, "98.5", true}, Case{"Up", 3, "100", true}, Case{"Up", 3, "100", false},
                          Case{"Down", 2, "98", true}, Case{"Down", 200, "0", true}}) {
        oczekiwane += c.zaakceptowano ? 1 : 0;
        s.check([c](Window& okno) { okno.setProp("?Procent", "Krok", std::to_string(c.krok)); })
            .key("?Procent", c.klawisz)
            .check([&procent, c, &zaakceptowane, oczekiwane](Window&) {
                EXPECT_EQ(procent, Decimal::of(c.po)) << c.klawisz << c.krok;
                EXPECT_EQ(zaakceptowane, oczekiwane) << c.klawisz << c.krok;   // the value was accepted
            });
    }
    while (w.next()) zaakceptowane += w.event() == EVENT::Accepted && w.field() == w.id("?Procent") ? 1 : 0;
}

TEST_F(WindowTest, ControlPropertiesAreKept) {
    Window w{formDef()};
    w.disable("?Nazwa");
    w.hide("?Kwota");
    w.setReadOnly("?PON:Numer", true);
    w.setIcon("?Ok", "~zapisZ20.ico");
    w.setTip("?Ok", "Pozwól na zapis zmian");
    w.setRequired("?Nazwa", true);
    w.setProp("?Ok", "Nazwa", "x");
    w.setProp(0, "NazwaProcedury", "FORM");
    w.setProp("?Ok", 0x7A0B, "0");
    EXPECT_FALSE(w.enabled("?Nazwa"));
    EXPECT_TRUE(w.hidden("?Kwota"));
    EXPECT_TRUE(w.readOnly("?PON:Numer"));
    EXPECT_EQ(w.icon("?Ok"), "~zapisZ20.ico");
    EXPECT_EQ(w.tip("?Ok"), "Pozwól na zapis zmian");
    EXPECT_TRUE(w.find("?Nazwa")->required);
    EXPECT_EQ(w.prop("?Ok", "NAZWA"), "x");
    EXPECT_EQ(w.prop(0, "nazwaprocedury"), "FORM");
    EXPECT_EQ(w.prop("?Ok", 0x7A0B), "0");
    // A disabled container disables what it holds; a tab not selected hides its controls.
    w.disable("?Tab1");
    EXPECT_FALSE(w.enabled("?PON:Rok"));
    EXPECT_FALSE(w.shown("?sStatus"));
    w.setSelection("?CurrentTab", 2);
    EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id("?Tab2"));
    EXPECT_TRUE(w.shown("?sStatus"));
}

TEST_F(WindowTest, ButtonsArePressedOnlyWhenEnabledAndShown) {
    Window w{formDef()};
    w.open();
    EXPECT_FALSE(w.press("?Disabled"));
    EXPECT_EQ(ui::runCommand(w, "press ?Disabled"), "?Disabled is disabled");
    EXPECT_EQ(ui::runCommand(w, "press ?Nothing"), "no control ?Nothing");
    w.enable("?Disabled");
    EXPECT_TRUE(w.press("?Disabled"));
    w.hide("?Disabled");
    EXPECT_FALSE(w.press("?Disabled"));
    // What was posted: OpenWindow, GainFocus, then the one accepted press.
    std::vector<std::pair<Long, Long>> seen;
    test::UiScript s;
    while (w.next()) seen.emplace_back(w.event(), w.field());
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2], std::make_pair(EVENT::Accepted, w.id("?Disabled")));
    EXPECT_EQ(seen[3].first, EVENT::CloseWindow);
}

// A read-only check box shows what the program set: a click neither toggles it nor posts anything.
TEST_F(WindowTest, AReadOnlyCheckBoxTakesNoClick) {
    static const ui::WindowDef def{"Pola", "POLA", {ui::check("?Tak", "tak"), ui::check("?Nie", "nie")}};
    Window w{def};
    w.open();
    w.setValue("?Tak", std::int64_t{1});
    w.setReadOnly("?Tak", true);
    EXPECT_EQ(ui::runCommand(w, "press ?Tak"), "?Tak does not take that");
    EXPECT_EQ(valueInt(w.value("?Tak")), 1);
    EXPECT_EQ(ui::runCommand(w, "press ?Nie"), "");
    EXPECT_EQ(valueInt(w.value("?Nie")), 1);
    std::vector<Long> przyjete;
    test::UiScript s;
    while (w.next())
        if (w.event() == EVENT::Accepted) przyjete.push_back(w.field());
    EXPECT_EQ(przyjete, std::vector<Long>{w.id("?Nie")});
}

// The accept-all pass offers Accepted to every input control in turn and Completed after them;
// a control that rejects stops it.
TEST_F(WindowTest, AcceptAllPassStopsAtARejectingControlAndCompletesAfterTheLast) {
    struct Case {
        std::string reject;  // the control whose handler rejects ("" none)
        bool completed;
    };
    for (const Case& c : {Case{"", true}, Case{"?PON:Numer", false}}) {
        Window w{formDef()};
        w.setSelection("?CurrentTab", 1);
        w.open();
        std::vector<std::string> accepted;
        bool completed = false, runningInHandler = false;
        test::UiScript s;
        while (w.next()) {
            if (w.event() == EVENT::OpenWindow) w.selectAll();
            if (w.event() == EVENT::Accepted) {
                accepted.push_back(w.find(w.field())->label);
                runningInHandler = w.acceptAllRunning();
                if (w.find(w.field())->label == c.reject) w.select(w.field());
            }
            if (w.event() == EVENT::Completed) completed = true;
        }
        SCOPED_TRACE(c.reject);
        EXPECT_TRUE(runningInHandler);
        EXPECT_EQ(completed, c.completed);
        EXPECT_FALSE(w.acceptAllRunning());
        if (c.completed) {
            // Controls on the tab not shown are not offered.
            EXPECT_EQ(accepted, (std::vector<std::string>{"?Nazwa", "?PON:Rok", "?PON:Numer", "?Rodzaj"}));
        } else {
            EXPECT_EQ(accepted, (std::vector<std::string>{"?Nazwa", "?PON:Rok", "?PON:Numer"}));
            EXPECT_EQ(w.passStoppedAt(), w.id("?PON:Numer"));
        }
        w.close();
    }
}

TEST_F(WindowTest, ARequiredBlankControlStopsThePassWithoutCompleting) {
    Window w{formDef()};
    std::string nazwa;
    w.use("?Nazwa", nazwa);
    w.setRequired("?Nazwa", true);
    w.open();
    test::UiScript s;
    s.press("?Ok");
    bool completed = false;
    while (w.next()) completed |= w.event() == EVENT::Completed;
    EXPECT_FALSE(completed);
    EXPECT_EQ(w.passStoppedAt(), w.id("?Nazwa"));
}

TEST_F(WindowTest, CycleVetoesTheCloseOfAWindow) {
    Window w{formDef()};
    w.open();
    int closes = 0;
    test::UiScript s;
    s.close().check([](Window& win) { EXPECT_TRUE(win.isOpen()); }).close();
    while (w.next()) {
        if (w.event() == EVENT::CloseWindow && ++closes == 1) w.cycle();
    }
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(WindowTest, NestedWindowsRunTheirLoopsOnTheSameThread) {
    static const ui::WindowDef inner{"Wewnętrzne", "", {ui::entry("?Tekst"), ui::button("?Ok", "OK")}};
    std::string tekst;
    std::vector<std::string> trace;
    Window outer{formDef()};
    outer.open();
    test::UiScript s;
    s.in("Formularz").press("?Ok")
        .in("Wewnętrzne").check([](Window& w) { EXPECT_EQ(ui::topWindow(), &w); })
        .type("?Tekst", "abc").press("?Ok")
        .in("Formularz").check([&](Window& w) {
            EXPECT_EQ(ui::topWindow(), &w);
            trace.push_back("outer idle again");
        });
    while (outer.next()) {
        if (outer.event() == EVENT::Accepted && outer.field() == outer.id("?Ok") && !outer.acceptAllRunning()) {
            outer.cycle();  // no accept-all pass here
            Window in{inner};
            in.use("?Tekst", tekst);
            in.open();
            while (in.next())
                if (in.event() == EVENT::Accepted && in.field() == in.id("?Ok")) in.breakLoop();
            in.close();
            trace.push_back("inner closed with " + tekst);
        }
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"inner closed with abc", "outer idle again"}));
}

// A window on another host thread gets events posted from this one; notification 280 ends it.
TEST_F(WindowTest, EventsArePostedAcrossThreadsAndNotification280EndsTheLoop) {
    test::UiScript s;
    s.closeWhenDone(false);  // windows wait for posted events instead of closing
    std::atomic<long> workerThread{0};
    std::vector<std::string> seen;
    START([&] {
        static const ui::WindowDef def{"Worker", "WORKER", {ui::button("?Notify")}};
        Window w{def};
        workerThread = THREAD();
        w.open();
        while (w.next()) {
            if (w.event() == EVENT::User + 0x100) seen.push_back("0x500 at " + std::to_string(w.field()));
            if (w.event() == EVENT::Notify) {
                Long from = 0, parameter = 0;
                Long code = NOTIFICATION(&from, &parameter);
                seen.push_back("notify " + std::to_string(code) + " " + std::to_string(parameter));
                if (code == 280) w.breakLoop();
            }
        }
        seen.push_back(w.ended() ? "ended" : "?");
    });
    ASSERT_NE(ui::waitForWindow("WORKER"), nullptr);
    EXPECT_TRUE(POST(0x500, 1, workerThread));
    EXPECT_TRUE(NOTIFY(280, workerThread, 7));
    waitForStartedThreads();
    EXPECT_EQ(seen, (std::vector<std::string>{"0x500 at 1", "notify 280 7", "ended"}));
    EXPECT_FALSE(POST(0x500, 1, workerThread));  // no window there any more
}

// Steps may target a window on another thread; the script waits for it to be idle.
TEST_F(WindowTest, ScriptStepsReachAWindowOnAnotherThread) {
    test::UiScript s;
    std::string typed;
    s.in("Drugi").type("?Tekst", "z innego wątku").close();
    START([&] {
        static const ui::WindowDef def{"Drugi", "", {ui::entry("?Tekst")}};
        Window w{def};
        w.use("?Tekst", typed);
        w.open();
        while (w.next()) {
        }
    });
    waitForStartedThreads();
    EXPECT_EQ(typed, "z innego wątku");
}

TEST_F(WindowTest, KeysReachAlertsListKeyEventsOrTheListItself) {
    struct Row {
        std::string nazwa;
        Byte mark = 0;
        static const Layout<Row>& layout() {
            static const Layout<Row> l{{fld("nazwa", &Row::nazwa, 20), fld("mark", &Row::mark)}};
            return l;
        }
    };
    static const ui::WindowDef def{"Klawisze", "", {ui::listBox("?List", "40L(2)~Nazwa~@s20@"), ui::button("?Insert")}};
    Queue<Row> q;
    for (auto n : {"a", "b", "c"}) q.add(Row{n});
    Window w{def};
    w.bindList("?List", q);
    w.setMarkField("?List", "mark");
    w.alert(KEY::Insert, "?List");
    w.open();
    std::vector<std::string> seen;
    test::UiScript s;
    s.command("select ?List 2")
        .key("?List", "Space")
        .key("?List", "Down")
        .key("?List", "Insert")
        .check([](Window& win) { win.find("?List")->keyEvent = 1025; })
        .key("?List", "Ctrl+A");
    while (w.next())
        if (w.field() == w.id("?List"))
            seen.push_back(ui::eventName(w.event()) + " " + ui::keyName(KEYCODE()) + " row " +
                           std::to_string(w.selection("?List")));
    EXPECT_EQ(seen, (std::vector<std::string>{"NewSelection MouseLeft row 2", "NewSelection Space row 2",
                                              "NewSelection Down row 3", "PreAlertKey Insert row 3",
                                              "AlertKey Insert row 3",
                                              "0x401 Ctrl+A row 3"}));
    EXPECT_EQ(w.markedRows("?List"), (std::vector<Long>{2}));
}

TEST(KeyNames, ParseAndWriteBack) {
    struct Case {
        const char* name;
        Long key;
    };
    for (auto c : {Case{"Space", KEY::Space}, Case{"Shift+Down", KEY::Shift + KEY::Down},
                   Case{"Ctrl+Shift+3", KEY::Ctrl + KEY::Shift + '3'}, Case{"Ctrl+A", KEY::Ctrl + 'A'},
                   Case{"F10", KEY::F10}, Case{"Shift+F10", KEY::Shift + KEY::F10},
                   Case{"MouseRight", KEY::MouseRight}, Case{"MouseLeft2", KEY::MouseLeft2}, Case{"Esc", KEY::Esc}}) {
        EXPECT_EQ(ui::parseKey(c.name), c.key) << c.name;
        EXPECT_EQ(ui::parseKey(ui::keyName(c.key)), c.key) << c.name;
    }
    // The module's numbers: Shift+Space 288, Shift+Down 296, Ctrl+Shift+Down 808.
    EXPECT_EQ(*ui::parseKey("Shift+Space"), 288);
    EXPECT_EQ(*ui::parseKey("Shift+Down"), 296);
    EXPECT_EQ(*ui::parseKey("Ctrl+Shift+Down"), 808);
    EXPECT_FALSE(ui::parseKey("Hyper+X"));
}


// A user's mistakes at the terminal get a reason and reach the window as nothing, or (text a
// numeric field cannot take) as the Rejected a real entry would give; never as an action on
// another row.
TEST_F(WindowTest, CommandsOutsideTheListOrThePictureSayWhy) {
    struct Row {
        std::string nazwa;
        static const Layout<Row>& layout() {
            static const Layout<Row> l{{fld("nazwa", &Row::nazwa, 20)}};
            return l;
        }
    };
    static const ui::WindowDef def{
        "Pomyłki", "", {ui::listBox("?List", "40L(2)~Nazwa~@s20@"), ui::spin("?Rok", "@n04"), ui::button("?Ok")}};
    Queue<Row> q;
    for (auto n : {"a", "b", "c"}) q.add(Row{n});
    Short rok = 2026;
    Window w{def};
    w.bindList("?List", q);
    w.use("?Rok", rok);
    w.open();
    const std::pair<const char*, const char*> cases[] = {
        {"click ?List 9 1 double", "?List has no row 9 (3 rows)"},
        {"click ?List 0", "?List has no row 0 (3 rows)"},
        {"select ?List 4", "?List has no row 4 (3 rows)"},
        {"select ?List -1", "?List has no row -1 (3 rows)"},
        {"key ?List", "key needs a key name: key ?List"},
        {"type ?Rok abc", "?Rok does not take \"abc\""},
        {"click ?List 9 1 right", ""},  // the list's popup, wherever the click lands
        {"select ?List 2", ""},
    };
    for (auto [line, why] : cases) EXPECT_EQ(ui::runCommand(w, line), why) << line;
    EXPECT_FALSE(w.userClick("?List", 4, 1, KEY::MouseLeft2));
    EXPECT_EQ(w.selection("?List"), 2);
    EXPECT_EQ(rok, 2026);
    std::vector<std::string> seen;
    test::UiScript s;
    while (w.next())
        if (w.field()) seen.push_back(ui::eventName(w.event()) + " " + w.find(w.field())->label);
    EXPECT_EQ(seen, (std::vector<std::string>{"Rejected ?Rok", "NewSelection ?List", "NewSelection ?List"}));
}

// A refused value selects its control again whether or not the window handles Rejected itself; a
// window that cycles the event keeps the focus where it was.
TEST_F(WindowTest, ARefusedValueSelectsItsControlAgain) {
    static const ui::WindowDef def{"Okres", "", {ui::spin("?Miesiac", "@n02").range(1, 12), ui::button("?Ok")}};
    for (const bool cykl : {false, true}) {
        SCOPED_TRACE(cykl);
        Short miesiac = 5;
        Window w{def};
        w.use("?Miesiac", miesiac);
        w.open();
        w.select("?Ok");
        bool taken = true;
        EXPECT_TRUE(w.userType("?Miesiac", "13", &taken));
        EXPECT_FALSE(taken);
        test::UiScript s;
        while (w.next())
            if (cykl && w.event() == EVENT::Rejected) w.cycle();
        EXPECT_EQ(w.focus(), w.id(cykl ? "?Ok" : "?Miesiac"));
        EXPECT_EQ(miesiac, 5);
    }
}

TEST(MenuChoice, AnItemNumberIsAWholeNumber) {
    auto m = ui::Menu::parse("Nowa|Usuń|Karta");
    ASSERT_NE(m.find("#3"), nullptr);
    EXPECT_EQ(m.find("#3")->name, "Karta");
    EXPECT_EQ(m.find("#3x"), nullptr);
    EXPECT_EQ(m.find("#"), nullptr);
}

}  // namespace
