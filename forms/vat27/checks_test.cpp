// The checks of the VAT-27 forms against the other declarations of the period, the new header and
// its number, and the computation through the services (doubles in place of the register).
#include "forms/summary/two_connections.h"
#include "forms/vat27/vat27_fixture.h"
#include "host/rt/exports.h"

namespace {

using namespace vat27;
using vat27::test::Vat27Test;
using host::db::buf;

class Vat27Kontrole : public Vat27Test {
protected:
    // A form over a header in the buffer (not stored unless `id`).
    std::unique_ptr<Formularz> forma(const Record& r, Short kind, Short rok, Short okres, Long numer, Byte status, Long korekta,
                                     Long id = 0) {
        auto& p = buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = GidTyp;
        p.GIDNumer = id;
        p.TypPodatku = kind;
        p.Rok = rok;
        p.Miesiac = okres;
        p.Numer = numer;
        p.Status = status;
        p.Korekta = korekta;
        p.Wersja = r.id.ponWersja;
        auto f = std::make_unique<Formularz>(r, kind);
        f->Rok = rok;
        f->Okres = okres;
        return f;
    }
};

TEST_F(Vat27Kontrole, PeriodCollisionOfAcceptedDeclarations) {
    naglowek(KindQuarterly, 2017, 2, 1, 1, 0);   // accepted quarterly Q2
    naglowek(KindMonthly, 2017, 11, 1, 2, 0);    // approved monthly November
    naglowek(KindMonthly, 2017, 12, 1, 3, 0);    // cancelled December: never blocks
    naglowek(KindMonthly, 2017, 7, 2, 0, 1);     // a correction of July in "Bufor"
    struct {
        Short kind, okres;
        Byte status;
        Long korekta, numer;
        Long komunikat;  // 0 allowed
    } tab[] = {
        {KindMonthly, 5, 1, 0, 2, 2861},   // May meets Q2
        {KindMonthly, 3, 1, 0, 1, 0},      // March meets Q1: nothing there
        {KindMonthly, 5, 0, 0, 2, 0},      // "Bufor" is never tested
        {KindQuarterly, 4, 2, 0, 1, 2861}, // Q4 meets November
        {KindMonthly, 12, 1, 0, 2, 0},     // a cancelled filing does not block
        {KindMonthly, 7, 1, 3, 3, 30415},  // correction 3 while correction 2 is in "Bufor"
        {KindMonthly, 7, 1, 1, 1, 0},      // a lower number is not blocked by it
    };
    for (auto& c : tab) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.okres) + " #" + std::to_string(c.numer));
        host::svc::clearShownMessages();
        auto f = forma(v2, c.kind, 2017, c.okres, c.numer, c.status, c.korekta);
        EXPECT_EQ(f->SprawdzDeklaracjeOkresu(), c.komunikat ? Krok::Odmowa : Krok::Dalej);
        EXPECT_EQ(f->ZapisOdrzucony, c.komunikat != 0);
        if (c.komunikat) {
            EXPECT_TRUE(pokazano(c.komunikat));
        }
    }
    auto f = forma(v2, KindMonthly, 2017, 7, 3, 1, 1);
    f->SprawdzDeklaracjeOkresu();
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0],
              "W miesiącu 2017/07 brak zatwierdzonej lub zaakceptowanej deklaracji podsumowującej VAT-27 lub korekty deklaracji "
              "podsumowujacej VAT-27.");
    // The refusing declaration is named in its own period; one of another form version is 8450.
    forma(v2, KindQuarterly, 2017, 4, 1, 2, 0)->SprawdzDeklaracjeOkresu();
    EXPECT_EQ(host::svc::lastShownMessage()->texts[0],
              "W miesiącu 2017/11 złożono już deklarację VAT-27 (numer 1, status \"Zatwierdzona\"). Drugiej deklaracji za ten "
              "okres nie można zapisać.");
    host::svc::clearShownMessages();
    EXPECT_EQ(forma(v2grp, KindMonthly, 2017, 5, 2, 1, 0)->SprawdzDeklaracjeOkresu(), Krok::Odmowa);
    EXPECT_TRUE(pokazano(8450));
}

