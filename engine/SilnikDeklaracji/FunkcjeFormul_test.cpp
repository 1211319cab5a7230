#include "engine/SilnikDeklaracji/KontekstFormul.h"

#include <gtest/gtest.h>

#include "engine/SilnikDeklaracji/Symbole.h"
#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/rt/date.h"
#include "host/rt/expr/expr.h"
#include "host/svc/config.h"

using namespace host;
using namespace silnik::test;

TEST(FunkcjeFormul, PeriodsBack) {
    struct Case { Long p; Byte t; Short d; Long expected; };
    const Case cases[] = {
        {202003, 3, 1, 202002}, {202001, 3, 1, 201912}, {202003, 3, 14, 201901}, {202001, 4, 1, 201904},
        {202005, 1, 2, 201805}, {202003, 3, 0, 202003}, {202003, 2, 1, 0},       {202004, 4, 5, 201903},
    };
    for (auto& c : cases) EXPECT_EQ(OkresWstecz(c.p, c.t, c.d), c.expected) << c.p << " " << int(c.t) << " " << c.d;
}

namespace {

// Declarations of "AAA" (field 6 a number, field 7 a text) for the previous-value functions.
struct Poprzednie : SilnikTest {
    Long dpn = 0, dpnV2 = 0;
    void SetUp() override {
        SilnikTest::SetUp();
        dpn = dodajDefinicje(naglowek("AAA", 1), {pole(6, 1, 10, TypLiczba, "kwota", ""), pole(7, 2, 11, TypTekst, "tekst", "")});
        dpnV2 = dodajDefinicje(naglowek("AAA", 2), {pole(6, 1, 10, TypLiczba, "kwota", "")});
    }
    void wartosc(Long dpnId, Short rok, Short miesiac, Long numer, Byte status, const char* kwota) {
        Long pon = dodajDeklaracje(dpnId, rok, miesiac, numer, status);
        dodajWartosc(pon, 6, "", kwota);
    }
    std::string oblicz(const std::string& formula) {
        expr::BindScope scope;
        BindujFunkcjeFormul();
        std::string out;
        EXPECT_EQ(OBLICZWYRAZENIE(formula, out), 0) << out;
        return out;
    }
    void kontekst(Long okres, Byte typ, Long numer = 1) {
        auto& k = kontekstFormul();
        k.KontekstOkres = okres;
        k.KontekstTypOkresu = typ;
        k.KontekstNumer = numer;
    }
};


TEST_F(Poprzednie, PreviousDeclarationPrefersNonBufferAndHighestNumber) {
    wartosc(dpn, 2020, 2, 1, 0, "10");
    wartosc(dpn, 2020, 2, 2, 0, "20");
    wartosc(dpn, 2020, 2, 1, 1, "30");   // status 1 beats status 0
    wartosc(dpn, 2020, 2, 9, 3, "99");   // cancelled: never
    kontekst(202003, 3);
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'','')"), "30.00");
    wartosc(dpn, 2020, 2, 2, 1, "40");
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'','')"), "40.00");
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'','') + 1"), "41");
    // Version filter, and a year back by kind 1.
    wartosc(dpnV2, 2019, 3, 1, 1, "5");
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'1','2')"), "5.00");
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'1','1')"), "");
    // January looks at December of the year before.
    wartosc(dpn, 2019, 12, 1, 1, "12");
    kontekst(202001, 3);
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'','')"), "12.00");
}

