// The computation from the register's key sums (a synthetic result queue) into the boxes.
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/engine/kind.h"

#include <functional>
#include <tuple>
#include <vector>

#include "host/rt/exports.h"
#include "host/svc/diagnostics.h"
#include "host/svc/error_manager.h"

namespace {

using host::db::buf;
using vat7::Step;
using vat7::test::Vat7Test;

struct Linia {
    int id, flaga, stawka;
    std::string netto, vat;
};

class Vat7Compute : public Vat7Test {
protected:
    std::vector<Linia> linie;
    Short wynikObliczenia = 0;
    std::vector<std::tuple<Short, Byte, Byte, Byte>> wywolania;
    std::unique_ptr<host::ExportOverride<ObliczVat7Sig>> oblicz;
    std::unique_ptr<host::ExportOverride<StrukturaSprzedazySig>> struktura;
    double strukturaWynik = 100.0;

    void SetUp() override {
        Vat7Test::SetUp();
        oblicz = std::make_unique<host::ExportOverride<ObliczVat7Sig>>(
            "OBLICZVAT7", [this](Short r, Byte m, VatQueue& q, Byte cichy, Byte poziom) -> Short {
                wywolania.emplace_back(r, m, cichy, poziom);
                q.free();
                for (auto& l : linie) {
                    q.buf = VatQueueRow{};
                    q.buf.ID = Byte(l.id);
                    q.buf.FLAGAVAT = Byte(l.flaga);
                    q.buf.STAWKA = Decimal(l.stawka);
                    q.buf.NETTO = Decimal::of(l.netto);
                    q.buf.VAT = Decimal::of(l.vat);
                    q.add();
                }
                return wynikObliczenia;
            });
        struktura = std::make_unique<host::ExportOverride<StrukturaSprzedazySig>>(
            "STRUKTURASPRZEDAZY", [this](Short, Byte) { return strukturaWynik; });
    }
    void TearDown() override {
        oblicz.reset();
        struktura.reset();
        Vat7Test::TearDown();
    }
    Decimal L(int item) const { return f->Liczba.at(std::size_t(item)); }
};

// The same for every version record on G20.
class Vat7ComputeAll : public vat7::test::ForEachVersion<Vat7Compute> {};
VAT7_FOR_G20_VERSIONS(Vat7ComputeAll);


class Vat7ComputeWersje : public vat7::test::ForEachVersion<Vat7Compute> {};

// Every row of the box table, in the keep mode with the ratio 60 (r% = 0.6). A generation without
// item 156 ignores the entries of its key (171, 0, 0).
TEST_P(Vat7ComputeWersje, BoxTable) {
    ustaw("KwotyBezZaokraglen", 1);
    int n = 0;
    // Each key gets its own net and VAT so that every box's sum names its keys.
    auto k = [&](int id, int fl, int st) {
        ++n;
        linie.push_back({id, fl, st, std::to_string(n) + ".01", std::to_string(n * 100) + ".10"});
    };
    const std::vector<std::tuple<int, int, int>> klucze = {
        {0, 0, 0}, {161, 0, 0}, {154, 0, 0}, {0, 2, 0}, {161, 2, 0}, {160, 0, 0}, {143, 2, 0}, {151, 2, 0}, {151, 0, 0},
        {151, 1, 0}, {151, 1, 23}, {159, 1, 0}, {160, 2, 0}, {0, 1, 0}, {144, 1, 0}, {113, 1, 0}, {154, 1, 0},
        {0, 1, 5}, {154, 1, 5}, {113, 1, 5}, {0, 1, 8}, {113, 1, 7}, {0, 1, 23}, {154, 1, 22}, {124, 0, 0},
        {100, 1, 0}, {114, 1, 0}, {126, 0, 0}, {128, 0, 0}, {127, 0, 0}, {152, 0, 0}, {165, 0, 0}, {166, 0, 0},
        {163, 0, 0}, {164, 0, 0}, {155, 0, 0}, {155, 1, 8}, {156, 2, 0}, {157, 0, 0}, {167, 0, 0}, {168, 0, 0},
        {169, 0, 0}, {162, 0, 0}, {170, 0, 0}, {171, 0, 0}, {150, 0, 0}};
    for (auto [id, fl, st] : klucze) k(id, fl, st);
    auto N = [&](int id, int fl = 0, int st = 0) {
        for (auto& l : linie)
            if (l.id == id && l.flaga == fl && l.stawka == st) return Decimal::of(l.netto);
        return Decimal{};
    };
    auto V = [&](int id, int fl = 0, int st = 0) {
        for (auto& l : linie)
            if (l.id == id && l.flaga == fl && l.stawka == st) return Decimal::of(l.vat);
        return Decimal{};
    };
    nowa();
    buf<PodNag>().Szacunkowy = 1;
    buf<PodNag>().StrukturaSprzedazy = Decimal(60);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    const Decimal r = Decimal::of("0.6");
    const Decimal s151 = N(151, 2) + N(151, 0) + N(151, 1) + N(151, 1, 23);
    EXPECT_EQ(L(58), N(0) + N(161) + N(154));  // FlagaVat2 off
    EXPECT_EQ(L(144), N(160) + N(143, 2) + s151 + N(159, 1));
    EXPECT_EQ(L(191), s151);
    EXPECT_EQ(L(61), N(0, 1) + N(144, 1) + N(113, 1) + N(154, 1));
    EXPECT_EQ(L(145), N(144, 1));
    EXPECT_EQ(L(111), N(0, 1, 5) + N(154, 1, 5) + N(113, 1, 5));
    EXPECT_EQ(L(112), V(0, 1, 5) + V(154, 1, 5) + V(113, 1, 5));
    EXPECT_EQ(L(63), N(0, 1, 8) + N(113, 1, 7));
    EXPECT_EQ(L(64), V(0, 1, 8) + V(113, 1, 7));
    EXPECT_EQ(L(65), N(0, 1, 23) + N(154, 1, 22));
    EXPECT_EQ(L(66), V(0, 1, 23) + V(154, 1, 22));
    EXPECT_EQ(L(123), N(124));
    EXPECT_EQ(L(59), N(100, 1) + N(114, 1));
    EXPECT_EQ(L(125), N(126) + N(128));
    EXPECT_EQ(L(126), V(126) + V(128));
    EXPECT_EQ(L(127), N(127));
    EXPECT_EQ(L(128), V(127));
    EXPECT_EQ(L(192), N(152));
    EXPECT_EQ(L(193), V(152));
    EXPECT_EQ(L(83), V(165) + (r * V(166)).round(2));
    EXPECT_EQ(L(84), V(163) + (r * V(164)).round(2));
    EXPECT_EQ(L(138), N(155) + N(155, 1, 8));
    EXPECT_EQ(L(139), V(155) + V(155, 1, 8));
    EXPECT_EQ(L(80), N(156, 2));
    EXPECT_EQ(L(81), N(157));
    EXPECT_EQ(L(82), V(157));
    EXPECT_EQ(L(116), V(167));
    EXPECT_EQ(L(122), V(168));
    EXPECT_EQ(L(129), V(128) + V(169));
    EXPECT_EQ(L(130), V(162) + V(170));
    bool jest156 = false;
    for (auto& b : f->generation().boxes) jest156 = jest156 || b.item == 156;
    EXPECT_EQ(jest156, wersja != &vat7::v19);
    EXPECT_EQ(L(156), jest156 ? N(171) : Decimal{});
    EXPECT_EQ(L(148), N(150));
    EXPECT_EQ(L(149), V(150));
    // The computation asked for the form's period, with the progress window and the version's rule
    // level (20 and 19: both "17 and above" to the service).
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0], std::make_tuple(Short(2021), Byte(3), Byte(0), wersja->id.ruleLevel));
    EXPECT_TRUE(f->OkresZablokowany);
    EXPECT_NE(buf<PodNag>().DataObliczenia, 0);
    EXPECT_EQ(f->Wspolczynnik, Decimal(60));
    bool slad = false;
    for (auto& l : host::svc::diagnosticTrace()) slad = slad || l == " q1   nStrukturaObl= 60.00";
    EXPECT_TRUE(slad);
}

