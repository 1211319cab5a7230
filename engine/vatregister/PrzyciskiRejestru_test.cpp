#include "engine/vatregister/PrzyciskiRejestru.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/db/connection.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/test/harness.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"
#include "engine/vatregister/ListaRejestrVAT.h"

namespace vatregister {

namespace {

class EksportRejestruTest : public host::test::SeededDbTest {
protected:
    void SetUp() override {
        SeededDbTest::SetUp();
        host::reloadConfiguration();
        plik = std::filesystem::temp_directory_path() / ("rejestr_" + std::to_string(::getpid()) + ".xlsx");
        std::filesystem::remove(plik);
    }
    void TearDown() override {
        std::filesystem::remove(plik);
        SeededDbTest::TearDown();
    }
    // September 2026 of a side, the list loaded one row per page.
    void wrzesien(PrzegladRejestru& p, Long strona) {
        p.Filtr.Rejestr = strona == 2 ? WszystkieSprzedazy : WszystkieZakupu;
        p.Filtr.lZakupSprzedaz = strona;
        p.Filtr.FirmaNumer = 1;
        p.Filtr.VATRok = 2026;
        p.Filtr.VATMiesiac = 9;
        ASSERT_TRUE(p.Przygotuj());
        p.Silnik().UstawKonfiguracje(1, 1000, 100, 1);
        ASSERT_EQ(p.Silnik().NaPoczatek(), 0);
        ASSERT_EQ(p.Lista().records(), 1u);
    }
    std::vector<std::string> naglowki(const host::ExportExcelQueueClass& e) {
        std::vector<std::string> out;
        for (auto& [n, t] : e.wynik().columns) out.push_back(n);
        return out;
    }
    std::filesystem::path plik;
};

// The whole query is written, not the page the window holds; the columns follow the side and the
// tax-date column; amounts are the rows' own.
TEST_F(EksportRejestruTest, WholeQueryWithTheColumnsOfTheSide) {
    PrzegladRejestru p;
    wrzesien(p, 1);
    EksportRejestru e(p, false, true);
    e.Init();
    ASSERT_EQ(e.Export("Rejestr VAT", plik.string(), 2700), 0);
    EXPECT_TRUE(std::filesystem::exists(plik));
    for (const auto& e : std::filesystem::directory_iterator(plik.parent_path()))   // no working file stays
        EXPECT_FALSE(e.path().filename().string().starts_with("." + plik.filename().string())) << e.path();
    EXPECT_EQ(e.wynik().rows, 3);
    EXPECT_EQ(naglowki(e), (std::vector<std::string>{"Numer", "Rejestr", "Data wyst/odpraw.", "Data wpływu",
                                                     "Data powstania prawa do odliczenia", "Numer faktury",
                                                     "Numer dokumentu", "Kontrahent Akronim", "Kontrahent Miasto",
                                                     "Netto", "Vat", "Brutto"}));
    ASSERT_EQ(e.wynik().lines.size(), 3u);
    EXPECT_EQ(e.wynik().lines[0].pola, (std::vector<std::string>{"1", "SAD", "16.09.2026", "17.09.2026", "17.09.2026",
                                                                 "SAD-1/09/2026", "26PL443010E0123456", "SHENZHEN",
                                                                 "Shenzhen", "32500.00", "7475.00", "39975.00"}));

    PrzegladRejestru s;
    wrzesien(s, 2);
    EksportRejestru e2(s, true, false);
    e2.Init();
    ASSERT_EQ(e2.Export("Rejestr VAT", plik.string(), 2700), 0);
    EXPECT_EQ(e2.wynik().rows, 4);
    EXPECT_EQ(naglowki(e2)[3], "Data sprzedaży");
    EXPECT_EQ(naglowki(e2)[4], "Numer faktury");  // no tax-date column
    EXPECT_EQ(e2.wynik().lines[0].pola[4], "FS-11/09/2026");
}

// A row that cannot be read ends the export with a message naming the rows written; the file
// that was there stays as it was and no partial sheet is left.
TEST_F(EksportRejestruTest, AFailingReadLeavesNoSheet) {
    PrzegladRejestru p;
    wrzesien(p, 1);
    { std::ofstream(plik) << "poprzedni"; }
    host::db::execRaw("DROP TABLE HYK.TraSVat");
    host::svc::clearShownMessages();
    EksportRejestru e(p, false, true);
    e.Init();
    EXPECT_EQ(e.Export("Rejestr VAT", plik.string(), 2700), 90);
    EXPECT_EQ(std::filesystem::file_size(plik), 9u);
    for (const auto& e : std::filesystem::directory_iterator(plik.parent_path()))   // no working file stays
        EXPECT_FALSE(e.path().filename().string().starts_with("." + plik.filename().string())) << e.path();
    const auto* m = host::svc::lastShownMessage();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->number, 1002);
    EXPECT_NE(m->text.find("po 0 wierszach"), std::string::npos) << m->text;
}

}  // namespace

