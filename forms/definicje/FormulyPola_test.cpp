#include "forms/definicje/FormulyPola.h"

#include <gtest/gtest.h>

#include <tuple>

#include "host/svc/translator.h"

#include "forms/definicje/definicje_fixture.h"
#include "host/db/record.h"
#include "host/erp/statements.h"
#include "host/rt/date.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/test/harness.h"
#include "host/test/hook_calls.h"
#include "host/test/ui_script.h"
#include "host/ui/menu.h"
#include "host/ui/ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace {

using host::ui::Window;
using namespace definicje;
using definicje::test::DemoVat;

class FormulyTest : public definicje::test::OknaTest {
protected:
    struct Wynik {
        Long wynik = 0;
        std::string symbol;
        Long pole = 0, okres = -1, wersja = 0;
    };
    static Wynik wybierz(Byte tryb, Long dpn) {
        Wynik w;
        w.wynik = WPROWADZPOLEDEKLARACJI(tryb, dpn, w.symbol, w.pole, w.okres, w.wersja);
        return w;
    }
    static std::string popup(std::string tekst, Long pojemnosc, Long dpn, Byte dopisz, Byte nigdyZawsze, Long* wynik = nullptr) {
        const Long r = PopupDefinicjiPola(tekst, pojemnosc, dpn, dopisz, nigdyZawsze);
        if (wynik) *wynik = r;
        return tekst;
    }
};

TEST(MenuFormul, TextForMainAndAttachmentDefinitions) {
    const std::string glowna = TekstMenuFormul(false, true, true, "Obroty Wn", "");
    EXPECT_EQ(glowna.rfind("Nigdy|Zawsze|-|Pole bieżącej deklaracji...{Okres główny|Podokres}|Pole załącznika(...)|"
                           "Ilość załączników(...)|Pole poprzedniej deklaracji(...)|-|Zmienne{Nip|Data początkowa|",
                           0),
              0u);
    EXPECT_NE(glowna.find("|Kod urzędu skarbowego}|Obroty Wn|-|~Wartość pozycji zestawienia"), std::string::npos);
    const std::string zal = TekstMenuFormul(true, false, false, "", "");
    EXPECT_EQ(zal.rfind("Pole bieżącego załącznika...|Pole deklaracji nadrzędnej(...)|~Ilość załączników(...)|", 0), 0u);
    // The numbers the mapping relies on: with a sub-period the variables start at 6, without at 5.
    auto numer = [](const std::string& t, const char* nazwa) { return host::ui::Menu::parse(t).byName(nazwa)->number; };
    EXPECT_EQ(numer(TekstMenuFormul(false, true, false, "", ""), "Nip"), 6);
    EXPECT_EQ(numer(TekstMenuFormul(false, false, false, "", ""), "Nip"), 5);
    EXPECT_EQ(numer(TekstMenuFormul(false, false, false, "", ""), "Kod urzędu skarbowego"), 31);
    EXPECT_EQ(numer(TekstMenuFormul(false, true, true, "", ""), "Podokres"), 4);
    EXPECT_EQ(ZmienneFormul().size(), 27u);
}

TEST_F(FormulyTest, ThePickerRefusesAnUnknownMode) {
    const auto w = wybierz(7, DemoVat);
    EXPECT_EQ(w.wynik, 0);
    ASSERT_NE(host::svc::lastShownMessage(), nullptr);
    EXPECT_EQ(host::svc::lastShownMessage()->number, 1002);
    EXPECT_NE(host::svc::lastShownMessage()->text.find("Tryb=7"), std::string::npos);
}