INSTANTIATE_TEST_SUITE_P(Wersje, Vat7ComputeWersje, ::testing::ValuesIn(vat7::test::WszystkieWersje), vat7::test::nazwaWersji);

TEST_F(Vat7Compute, RoundingModes) {
    struct Przypadek {
        const char* opis;
        Short rok, miesiac;
        bool bezZaokraglen;
        const char *netto, *pole65;
        const char *import, *pole148;
    };
    const Przypadek przypadki[] = {
        {"całe złote", 2021, 3, false, "1234.50", "1235", "10.50", "11"},
        {"całe złote, ujemne", 2021, 3, false, "-1234.50", "-1235", "10.49", "10"},
        {"grudzień 2005: całe złote", 2005, 12, false, "1234.50", "1235", "10.50", "11"},
        {"listopad 2005: obcinanie", 2005, 11, false, "1234.99", "1234", "10.50", "10.50"},
        {"listopad 2005: obcinanie, ujemne", 2005, 11, false, "-1234.99", "-1234", "10.50", "10.50"},
        {"bez zaokrągleń", 2021, 3, true, "1234.99", "1234.99", "10.50", "10.50"},
    };
    for (auto& c : przypadki) {
        if (c.bezZaokraglen) ustaw("KwotyBezZaokraglen", 1);
        rok = c.rok;
        miesiac = c.miesiac;
        linie = {{0, 1, 23, c.netto, "0"}, {150, 0, 0, c.import, c.import}, {128, 0, 0, "0", "10.50"},
                 {169, 0, 0, "0", "10.50"}};
        nowa();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << c.opis;
        EXPECT_EQ(L(65), Decimal::of(c.pole65)) << c.opis;
        EXPECT_EQ(L(148), Decimal::of(c.pole148)) << c.opis;
        EXPECT_EQ(L(149), Decimal::of(c.pole148)) << c.opis;
        if (!c.bezZaokraglen && c.rok > 2005) {
            EXPECT_EQ(L(129), Decimal(22)) << "each key rounded";
        }
    }
}

