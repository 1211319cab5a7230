#include "engine/SilnikDeklaracji/SilnikDeklaracji.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/SilnikDeklaracji/ZapytaniaDefinicji.h"
#include "engine/SilnikDeklaracji/silnik_fixture.h"
#include "host/db/connection.h"
#include "host/db/schema/periods.h"
#include "host/db/schema/posting.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/expr/expr.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"

using namespace host;
using namespace silnik::test;

namespace {

Decimal Dec(const char* t) { return Decimal::of(t); }

struct SilnikTestowy {
    Queue<QTDEFINICJADEKLARACJI> q;   // outlives the engine, which empties it when it goes
    std::unique_ptr<SilnikDeklaracjiClass> s = std::make_unique<SilnikDeklaracjiClass>();
    SilnikDeklaracjiClass* operator->() { return s.get(); }
    Decimal n(Long id) {
        EXPECT_TRUE(s->PobierzPozycje(id)) << id;
        return s->nSlot(q.buf.IndeksPola);
    }
    std::string t(Long id) {
        EXPECT_TRUE(s->PobierzPozycje(id)) << id;
        return s->sSlot(q.buf.IndeksPola);
    }
    void ustawN(Long id, const char* v) {
        ASSERT_TRUE(s->PobierzPozycje(id));
        s->nSlot(q.buf.IndeksPola) = Dec(v);
    }
    void ustawT(Long id, const std::string& v) {
        ASSERT_TRUE(s->PobierzPozycje(id));
        s->sSlot(q.buf.IndeksPola) = v;
    }
};

}  // namespace

TEST(SilnikNumery, PositionNumbersAreBase1000) {
    EXPECT_EQ(SilnikDeklaracjiClass::PodajNumerPozycji(2, 12003004), "12.3.4");
    EXPECT_EQ(SilnikDeklaracjiClass::PodajNumerPozycji(2, 12000004), "12.4");   // a zero level is left out
    EXPECT_EQ(SilnikDeklaracjiClass::PodajNumerPozycji(0, 12003004), "12003004");
    EXPECT_EQ(SilnikDeklaracjiClass::PodajNumerPozycji(1, 7005), "7.5");
    Long g;
    Byte p3, p2, p1;
    SilnikDeklaracjiClass::RozlozNumerPozycji(2, 12000004, g, p3, p2, p1);
    EXPECT_EQ(g, 12);
    EXPECT_EQ(p1, 0);
    EXPECT_EQ(p2, 4);
    EXPECT_EQ(p3, 0);
    EXPECT_EQ(SilnikDeklaracjiClass::PodajSkladnikNumeru(2, 12003004, 1), 3);
    EXPECT_EQ(SilnikDeklaracjiClass::PodajSkladnikNumeru(2, 12003004, 2), 4);
    EXPECT_EQ(SilnikDeklaracjiClass::PodajSkladnikNumeru(2, 12003004, 3), 0);
    EXPECT_EQ(SilnikDeklaracjiClass::ZlozNumerPozycji(2, 12, 3, 4, 0), 12003004);
    EXPECT_EQ(SilnikDeklaracjiClass::ZlozNumerPozycji(3, 1, 2, 3, 4), 1002003004);
    EXPECT_EQ(SilnikDeklaracjiClass::ZlozNumerPozycji(4, 1, 2, 3, 4), 0);
    EXPECT_EQ(SilnikDeklaracjiClass::NazwaTypu(18), "Zmienna wielowartościowa");
    EXPECT_EQ(SilnikDeklaracjiClass::NazwaTypu(19), "!!! Nieznany");
}

