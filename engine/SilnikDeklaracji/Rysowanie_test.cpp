// Drawing the positions on a window and the engine's handling of their events.
#include <gtest/gtest.h>

#include <thread>

#include "engine/SilnikDeklaracji/KontekstFormul.h"
#include "engine/SilnikDeklaracji/Podpis.h"
#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/rt/expr/expr.h"
#include "host/ui/window.h"

using namespace host;
using namespace silnik::test;

namespace {

const ui::WindowDef& oknoTestowe() {
    static const ui::WindowDef def{
        "Deklaracja", "PonEdycjaTest",
        {ui::sheet("?CurrentTab"),
             ui::tab("?OgolneTab", " &Ogólne"), ui::group("?GrupaZal", "Załączniki"), ui::end(), ui::end(),
             ui::tab("?Strona1Tab", "Strona &1"), ui::end(),
             ui::tab("?Strona2Tab", "Strona &2"), ui::end(),
             ui::tab("?Strona3Tab", "Strona &3"), ui::end(),
             ui::tab("?PlatnosciTab", "Płatności"), ui::end(),
             ui::tab("?KsiegowoscTab", "Księgowość"), ui::end(),
         ui::end()}};
    return def;
}

struct Rysunek {
    ui::Window w{oknoTestowe()};
    Queue<QTDEFINICJADEKLARACJI> q;
    SilnikDeklaracjiClass s;
    Byte rysuj(Long dpn, Long pon, Short rok = 2026, Short miesiac = 11) {
        if (!s.Init(dpn, pon, 0, q)) return 0;
        s.UstawOkres(rok, miesiac, 0);
        s.UstawOkno(&w);
        s.ObliczStart(0);
        s.Odczyt();
        return s.Rysuj();
    }
    // Hands the window's next event to the engine, as the editor's loop does.
    void zdarzenia() {
        while (w.next()) {
            s.ObsluzZdarzenie();
        }
        w.close();
    }
    // Types into ?p3 on page 1, ticks the label of the list on page 2, and runs the events.
    bool wpiszIRozwin(const char* wartosc) {
        w.open();
        bool ok = w.userSelect("?CurrentTab", 2) && w.userType("?p3", wartosc) && w.userSelect("?CurrentTab", 3) &&
                  w.userPress("?p9:Opis");
        w.post(EVENT::CloseWindow);
        zdarzenia();
        return ok;
    }
};

// Signs a definition changed by the test again, so that it still draws.
void podpiszDefinicje(Long dpn) {
    db::CLEAR<DefPodNag>();
    db::buf<DefPodNag>().ID = dpn;
    ASSERT_EQ(db::GET<DefPodNag>(), 0);
    db::buf<DefPodNag>().SumaKontrolna = PodpisDefinicji(db::buf<DefPodNag>());
    ASSERT_EQ(db::PUT<DefPodNag>(), 0);
}

// DEMO-VAT changed by `zmiana` (SQL on its fields), signed again; answers a new declaration of
// November 2026 of it.
Long deklaracjaZmienionejDemoVat(const std::string& zmiana) {
    db::execRaw(zmiana);
    podpiszDefinicje(1);
    return dodajDeklaracje(1, 2026, 11);
}

}  // namespace

