#include "engine/vatlist/VatListaSkladniki.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/vatlist/VatLista.h"
#include "engine/vatzd/ListaKorekt.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/erp/editors.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/test/ui_script.h"
#include "host/ui/filter_panel.h"
#include "host/ui/ribbon.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatlist {

namespace {

using host::ui::Window;
using vatlist::skladniki::StanListy;
using Teksty = std::vector<std::string>;

// ---- report parameters ---------------------------------------------------------------------------

struct PrzypadekWydruku {
    const char* opis;
    Lista lista;
    Zakladka zakladka;
    Long filtrMiesiac, filtrRok;
    Short miesiac, kwartal;
    bool kwartalWidoczny;
    Teksty zmienne;  // name=value, in the order passed
};

TEST(ParametryWydruku, FollowTabPeriodAndCheckBoxes) {
    const PrzypadekWydruku przypadki[] = {
        {"VAT-7 tab, quarter shown: Roman numeral", Lista::Nowsza, Zakladka::VAT7, 1, 1, 5, 2, true,
         {"HYK_Seria2=05", "HYK_Seria3=2026", "HYK_Tekst2=VAT-7K", "HYK_Seria2=II"}},
        {"VAT-7 tab, month shown", Lista::Nowsza, Zakladka::VAT7, 1, 1, 7, 3, false,
         {"HYK_Seria2=07", "HYK_Seria3=2026", "HYK_Tekst2=VAT-7K", "HYK_Seria2=07"}},
        {"VAT-7 tab, a quarter outside 1 to 4", Lista::Nowsza, Zakladka::VAT7, 1, 1, 5, 5, true,
         {"HYK_Seria2=05", "HYK_Seria3=2026", "HYK_Tekst2=VAT-7K", "HYK_Seria2="}},
        {"summaries, quarter: digit and kw.", Lista::Nowsza, Zakladka::Podsumowania, 1, 1, 5, 2, true,
         {"HYK_Seria1=1011", "HYK_Seria2=05", "HYK_Seria3=2026", "HYK_Tekst2=VAT-UE, VAT-27", "HYK_Seria2=2kw."}},
        {"older list's summaries: two kinds only", Lista::Starsza, Zakladka::Podsumowania, 1, 1, 5, 2, false,
         {"HYK_Seria1=10", "HYK_Seria2=05", "HYK_Seria3=2026", "HYK_Tekst2=VAT-UE", "HYK_Seria2=05"}},
        {"no period filter", Lista::Nowsza, Zakladka::Podsumowania, 0, 0, 5, 2, true,
         {"HYK_Seria1=1011", "HYK_Seria2=", "HYK_Seria3=", "HYK_Tekst2=VAT-UE, VAT-27", "HYK_Seria2="}},
    };
    for (const auto& p : przypadki) {
        StanListy s;
        s.lista = p.lista;
        s.zakladka = p.zakladka;
        s.lFiltrMiesiac = p.filtrMiesiac;
        s.lFiltrRok = p.filtrRok;
        s.lMiesiac = p.miesiac;
        s.lKwartal = p.kwartal;
        s.lRok = 2026;
        s.kwartalWidoczny = p.kwartalWidoczny;
        s.miesiacWidoczny = !p.kwartalWidoczny;
        s.vatUE = 1, s.vatUEK = 0, s.vat27 = 1, s.vat27K = 1;
        s.sTypDeklaracji = "VAT-7K";
        s.sFiltrListy = "PON:Rok=2026";
        s.sFiltrSQL = "PON_Rok = 2026";
        host::PrintManagerClass m;
        m.options.text = "left over";
        vatlist::skladniki::UstawParametryWydruku(m, s, p.zakladka == Zakladka::Podsumowania ? 2 : 1);
        Teksty zmienne;
        for (auto& v : m.variables) {
            zmienne.push_back(v.name + "=" + v.value);
            EXPECT_EQ(v.kind, "R") << p.opis;
            EXPECT_EQ(v.picture, v.name == "HYK_Tekst2" ? "@s255" : "@s5") << p.opis;
        }
        EXPECT_EQ(zmienne, p.zmienne) << p.opis;
        EXPECT_EQ(m.filter1, "PON:Rok=2026") << p.opis;
        EXPECT_EQ(m.filter2, "PON_Rok = 2026") << p.opis;
        EXPECT_EQ(m.reportFormat, "@TXR") << p.opis;
        EXPECT_TRUE(m.options.text.empty()) << p.opis;
    }
}

TEST(ParametryWykresu, FiltrAppStandsForAnEmptyFilter) {
    for (auto [filtr, oczekiwany] : {std::pair{"", "1=1"}, {"PON_Rok = 2026", "PON_Rok = 2026"}}) {
        host::GraphManagerVTClass m;
        m.DodajZmiennaDynamiczna("Stara", "x");
        m.biParameters = {"stary"};
        m.condition2 = "stary";
        vatlist::skladniki::UstawParametryWykresu(m, filtr);
        ASSERT_EQ(m.variables.size(), 1u) << filtr;
        EXPECT_EQ(m.PobierzZmiennaDynamiczna("FiltrApp"), oczekiwany);
        EXPECT_EQ(m.condition1, oczekiwany);
        EXPECT_EQ(m.condition2, "");
        EXPECT_EQ(m.condition3, "");
        EXPECT_TRUE(m.biParameters.empty());
    }
}

// ---- the list window ---------------------------------------------------------------------------------

class SkladnikiTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::db::CLEAR<PodNag>();
        host::erp::resetEditors();
        host::setToday(host::dayNumber(2026, 8, 15));   // the list opens on July
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        host::G_DONTUSERIBBON = 1;
        host::OVTRIBBONMGR().reset();
        host::UsunZapisaneFiltry();
        host::OVTDASHBOARDSFILTERS().reset();
        host::ui::clearUiActions();
    }
    void TearDown() override {
        host::G_DONTUSERIBBON = 0;
        host::G_OTWARTEOKNOHYKERR = 0;
        vatlist::g_ksi_lJPK_BramkaTestowa = 0;
        host::Grupa_konfiguracji().TrybDiagnostyczny = 0;
        host::clearToday();
        SeededDbTest::TearDown();
    }
    static bool zapisano(std::string_view poczatek) {
        const auto& a = host::ui::uiActions();
        return std::any_of(a.begin(), a.end(), [&](const std::string& t) { return t.starts_with(poczatek); });
    }
    static std::vector<Long> numery(Window& w) {
        std::vector<Long> r;
        auto* l = w.list("?List");
        const int pole = l ? l->fieldIndex("PON:GIDNumer") : -1;
        for (size_t n = 1; l && n <= l->rows(); ++n) r.push_back(Long(host::valueInt(l->cell(n, size_t(pole)))));
        return r;
    }
};