TEST_F(SilnikTest, PeriodKindAndDates) {
    SilnikDeklaracjiClass s;
    s.UstawOkres(2024, 3, 0);
    EXPECT_EQ(s.PodajOkresDeklaracji(), 3);
    s.UstawOkres(2024, 3, 1);
    EXPECT_EQ(s.PodajOkresDeklaracji(), 4);
    s.UstawOkres(2024, 0, 0);
    EXPECT_EQ(s.PodajOkresDeklaracji(), 1);

    Long od = -1, doo = -1;
    s.PodajDatyOkresu(4, 2024, 3, doo, od, 4, 4);
    EXPECT_EQ(od, dayNumber(2024, 7, 1));
    EXPECT_EQ(doo, dayNumber(2024, 9, 30));
    s.PodajDatyOkresu(3, 2024, 2, doo, od, 3, 1);
    EXPECT_EQ(od, dayNumber(2024, 1, 1));
    EXPECT_EQ(doo, dayNumber(2024, 2, 29));
    // Symbol 2: the accounting period holding the reference date; a calendar year without one.
    s.PodajDatyOkresu(3, 2024, 5, doo, od, 2, 2);
    EXPECT_EQ(od, dayNumber(2024, 1, 1));
    EXPECT_EQ(doo, dayNumber(2024, 12, 31));
    db::buf<Okresy>() = Okresy{};
    db::buf<Okresy>().Symbol = "2023/24";
    db::buf<Okresy>().DataOd = dayNumber(2023, 7, 1);
    db::buf<Okresy>().DataDo = dayNumber(2024, 6, 30);
    ASSERT_EQ(db::ADD<Okresy>(), 0);
    s.PodajDatyOkresu(3, 2024, 5, doo, od, 2, 2);
    EXPECT_EQ(od, dayNumber(2023, 7, 1));
    EXPECT_EQ(doo, dayNumber(2024, 6, 30));
    od = 7;
    s.PodajDatyOkresu(3, 2024, 5, doo, od, 3, 9);   // an unknown symbol leaves the date
    EXPECT_EQ(od, 7);
}

TEST_F(SilnikTest, InitLoadsTheQueueAndFailsCleanlyWithoutADefinition) {
    Long id = dodajDefinicje(naglowek("AAA"), {pole(1, 1, 10, TypLiczba, "a", "1"), pole(2, 2, 0, TypSeparator, "sep", ""),
                                               pole(3, 3, 11, TypTekst, "b", "'x'")});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
    ASSERT_EQ(s.q.records(), 3u);
    EXPECT_EQ(s.q[0].IndeksPola, 1);
    EXPECT_EQ(s.q[1].IndeksPola, 0);   // a separator has no slot
    EXPECT_EQ(s.q[2].IndeksPola, 2);
    EXPECT_EQ(s->PodajSymbol(), "AAA");

    // A second Init empties the caller's queue before loading.
    Long id2 = dodajDefinicje(naglowek("BBB"), {pole(5, 1, 10, TypLiczba, "a", "1")});
    ASSERT_EQ(s->Init(id2, 0, 0, s.q), 1);
    EXPECT_EQ(s.q.records(), 1u);

    svc::clearShownMessages();
    EXPECT_EQ(s->Init(9999, 0, 0, s.q), 0);
    EXPECT_TRUE(pokazano(1010, "DefPodNag"));
    EXPECT_EQ(s->CzyZainicjalizowany(), 0);
    EXPECT_EQ(s->Odczyt(), 0);
    EXPECT_EQ(s->Zapis(), 0);
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(s->OstatnieObliczenieUdane(), 0);
}

TEST_F(SilnikTest, HasAttachmentsOnlyForAParentOfTheSameSymbolAndVersion) {
    Long glowna = dodajDefinicje(naglowek("AAA", 2), {pole(1, 1, 10, TypLiczba, "a", "1")});
    Long inna = dodajDefinicje(naglowek("AAA", 1), {pole(1, 1, 10, TypLiczba, "a", "1")});
    auto zal = naglowek("ZAL", 1);
    zal.Zalacznik = 1;
    zal.Nadrzedna = "AAA";
    zal.WersjaNadrzednej = 2;
    dodajDefinicje(zal, {pole(1, 1, 10, TypLiczba, "a", "1")});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(glowna, 0, 0, s.q), 1);
    EXPECT_EQ(s->MaZalaczniki, 1);
    ASSERT_EQ(s->Init(inna, 0, 0, s.q), 1);
    EXPECT_EQ(s->MaZalaczniki, 0);
}