TEST_F(FormulyTest, PickerModesOfferTheirSymbols) {
    host::db::EXECSQL("INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_Zalacznik, DPN_Nadrzedna, "
                      "DPN_TypPodatku) VALUES (30, 'DEMO-ZAL', 2, 1, 'DEMO-VAT', 700)");
    host::test::UiScript s;
    // Mode 1 on a main definition: its attachments, the highest version; no field asked.
    s.in("WprowadzPoleDeklaracji").check([](Window& w) {
        EXPECT_EQ(w.title(), "Wprowadź symbol załącznika");
        EXPECT_EQ(w.from("?_Zalacznik"), std::vector<std::string>{"DEMO-ZAL"});
        EXPECT_EQ(w.text("?lNumerWersji"), "2");
        EXPECT_TRUE(w.hidden("?PoleNumer:Drop"));
    });
    // Choosing the symbol again takes its lowest version.
    s.select("?_Zalacznik", 1).check([](Window& w) { EXPECT_EQ(w.text("?lNumerWersji"), "1"); });
    s.press("?AcceptButton");
    auto w = wybierz(1, DemoVat);
    EXPECT_EQ(w.wynik, 1);
    EXPECT_EQ(w.symbol, "DEMO-ZAL");
    EXPECT_EQ(w.wersja, 1);
    EXPECT_EQ(w.okres, 0);
    // Mode 2 on an attachment: its main declaration.
    host::test::UiScript s2;
    s2.in("WprowadzPoleDeklaracji").check([](Window& w) {
        EXPECT_EQ(w.title(), "Wprowadź numer pola dekl. nadrzędnej");
        EXPECT_EQ(w.from("?_Zalacznik"), std::vector<std::string>{"DEMO-VAT"});
    });
    s2.select("?PoleNumer:Drop", 3).press("?AcceptButton");
    w = wybierz(2, 2);
    EXPECT_EQ(w.wynik, 1);
    EXPECT_EQ(w.pole, 3);
    // Mode 3: main definitions meant for posting only; a cancel gives 0.
    host::test::UiScript s3;
    s3.in("WprowadzPoleDeklaracji").check([](Window& w) {
        EXPECT_EQ(w.from("?_Zalacznik"), std::vector<std::string>{"DEMO-VAT"});
        EXPECT_EQ(w.caption("?SymbolZalacznikaPrompt"), "&Symbol deklaracji:");
    });
    s3.press("?Cancel");
    EXPECT_EQ(wybierz(3, DemoVat).wynik, 0);
    // A definition missing from the list gives empty symbols in mode 1, and no complete choice.
    host::test::UiScript s4;
    s4.in("WprowadzPoleDeklaracji").check([](Window& w) { EXPECT_TRUE(w.from("?_Zalacznik").empty()); }).press("?AcceptButton");
    EXPECT_EQ(wybierz(1, 999).wynik, 0);
}

TEST_F(FormulyTest, AJpkVersionListsItsStoredFieldsByOneLevelInMode3) {
    const Long id = silnik::test::dodajJpkV7(false);
    const std::string jpk = std::to_string(id);
    host::db::EXECSQL("UPDATE HYK.DefPodNag SET DPN_Ksiegowanie = 1, DPN_NrPozIloscPodpoziomow = 1 WHERE DPN_ID = " + jpk);
    host::db::EXECSQL("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_Lp, DPE_ID, DPE_Typ, DPE_Nazwa, DPE_Numer, "
                      "DPE_OpisNrPodpoziomu) VALUES (" + jpk + ", 71, 11, 2, 'Dostawa', 10001, 1), (" + jpk +
                      ", 72, 13, 2, '.', 10002, 1), (" + jpk + ", 73, 12, 2, 'Pominięta', 10003, 1), (" + jpk +
                      ", 74, 21, 0, 'Separator', 10004, 1), (" + jpk + ", 600, 31, 2, 'Poza zakresem', 10005, 1)");
    host::test::UiScript s;
    s.in("WprowadzPoleDeklaracji").select("?_Zalacznik", 2).check([](Window& w) {
        EXPECT_EQ(w.text("?_Zalacznik"), "JPK_V7");
        EXPECT_EQ(w.from("?PoleNumer:Drop"), (std::vector<std::string>{"1 (ID 11) Dostawa", "2-R (ID 13) RÓŻNICA - Dostawa"}));
    });
    s.close();
    EXPECT_EQ(wybierz(3, DemoVat).wynik, 0);
    // In another mode the field query lists every field with an id.
    host::test::UiScript s2;
    s2.in("WprowadzPoleDeklaracji").check([](Window& w) {
        EXPECT_EQ(w.from("?PoleNumer:Drop"), (std::vector<std::string>{"1 (ID 11) Dostawa", "2-R (ID 13) RÓŻNICA - Dostawa",
                                                                        "5 (ID 31) Poza zakresem"}));
    });
    s2.close();
    EXPECT_EQ(wybierz(4, id).wynik, 0);
}