TEST_F(Vat27Kontrole, BasisOfACorrection) {
    struct Przypadek {
        const char* opis;
        std::vector<std::tuple<Short, Short, Long, Byte, Long>> inne;  // kind, period, number, status, correction
        Short kind, okres;
        Long numer;
        Long odrzucona;
    } tab[] = {
        {"March while Q1 is accepted", {{KindMonthly, 3, 1, 1, 0}, {KindQuarterly, 1, 1, 1, 0}}, KindMonthly, 3, 2, 1},
        {"Q2 whose filing is in Bufor", {{KindQuarterly, 2, 1, 0, 0}}, KindQuarterly, 2, 2, 1},
        {"Q2 whose filing is accepted", {{KindQuarterly, 2, 1, 1, 0}}, KindQuarterly, 2, 2, 0},
        {"correction 3 while 2 is in Bufor", {{KindMonthly, 5, 1, 2, 0}, {KindMonthly, 5, 2, 0, 1}}, KindMonthly, 5, 3, 1},
        {"correction 3 while 2 is approved", {{KindMonthly, 5, 1, 2, 0}, {KindMonthly, 5, 2, 2, 1}}, KindMonthly, 5, 3, 0},
        {"no filing at all", {}, KindMonthly, 5, 1, 1},
    };
    for (auto& c : tab) {
        SCOPED_TRACE(c.opis);
        host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
        for (auto& [k, o, n, s, kor] : c.inne) naglowek(k, 2017, o, n, s, kor);
        host::svc::clearShownMessages();
        auto f = forma(v2, c.kind, 2017, c.okres, c.numer, 0, 1, 999);
        f->SprawdzPodstaweKorekty();
        EXPECT_EQ(f->KorektaOdrzucona, c.odrzucona);
        EXPECT_EQ(pokazano(30415), c.odrzucona == 1);
    }
    // Another form version's filing is no basis.
    host::db::execRaw("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = 7697");
    naglowek(KindMonthly, 2017, 5, 1, 1, 0, 4);
    auto f = forma(v2, KindMonthly, 2017, 5, 2, 0, 1, 999);
    f->SprawdzPodstaweKorekty();
    EXPECT_EQ(f->KorektaOdrzucona, 1);
}

TEST_F(Vat27Kontrole, CorrectionTakesTheNextNumberWhenALaterDeclarationExists) {
    const Long pierwsza = naglowek(KindMonthly, 2017, 5, 1, 0, 0);
    naglowek(KindMonthly, 2017, 5, 2, 1, 0);  // declaration 2 is an accepted filing
    wczytajNaglowek(pierwsza);
    Formularz f(v2, KindMonthly);
    f.Rok = 2017;
    f.Okres = 5;
    buf<PodNag>().Korekta = 1;
    EXPECT_EQ(f.UstalNumerKorekty(), Krok::Dalej);
    EXPECT_EQ(buf<PodNag>().Numer, 3);
    // Not allowed with the new number either: the number stays.
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Wersja = 4 WHERE PON_Numer = 2");
    wczytajNaglowek(pierwsza);
    buf<PodNag>().Korekta = 1;
    f.UstalNumerKorekty();
    EXPECT_EQ(f.KorektaOdrzucona, 1);
    EXPECT_EQ(buf<PodNag>().Numer, 1);
}