TEST_F(SilnikTest, ResultsAreStoredByType) {
    auto p2 = pole(2, 2, 11, TypLiczba, "precyzja 0", "1.25");
    p2.Precyzja = 0;
    Long id = dodajDefinicje(naglowek("TYPY"), {pole(1, 1, 10, TypLiczbaCalk, "calk", "2.5"), p2,
                                                pole(3, 3, 12, TypProcent, "proc", "99.9"),
                                                pole(4, 4, 13, TypTekst, "tekst z liczby", "1+1.50"),
                                                pole(5, 5, 14, TypLiczba, "liczba z tekstu", "'12.345'"),
                                                pole(7, 7, 16, TypLiczbaCalk, "ujemne", "-2.5")});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
    s->UstawOkres(2024, 3, 0);
    s->Oblicz(TrybOdswiez);
    ASSERT_EQ(s->OstatnieObliczenieUdane(), 1);
    EXPECT_EQ(s.n(1), Dec("3"));
    EXPECT_EQ(s.n(2), Dec("1"));
    EXPECT_EQ(s.n(3), Dec("99"));
    EXPECT_EQ(s.t(4), "2.5");
    EXPECT_EQ(s.n(5), Dec("12.35"));
    EXPECT_EQ(s.n(7), Dec("-3"));
    EXPECT_EQ(s->PodajZmienionoWartosc(), 1);
}

// A number field whose formula gives a text that is no number, or a number out of range, is
// named with its value and keeps what it held: 0 would pass for a computed amount.
TEST_F(SilnikTest, AValueThatIsNoNumberIsNamedAndNotStored) {
    for (const auto& [wzor, wynik] : {std::pair<const char*, const char*>{"'abc'", "'abc'"}, {"'1e300'", "'1e300'"}}) {
        SCOPED_TRACE(wzor);
        Long id = dodajDefinicje(naglowek(std::string("NIELICZBA") + (wzor[1] == 'a' ? "A" : "B")),
                                 {pole(6, 6, 15, TypLiczba, "tekst nie liczba", wzor)});
        SilnikTestowy s;
        ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
        s->UstawOkres(2024, 3, 0);
        svc::clearShownMessages();
        s->Oblicz(TrybOdswiez);
        EXPECT_EQ(s->OstatnieObliczenieUdane(), 0);
        EXPECT_TRUE(pokazano(1002, std::string("Wartość pola tekst nie liczba (ID=6) nie jest liczbą: ") + wynik));
        EXPECT_EQ(s.n(6), Dec("0"));
    }
}

TEST_F(SilnikTest, ModesPassesAndOrder) {
    // p1 counts how often it is computed in each mode.
    Long id = dodajDefinicje(naglowek("TRYBY"), {pole(1, 1, 10, TypLiczba, "odswiez", "p1 + 1", 2),
                                                 pole(2, 2, 11, TypLiczba, "start", "p2 + 1", 1),
                                                 pole(3, 3, 12, TypLiczba, "koniec", "p3 + 1", 4),
                                                 pole(4, 4, 13, TypLiczba, "zawsze", "p4 + 1", 3),
                                                 pole(5, 5, 14, TypLiczba, "kolejnosc", "p5 * 10 + p4", 3)});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
    s->UstawOkres(2024, 3, 0);
    s->Oblicz(TrybOdswiez);   // main and final pass, then both again for the lists
    EXPECT_EQ(s.n(1), Dec("2"));
    EXPECT_EQ(s.n(2), Dec("0"));
    EXPECT_EQ(s.n(3), Dec("2"));
    EXPECT_EQ(s.n(4), Dec("2"));
    s->ObliczStart(1);        // cleared first; start and "always", then the final pass
    EXPECT_EQ(s.n(1), Dec("0"));
    EXPECT_EQ(s.n(2), Dec("1"));
    EXPECT_EQ(s.n(3), Dec("1"));
    EXPECT_EQ(s.n(4), Dec("1"));
    s->Oblicz(TrybBrak);      // only the final pass computes
    EXPECT_EQ(s.n(3), Dec("2"));
    EXPECT_EQ(s.n(4), Dec("1"));

    // Accept from index 4: later positions first, then the earlier ones, never 4 itself, no final pass.
    s->ObliczStart(1);
    s.ustawN(4, "7");
    s.ustawN(5, "0");
    s->Oblicz(TrybAccept, 4);
    EXPECT_EQ(s.n(4), Dec("7"));
    EXPECT_EQ(s.n(5), Dec("7"));
    EXPECT_EQ(s.n(3), Dec("1"));
    s->Oblicz(TrybAccept, 4, 1);   // p4 is not definable, so it is not recomputed either
    EXPECT_EQ(s.n(4), Dec("7"));
}