TEST_F(FormulyTest, TheCit823SymbolHasNoPeriodInMode5) {
    host::db::EXECSQL("INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku) VALUES (31, 'CIT-8(23)', "
                      "1, 301), (32, 'CIT-2', 1, 301), (33, 'PIT-X', 1, 301)");
    host::db::EXECSQL("INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_Lp, DPE_ID, DPE_Typ, DPE_Nazwa, DPE_Numer) VALUES "
                      "(31, 1, 5, 2, 'Dochód', 5), (33, 1, 6, 2, 'Przychód', 6)");
    host::test::UiScript s;
    s.in("WprowadzPoleDeklaracji").check([](Window& w) {
        EXPECT_EQ(w.from("?_Zalacznik"), (std::vector<std::string>{"CIT-2", "CIT-8(23)"}));
        EXPECT_FALSE(w.hidden("?lOkresMiesiac"));  // the first symbol is chosen: CIT-2
    });
    s.select("?_Zalacznik", 2).check([](Window& w) { EXPECT_TRUE(w.hidden("?lOkresMiesiac")); });
    s.press("?AcceptButton");
    auto w = wybierz(5, 31);
    EXPECT_EQ(w.wynik, 1);
    EXPECT_EQ(w.symbol, "CIT-8(23)");
    EXPECT_EQ(w.pole, 5);
    EXPECT_EQ(w.okres, 0);
    host::test::UiScript s2;
    s2.in("WprowadzPoleDeklaracji").check([](Window& w) { EXPECT_FALSE(w.hidden("?lOkresMiesiac")); });
    s2.select("?_Zalacznik", 2).type("?lOkresMiesiac", "3").type("?lOkresRok", "2026").press("?AcceptButton");
    w = wybierz(5, 33);
    EXPECT_EQ(w.okres, 202603);
    EXPECT_EQ(w.pole, 6);
}

TEST_F(FormulyTest, PopupItemsWriteTheirTexts) {
    host::test::UiScript s;
    s.menu("Nip").menu("Nip").menu("Zawsze").menu("Nigdy").menu("Email przedstawiciela");
    EXPECT_EQ(popup("stare", 4001, DemoVat, 0, 0), "Nip");
    EXPECT_EQ(popup(" P5 ", 4001, DemoVat, 1, 0), "P5+Nip");
    EXPECT_EQ(popup("p1>0", 201, DemoVat, 0, 1), "1");
    EXPECT_EQ(popup("p1>0", 201, DemoVat, 0, 1), "0");
    EXPECT_EQ(popup("P1", 5, DemoVat, 1, 0), "P1+E");  // cut to the capacity
    // Dismissed: 0 and nothing written.
    host::test::UiScript d;
    d.menu("");
    Long r = -1;
    EXPECT_EQ(popup("P1", 4001, DemoVat, 0, 0, &r), "P1");
    EXPECT_EQ(r, 0);
}

TEST_F(FormulyTest, PopupItemsThatAskThePicker) {
    host::test::UiScript s;
    s.menu("Pole bieżącej deklaracji...");
    s.in("WprowadzPoleDeklaracji").select("?PoleNumer:Drop", 5).press("?AcceptButton");
    s.menu("Pole załącznika(...)");
    s.in("WprowadzPoleDeklaracji").press("?AcceptButton");
    s.menu("Ilość załączników(...)");
    s.in("WprowadzPoleDeklaracji").press("?AcceptButton");
    s.menu("Pole poprzedniej deklaracji(...)");
    s.in("WprowadzPoleDeklaracji").select("?PoleNumer:Drop", 6).press("?AcceptButton");
    s.menu("Pole załącznika(...)");
    s.in("WprowadzPoleDeklaracji").press("?Cancel");
    EXPECT_EQ(popup("", 4001, DemoVat, 0, 0), "P5");
    EXPECT_EQ(popup("", 4001, DemoVat, 0, 0), "PoleZałącznika('DEMO-ZAL',2,'1')");
    EXPECT_EQ(popup("", 4001, DemoVat, 0, 0), "IlośćZałączników('DEMO-ZAL','1')");
    EXPECT_EQ(popup("", 4001, DemoVat, 0, 0), "PolePoprzedniej('DEMO-VAT',6, '',1)");
    // A cancelled picker writes nothing; the popup still answers 1.
    Long r = 0;
    EXPECT_EQ(popup("P1", 4001, DemoVat, 0, 0, &r), "P1");
    EXPECT_EQ(r, 1);
}

TEST_F(FormulyTest, AnAttachmentWithASubPeriodMapsItsItems) {
    host::db::EXECSQL("UPDATE HYK.DefPodNag SET DPN_KoniecPodOkresu = 4 WHERE DPN_ID = 2");
    host::test::UiScript s;
    s.menu("Podokres");
    s.in("WprowadzPoleDeklaracji").press("?AcceptButton");
    s.menu("Pole deklaracji nadrzędnej(...)");
    s.in("WprowadzPoleDeklaracji").select("?PoleNumer:Drop", 2).press("?AcceptButton");
    s.menu("Nip");
    EXPECT_EQ(popup("P5", 4001, 2, 1, 0), "P5+PP2");
    EXPECT_EQ(popup("", 4001, 2, 0, 0), "PoleNadrzędnej(2)");
    EXPECT_EQ(popup("", 4001, 2, 0, 0), "Nip");
    // "Ilość załączników" is disabled for an attachment.
    const auto m = host::ui::Menu::parse(TekstMenuFormul(true, true, false, "", ""));
    EXPECT_FALSE(m.byName("Ilość załączników(...)")->enabled);
}