TEST_F(SkladnikiTest, AListStartedWhileAMessageIsOpenClosesAtOnce) {
    host::G_OTWARTEOKNOHYKERR = 1;
    host::test::UiScript s;  // a window that opened would be closed by it; none may open
    VAT7LISTA();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    VAT7LISTA_NOWA_VAT7KOR();
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    host::GLOBALRESPONSE() = 0;
    VAT7_ZD_LISTAKOREKT(101, 0);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
    EXPECT_FALSE(zapisano("USTAWLISTE")) << "a window was set up";
}

TEST_F(SkladnikiTest, TheTestControlShowsOnlyInDiagnosticMode) {
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) { EXPECT_TRUE(w.hidden("?ButtonTest")); }).close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);

    host::Grupa_konfiguracji().TrybDiagnostyczny = 1;
    vatlist::g_ksi_lJPK_BramkaTestowa = 1;
    s.in("Deklaracje").check([](Window& w) { EXPECT_TRUE(w.shown("?ButtonTest")); }).press("?ButtonTest").close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(zapisano("MS g_ksi_lJPK_BramkaTestowa= 1"));
}

TEST_F(SkladnikiTest, TheRowKindTakesTheDeclarationsColour) {
    host::ExportOverride<host::erp::KolorDokumentuVat> kolor(
        host::erp::KolorDokumentuVatNazwa, [](Byte status, Byte zaksiegowano, const std::string& rodzaj, Byte) -> Long {
            return (rodzaj.starts_with("Normal") ? 1000 : 2000) + status * 10 + zaksiegowano;
        });
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        ASSERT_EQ(numery(w), (std::vector<Long>{9002, 9003}));
        auto k = w.cellColors("?List", 1, 1);  // accepted
        EXPECT_EQ(k.normalFG, 1010);
        EXPECT_EQ(k.selectedFG, 2010);
        EXPECT_EQ(w.cellColors("?List", 2, 1).normalFG, 1000);  // buffered
        // The other columns keep the list's colours; without stripes every background is the list's.
        for (int kolumna = 2; kolumna <= 5; ++kolumna) {
            auto c = w.cellColors("?List", 1, kolumna);
            EXPECT_EQ(c.normalFG, -1);
            EXPECT_EQ(c.normalBG, -1);
        }
    });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(SkladnikiTest, PrintMailChartAndAnalysisGetTheListsFilter) {
    host::test::UiScript s;
    s.in("Deklaracje").select("?CurrentTab", 2).press("?PrintButton").press("?MailButton").press("?SqlButton")
        .press("?GraphButton").close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    const auto& a = host::ui::uiActions();
    auto linia = [&](std::string_view poczatek) {
        for (auto& t : a)
            if (t.starts_with(poczatek)) return t;
        return std::string();
    };
    // The summaries of July 2026: four kinds ticked, the month shown.
    const std::string wydruk = linia("print ");
    EXPECT_NE(wydruk.find("print context 2 filter "), std::string::npos) << wydruk;
    EXPECT_NE(wydruk.find("HYK_Seria1=1111"), std::string::npos) << wydruk;
    EXPECT_NE(wydruk.find("HYK_Tekst2=VAT-UE, VAT-27"), std::string::npos) << wydruk;
    EXPECT_NE(wydruk.find("HYK_Seria2=07"), std::string::npos) << wydruk;
    EXPECT_TRUE(zapisano("mail context 2"));
    EXPECT_TRUE(zapisano("PROCESYDRUKOWANIE 8629"));
    const std::string analiza = linia("analysis ");
    EXPECT_NE(analiza.find("PON_Rok"), std::string::npos) << analiza;
    EXPECT_TRUE(analiza.ends_with(" | '' | ''")) << analiza;
    const std::string warunek = analiza.substr(9, analiza.size() - 9 - 10);
    EXPECT_EQ(linia("graph "), "graph " + warunek);
}