TEST_F(SilnikTest, SubPeriodPassUsesTheSubPeriodDates) {
    auto dekret = [](Short lp, Long dzien, const char* kwota) {
        db::buf<Predekrety>() = Predekrety{};
        auto& p = db::buf<Predekrety>();
        p.GIDTyp = 1;
        p.GIDNumer = 1;
        p.GIDLp = lp;
        p.KontoDebet = "201";
        p.KontoCredit = "700";
        p.Kwota = Decimal::of(kwota);
        p.DataKsiegowania = dzien;
        ASSERT_EQ(db::ADD<Predekrety>(), 0);
    };
    dekret(1, dayNumber(2024, 1, 15), "100.00");
    dekret(2, dayNumber(2024, 3, 15), "20.00");
    auto n = naglowek("PODOKRES");
    n.PoczatekPodOkresu = 1;   // the sub-period runs from the start of the year
    Long id = dodajDefinicje(n, {pole(1, 1, 10, TypLiczba, "obroty", "ObrotyWn('201')"),
                                 pole(2, 2, 11, TypLiczba, "narastajaco", "pp1")});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
    s->UstawOkres(2024, 3, 0);
    s->Oblicz(TrybOdswiez);
    ASSERT_EQ(s->OstatnieObliczenieUdane(), 1);
    EXPECT_EQ(s->PodokresInny, 1);
    EXPECT_EQ(s->PoczatekPodokresu, dayNumber(2024, 1, 1));
    EXPECT_EQ(s.n(1), Dec("20"));
    ASSERT_TRUE(s->PobierzPozycje(1));
    EXPECT_EQ(s->nPodPole[std::size_t(s.q.buf.IndeksPola)], Dec("120"));
    EXPECT_EQ(s.n(2), Dec("120"));

    // Equal symbols: no sub-period pass, the sub-period slots keep their values.
    Long bez = dodajDefinicje(naglowek("BEZPODOKRESU"), {pole(1, 1, 10, TypLiczba, "obroty", "ObrotyWn('201')")});
    SilnikTestowy b;
    ASSERT_EQ(b->Init(bez, 0, 0, b.q), 1);
    b->UstawOkres(2024, 3, 0);
    ASSERT_TRUE(b->PobierzPozycje(1));
    b->nPodPole[std::size_t(b.q.buf.IndeksPola)] = Dec("5");
    b->Oblicz(TrybOdswiez);
    EXPECT_EQ(b->PodokresInny, 0);
    ASSERT_TRUE(b->PobierzPozycje(1));
    EXPECT_EQ(b->nPodPole[std::size_t(b.q.buf.IndeksPola)], Dec("5"));
}

TEST_F(SilnikTest, AFailingFormulaStopsTheComputationAndClosesItsScope) {
    Long id = dodajDefinicje(naglowek("BLAD"), {pole(1, 1, 10, TypLiczba, "a", "5"), pole(2, 2, 11, TypLiczba, "b", "p99 + 1"),
                                                pole(3, 3, 12, TypLiczba, "c", "7")});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
    s->UstawOkres(2024, 3, 0);
    svc::clearShownMessages();
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(s->OstatnieObliczenieUdane(), 0);
    EXPECT_EQ(s.n(1), Dec("5"));
    EXPECT_EQ(s.n(3), Dec("0"));   // not reached
    EXPECT_TRUE(pokazano(1002, "Błąd obliczania wyrażenia: p99 + 1"));
    EXPECT_TRUE(pokazano(1002, "nieznana nazwa 'p99'"));
    EXPECT_EQ(s->PodajZmienionoWartosc(), 0);
    std::string out;
    EXPECT_EQ(OBLICZWYRAZENIE("p1", out), expr::ExprUnknownName);   // no binding left behind
}