TEST_F(Poprzednie, PeriodArgumentAndLowerBound) {
    wartosc(dpn, 2019, 1, 1, 1, "7");
    wartosc(dpn, 2018, 5, 1, 1, "8");
    kontekst(202003, 3);
    EXPECT_EQ(oblicz("PolePoprzedniejWgOkresu('AAA',6,'3','14')"), "7.00");
    kontekst(202005, 3);
    EXPECT_EQ(oblicz("PolePoprzedniejWgOkresu('AAA',6,'1','2')"), "8.00");
    // A six-digit period names that period itself.
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'201901','')"), "7.00");
    // Kind 2 gives the empty text without a message; a text that is not a number is reported.
    svc::clearShownMessages();
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'2','')"), "");
    EXPECT_TRUE(svc::shownMessages().empty());
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'x','')"), "");
    EXPECT_TRUE(pokazano(1002, "Błędny parametr Okres: PolePoprzedniej(AAA,6,x,,0)"));
    svc::clearShownMessages();
    EXPECT_EQ(oblicz("PolePoprzedniej('',6,'','')"), "");
    EXPECT_TRUE(pokazano(1002, "Typ='' ID=6"));
    // Only the plain function honours the configuration's lower bound.
    Grupa_konfiguracji().PolePoprzedniejOd = dayNumber(2019, 2, 1);
    kontekst(201902, 3);
    EXPECT_EQ(oblicz("PolePoprzedniej('AAA',6,'','')"), "");
    EXPECT_EQ(oblicz("PolePoprzedniejWgOkresu('AAA',6,'3','1')"), "7.00");
    Grupa_konfiguracji().PolePoprzedniejOd = 0;
}

TEST_F(Poprzednie, SamePeriodExcludesTheOwnNumber) {
    wartosc(dpn, 2020, 3, 1, 1, "11");
    wartosc(dpn, 2020, 3, 2, 0, "22");
    kontekst(202003, 3, 2);
    EXPECT_EQ(oblicz("PolePoprzedniejZTegoSamegoOkresu('AAA',6)"), "11.00");
    EXPECT_EQ(oblicz("PolePoprzedniejWgOkresu('AAA',6,'3','0')"), "11.00");
    kontekst(202003, 3, 1);
    EXPECT_EQ(oblicz("PolePoprzedniejZTegoSamegoOkresu('AAA',6)"), "22.00");
}

TEST_F(Poprzednie, ParentAttachmentsAndVariables) {
    auto zal = naglowek("ZAL");
    zal.Zalacznik = 1;
    zal.Nadrzedna = "AAA";
    Long dpnZal = dodajDefinicje(zal, {pole(3, 1, 10, TypLiczba, "kwota", ""), pole(7, 2, 11, TypTekst, "tekst", "")});
    Long glowna = dodajDeklaracje(dpn, 2020, 3);
    dodajWartosc(glowna, 6, "", "123.45");
    dodajWartosc(glowna, 7, "nie liczba", "0");
    Long z1 = dodajDeklaracje(dpnZal, 2020, 3, 1, 0, glowna);
    Long z2 = dodajDeklaracje(dpnZal, 2020, 3, 2, 0, glowna);
    dodajWartosc(z2, 3, "", "2");
    dodajWartosc(z1, 3, "", "1");
    dodajWartosc(z1, 7, "5.5", "0");

    auto& k = kontekstFormul();
    k.KontekstGIDNumer = z1;
    k.KontekstGlowna = glowna;
    EXPECT_EQ(oblicz("PoleNadrzędnej(6)"), "123.45");
    EXPECT_EQ(oblicz("PoleNadrzędnej(7)"), "0.00");   // a text that is no number
    k.KontekstGlowna = 0;
    EXPECT_EQ(oblicz("PoleNadrzędnej(6)"), "0.00");
    k.KontekstGIDNumer = glowna;
    EXPECT_EQ(oblicz("IlośćZałączników('ZAL','')"), "2");
    EXPECT_EQ(oblicz("IlośćZałączników('','')"), "2");
    EXPECT_EQ(oblicz("IlośćZałączników('ZAL')"), "2");
    EXPECT_EQ(oblicz("IlośćZałączników('ZAL','7')"), "0");
    EXPECT_EQ(oblicz("PoleZałącznika('ZAL',3)"), "1.00");   // the lowest id counts
    EXPECT_EQ(oblicz("PoleZałącznika('ZAL',7,'1')"), "5.50");
    EXPECT_EQ(oblicz("PoleZałącznika('INNY',3,'')"), "0.00");

    // PoleZmiennej: no queue, no computed variable, an empty value.
    svc::clearShownMessages();
    k.KontekstZmienne.reset();
    EXPECT_EQ(oblicz("PoleZmiennej(99,'X','d')"), "");
    EXPECT_TRUE(pokazano(2861, "PoleZmiennej(99,X) - błędnie zainicjalizowana kolejka zmiennych"));
    auto q = std::make_shared<QZmienneWielowart>();
    k.KontekstZmienne = q;
    EXPECT_EQ(oblicz("PoleZmiennej(99,'X','d')"), "");
    EXPECT_TRUE(pokazano(2861, "PoleZmiennej(99,X) - brak przeliczonej zmiennej"));
    auto rs = std::make_shared<db::ResultSet>();
    rs->columns = {"ILE", "NETTO"};
    rs->rows = {{std::int64_t(3), std::string("")}};
    q->add(ZmiennaWielowartosciowa{99, rs, {}});
    EXPECT_EQ(oblicz("PoleZmiennej(99,'ile','d')"), "3");
    EXPECT_EQ(oblicz("PoleZmiennej(99,'NETTO','0')"), "0");
    k.KontekstZmienne.reset();
}