TEST_F(FormulyTest, TheFormulaWindowEditsTheWholeFormula) {
    std::string wyr(600, 'x');
    wyr = "p1+" + wyr;
    Byte kwoty = 0;
    Long filtr = 0;
    host::test::UiScript s;
    s.in("ZdefiniujPole").check([](Window& w) {
        EXPECT_EQ(w.title(), "Definicja pola 11 (Podatek należny)");
        // Known to the host under its procedure's name, like every window.
        EXPECT_EQ(w.prop(Long(0), "NazwaProcedury"), "ZdefiniujPole");
        EXPECT_FALSE(w.enabled("?Filtr:Atrybuty:Button"));
        EXPECT_TRUE(w.hidden("?Filtr:KwotyWmr"));
    });
    s.press("?AcceptButton");
    EXPECT_EQ(ZdefiniujPole(DemoVat, 3, 11, 4001, kwoty, filtr, 1, wyr), 1);
    EXPECT_EQ(wyr.size(), 603u);
    // Not definable: only a cancel.
    host::test::UiScript n;
    n.in("ZdefiniujPole").check([](Window& w) { EXPECT_FALSE(w.enabled("?AcceptButton")); }).press("?Cancel");
    EXPECT_EQ(ZdefiniujPole(DemoVat, 3, 11, 4001, kwoty, filtr, 0, wyr), 0);
}

// The titles and the mode's prompt go through the host's translator: the picker's of each mode,
// and the formula window's "Definicja pola %1" with the field's number and name as its variable
// part (not translated themselves).
TEST_F(FormulyTest, TheWindowsTitlesAreTranslated) {
    host::svc::PrefixingTranslator tlumacz;
    const std::string t = host::svc::PrefixingTranslator::Prefix;
    for (const auto& [tryb, definicja, tytul] : {std::tuple{Byte(1), DemoVat, "Wprowadź symbol załącznika"},
                                                 std::tuple{Byte(2), Long(2), "Wprowadź numer pola dekl. nadrzędnej"},
                                                 std::tuple{Byte(3), DemoVat, "Wprowadź numer pola deklaracji"}}) {
        host::test::UiScript p;
        p.in("WprowadzPoleDeklaracji").check([&, tryb = tryb, tytul = tytul](Window& w) {
            EXPECT_EQ(w.title(), t + tytul) << int(tryb);
            if (tryb == 3) {
                EXPECT_EQ(w.caption("?SymbolZalacznikaPrompt"), t + "&Symbol deklaracji:");
            }
        });
        p.press("?Cancel");
        EXPECT_EQ(wybierz(tryb, definicja).wynik, 0);
    }
    std::string wyr = "p1";
    Byte kwoty = 0;
    Long filtr = 0;
    host::test::UiScript s;
    s.in("ZdefiniujPole").check([](Window& w) {
        EXPECT_EQ(w.title(), std::string(host::svc::PrefixingTranslator::Prefix) + "Definicja pola 11 (Podatek należny)");
    });
    s.press("?Cancel");
    EXPECT_EQ(ZdefiniujPole(DemoVat, 3, 11, 4001, kwoty, filtr, 1, wyr), 0);
    EXPECT_EQ(wyr, "p1");
}

// A ribbon tab that cannot be made: the window says so and closes, and nothing is accepted.
TEST_F(FormulyTest, TheFormulaWindowClosesWhenItsRibbonTabCannotBeMade) {
    std::string wyr = "p1";
    Byte kwoty = 0;
    Long filtr = 0;
    host::G_DONTUSERIBBON = 0;
    host::OVTRIBBONMGR().failNextTabs(1);
    host::test::UiScript s;  // no steps: the window must close by itself
    EXPECT_EQ(ZdefiniujPole(DemoVat, 3, 11, 4001, kwoty, filtr, 1, wyr), 0);
    EXPECT_EQ(wyr, "p1");
    ASSERT_FALSE(host::svc::shownMessages().empty());
    EXPECT_EQ(host::svc::shownMessages().back().number, 2861);
}