TEST_F(SilnikTest, PositionReferencesInSql) {
    Long id = dodajDefinicje(naglowek("SQL"), {pole(12, 1, 10, TypTekst, "nazwisko", ""), pole(3, 2, 11, TypLiczba, "kwota", ""),
                                               pole(7, 3, 12, TypLiczba, "lista", "")});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
    s.ustawT(12, "O'Neil");
    s.ustawN(3, "12.50");
    expr::BindScope scope;
    s->BindujZmienne();
    ASSERT_TRUE(s->PobierzPozycje(7));
    // A six-digit reference is the five-digit one followed by a digit: p30000 does not exist, so
    // the text stays as it was and the query is not run.
    svc::clearShownMessages();
    std::string sql = "select * from t where x='@p12' and y=@p3 and z=@p0 and w=@p300001";
    EXPECT_EQ(s->PodstawPolaSQL(sql), 0);
    EXPECT_EQ(sql, "select * from t where x='@p12' and y=@p3 and z=@p0 and w=@p300001");
    EXPECT_TRUE(pokazano(2861, "Błąd przeliczania pola p30000 jako zmienna do zapytania pola ID=(7)"));
    sql = "select * from t where x='@p12' and y=@p3 and z=@p0";
    EXPECT_EQ(s->PodstawPolaSQL(sql), 1);
    EXPECT_EQ(sql, "select * from t where x='O''Neil' and y=12.5 and z=@p0");
    // A text reference outside apostrophes is refused and the text is left as it was.
    sql = "select * from t where x=@p12";
    EXPECT_EQ(s->PodstawPolaSQL(sql), 0);
    EXPECT_EQ(sql, "select * from t where x=@p12");
    EXPECT_TRUE(pokazano(2861, "ID=(7)"));
}

TEST_F(SilnikTest, NamedSqlParametersByTaxKind) {
    Long kr = dodajDefinicje(naglowek("JPK_KR", 1, 601), {pole(1, 1, 10, TypLiczba, "a", "")});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(kr, 0, 0, s.q), 1);
    ASSERT_TRUE(s->PobierzPozycje(1));
    auto& n = db::buf<PodNag>();
    n = PodNag{};
    n.GIDNumer = 44;
    n.Rok = 2021;
    n.Miesiac = 3;
    n.ParamS1 = "a'b";
    n.ParamL1 = 1;
    n.ParamL2 = 9;
    n.ParamS3 = "EUR";
    std::string sql = "@PONGIDNumer @POEGIDLp @PONRok/@PONMiesiac @KRKryteriumDat @KRZapisyWBuforze @MAGTyp "
                      "@FAKryteriumDatSprzedazy @uzgodnijVAT7 @Waluta";
    s->PodstawParametrySQL(sql);
    EXPECT_EQ(sql, "44 1 2021/3 'a''b' 1 0 '' @uzgodnijVAT7 'EUR'");

    Long mag = dodajDefinicje(naglowek("JPK_MAG", 1, 604), {pole(1, 1, 10, TypLiczba, "a", "")});
    ASSERT_EQ(s->Init(mag, 0, 0, s.q), 1);
    ASSERT_TRUE(s->PobierzPozycje(1));
    sql = "@MAGTyp @MAGMagazyn @MAGKryteriumDatZakupu @KRKryteriumDat";
    n.ParamS2 = "x";
    s->PodstawParametrySQL(sql);
    EXPECT_EQ(sql, "9 1 'x' ''");

    Long fa = dodajDefinicje(naglowek("JPK_FA", 1, 603), {pole(1, 1, 10, TypLiczba, "a", "")});
    ASSERT_EQ(s->Init(fa, 0, 0, s.q), 1);
    ASSERT_TRUE(s->PobierzPozycje(1));
    sql = "@uzgodnijVAT7 @FAKryteriumDatSprzedazy";
    s->PodstawParametrySQL(sql);
    EXPECT_EQ(sql, "0 'a''b'");

    // Outside the JPK kinds only the common parameters are replaced.
    Long inne = dodajDefinicje(naglowek("INNE", 1, 700), {pole(1, 1, 10, TypLiczba, "a", "")});
    ASSERT_EQ(s->Init(inne, 0, 0, s.q), 1);
    ASSERT_TRUE(s->PobierzPozycje(1));
    sql = "@PONRok @MAGTyp";
    s->PodstawParametrySQL(sql);
    EXPECT_EQ(sql, "2021 @MAGTyp");
}