TEST_F(Vat27Kontrole, LaterCorrectionBlocksGoingBackByFormVersion) {
    const Long id = naglowek(KindMonthly, 2017, 5, 1, 1, 0);
    const Long kor = naglowek(KindMonthly, 2017, 5, 2, 0, 1);
    wczytajNaglowek(id);
    Formularz f(v2, KindMonthly);
    EXPECT_EQ(f.SprawdzPozniejszaKorekte(), Krok::Odmowa);
    EXPECT_EQ(f.KorektaIstnieje, 1);
    EXPECT_TRUE(pokazano(30415));
    // A correction of another form version does not block; nor does a cancelled one.
    Formularz g(v2grp, KindMonthly);
    EXPECT_EQ(g.SprawdzPozniejszaKorekte(), Krok::Dalej);
    host::db::execRaw("UPDATE HYK.PodNag SET PON_Status = 3 WHERE PON_GIDNumer = " + std::to_string(kor));
    EXPECT_EQ(f.SprawdzPozniejszaKorekte(), Krok::Dalej);
    EXPECT_EQ(f.KorektaIstnieje, 0);
}

TEST_F(Vat27Kontrole, NewHeaderPeriodAndNumber) {
    struct {
        Long dzis;
        Short kind, rok, okres;
    } tab[] = {
        {host::dayNumber(2017, 4, 10), KindMonthly, 2017, 3},  {host::dayNumber(2015, 2, 1), KindQuarterly, 2015, 3},
        {host::dayNumber(2014, 6, 1), KindQuarterly, 2015, 3}, {host::dayNumber(2014, 6, 1), KindMonthly, 2015, 7},
        {host::dayNumber(2015, 11, 5), KindQuarterly, 2015, 4}, {host::dayNumber(2018, 8, 1), KindQuarterly, 2018, 3},
        {host::dayNumber(2018, 1, 5), KindMonthly, 2017, 12},  // in January December of the year before
    };
    naglowek(KindMonthly, 2017, 3, 7, 2, 0);
    for (auto& c : tab) {
        host::setToday(c.dzis);
        auto& p = buf<PodNag>();
        p = PodNag{};
        p.Status = 2;  // a template in another status
        p.OpeZatNumer = 5;
        p.Korekta = 1;
        Formularz f(v2, c.kind);
        ASSERT_EQ(f.PrzygotujRekord(), Krok::Dalej);
        EXPECT_EQ(f.Rok, c.rok);
        EXPECT_EQ(f.Okres, c.okres);
        EXPECT_EQ(p.Rok, c.rok);
        EXPECT_EQ(p.Miesiac, c.okres);
        EXPECT_EQ(p.Status, 0);
        EXPECT_EQ(p.OpeZatNumer, 0);
        EXPECT_EQ(p.Korekta, 1);  // a copied correction stays one
        EXPECT_NE(p.GIDNumer, 0);
        EXPECT_EQ(f.NowyNaglowek, p.GIDNumer);
    }
    // March 2017 had number 7: the new one is 8, stored at once.
    EXPECT_EQ(ile("SELECT MAX(PON_Numer) FROM HYK.PodNag WHERE PON_TypPodatku = 26 AND PON_Rok = 2017 AND PON_Miesiac = 3"), 8);
    // An abandoned new declaration is removed again.
    Formularz f(v2, KindMonthly);
    host::setToday(host::dayNumber(2017, 4, 10));
    ASSERT_EQ(f.PrzygotujRekord(), Krok::Dalej);
    EXPECT_EQ(buf<PodNag>().Numer, 9);
    const Long id = buf<PodNag>().GIDNumer;
    // A delete the database refuses is reported (1013) and keeps the header to remove.
    host::db::execRaw("CREATE TRIGGER HYK.awaria BEFORE DELETE ON PodNag BEGIN SELECT RAISE(ABORT, 'awaria'); END");
    EXPECT_FALSE(f.UsunNowyNaglowek());
    EXPECT_TRUE(pokazano(1013));
    EXPECT_EQ(f.NowyNaglowek, id);
    host::db::execRaw("DROP TRIGGER HYK.awaria");
    EXPECT_TRUE(f.UsunNowyNaglowek());
    EXPECT_EQ(f.NowyNaglowek, 0);
    EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(id)), 0);
}