TEST_F(SkladnikiTest, TheRibbonTabCarriesTheToolBarAndItsDropDowns) {
    host::G_DONTUSERIBBON = 0;
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        EXPECT_TRUE(w.hidden("?TOOLBAR1"));
        auto taby = host::OVTRIBBONMGR().tabs();
        ASSERT_EQ(taby.size(), 1u);
        EXPECT_EQ(taby[0].title, "Deklaracje");
        ASSERT_EQ(taby[0].groups.size(), 2u);
        EXPECT_EQ(taby[0].groups[0].caption, "Ogólne");
        Teksty ogolne, edycja;
        for (auto& i : taby[0].groups[0].items)
            ogolne.push_back(i.caption + "|" + i.icon + (i.popupControl ? "|" + std::to_string(i.popupControl) : "") +
                             (i.enabled ? "" : " (off)"));
        for (auto& i : taby[0].groups[1].items) edycja.push_back(i.caption + "|" + i.action);
        EXPECT_EQ(ogolne, (Teksty{"Wydruk|~R_Drukuj.ico|2", "Wysłanie wydruku pocztą|~R_Wyslij.ico|4",
                                  "Rysuj wykres|~R_Wykres.ico|6", "Wykonanie raportu|~R_Wykonaj.ico",
                                  "Eksport do arkusza|~R_Kalk.ico", "|~R_Dekretuj.ico (off)", "Pomoc|~R_Pomoc.ico"}));
        EXPECT_EQ(edycja, (Teksty{"Wytnij|STD:CUT", "Kopiuj|STD:COPY", "Wklej|STD:PASTE"}));
        EXPECT_EQ(host::QPROCADDRSFORTOOLBARCTRLS().size(), 7u);
        // The mail drop-down of the ribbon.
        host::NOTIFY(107, w.thread(), 4);
    });
    s.menu("#1");
    s.check([](Window& w) { host::NOTIFY(107, w.thread(), 6); });
    s.menu("#1");
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_TRUE(zapisano("ribbon popup 4 -> 1"));
    EXPECT_TRUE(zapisano("mail context 1"));
    EXPECT_TRUE(zapisano("graph "));
    EXPECT_TRUE(host::OVTRIBBONMGR().tabs().empty()) << "the tab goes with the window";
    EXPECT_TRUE(host::QPROCADDRSFORTOOLBARCTRLS().empty());
}

TEST_F(SkladnikiTest, AListWhoseRibbonTabCannotBeMadeSaysSoOnceAndCloses) {
    host::G_DONTUSERIBBON = 0;
    host::OVTRIBBONMGR().failNextTabs(1);
    host::test::UiScript s;  // no steps: the window closes by itself
    VAT7LISTA();
    int razy = 0;
    for (auto& m : host::svc::shownMessages())
        if (m.number == 2861) {
            ++razy;
            EXPECT_EQ(m.texts[0], host::ToolbarRibbonClass::TekstBleduZakladki);
        }
    EXPECT_EQ(razy, 1);
    EXPECT_EQ(host::GLOBALRESPONSE(), host::response::Cancelled);
}