TEST_F(SilnikTest, SaveWritesStoredTypesAndTheOfficeRow) {
    Long id = dodajDefinicje(naglowek("ZAPIS"), {pole(1, 1, 10, TypTekst, "tekst", "'abc'"), pole(2, 2, 11, TypLiczba, "liczba", "12.5"),
                                                 pole(3, 3, 0, TypZmienna, "zmienna", "3"),
                                                 pole(4, 4, 13, TypLista, "lista", "")});
    Long pon = dodajDeklaracje(id, 2024, 3);
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, pon, 0, s.q), 1);
    s->UstawOkres(2024, 3, 0);
    s->UstawKodUrzedu("1438");
    s->Oblicz(TrybOdswiez);
    ASSERT_EQ(s->Zapis(), 1);
    EXPECT_EQ(s->PodajZmienionoWartosc(), 0);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDNumer=" + std::to_string(pon)), 3);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=751 AND POE_Opis='1438' AND "
                        "POE_Nazwa='Kod urzędu skarbowego' AND POE_GIDNumer=" + std::to_string(pon)),
              1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=2 AND POE_KwotaL=12.5 AND POE_KwotaM=1 AND "
                        "POE_Pozycja=11"),
              1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=1 AND POE_Opis='abc' AND POE_KwotaL=0"), 1);

    // Read back into a fresh engine: stored values replace computed ones; rows of lost fields are skipped.
    dodajWartosc(pon, 77, "obcy", "1");
    SilnikTestowy r;
    ASSERT_EQ(r->Init(id, pon, 0, r.q), 1);
    r->UstawOkres(2024, 3, 0);
    ASSERT_EQ(r->Odczyt(), 1);
    EXPECT_EQ(r.t(1), "abc");
    EXPECT_EQ(r.n(2), Dec("12.50"));
    EXPECT_EQ(r->PodajKodUrzedu(), "1438");

    // The office row keeps its name; only the code changes.
    db::execParams("UPDATE HYK.PodElem SET POE_Nazwa='zmieniona' WHERE POE_GIDLp=751", {});
    r->UstawKodUrzedu("0202");
    ASSERT_EQ(r->Zapis(), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=751 AND POE_Nazwa='zmieniona' AND POE_Opis='0202'"), 1);
}

TEST_F(SilnikTest, NoSaveConditionDeletesTheRow) {
    auto p = pole(2, 2, 11, TypLiczba, "liczba", "12.5");
    p.OpisCzcionka = "p1 > 0";   // the no-save condition
    Long id = dodajDefinicje(naglowek("NIEZAPIS"), {pole(1, 1, 10, TypLiczba, "przelacznik", "", 0), p});
    Long pon = dodajDeklaracje(id, 2024, 3);
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, pon, 0, s.q), 1);
    s->Oblicz(TrybOdswiez);
    ASSERT_EQ(s->Zapis(), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=2"), 1);
    s.ustawN(1, "1");
    ASSERT_EQ(s->Zapis(), 1);
    EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDLp=2"), 0);
}

TEST_F(SilnikTest, ASaveWithAnInvalidPositionStoresNothing) {
    struct Przypadek {
        DefPodElem zly;
        const char* tekst;
    } przypadki[] = {
        {pole(3, 3, 0, TypLiczba, "bez numeru", "1"), "Błąd zapisu pozycji o ID=3. Brak wartości (Numer)"},
        {pole(751, 3, 751, TypLiczba, "systemowa", "1"), "Błąd zapisu pozycji o ID=751. Pozycja systemowa"},
        {pole(801, 3, 801, TypTekst, "systemowa", "'x'"), "Błąd zapisu pozycji o ID=801. Pozycja systemowa"},
    };
    int n = 0;
    for (auto& c : przypadki) {
        Long id = dodajDefinicje(naglowek("ZLA" + std::to_string(++n)),
                                 {pole(1, 1, 10, TypLiczba, "dobra", "5"), pole(2, 2, 11, TypTekst, "dobra", "'a'"), c.zly});
        Long pon = dodajDeklaracje(id, 2024, 3);
        SilnikTestowy s;
        ASSERT_EQ(s->Init(id, pon, 0, s.q), 1);
        s->Oblicz(TrybOdswiez);
        svc::clearShownMessages();
        EXPECT_EQ(s->Zapis(), 0);
        EXPECT_TRUE(pokazano(2861, c.tekst)) << c.tekst;
        EXPECT_EQ(ile("SELECT count(*) FROM HYK.PodElem WHERE POE_GIDNumer=" + std::to_string(pon)), 0) << c.tekst;
        EXPECT_EQ(db::OTRANS().depth(), 0);
    }
}