// The number is read and the header added under one write lock: two users never share it.
TEST_F(Vat27Kontrole, TwoConnectionsNeverShareANumber) {
    host::setToday(host::dayNumber(2017, 3, 10));
    const auto rozne = summary::test::numeryZDwochPolaczen([] {
        buf<PodNag>() = PodNag{};
        Formularz f(v2, KindMonthly);
        EXPECT_EQ(f.PrzygotujRekord(), Krok::Dalej);
        return buf<PodNag>().Numer;
    });
    EXPECT_EQ(rozne.size(), 10u);
    EXPECT_EQ(*rozne.begin(), 1);
    EXPECT_EQ(*rozne.rbegin(), 10);
}

TEST_F(Vat27Kontrole, PeriodRuleOfEachForm) {
    struct {
        const Record* r;
        Short kind, rok, okres;
        bool obliczalny;
    } tab[] = {
        {&v2, KindMonthly, 2017, 1, true},       {&v2, KindMonthly, 2016, 12, false},  {&v2grp, KindQuarterly, 2017, 1, true},
        {&v1grp, KindMonthly, 2017, 6, true},    {&v1grp, KindMonthly, 2017, 7, false}, {&v1grp, KindQuarterly, 2016, 4, true},
        {&v1grp, KindQuarterly, 2017, 1, false}, {&v1grp, 27, 2020, 1, true},
        {&v1, KindMonthly, 2017, 6, true},       {&v1, KindMonthly, 2017, 7, false},    {&v1, KindQuarterly, 2016, 4, true},
        {&v1, KindQuarterly, 2017, 1, false},    {&v1, KindMonthly, 2015, 7, true},
    };
    for (auto& c : tab) {
        auto f = forma(*c.r, c.kind, c.rok, c.okres, 1, 0, 0);
        EXPECT_EQ(f->okresObliczalny(), c.obliczalny) << c.r->id.exportName << " " << c.kind << " " << c.rok << "/" << c.okres;
    }
}

// The computation through the services: a double fills the queues as the register would.
TEST_F(Vat27Kontrole, ComputationFilingCorrectionAndFailure) {
    int wywolan = 0;
    Short wynik = 1;
    Byte kwartalnie = 9;
    host::ExportOverride<Short(Short, Short, Pozycje&, Pozycje&, Byte, Byte)> oblicz(
        "OBLICZ_VAT27", [&](Short, Short, Pozycje& d, Pozycje& u, Byte kw, Byte) -> Short {
            ++wywolan;
            kwartalnie = kw;
            d.free();
            u.free();
            if (wynik == 0) return 0;
            d.add(QTTRANSVAT27{"PL", "111", "Alfa", Decimal::of("120.00"), 0, 1, {}, 0});
            u.add(QTTRANSVAT27{"PL", "999", "Usługi", Decimal::of("10.00"), 0, 9, {}, 0});
            return 1;
        });
    const Long filing = naglowek(KindMonthly, 2017, 3, 1, 1, 0);
    pozycja(filing, 1001, "111", "Alfa", "100.00", 1);
    pozycja(filing, 1002, "222", "Beta", "40.00", 2);

    auto f = forma(v2, KindMonthly, 2017, 3, 2, 0, 0, 999);
    buf<PodNag>().TStamp = 1;
    ASSERT_EQ(f->Przelicz(), Krok::Dalej);
    EXPECT_EQ(kwartalnie, 0);
    EXPECT_EQ(f->QDostawy.records(), 1u);
    EXPECT_EQ(f->sumy.dostawy.jest.toString(2), "120.00");
    EXPECT_NE(buf<PodNag>().TStamp, 1);  // a filing's computation stamps it
    EXPECT_TRUE(f->Zmieniony);

    // The same declaration as a correction: "Było" from the accepted filing; no new stamp.
    buf<PodNag>().Korekta = 1;
    buf<PodNag>().TStamp = 1;
    ASSERT_EQ(f->Przelicz(), Krok::Dalej);
    ASSERT_EQ(f->QDostawy.records(), 2u);
    EXPECT_EQ(f->QDostawy[0].ZmianaDanych, ZmKwota);
    EXPECT_EQ(f->QDostawy[1].WartoscBylo.toString(2), "40.00");
    EXPECT_EQ(f->sumy.dostawy.roznica.toString(2), "-20.00");
    EXPECT_EQ(buf<PodNag>().TStamp, 1);

    // A failed computation says so and changes nothing.
    wynik = 0;
    EXPECT_EQ(f->Przelicz(), Krok::Odmowa);
    EXPECT_TRUE(pokazano(2862));
    EXPECT_EQ(f->QDostawy.records(), 2u);
    // A declaration out of "Bufor" is not computed.
    const int przed = wywolan;
    buf<PodNag>().Status = 1;
    EXPECT_EQ(f->Przelicz(), Krok::Dalej);
    EXPECT_EQ(wywolan, przed);
    // A quarterly form asks for the quarter.
    wynik = 1;
    auto q = forma(v2, KindQuarterly, 2017, 2, 1, 0, 0, 998);
    q->Przelicz();
    EXPECT_EQ(kwartalnie, 1);
}