TEST_P(Vat7ComputeAll, FlagaVat2Switch) {
    linie = {{0, 2, 0, "1", "0"}, {161, 2, 0, "10", "0"}, {160, 2, 0, "100", "0"}, {143, 2, 0, "1000", "0"},
             {151, 2, 0, "10000", "0"}, {156, 2, 0, "100000", "0"}};
    nowa();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(58), Decimal(0));
    EXPECT_EQ(L(144), Decimal(11000));
    EXPECT_EQ(L(191), Decimal(10000));
    EXPECT_EQ(L(80), Decimal(100000));
    ustaw("FlagaVat2", 1);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(58), Decimal(11));
    EXPECT_EQ(L(144), Decimal(11100));
}

TEST_F(Vat7Compute, RatioRule) {
    struct Przypadek {
        const char* wpisany;
        Byte bezZaokraglenia, wskaznik;
        const char* wynik;
    };
    for (auto c : {Przypadek{"87.25", 0, 0, "88"}, Przypadek{"87.25", 1, 0, "87.25"}, Przypadek{"87.00", 0, 0, "87"},
                   Przypadek{"98.01", 0, 1, "100"}, Przypadek{"98.00", 0, 1, "98"}, Przypadek{"2.01", 0, 1, "3"},
                   Przypadek{"1.20", 0, 1, "0"}, Przypadek{"98.40", 1, 1, "100"}, Przypadek{"2.40", 1, 1, "2.40"},
                   Przypadek{"2.00", 1, 1, "0"}, Przypadek{"99.50", 0, 0, "100"}, Przypadek{"1.20", 0, 0, "2"}}) {
        nowa();
        buf<PodNag>().Szacunkowy = 1;
        buf<PodNag>().StrukturaSprzedazy = Decimal::of(c.wpisany);
        f->NieZaokraglajWspolczynnika = c.bezZaokraglenia;
        f->WskaznikStruktury = c.wskaznik;
        ASSERT_EQ(f->ObliczWspolczynnik(), Step::GoOn);
        EXPECT_EQ(f->Wspolczynnik, Decimal::of(c.wynik)) << c.wpisany << " " << int(c.bezZaokraglenia) << " " << int(c.wskaznik);
    }
}