TEST_F(SilnikTest, FieldRules) {
    auto wym = pole(1, 1, 10, TypFlaga, "wymagana flaga", "", 0);
    wym.Wymagane = " 1";
    auto limit = pole(2, 2, 11, TypLiczbaCalk, "limit", "150.7");
    limit.Ograniczenie = "100.5";
    auto tekst = pole(3, 3, 12, TypTekst, "tekst", "'abcdefgh'");
    tekst.Ograniczenie = "5";
    auto dolny = pole(4, 4, 13, TypLiczba, "dolny", "-3");
    dolny.OgraniczenieDolne = "0";
    auto krotki = pole(5, 5, 14, TypTekst, "krotki", "'ab'");
    krotki.OgraniczenieDolne = "5";
    auto szary = pole(6, 6, 15, TypLiczba, "szary", "p2 + 1");
    szary.Nieaktywne = "p1 = 0";
    szary.NieLiczGdyNieaktywne = 1;
    auto ukryty = pole(7, 7, 16, TypLiczba, "ukryty", "1");
    ukryty.Ukryte = "Kolor(255) + (p1 = 0)";
    Long id = dodajDefinicje(naglowek("REGULY"), {wym, limit, tekst, dolny, krotki, szary, ukryty});
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, 0, 0, s.q), 1);
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(s.n(2), Dec("100"));     // clamped to the limit, truncated for a whole-number type
    EXPECT_EQ(s.t(3), "abcde");      // cut
    EXPECT_EQ(s.n(4), Dec("0"));       // raised to the lower limit
    EXPECT_EQ(s.t(5), "ab");         // only selected
    ASSERT_TRUE(s->PobierzPozycje(6));
    EXPECT_EQ(s.q.buf.Disabled, 1);
    EXPECT_EQ(s.n(6), Dec("0"));       // greyed and not computed
    ASSERT_TRUE(s->PobierzPozycje(7));
    EXPECT_EQ(s.q.buf.Hidden, 1);
    ASSERT_TRUE(s->PobierzPozycje(1));
    EXPECT_EQ(s->CzyWymagana(), 1);

    // Locking fails on the unticked required flag and stays unlocked.
    EXPECT_EQ(s->BlokujPozycje(1), 0);
    EXPECT_EQ(s->Blokada, 0);
    EXPECT_EQ(s.q.buf.ID, 1);
    s.ustawN(1, "1");
    EXPECT_EQ(s->BlokujPozycje(1), 1);
    EXPECT_EQ(s->Blokada, 1);
    EXPECT_EQ(s->BlokujPozycje(0), 1);
    EXPECT_EQ(s->Blokada, 0);
    s->Oblicz(TrybOdswiez);
    EXPECT_EQ(s.n(6), Dec("101"));    // active again
    EXPECT_EQ(SilnikDeklaracjiClass::CzyTypZapisywany(TypListaDrop), 1);
    EXPECT_EQ(SilnikDeklaracjiClass::CzyTypZapisywany(TypZmienna), 0);
    EXPECT_EQ(SilnikDeklaracjiClass::CzyTypZapisywany(TypLista), 0);
}

TEST_F(SilnikTest, ConditionsThatFailAreReported) {
    auto p = pole(1, 1, 10, TypLiczba, "a", "1");
    p.Wymagane = "nieznana > 0";
    p.OpisCzcionka = "inna(";
    Long id = dodajDefinicje(naglowek("WARUNKI"), {p});
    Long pon = dodajDeklaracje(id, 2024, 3);
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, pon, 0, s.q), 1);
    expr::BindScope scope;
    s->BindujZmienne();
    ASSERT_TRUE(s->PobierzPozycje(1));
    svc::clearShownMessages();
    EXPECT_EQ(s->CzyWymagana(), 0);
    EXPECT_TRUE(pokazano(2861, "Błąd przeliczania wyrażenia wymagalności dla pola ID=(1) nieznana > 0"));
    EXPECT_EQ(s->CzyZapisacPozycje(), 1);   // stored when the condition cannot be evaluated
    EXPECT_TRUE(pokazano(2861, "Błąd przeliczania wyrażenia braku zapisu dla pola ID=(1) inna("));
}