TEST_F(SilnikTest, SymbolListsByMode) {
    dodajDefinicje(naglowek("GUS", 1, 501), {});
    dodajDefinicje(naglowek("JPK_TEST", 1, 601), {});
    dodajDefinicje(naglowek("ABCDEFGHIJKL", 1, 700), {});
    dodajDefinicje(naglowek("ABCDEFGHIJKL", 2, 700), {});
    auto zal = naglowek("ZAL", 1, 700);
    zal.Zalacznik = 1;
    zal.Nadrzedna = "ABCDEFGHIJKL";
    dodajDefinicje(zal, {});
    auto sierota = naglowek("SIEROTA", 1, 700);
    sierota.Zalacznik = 1;   // an attachment without a parent loads as a main definition
    dodajDefinicje(sierota, {});
    auto jest = [](const std::string& symbol) {
        return definicjeWatku().find([&](const QTDEFINICJE& d) { return d.sSymbol == symbol; }) != 0;
    };
    WczytajSymboleDeklaracji(2);
    EXPECT_EQ(definicjeWatku().records(), 1u);
    EXPECT_TRUE(jest("GUS"));
    WczytajSymboleDeklaracji(5);   // any other mode works as 2
    EXPECT_EQ(definicjeWatku().records(), 1u);
    WczytajSymboleDeklaracji(3);
    EXPECT_TRUE(jest("JPK_TEST"));
    EXPECT_TRUE(jest("JPK_V7M"));
    EXPECT_FALSE(jest("GUS"));
    EXPECT_FALSE(jest("ZAL"));
    WczytajSymboleDeklaracji(1);   // all but the statistical reports
    EXPECT_FALSE(jest("GUS"));
    EXPECT_TRUE(jest("JPK_TEST"));
    EXPECT_TRUE(jest("ZAL"));
    WczytajSymboleDeklaracji(0);
    const auto& q = definicjeWatku();
    std::size_t poz = q.find([](const QTDEFINICJE& d) { return d.sSymbol == "SIEROTA"; });
    ASSERT_NE(poz, 0u);
    EXPECT_EQ(q[poz - 1].sNadrzedna, "");
    // Ordered by symbol and version: the last row of a symbol is its highest version.
    std::size_t v1 = q.find([](const QTDEFINICJE& d) { return d.sSymbol == "ABCDEFGHIJKL" && d.lWersja == 1; });
    std::size_t v2 = q.find([](const QTDEFINICJE& d) { return d.sSymbol == "ABCDEFGHIJKL" && d.lWersja == 2; });
    EXPECT_EQ(v2, v1 + 1);

    Queue<QTLISTADEKLARACJI> lista;
    lista.add(QTLISTADEKLARACJI{});
    Long n = SPISDEKLARACJI(lista);
    std::size_t glowne = 0;
    for (auto& d : definicjeWatku()) glowne += d.sNadrzedna.empty() ? 1 : 0;
    EXPECT_EQ(n, Long(glowne));
    EXPECT_EQ(lista.records(), glowne);
    int cut = 0;
    for (auto& r : lista) cut += std::string(r.Symbol) == "ABCDEFGHIJ" ? 1 : 0;
    EXPECT_EQ(cut, 2);   // one row per version, cut to 10 characters
}

}  // namespace