TEST_F(SilnikTest, DrawingPutsThePositionsOnTheirPagesWithLabels) {
    Long pon = dodajDeklaracje(1, 2026, 11);
    Rysunek r;
    ASSERT_EQ(r.rysuj(1, pon), 1);
    // Two pages of DEMO-VAT shown, the third hidden; payments shown; the attachments group shown
    // because DEMO-ZAL is an attachment of DEMO-VAT.
    EXPECT_FALSE(r.w.hidden("?Strona1Tab"));
    EXPECT_FALSE(r.w.hidden("?Strona2Tab"));
    EXPECT_TRUE(r.w.hidden("?Strona3Tab"));
    EXPECT_FALSE(r.w.hidden("?PlatnosciTab"));
    EXPECT_FALSE(r.w.hidden("?GrupaZal"));
    // Fields with labels "number. name"; the variable (type 18) has no control.
    EXPECT_EQ(r.w.find("?p1"), nullptr);
    EXPECT_EQ(r.w.caption("?p3:Opis"), "11. Podatek należny");
    EXPECT_EQ(r.w.parent("?p3"), r.w.id("?Strona1Tab"));
    EXPECT_EQ(r.w.find("?p3")->type, ui::ControlType::Spin);
    EXPECT_EQ(r.w.find("?p7")->type, ui::ControlType::Entry);
    // Relative placement: the second position of a page adds its coordinates to the first one's.
    EXPECT_EQ(r.w.find("?p2")->y, 12);
    EXPECT_EQ(r.w.find("?p3")->y, 24);
    // The list on page 2: a check-box label, the list box hidden until it is expanded.
    EXPECT_EQ(r.w.parent("?p9"), r.w.id("?Strona2Tab"));
    EXPECT_EQ(r.w.find("?p9:Opis")->type, ui::ControlType::Check);
    EXPECT_TRUE(r.w.hidden("?p9"));
    EXPECT_EQ(r.w.find("?p9:Wszystkie"), nullptr);  // only JPK_VAT and JPK_V7 lists have it
    // The window widened to the right edge of its widest control plus 46.
    EXPECT_GT(std::atol(r.w.prop(Long(0), "Width").c_str()), 46);

    // Drawing again destroys the first controls before making new ones.
    auto przed = r.w.numbers().size();
    ASSERT_EQ(r.s.Rysuj(), 1);
    EXPECT_EQ(r.w.numbers().size(), przed);
    // Widening raises each width on its own: a second width larger than needed is kept.
    r.w.setProp(Long(0), "Width", "0");
    r.w.setProp(Long(0), "MaxWidth", "5000");
    ASSERT_EQ(r.s.Rysuj(), 1);
    EXPECT_GT(std::atol(r.w.prop(Long(0), "Width").c_str()), 46);
    EXPECT_EQ(r.w.prop(Long(0), "MaxWidth"), "5000");
    r.s.Kill();
    EXPECT_EQ(r.w.find("?p3"), nullptr);
}

TEST_F(SilnikTest, AnAcceptedFieldComputesTheLaterPositionsAndATickExpandsTheList) {
    Long pon = dodajDeklaracje(1, 2026, 11);
    Rysunek r;
    ASSERT_EQ(r.rysuj(1, pon), 1);
    ASSERT_TRUE(r.wpiszIRozwin("500"));
    ASSERT_TRUE(r.s.PobierzPozycje(5));
    // The field typed into keeps its value; the later ones follow it.
    EXPECT_EQ(r.s.nSlot(r.q.buf.IndeksPola), Decimal::of("500.00"));
    EXPECT_NE(r.w.text("?p5").find("500.00"), std::string::npos);
    EXPECT_FALSE(r.w.hidden("?p9"));
    EXPECT_EQ(r.w.icon("?p9:Opis"), "ARROWG20.ICO");
    EXPECT_EQ(r.w.tip("?p9:Opis"), "Zwiń listę");

    // Locked positions: typing computes nothing, the list's label still works.
    r.s.UstawBlokade(1);
    ASSERT_TRUE(r.wpiszIRozwin("0"));
    ASSERT_TRUE(r.s.PobierzPozycje(5));
    EXPECT_EQ(r.s.nSlot(r.q.buf.IndeksPola), Decimal::of("500.00"));
    EXPECT_TRUE(r.w.hidden("?p9"));
}