TEST_P(Vat7ComputeAll, WorkingAmountsAndUnroundedTotals) {
    ustaw("KwotyBezZaokraglen", 1);
    linie = {{120, 0, 0, "100", "23"},  {109, 0, 0, "10", "2.30"}, {121, 0, 0, "200", "46"}, {142, 0, 0, "1", "0.23"},
             {122, 0, 0, "300", "69"},  {123, 0, 0, "400", "92"},  {131, 0, 0, "0", "1"},    {132, 0, 0, "0", "2"},
             {133, 0, 0, "0", "3"},     {134, 0, 0, "0", "4"},     {136, 0, 0, "0", "5"},    {137, 0, 0, "0", "6"},
             {138, 0, 0, "0", "7"},     {139, 0, 0, "0", "8"},     {119, 0, 0, "1", "0"},    {0, 1, 23, "1000", "230.01"},
             {113, 1, 5, "0", "0.05"},  {162, 0, 0, "0", "3.33"},  {165, 0, 0, "0", "10"},   {166, 0, 0, "0", "10.01"}};
    nowa();
    buf<PodNag>().Szacunkowy = 1;
    buf<PodNag>().StrukturaSprzedazy = Decimal(50);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->dodatkowa(251), Decimal(110));
    EXPECT_EQ(f->dodatkowa(201), Decimal::of("25.30"));
    EXPECT_EQ(f->dodatkowa(252), Decimal(201));
    EXPECT_EQ(f->dodatkowa(202), Decimal::of("46.23"));
    EXPECT_EQ(f->dodatkowa(253), Decimal(300));
    EXPECT_EQ(f->dodatkowa(254), Decimal(400));
    EXPECT_EQ(f->dodatkowa(209), Decimal(11));
    EXPECT_EQ(f->dodatkowa(210), Decimal(15));
    // 211: V(0,1,23) + V(113,1,5) - V(162) = 230.01 + 0.05 - 3.33.
    EXPECT_EQ(f->dodatkowa(211), Decimal::of("226.73"));
    // 213: 25.30 + .5*46.23 + 69 + .5*92 + 11 + 1 + .5*2 + 15 + 3 + .5*4 + 10 + .5*10.01 = 211.42 (211.420 exactly).
    EXPECT_EQ(f->dodatkowa(213), Decimal::of("211.42"));
    // Box 44 in the keep mode: r% x mixed + full, rounded to cents once.
    EXPECT_EQ(L(48), Decimal::of("48.42"));
    EXPECT_EQ(f->SprzedazOpodatkowana, 1);
}

TEST_P(Vat7ComputeAll, EmptyRegisterAndRecomputationOverwriteTypedAmounts) {
    nowa();
    for (auto& b : f->generation().boxes) f->Liczba.at(std::size_t(b.item)) = Decimal(77);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    for (auto& b : f->generation().boxes) EXPECT_EQ(L(b.item), Decimal(0)) << b.item;
    EXPECT_EQ(f->dodatkowa(211), Decimal(0));
    EXPECT_EQ(f->dodatkowa(213), Decimal(0));
}

// A computation that fails changes nothing and the form stays open with its edits.
TEST_P(Vat7ComputeWersje, FailedComputationChangesNothing) {
    linie = {{0, 0, 0, "500", "0"}};
    nowa();
    f->Liczba[58] = Decimal(12);
    f->Liczba[29] = Decimal(34);
    f->dodatkowa(251) = Decimal(56);
    f->nStrukturaSprzedazy = Decimal(70);
    buf<PodNag>().StrukturaSprzedazy = Decimal(70);
    strukturaWynik = 40.0;
    const auto liczby = f->Liczba;
    const auto dodatkowe = f->Dodatkowe;
    const PodNag naglowek = buf<PodNag>();
    wynikObliczenia = 2;
    host::svc::resetErrorManagerForThread();
    host::svc::clearShownMessages();
    EXPECT_EQ(f->ObliczFormularz(), Step::Refused);
    EXPECT_EQ(f->Liczba, liczby);
    EXPECT_EQ(f->Dodatkowe, dodatkowe);
    EXPECT_EQ(f->nStrukturaSprzedazy, Decimal(70));
    EXPECT_FALSE(f->OkresZablokowany);
    EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(70));
    EXPECT_EQ(buf<PodNag>().DataObliczenia, naglowek.DataObliczenia);
    EXPECT_TRUE(pokazano(2861));
    auto bledy = host::svc::linesOfKind(host::OGE().SystemLog().root(), host::LogBlad);
    ASSERT_EQ(bledy.size(), 1u);
    EXPECT_NE(bledy[0].find(vat7::periodText(wersja->period, 2021, 3)), std::string::npos) << bledy[0];
    wynikObliczenia = 0;
    EXPECT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(58), Decimal(500));
    EXPECT_EQ(f->nStrukturaSprzedazy, Decimal(40));
}

// A structure that cannot be read keeps the ratio in force, with a log line.
TEST_F(Vat7Compute, FailedSalesStructureKeepsTheRatio) {
    nowa();
    f->nStrukturaSprzedazy = Decimal(70);
    buf<PodNag>().StrukturaSprzedazy = Decimal(70);
    strukturaWynik = StrukturaSprzedazyBlad;
    host::svc::resetErrorManagerForThread();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->Wspolczynnik, Decimal(70));
    EXPECT_EQ(host::OGE().SystemLog().IloscZdarzen(host::LogOstrzezenie), 1);
    strukturaWynik = 87.25;
    ASSERT_EQ(f->ObliczStruktureSprzedazy(), Step::GoOn);
    EXPECT_EQ(f->nStrukturaSprzedazy, Decimal::of("87.25"));
    EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal::of("87.25"));
}

}  // namespace