namespace {

// The demo's step, played in the window: the month's first page of both sides with the totals of
// the whole filter, and the renumbering with its messages rolled back (the numbers stay as they
// were).
TEST_F(EksportRejestruTest, DemoStepPrintsBothSidesAndRollsTheRenumberingBack) {
    host::db::execRaw("UPDATE HYK.TraNag SET TRN_VatNumer = 7 WHERE TRN_GIDNumer = 21");
    std::string raport;
    ASSERT_EQ((host::bind<Short(Short, Short, std::string&)>("REJESTRVAT_DEMO")(2026, 9, raport)), 0) << raport;
    for (const char* t : {"> type ?VATMiesiac 9", "Rejestr VAT   [<-Z->]", "SAD-1/09/2026",
                          "totals (net | VAT | gross): 33020.00 | 7594.60 | 40614.60", "Rejestr VAT   [<-S->]",
                          "FS-13/09/2026", "renumbering of register ZAKUP 09/2026", "> press ?Renumeruj", "[8048]"})
        EXPECT_NE(raport.find(t), std::string::npos) << t << "\n" << raport;
    EXPECT_EQ(host::valueInt(host::db::scalar("SELECT TRN_VatNumer FROM HYK.TraNag WHERE TRN_GIDNumer = 21", {})), 7);
}

}  // namespace