// A list's hiding condition is not evaluated while the list is collapsed (its label shows the
// collapsed state): the user opens the list whatever the condition says.
TEST_F(SilnikTest, ACollapsedListKeepsItsStateWhateverItsHidingCondition) {
    Long pon = deklaracjaZmienionejDemoVat("UPDATE HYK.DefPodElem SET DPE_Ukryte='1' WHERE DPE_DPNID=1 AND DPE_ID=9");
    Rysunek r;
    ASSERT_EQ(r.rysuj(1, pon), 1);
    EXPECT_FALSE(r.w.hidden("?p9:Opis"));
    EXPECT_TRUE(r.w.hidden("?p9"));
    EXPECT_EQ(r.w.icon("?p9:Opis"), "ARROWD20.ICO");
    ASSERT_TRUE(r.wpiszIRozwin("500"));
    EXPECT_FALSE(r.w.hidden("?p9"));
    EXPECT_EQ(r.w.icon("?p9:Opis"), "ARROWG20.ICO");
    EXPECT_EQ(r.w.tip("?p9:Opis"), "Zwiń listę");
}

// A list shows its stored rows 300 at a time: selecting a row loads nothing more, selecting the
// last loaded row appends the next page.
TEST_F(SilnikTest, SelectingTheLastLoadedRowOfAListLoadsTheNextPage) {
    db::execRaw("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 301) INSERT INTO "
                "HYK.Predekrety (PDT_GIDTyp, PDT_GIDNumer, PDT_GIDLp, PDT_Opis) SELECT 2033, i, 1, 'FS/' || i FROM n");
    auto lista = pole(2, 2, 20, TypLista, "Dokumenty",
                      "SELECT PDT_GIDTyp, PDT_GIDNumer, PDT_Opis FROM HYK.Predekrety ORDER BY PDT_GIDNumer", 2);
    const Long dpn = dodajDefinicje(naglowek("STRONY"), {pole(1, 1, 10, TypLiczba, "a", "1"), lista},
                                    {kolumna(2, 1, "Typ", 3, 1), kolumna(2, 2, "Numer", 3, 2), kolumna(2, 3, "Dokument")});
    const Long pon = dodajDeklaracje(dpn, 2026, 11);
    Rysunek r;
    ASSERT_EQ(r.rysuj(dpn, pon), 1);
    r.s.Oblicz(TrybOdswiez);
    auto wiersze = r.s.WierszeListy(2);
    ASSERT_TRUE(wiersze);
    const auto wybierz = [&](Long wiersz) {
        r.w.open();
        bool ok = r.w.userSelect("?CurrentTab", 2) && (r.w.shown("?p2") || r.w.userPress("?p2:Opis"));
        r.w.post(EVENT::CloseWindow);
        r.zdarzenia();
        r.w.open();
        ok = ok && r.w.userSelect("?p2", wiersz);
        r.w.post(EVENT::CloseWindow);
        r.zdarzenia();
        return ok;
    };
    ASSERT_TRUE(wybierz(150));
    EXPECT_EQ(wiersze->records(), 300u);
    ASSERT_TRUE(wybierz(300));
    EXPECT_EQ(wiersze->records(), 301u);
    EXPECT_EQ(PodajWartoscKolumny(*wiersze, 301, 4), "FS/301");
}

TEST_F(SilnikTest, OptionGroupsAndJpkListBoxes) {
    auto opcja = pole(1, 1, 1, TypOpcja, "Cel|złożenie|korekta|a|b|c", "");
    opcja.Szerokosc = 2 * (4 * 9 + 12 + 20);  // two columns of the widest choice
    auto lista = pole(2, 2, 2, TypLista, "Wiersze", "");
    lista.WspY = 40;
    auto dol = pole(3, 3, 3, TypLiczba, "Pod listą", "");
    dol.WspY = 100;
    dol.OpisWspY = 100;
    dol.Bezwzgledne = 1;
    Long dpn = dodajDefinicje(naglowek("TEST-JPK", 1, 606), {opcja, lista, dol}, {kolumna(2, 1, "A")});
    Long pon = dodajDeklaracje(dpn, 2026, 11, 1, 0, 0, 606);
    Rysunek r;
    ASSERT_EQ(r.rysuj(dpn, pon), 1);
    // Five choices in two columns: rows of 2, 2 and 1.
    std::vector<Long> y;
    for (int i = 1; i <= 5; ++i) y.push_back(r.w.find("?p1:" + std::to_string(i))->y);
    EXPECT_EQ(y[0], y[1]);
    EXPECT_LT(y[1], y[2]);
    EXPECT_EQ(y[2], y[3]);
    EXPECT_LT(y[3], y[4]);
    EXPECT_EQ(r.w.find("?p1:1")->x, r.w.find("?p1:3")->x);
    // A JPK_V7 detail list has the "Wyświetl wszystkie" box; a collapsed list closes up what lies below.
    ASSERT_NE(r.w.find("?p2:Wszystkie"), nullptr);
    EXPECT_EQ(r.w.caption("?p2:Wszystkie"), "Wyświetl wszystkie");
    EXPECT_EQ(r.w.find("?p3")->y, 100 - r.w.find("?p2")->h);
    // The old layout of an option group keeps its single row.
    SilnikDeklaracjiClass s;
    s.TypPodatku = 301, s.Wersja = 28;
    EXPECT_EQ(s.CzyStaryUkladOpcji(), 1);
    s.Wersja = 29;
    EXPECT_EQ(s.CzyStaryUkladOpcji(), 0);
}