TEST_F(FormulyTest, PostingConditionsOfTheFormulaWindow) {
    host::erp::clearStatementCalls();
    std::string wyr = "p1";
    Byte kwoty = 0;
    Long filtr = 0;
    // Conditions set in the window: a cancel is refused with warning 102 until they are kept.
    host::test::UiScript s;
    s.in("ZdefiniujPole").press("?Filtr:bAtrybuty").press("?Filtr:Atrybuty:Button").press("?Filtr:KwotyWmr");
    s.press("?Cancel").check([](Window& w) { EXPECT_TRUE(w.isOpen()); });
    s.press("?AcceptButton");
    EXPECT_EQ(ZdefiniujPole(DemoVat, 3, 11, 4001, kwoty, filtr, 1, wyr), 1);
    EXPECT_GT(filtr, 0);
    EXPECT_EQ(kwoty, 1);
    EXPECT_EQ(host::svc::shownMessages().back().number, 102);
    // Opened for a change with a filter: switching the conditions off and accepting deletes it.
    host::test::UiScript k;
    k.in("ZdefiniujPole").check([](Window& w) { EXPECT_TRUE(w.enabled("?Filtr:Atrybuty:Button")); });
    k.press("?Filtr:bAtrybuty").press("?AcceptButton");
    const Long stary = filtr;
    host::GLOBALREQUEST() = host::request::Change;
    EXPECT_EQ(ZdefiniujPole(DemoVat, 3, 11, 4001, kwoty, filtr, 1, wyr), 1);
    EXPECT_EQ(filtr, 0);
    EXPECT_EQ(host::erp::statementCalls().back(), "STANYKONTFILTRKASUJ " + std::to_string(stary));
}

}  // namespace

namespace {

// The field definition window calls the hooks around init, events and exit, in that order, and
// none after its opening: an extension refusing the start ends it unopened (still told of the end),
// one taking the events over keeps "Zatwierdź" from accepting, one closing each event after its
// handling leaves the window as the user typed it.
TEST_F(FormulyTest, TheFormulaWindowCallsTheHooksAroundInitEventsAndExit) {
    const std::vector<std::string> haki{"CALLBACKONINIT", "CALLBACKEVENTS", "CALLBACKEVENTSAFTERHANDLING",
                                        "CALLBACKONRETURN", "CALLBACKONEXIT"};
    enum class Odmowa { Zadna, Start, Zdarzenia };
    struct Przypadek {
        const char* nazwa;
        Odmowa odmowa;
        Long wynik;
        std::vector<std::string> wywolane;
    };
    const std::vector<Przypadek> przypadki{
        {"no refusal: accepted", Odmowa::Zadna, 1, haki},
        {"the start refused", Odmowa::Start, 0, {"CALLBACKONINIT", "CALLBACKONRETURN", "CALLBACKONEXIT"}},
        {"the events taken over", Odmowa::Zdarzenia, 0, haki},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::string wyr = "p1";
        Byte kwoty = 0;
        Long filtr = 0;
        host::svc::CallbackHooks h;
        if (p.odmowa == Odmowa::Start) h.onInit = [](Long) -> Long { return 0; };
        // Taken over while the user presses "Zatwierdź"; the close at the script's end is the window's.
        bool przejete = false;
        if (p.odmowa == Odmowa::Zdarzenia) h.events = [&](Long) -> Long { return przejete ? 1 : 0; };
        host::svc::ScopedCallbackHooks zakres(h);
        host::svc::clearCallbackCalls();
        {
            host::test::UiScript s;
            if (p.odmowa != Odmowa::Start)
                s.in("ZdefiniujPole")
                    .type("?sDefinicja", "p2")
                    .check([&](Window&) { przejete = p.odmowa == Odmowa::Zdarzenia; })
                    .press("?AcceptButton");
            if (p.odmowa == Odmowa::Zdarzenia) s.check([&](Window&) { przejete = false; });
            EXPECT_EQ(ZdefiniujPole(DemoVat, 3, 11, 4001, kwoty, filtr, 1, wyr), p.wynik);
            EXPECT_EQ(s.pending(), 0u);
        }
        EXPECT_EQ(host::test::windowHooksCalled(), p.wywolane);
        EXPECT_EQ(host::test::lastWindowHook(), "CALLBACKONEXIT");
        EXPECT_EQ(wyr, p.wynik ? "p2" : "p1");
        EXPECT_EQ(host::GLOBALRESPONSE(), p.wynik ? host::response::Completed : host::response::Cancelled);
    }
}

}  // namespace