namespace {

// The three buttons on the register window, as the window sets them up.
struct Przyciski {
    explicit Przyciski(PrzegladRejestru& p) : wydruk(p, pm), wykres(p), analiza(p, pm) {
        wm.WINDOW = &w;
        wm.ZarejestrujKontrolke(wydruk);
        wm.ZarejestrujKontrolke(wykres);
        wm.ZarejestrujKontrolke(analiza);
        wm.AfterWindowOpening();
    }
    host::ui::Window w{DefinicjaOknaRejestru()};
    host::HYKWindowManagerClass wm;
    host::VTProcedureManagerClass pm;
    PrzyciskWydruku wydruk;
    PrzyciskWykresu wykres;
    PrzyciskAnalizy analiza;
};

const host::DynamicVariable* zmienna(const std::vector<host::DynamicVariable>& v, const std::string& nazwa) {
    for (auto& z : v)
        if (z.name == nazwa) return &z;
    return nullptr;
}

// A print hands over the user's filter, the three condition texts and the 54 named variables in
// the table's order; drop lists hidden or disabled give -1, as does a category without its check.
TEST_F(EksportRejestruTest, PrintVariablesOfTheWindow) {
    PrzegladRejestru p;
    wrzesien(p, 1);
    p.FiltrUzytkownika = "TrN_Opis like 'x%'";
    p.Filtr.MetodaKasowa = 2;
    p.Filtr.MPP = 1;
    p.Filtr.KategoriaDatyOP = 3;
    p.Filtr.VATOkresOd = host::dayNumber(2026, 9, 1);
    Przyciski b(p);
    b.w.unhide("?KrajoweZagraniczne:MetodaKasowa:Drop");
    b.w.enable("?KrajoweZagraniczne:MetodaKasowa:Drop");
    b.w.unhide("?KrajoweZagraniczne:MPP:Drop");
    b.w.disable("?KrajoweZagraniczne:MPP:Drop");
    b.w.hide("?KrajoweZagraniczne:MetodaKasowaPozycje:Drop");
    b.w.setFrom("?DeklVatZD:Drop", {"Wszystkie", "Tak", "Nie"});
    b.w.setSelection("?DeklVatZD:Drop", 3);
    b.w.setValue("?bPokazDataObowPodatk", host::Value{std::int64_t(1)});
    ASSERT_EQ(b.wydruk.Drukuj(0), 1);
    const auto& m = *b.wydruk.POPRINTMANAGER;
    EXPECT_EQ(m.filter1, p.FiltrUzytkownika);
    EXPECT_EQ(m.filter2, p.FiltrUzytkownika);
    EXPECT_EQ(m.reportFormat, "@TXR");
    EXPECT_TRUE(m.marked.empty());
    ASSERT_EQ(m.variables.size(), 57u);
    const std::string teksty[] = {p.Warunki().WarunekTraNag, p.Warunki().WarunekSadNag, p.Warunki().WarunekGlowny};
    for (int i = 0; i < 3; ++i) {
        const auto& v = m.variables[std::size_t(i)];
        EXPECT_EQ(v.name, "HYK_Tekst" + std::to_string(i + 1));
        EXPECT_EQ(v.value, teksty[i]);
        EXPECT_EQ(v.picture, "@s255");
        EXPECT_EQ(v.flag, 0);
    }
    EXPECT_FALSE(m.variables[0].value.empty());
    EXPECT_EQ(m.variables[3].name, "DeklVAT7");
    EXPECT_EQ(m.variables.back().name, "KntStatusVatKod");
    EXPECT_EQ(m.variables.back().value, "Lista:Flt:TypKnt:StatusVAT");
    struct Oczekiwana {
        const char* nazwa;
        const char* wartosc;
        Byte flaga;
    } oczekiwane[] = {
        {"Metoda Kasowa", "2", 1},        {"Metoda kasowa-Pozycje", "-1", 1}, {"MPP", "-1", 1},
        {"Rejestr", "<-Z->", 0},          {"VatRok", "2026", 1},              {"VatMiesiac", "9", 1},
        {"KategoriaDatyOP", "-1", 1},     {"ZgloszenieVATZD", "2", 1},        {"bPokazDataObowPodatk", "1", 0},
        {"KwalifikacjaDoDeklaracji DataDo", "0", 0},
        {"VatOkresOd", "82427", 1},       {"DniZwlokiOd", "150", 1},
    };
    for (auto& o : oczekiwane) {
        const auto* v = zmienna(m.variables, o.nazwa);
        ASSERT_NE(v, nullptr) << o.nazwa;
        EXPECT_EQ(v->value, o.wartosc) << o.nazwa;
        EXPECT_EQ(v->flag, o.flaga) << o.nazwa;
        EXPECT_EQ(v->kind, "R") << o.nazwa;
        EXPECT_EQ(v->picture, "") << o.nazwa;
    }
    EXPECT_EQ(host::dayNumber(2026, 9, 1), 82427);
    // The category with its check set gives its value; the print processes of the register ran.
    p.Filtr.KategoriaDatyOPCheck = 1;
    ASSERT_EQ(b.wydruk.Drukuj(0), 1);
    EXPECT_EQ(zmienna(m.variables, "KategoriaDatyOP")->value, "3");
    EXPECT_EQ(m.variables.size(), 57u);  // recomputed, not appended
    const auto& akcje = host::ui::uiActions();
    EXPECT_NE(std::find(akcje.begin(), akcje.end(), "PROCESYDRUKOWANIE 2700"), akcje.end());
}

// Marked rows reach the print and the graph as object identifiers, in marking order; the graph
// gets the register condition as its filter and "FiltrApp"; an analysis gets three empty literals.
TEST_F(EksportRejestruTest, MarkedRowsGraphFilterAndAnalysis) {
    PrzegladRejestru p;
    wrzesien(p, 1);
    Przyciski b(p);
    ASSERT_EQ(b.wykres.Rysuj(), 1);
    EXPECT_TRUE(b.wykres.menedzer.marked.empty());

    ASSERT_EQ(p.Silnik().NaKoniec(), 0);
    const QTLISTAREJESTRUVAT ostatni = p.Lista()[0];
    p.PrzelaczZaznaczenie(ostatni);
    ASSERT_EQ(p.Silnik().NaPoczatek(), 0);
    const QTLISTAREJESTRUVAT pierwszy = p.Lista()[0];
    p.PrzelaczZaznaczenie(pierwszy);
    const std::vector<std::string> gidy{p.GidWiersza(ostatni), p.GidWiersza(pierwszy)};
    EXPECT_EQ(host::gidFromText(gidy[1]).Typ, 3376);  // the customs document
    EXPECT_EQ(host::gidFromText(gidy[0]).Numer, ostatni.GIDNumer);

    ASSERT_EQ(b.wydruk.Drukuj(0), 1);
    EXPECT_EQ(b.wydruk.POPRINTMANAGER->marked, gidy);
    ASSERT_EQ(b.wykres.Rysuj(), 1);
    const auto& g = b.wykres.menedzer;
    EXPECT_EQ(g.marked, gidy);
    const std::string warunek = ZbudujWarunekRejestru(p.Warunki(), p.FiltrUzytkownika);
    EXPECT_EQ(g.condition1, warunek);
    EXPECT_EQ(g.condition2, "");
    EXPECT_EQ(g.condition3, "");
    ASSERT_EQ(g.variables.size(), 1u);
    EXPECT_EQ(g.variables[0].name, "FiltrApp");
    EXPECT_EQ(g.variables[0].value, warunek);

    ASSERT_EQ(b.analiza.Wykonaj(), 1);
    EXPECT_EQ(b.analiza.POSQLMANAGER->condition1, "''");
    EXPECT_EQ(b.analiza.POSQLMANAGER->condition2, "''");
    EXPECT_EQ(b.analiza.POSQLMANAGER->condition3, "''");
    EXPECT_EQ(b.analiza.POPROCEDUREMANAGER, &b.pm);
    EXPECT_EQ(b.wydruk.PRINTBUTTONCONTROL, b.w.id("?PrintButton"));
    EXPECT_EQ(b.wykres.GRAPHPOPUPCHECKCONTROL, b.w.id("?GraphPopupCheck"));
}

}  // namespace

}  // namespace vatregister