namespace {
std::string wyrazenie(const std::string& formula) {
    expr::BindScope scope;
    BindujFunkcjeFormul();
    std::string out;
    EXPECT_EQ(OBLICZWYRAZENIE(formula, out), 0) << out;
    return out;
}
}  // namespace

// Kolor paints the control of the field whose greying condition is being evaluated, and gives "0"
// so the condition keeps its value. Evaluated anywhere else on the thread it paints the control of
// the last field whose condition was evaluated there; on a thread that evaluated none, nothing.
// Once the engine lets its window go, nothing of it is painted.
TEST_F(SilnikTest, KolorPaintsTheControlOfTheLastGreyingConditionOnItsThread) {
    auto zolte = pole(1, 1, 10, TypLiczba, "żółte", "1");
    zolte.Nieaktywne = "Kolor(65535)";
    auto czerwone = pole(2, 2, 11, TypLiczba, "czerwone", "2");
    czerwone.Nieaktywne = "Kolor(255) + 1";
    auto zwykle = pole(3, 3, 12, TypLiczba, "zwykłe", "3");
    const Long dpn = dodajDefinicje(naglowek("KOLORY"), {zolte, czerwone, zwykle});
    const Long pon = dodajDeklaracje(dpn, 2026, 11);
    Rysunek r;
    ASSERT_EQ(r.rysuj(dpn, pon), 1);
    auto tla = [&] { return std::vector<Long>{r.w.background("?p1"), r.w.background("?p2"), r.w.background("?p3")}; };
    EXPECT_EQ(tla(), (std::vector<Long>{65535, 255, -1}));
    EXPECT_FALSE(r.w.readOnly("?p1"));  // 0: the condition as it was
    EXPECT_TRUE(r.w.readOnly("?p2"));   // 0 + 1
    EXPECT_EQ(r.w.background("?p2:Opis"), -1);

    std::string naInnymWatku;
    std::thread([&] { naInnymWatku = wyrazenie("Kolor(16711680)"); }).join();
    EXPECT_EQ(naInnymWatku, "0");
    EXPECT_EQ(tla(), (std::vector<Long>{65535, 255, -1}));

    EXPECT_EQ(wyrazenie("Kolor(16711680) + 7"), "7");
    EXPECT_EQ(tla(), (std::vector<Long>{65535, 16711680, -1}));

    r.s.UstawOkno(nullptr);
    EXPECT_EQ(wyrazenie("Kolor(42)"), "0");
    EXPECT_EQ(tla(), (std::vector<Long>{65535, 16711680, -1}));
}