TEST_F(SilnikTest, DropDownChoicesOnReadHaveTheHeaderPutIn) {
    auto lista = pole(2, 2, 11, TypListaDrop, "wybor", "SELECT '&PON:GIDNumer&' AS numer, 'tekst' AS opis");
    Long id = dodajDefinicje(naglowek("DROP"), {pole(1, 1, 10, TypLiczba, "a", "1"), lista}, {kolumna(2, 1, "Numer")});
    Long pon = dodajDeklaracje(id, 2024, 3);
    dodajWartosc(pon, 2, "wybrany", "0");
    SilnikTestowy s;
    ASSERT_EQ(s->Init(id, pon, 0, s.q), 1);
    ASSERT_EQ(s->Odczyt(), 1);
    EXPECT_EQ(s.t(2), "wybrany");
    ASSERT_EQ(s->qListyDropListy.records(), 1u);
    auto wybory = s->qListyDropListy[0].QLista;
    ASSERT_EQ(wybory->records(), 1u);
    EXPECT_EQ((*wybory)[0].sPole[0], std::to_string(pon));
    EXPECT_EQ((*wybory)[0].sPole[1], "tekst");
}

namespace {

// Counts the runs of the definition statements that call it, as SQL function `uruchomienie()`.
int& licznikUruchomien() {
    static int n = 0;
    return n;
}

void zarejestrujLicznik() {
    sqlite3_create_function(
        db::connection(), "uruchomienie", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context* c, int, sqlite3_value**) {
            ++licznikUruchomien();
            sqlite3_result_int(c, 1);
        },
        nullptr, nullptr);
}

std::size_t ilePokazano(const std::string& fragment) {
    std::size_t n = 0;
    for (auto& m : svc::shownMessages())
        if (m.text.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace

// A definition statement cut by the query time-out runs once in a computation and is reported
// once, whatever passes the computation makes (the sub-period pass, the pass that takes lists into
// account, the final pass), for every kind of position that carries SQL.
TEST_F(SilnikTest, AStatementPastTheTimeLimitRunsOncePerComputation) {
    PUTINREGISTRY(HKEY_CURRENT_USER, KluczLimituCzasu, NazwaLimituCzasu, "50");
    zarejestrujLicznik();
    const std::string bezKonca = "WITH c(x) AS (SELECT uruchomienie() UNION ALL SELECT x + 1 FROM c) SELECT max(x) AS ILE, "
                                 "1 AS B FROM c";
    struct Przypadek {
        const char* nazwa;
        Byte typ, agreguj, oblicz;
        Long tryb;
        bool podokres;
    };
    const Przypadek przypadki[] = {
        {"zmienna, odświeżenie", TypZmiennaWielowart, 0, 3, TrybOdswiez, false},
        {"zmienna, podokres", TypZmiennaWielowart, 0, 3, TrybOdswiez, true},
        {"zmienna, otwarcie", TypZmiennaWielowart, 0, 3, TrybStart, false},
        {"lista, odświeżenie", TypLista, 0, 3, TrybOdswiez, false},
        {"lista, podokres", TypLista, 0, 3, TrybOdswiez, true},
        {"lista agregatów, odświeżenie", TypLista, 1, 3, TrybOdswiez, false},
        {"lista agregatów, końcowe", TypLista, 1, 4, TrybOdswiez, false},
        {"lista wyboru, odświeżenie", TypListaDrop, 0, 3, TrybOdswiez, false},
        {"lista wyboru, podokres", TypListaDrop, 0, 3, TrybOdswiez, true},
        {"lista wyboru, otwarcie", TypListaDrop, 0, 3, TrybStart, false},
    };
    int nr = 0;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        auto n = naglowek("LIMIT" + std::to_string(++nr));
        if (c.podokres) n.PoczatekPodOkresu = 1;
        auto p = pole(1, 1, 10, c.typ, "zapytanie", bezKonca, c.oblicz);
        p.Agreguj = c.agreguj;
        Long id = dodajDefinicje(n, {p, pole(2, 2, 11, TypLiczba, "po nim", "1")},
                                 {kolumna(1, 1, "ILE", 2), kolumna(1, 2, "B", 2)});
        Long pon = dodajDeklaracje(id, 2024, 3);
        SilnikTestowy s;
        ASSERT_EQ(s->Init(id, pon, 0, s.q), 1);
        s->UstawOkres(2024, 3, 0);
        licznikUruchomien() = 0;
        svc::clearShownMessages();
        s->Oblicz(c.tryb);
        EXPECT_EQ(licznikUruchomien(), 1);
        EXPECT_EQ(ilePokazano("przekroczyło limit czasu 50 ms"), 1u);
    }
}