// VAT-27 (1) corrects a quarter against its own version's accepted filing: a contractor gone keeps
// its previous amount with amount bit 1, an equal one no bits, a new one 7; a quarter without an
// accepted filing of version 1 refuses the correction with its period.
TEST_F(Vat27Kontrole, Version1QuarterCorrectionAgainstItsFiling) {
    Byte wersja = 0, kwartalnie = 9;
    host::ExportOverride<Short(Short, Short, Pozycje&, Pozycje&, Byte, Byte)> oblicz(
        "OBLICZ_VAT27", [&](Short, Short, Pozycje& d, Pozycje& u, Byte kw, Byte w) -> Short {
            kwartalnie = kw;
            wersja = w;
            d.free();
            u.free();
            d.add(QTTRANSVAT27{"PL", "222", "Beta", Decimal::of("50.00"), 0, 2, {}, 0});
            d.add(QTTRANSVAT27{"PL", "333", "Gamma", Decimal::of("30.00"), 0, 3, {}, 0});
            return 1;
        });
    const Long filing = naglowek(KindQuarterly, 2015, 3, 1, 1, 0, 1);
    pozycja(filing, 1001, "111", "Alfa", "100.00", 1);
    pozycja(filing, 1002, "222", "Beta", "50.00", 2);
    // The fourth quarter has an accepted filing of version 3 only: no base of version 1.
    (void)naglowek(KindQuarterly, 2015, 4, 1, 1, 0, 3);

    auto f = forma(v1, KindQuarterly, 2015, 3, 2, 0, 1, 999);
    ASSERT_EQ(f->Przelicz(), Krok::Dalej);
    EXPECT_EQ(kwartalnie, 1);
    EXPECT_EQ(wersja, 1);
    struct {
        const char* nip;
        const char* bylo;
        const char* jest;
        Byte bity;
    } oczekiwane[] = {{"222", "50.00", "50.00", 0}, {"333", "0.00", "30.00", ZmNowy}, {"111", "100.00", "0.00", ZmKwota}};
    ASSERT_EQ(f->QDostawy.records(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(oczekiwane[i].nip);
        EXPECT_EQ(f->QDostawy[i].Nip, oczekiwane[i].nip);
        EXPECT_EQ(f->QDostawy[i].WartoscBylo.toString(2), oczekiwane[i].bylo);
        EXPECT_EQ(f->QDostawy[i].Wartosc.toString(2), oczekiwane[i].jest);
        EXPECT_EQ(f->QDostawy[i].ZmianaDanych, oczekiwane[i].bity);
    }
    auto bez = forma(v1, KindQuarterly, 2015, 4, 2, 0, 1, 998);
    EXPECT_EQ(bez->Przelicz(), Krok::Odmowa);
    ASSERT_TRUE(pokazano(30415));
    EXPECT_NE(host::svc::lastShownMessage()->text.find("kwartale 2015/4"), std::string::npos) << host::svc::lastShownMessage()->text;
}

}  // namespace