// A formula the user redefines through the label of a definable position is stored, shown as the
// label's tip and computed at once.
TEST_F(SilnikTest, ARedefinedFormulaIsStoredAndShownInItsLabelsTip) {
    db::EXECSQL("UPDATE HYK.DefPodElem SET DPE_Definiowalne = 1 WHERE DPE_DPNID = 1 AND DPE_ID = 5");
    podpiszDefinicje(1);
    ExportOverride<Long(Long, Long, Long, Long, Byte&, Long&, Byte, std::string&)> okno(
        "ZdefiniujPole", [](Long, Long, Long, Long, Byte&, Long&, Byte, std::string& w) {
            w = "p3+1";
            return Long(1);
        });
    Long pon = dodajDeklaracje(1, 2026, 11);
    Rysunek r;
    ASSERT_EQ(r.rysuj(1, pon), 1);
    EXPECT_EQ(r.w.find("?p5:Opis")->type, ui::ControlType::Button);
    r.w.open();
    ASSERT_TRUE(r.w.userSelect("?CurrentTab", 2));
    ASSERT_TRUE(r.w.userType("?p3", "40"));
    ASSERT_TRUE(r.w.userPress("?p5:Opis"));
    r.w.post(EVENT::CloseWindow);
    r.zdarzenia();
    EXPECT_EQ(r.w.tip("?p5:Opis"), "Definicja:\np3+1");
    // The focus goes on to the control after the label that was pressed: its field.
    EXPECT_EQ(r.w.focus(), r.w.id("?p5"));
    EXPECT_EQ(valueText(db::scalar("SELECT DPE_Wyrazenie FROM HYK.DefPodElem WHERE DPE_DPNID = 1 AND DPE_ID = 5")), "p3+1");
    ASSERT_TRUE(r.s.PobierzPozycje(5));
    EXPECT_EQ(r.s.nSlot(r.q.buf.IndeksPola), Decimal::of("41.00"));
}

// A position not computed while inactive: its control shows the empty placeholder while the
// condition holds, its slot keeps the last value computed, and it shows its value again once active.
TEST_F(SilnikTest, AnInactivePositionShowsAnEmptyControlAndKeepsItsValue) {
    Long pon = deklaracjaZmienionejDemoVat(
        "UPDATE HYK.DefPodElem SET DPE_NieLiczGdyNieaktywne = 1, DPE_Nieaktywne = 'p3>100' WHERE DPE_DPNID = 1 AND DPE_ID = 5");
    Rysunek r;
    ASSERT_EQ(r.rysuj(1, pon), 1);
    ASSERT_TRUE(r.wpiszIRozwin("40"));
    ASSERT_TRUE(r.s.PobierzPozycje(5));
    EXPECT_EQ(r.s.nSlot(r.q.buf.IndeksPola), Decimal::of("40.00"));
    EXPECT_NE(r.w.text("?p5").find("40.00"), std::string::npos);
    ASSERT_TRUE(r.wpiszIRozwin("500"));
    ASSERT_TRUE(r.s.PobierzPozycje(5));
    EXPECT_EQ(r.s.nSlot(r.q.buf.IndeksPola), Decimal::of("40.00"));
    // The control shows the always-empty placeholder, not the kept 40.
    EXPECT_EQ(r.w.text("?p5").find("40"), std::string::npos) << r.w.text("?p5");
    ASSERT_TRUE(r.wpiszIRozwin("60"));
    ASSERT_TRUE(r.s.PobierzPozycje(5));
    EXPECT_NE(r.w.text("?p5").find("60.00"), std::string::npos);
}

// A date field takes the days from 1 January 1801 to 1 January 2100.
TEST_F(SilnikTest, ADateFieldTakesTheDaysUpToTheFirstOf2100) {
    Long pon = deklaracjaZmienionejDemoVat("UPDATE HYK.DefPodElem SET DPE_Typ = 8 WHERE DPE_DPNID = 1 AND DPE_ID = 3");
    Rysunek r;
    ASSERT_EQ(r.rysuj(1, pon), 1);
    const auto* c = r.w.find("?p3");
    ASSERT_TRUE(c && c->range);
    EXPECT_EQ(c->range->first, Decimal(dayNumber(1801, 1, 1)));
    EXPECT_EQ(c->range->second, Decimal(dayNumber(2100, 1, 1)));
}