TEST_F(SkladnikiTest, TheTabComesBackUnlessTheListOpensForANewDeclaration) {
    host::test::UiScript s;
    s.in("Deklaracje").select("?CurrentTab", 2).close();
    VAT7LISTA();
    s.in("Deklaracje").check([](Window& w) {
        EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id("?VATUETab"));
        EXPECT_TRUE(w.shown("?sTypDeklaracjiUE"));
    });
    s.close();
    VAT7LISTA();
    host::GLOBALREQUEST() = host::request::Insert;
    s.in("Deklaracje").check([](Window& w) { EXPECT_EQ(w.selectedTab("?CurrentTab"), w.id("?VAT7Tab")); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
}

TEST_F(SkladnikiTest, TheRowMenuSavesTheColumnLayout) {
    host::test::UiScript s;
    s.in("Deklaracje").command("click ?List 1 2 right").menu("Zapisz układ kolumn");
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    const auto format = host::valueText(host::db::scalar(
        "SELECT FOL_Format FROM HYK.FormatyList WHERE FOL_Klucz = '8629:1' AND FOL_ListaNr = 273"));
    EXPECT_NE(format.find("~Data obliczenia~"), std::string::npos) << format;
}

// Opened from another window (a form choosing its declaration), the list keeps its layout apart
// from that window's.
TEST_F(SkladnikiTest, TheLayoutBelongsToTheListNotToTheWindowBelow) {
    namespace ui = host::ui;
    const ui::WindowDef def{"Formularz", "Formularz", {ui::listBox("?Lista", "40L(2)|M~Inna~@s20@")}};
    Window formularz(def);
    host::test::UiScript s;
    s.in("Formularz").check([](Window&) { VAT7LISTA(); });
    s.in("Deklaracje").command("click ?List 1 2 right").menu("Zapisz układ kolumn").close();
    s.in("Formularz").check([](Window& w) { EXPECT_EQ(w.format("?Lista"), "40L(2)|M~Inna~@s20@"); }).close();
    formularz.open();
    while (formularz.next()) {
    }
    formularz.close();
    EXPECT_EQ(s.pending(), 0u);
    const auto format = host::valueText(host::db::scalar(
        "SELECT FOL_Format FROM HYK.FormatyList WHERE FOL_Klucz = '8629:1' AND FOL_ListaNr = 273"));
    EXPECT_NE(format.find("~Data obliczenia~"), std::string::npos) << format;
}

// ---- saved filters ---------------------------------------------------------------------------------

class FiltryTest : public SkladnikiTest {
protected:
    void SetUp() override {
        SkladnikiTest::SetUp();
        const Long oper = host::Grupa_konfiguracji().OperatorNumer;
        host::ZapiszFiltr("Lista_deklaracji", 1, oper, {"Zaakceptowane", "PON:Status=1", "PON_Status = 1"});
        host::ZapiszFiltr("Lista_deklaracji", 1, oper, {"Szkodliwy", "", "1=1); DELETE FROM PodNag; --"});
        host::ZapiszFiltr("Lista_deklaracji", 1, oper,
                          {"Szkodliwy opis", "PON:Status=1; DELETE FROM PodNag", "PON_Status = 1"});
    }
    static Long ileDeklaracji() { return Long(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag"))); }
};

TEST_F(FiltryTest, ADashboardsFilterAppliesWhenTheListOpens) {
    host::OVTDASHBOARDSFILTERS().Dodaj("VAT7Lista", host::THREAD(), "Zaakceptowane");
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) {
        EXPECT_EQ(w.text("?FilterString"), "Zaakceptowane");
        EXPECT_EQ(numery(w), std::vector<Long>{9002});
    });
    // Switched off, the panel's filter no longer applies.
    s.press("?FilterIsWorking").check([](Window& w) { EXPECT_EQ(numery(w), (std::vector<Long>{9002, 9003})); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(host::OVTDASHBOARDSFILTERS().Znajdz("VAT7Lista", host::THREAD())) << "the hand-over is taken";
}

// The hand-over names the list it is for.
TEST_F(FiltryTest, TheOlderListTakesTheFilterHandedToItsOwnName) {
    const char* starsza = "VAT7Lista_Nowa_VAT7Kor";
    host::OVTDASHBOARDSFILTERS().Dodaj(starsza, host::THREAD(), "Zaakceptowane");
    host::test::UiScript s;
    s.in("Deklaracje").check([](Window& w) { EXPECT_EQ(w.text("?FilterString"), ""); }).close();
    VAT7LISTA();
    EXPECT_TRUE(host::OVTDASHBOARDSFILTERS().Znajdz(starsza, host::THREAD()));
    s.in("Deklaracje").check([](Window& w) { EXPECT_EQ(w.text("?FilterString"), "Zaakceptowane"); }).close();
    VAT7LISTA_NOWA_VAT7KOR();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_FALSE(host::OVTDASHBOARDSFILTERS().Znajdz(starsza, host::THREAD()));
}

TEST_F(FiltryTest, ASavedFilterIsChosenByNameAndCheckedBeforeItRuns) {
    host::test::UiScript s;
    s.in("Deklaracje").type("?FilterString", "Zaakceptowane").check([](Window& w) {
        EXPECT_EQ(numery(w), std::vector<Long>{9002});
    });
    // A filter whose text reaches beyond one condition is refused: the list shows every row.
    s.type("?FilterString", "Szkodliwy").check([](Window& w) {
        EXPECT_EQ(numery(w), (std::vector<Long>{9002, 9003}));
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 36);
    });
    // Any other text is a quick search.
    s.type("?FilterString", "7").check([](Window& w) { EXPECT_EQ(numery(w), (std::vector<Long>{9002, 9003})); });
    s.close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_EQ(ileDeklaracji(), 8);
}

// The first text of a saved filter goes to printing as the list's filter: it is checked as the
// view's text is, and a refused one drops the whole filter.
TEST_F(FiltryTest, ThePrintedFilterTextIsCheckedAsTheViewsTextIs) {
    host::test::UiScript s;
    s.in("Deklaracje").type("?FilterString", "Zaakceptowane").press("?PrintButton");
    s.type("?FilterString", "Szkodliwy opis").check([](Window& w) {
        EXPECT_EQ(numery(w), (std::vector<Long>{9002, 9003}));
        ASSERT_NE(host::svc::lastShownMessage(), nullptr);
        EXPECT_EQ(host::svc::lastShownMessage()->number, 36);
    });
    s.press("?PrintButton").close();
    VAT7LISTA();
    EXPECT_EQ(s.pending(), 0u);
    std::vector<std::string> wydruki;
    for (auto& a : host::ui::uiActions())
        if (a.starts_with("print ")) wydruki.push_back(a.substr(0, a.find(" HYK_")));
    ASSERT_EQ(wydruki.size(), 2u);
    EXPECT_TRUE(wydruki[0].ends_with(" AND (PON_Status = 1)")) << wydruki[0];
    EXPECT_EQ(wydruki[1].find("PON_Status"), std::string::npos) << wydruki[1];
    EXPECT_EQ(wydruki[1].find("DELETE"), std::string::npos) << wydruki[1];
    EXPECT_EQ(ileDeklaracji(), 8);
}

// ---- resizer ----------------------------------------------------------------------------------------

TEST(ZmianaRozmiaru, AnchorsTheControlsOfEachList) {
    namespace ui = host::ui;
    host::enterHostThread();
    const ui::WindowDef def{"Deklaracje", "VAT7Lista",
                            {ui::listBox("?List"), ui::entry("?FilterString"), ui::group("?GroupListaZa", "Okres"),
                             ui::check("?lFiltrMiesiac"), ui::check("?VATUEKCheck"), ui::check("?VATDCheck"), ui::end(),
                             ui::prompt("?PROMPTVAT27Grupowanie", ""), ui::button("?WyslijDoMF"), ui::button("?Delete")}};
    Window w(def);
    for (Lista l : {Lista::Nowsza, Lista::Starsza}) {
        vatlist::skladniki::ZmianaRozmiaru r(l);
        r.WINDOW = &w;
        r.Init();
        std::vector<std::pair<Long, Long>> kotwice;
        for (auto& k : r.anchors()) kotwice.emplace_back(k.control, k.flags);
        const Long lista = w.id("?List"), filtr = w.id("?FilterString"), grupa = w.id("?GroupListaZa");
        const Long dol = l == Lista::Nowsza ? 64 : 16;
        for (auto [c, kod] : {std::pair{lista, dol}, {filtr, Long(18)}, {grupa, Long(2)}, {w.id("?VATDCheck"), Long(2)},
                              {w.id("?PROMPTVAT27Grupowanie"), Long(2)}, {w.id("?Delete"), Long(4)}})
            EXPECT_NE(std::find(kotwice.begin(), kotwice.end(), std::pair{c, kod}), kotwice.end())
                << w.find(c)->label << (l == Lista::Nowsza ? " newer" : " older");
    }
}

}  // namespace

}  // namespace vatlist
