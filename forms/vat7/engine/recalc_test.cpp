// The recalculation of totals, tax due, surplus and refund, the ratio entry, AFW and the VAT-ZD
// status after a status change.
#include "forms/vat7/engine/vat7_fixture.h"

#include "host/rt/exports.h"

namespace {

using host::db::buf;
using vat7::Step;
using vat7::test::Vat7Test;

class Vat7Recalc : public Vat7Test {
protected:
    void SetUp() override {
        Vat7Test::SetUp();
        nowa();
        f->NieZaokraglajKwot = 1;
    }
    // Box 41 through box 16 (item 112) and box 51 through box 42 (item 29).
    void naleznyNaliczony(int nalezny, int naliczony) {
        f->Liczba[112] = Decimal(nalezny);
        f->Liczba[29] = Decimal(naliczony);
    }
    Decimal L(int item) const { return item > 200 ? f->dodatkowa(Short(item)) : f->Liczba.at(std::size_t(item)); }
};

struct Rozliczenie {
    const char* nazwa;   // the case's name in the test's name, so that a failing case is re-run by it
    const char* opis;
    int n41, n51;
    std::vector<std::pair<int, int>> wpisane;    // item, amount typed
    std::vector<std::pair<int, int>> oczekiwane;  // item, amount after
    bool wlaczony57;
};
// gtest shows a case by its name, not its bytes.
void PrintTo(const Rozliczenie& r, std::ostream* os) { *os << r.nazwa; }

// The cases hold for every built version (their surplus rules agree on them; what box 55 does
// while tax is due is a difference of the rules, in the surplus table), those of the refund kind
// for the versions that have it.
class Vat7Settlement : public Vat7Recalc,
                       public ::testing::WithParamInterface<std::tuple<Rozliczenie, const vat7::FormVersion*>> {
protected:
    void SetUp() override {
        wersja = std::get<1>(GetParam());
        Vat7Recalc::SetUp();
    }
};

TEST_P(Vat7Settlement, TaxDueSurplusAndRefund) {
    const auto& c = std::get<0>(GetParam());
    // The refund to the VAT account and the refund kind (151, 154) exist only where the refund is
    // split by kind; the refunds without them have their own tables (VAT-7 (17), VAT-7 (9)).
    const bool rodzajZwrotu = wersja->policies.refund == vat7::RefundRule::R20 || wersja->policies.refund == vat7::RefundRule::R18;
    for (auto [item, kwota] : c.wpisane)
        if (!rodzajZwrotu && (item == 151 || item == 154)) GTEST_SKIP() << c.opis << ": no refund kind";
    // A refund split between the 60-day (147) and the 180-day part (140) needs both caps; a layout
    // refunding in 180 days alone (VAT-7 (8)) has its own table.
    bool zwrot60 = false, czesc60 = false, czesc180 = false;
    for (Short cap : wersja->generation->refundCaps) zwrot60 = zwrot60 || cap == 147;
    for (auto [item, kwota] : c.wpisane) {
        czesc60 = czesc60 || item == 147;
        czesc180 = czesc180 || item == 140;
    }
    if (!zwrot60 && czesc60 && czesc180) GTEST_SKIP() << c.opis << ": no 60-day refund";
    naleznyNaliczony(c.n41, c.n51);
    for (auto [item, kwota] : c.wpisane) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(70), Decimal(c.n41)) << c.opis;
    EXPECT_EQ(L(73), Decimal(c.n51)) << c.opis;
    for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(L(item), Decimal(kwota)) << c.opis << ": item " << item;
    EXPECT_EQ(f->Zwrot.wlaczony57, c.wlaczony57) << c.opis;
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Vat7Settlement,
    ::testing::Combine(::testing::Values(
        Rozliczenie{"ponad_D_bez_miejsca", "52 ponad D, 53 bez miejsca", 1000, 400, {{93, 700}, {118, 100}}, {{93, 600}, {118, 0}, {94, 0}, {97, 0}}, false},
        Rozliczenie{"do_wplaty", "podatek do wpłaty", 1000, 400, {{93, 100}, {118, 50}, {96, 30}, {98, 10}, {147, 5}},
                    {{94, 450}, {97, 0}, {98, 0}, {99, 0}, {147, 0}, {212, 1000}, {214, 0}}, false},
        Rozliczenie{"zwrot_obciety", "nadwyżka z 55, zwrot obcięty", 400, 1000, {{96, 30}, {98, 700}, {147, 500}, {140, 200}},
                    {{97, 630}, {98, 630}, {147, 500}, {140, 130}, {99, 0}}, true},
        Rozliczenie{"do_przeniesienia", "do przeniesienia", 400, 1000, {{98, 200}}, {{97, 600}, {99, 400}}, true},
        Rozliczenie{"zerowe_D", "zerowe D: nadwyżka z 55", 1000, 1000, {{118, 5}, {96, 30}}, {{97, 30}, {118, 0}}, true},
        Rozliczenie{"rachunek_VAT", "zwrot na rachunek VAT", 0, 1000, {{98, 500}, {151, 600}, {154, 1}},
                    {{151, 500}, {153, 1}, {99, 500}}, true},
        Rozliczenie{"rodzaj_zerowany", "bez zwrotu rodzaj zerowany", 0, 1000, {{154, 1}, {151, 10}}, {{154, 0}, {151, 0}, {153, 0}}, true}),
                       ::testing::ValuesIn(vat7::test::Wersje)),
    [](const ::testing::TestParamInfo<Vat7Settlement::ParamType>& i) {
        return std::string(std::get<0>(i.param).nazwa) + "_" + std::string(std::get<1>(i.param)->id.exportName);
    });

TEST_F(Vat7Recalc, PurchaseNetsByTheRatioSwitch) {
    buf<PodNag>().Szacunkowy = 1;
    buf<PodNag>().StrukturaSprzedazy = Decimal(60);
    f->dodatkowa(252) = Decimal(1000);
    f->dodatkowa(251) = Decimal(500);
    f->WyliczNettoWgStruktury = 1;
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(47), Decimal(1100));
    f->WyliczNettoWgStruktury = 0;
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(47), Decimal(1500));
    // Typed purchase boxes do not survive a recalculation.
    f->Liczba[48] = Decimal(5);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(48), Decimal(0));
}

TEST_F(Vat7Recalc, RatioEntryState) {
    f->NieZaokraglajWspolczynnika = 0;
    f->WskaznikStruktury = 1;
    buf<PodNag>().Szacunkowy = 1;
    buf<PodNag>().StrukturaSprzedazy = Decimal::of("98.50");
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(buf<PodNag>().StrukturaSprzedazy, Decimal(100));
    ASSERT_EQ(f->UstawStanWspolczynnika(), Step::GoOn);
    EXPECT_EQ(f->StanWspolczynnika, 2);
    buf<PodNag>().StrukturaSprzedazy = Decimal::of("1.50");
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    ASSERT_EQ(f->UstawStanWspolczynnika(), Step::GoOn);
    EXPECT_EQ(f->StanWspolczynnika, 3);
    f->WskaznikStruktury = 0;
    ASSERT_EQ(f->UstawStanWspolczynnika(), Step::GoOn);
    EXPECT_EQ(f->StanWspolczynnika, 1);
}

// The ratio under the dated indicator, rounded up (PYI) or taken as it stands, and the previous
// year's ratio with fixed limits (PY): the limits near 0 and 100 apply under the indicator, and
// under PY always (there 2 itself stays); the ratio as it stands and PY are neither rounded up nor
// written back, so a typed estimate and the computed structure stay as they were while the boxes
// use the limited ratio.
TEST_F(Vat7Recalc, RatioUnderTheIndicatorRoundedUpOrAsItStands) {
    using vat7::RatioRule;
    struct Przypadek {
        Byte szacunkowy, wskaznik;
        const char* wartosc;
        const char* pyi;    // the ratio applied (and written back) under PYI
        const char* asIs;   // the ratio applied under the ratio as it stands
        const char* py;     // the ratio applied under PY
    };
    const Przypadek przypadki[] = {
        {1, 1, "98.01", "100", "100", "100"}, {1, 1, "98.00", "98", "98", "98"},       {1, 1, "2.00", "0", "0", "2"},
        {1, 1, "2.01", "3", "2.01", "2.01"},  {1, 0, "57.50", "58", "57.50", "57.50"}, {0, 1, "98.50", "100", "100", "100"},
        {0, 0, "87.25", "88", "87.25", "87.25"}, {0, 1, "1.50", "0", "0", "0"},         {1, 0, "99.50", "100", "99.50", "100"},
        {1, 0, "1.99", "2", "1.99", "0"},     {0, 0, "98.01", "99", "98.01", "100"},   {0, 0, "37.50", "38", "37.50", "37.50"},
    };
    for (auto regula : {RatioRule::PreviousYearIndicator, RatioRule::PreviousYearIndicatorAsIs, RatioRule::PreviousYear}) {
        vat7::FormVersion v = vat7::v20;
        v.policies.ratio = regula;
        ASSERT_TRUE(vat7::engineSupports(v));
        const bool pyi = regula == RatioRule::PreviousYearIndicator, py = regula == RatioRule::PreviousYear;
        for (const auto& c : przypadki) {
            const std::string opis = std::string(pyi ? "PYI " : py ? "PY " : "as is ") + c.wartosc + " szac. " +
                                     std::to_string(c.szacunkowy) + " wsk. " + std::to_string(c.wskaznik);
            f = std::make_unique<vat7::FormData>(v, rok, miesiac);
            nowa();
            f->NieZaokraglajKwot = 1;
            f->WskaznikStruktury = c.wskaznik;
            auto& p = buf<PodNag>();
            p.Szacunkowy = c.szacunkowy;
            p.StrukturaSprzedazy = c.szacunkowy == 1 ? Decimal::of(c.wartosc) : Decimal(40);
            f->nStrukturaSprzedazy = c.szacunkowy == 1 ? Decimal(40) : Decimal::of(c.wartosc);
            // Box 47: the part deductible by the ratio of 1000 plus 500 in full.
            f->dodatkowa(252) = Decimal(1000);
            f->dodatkowa(251) = Decimal(500);
            f->WyliczNettoWgStruktury = 1;
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn) << opis;
            const Decimal applied = Decimal::of(pyi ? c.pyi : py ? c.py : c.asIs);
            EXPECT_EQ(f->Wspolczynnik, applied) << opis;
            EXPECT_EQ(L(47), (applied * Decimal(10) + Decimal(500)).rescale(2)) << opis;
            const Decimal zapisany = pyi ? applied : Decimal::of(c.wartosc);
            EXPECT_EQ(c.szacunkowy == 1 ? p.StrukturaSprzedazy : f->nStrukturaSprzedazy, zapisany) << opis;
            EXPECT_EQ(c.szacunkowy == 1 ? f->nStrukturaSprzedazy : p.StrukturaSprzedazy, Decimal(40)) << opis;
        }
    }
}

TEST_F(Vat7Recalc, WholeUnitsAgainForBoxes25And26) {
    f->NieZaokraglajKwot = 0;
    f->ZaokraglanieDoPelnych = 1;
    f->Liczba[148] = Decimal::of("10.50");
    f->Liczba[149] = Decimal::of("2.49");
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(148), Decimal(11));
    EXPECT_EQ(L(149), Decimal(2));
    f->ZaokraglanieDoPelnych = 0;
    f->Liczba[148] = Decimal::of("10.50");
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(148), Decimal::of("10.50"));
}

TEST_F(Vat7Recalc, GenerujAfwSendsFourRowsAlsoWhenZero) {
    std::vector<std::pair<Short, Decimal>> wiersze;
    std::tuple<Long, Byte, Byte> okres;
    Short wynik = 0;
    host::ExportOverride<Vat7GenerujAfwSig> afw("VAT7_GENERUJAFW",
                                                [&](Long r, Byte m, Byte kw, WartosciDoAfwQueue& q, Long&) -> Short {
                                                    okres = {r, m, kw};
                                                    wiersze.clear();
                                                    for (size_t i = 1; i <= q.records(); ++i) {
                                                        q.get(i);
                                                        wiersze.emplace_back(q.buf.lIdWartosci, q.buf.dWartosc);
                                                    }
                                                    return wynik;
                                                });
    f->Liczba[122] = Decimal(7);
    ASSERT_EQ(f->GenerujAFW(), Step::GoOn);
    EXPECT_EQ(okres, std::make_tuple(Long(2021), Byte(3), Byte(0)));
    ASSERT_EQ(wiersze.size(), 4u);
    EXPECT_EQ(wiersze[0], std::make_pair(Short(1), Decimal(0)));
    EXPECT_EQ(wiersze[1], std::make_pair(Short(2), Decimal(7)));
    EXPECT_EQ(wiersze[3].first, 4);
    EXPECT_EQ(f->BladGeneracji, 0);
    wynik = 5;
    ASSERT_EQ(f->GenerujAFW(), Step::GoOn);
    EXPECT_EQ(f->BladGeneracji, 1);
}

TEST_F(Vat7Recalc, GenerujAfwWithTheRealServiceSwitchedOff) {
    ASSERT_EQ(f->GenerujAFW(), Step::GoOn);
    EXPECT_EQ(f->BladGeneracji, 0);
    EXPECT_EQ(f->KolejkaAFW.records(), 4u);
}

TEST_F(Vat7Recalc, VatZdStatusFollowsAnAcceptedDeclaration) {
    f->sStatus = vat7::StatusBufor;
    ASSERT_EQ(f->UzgodnijStatusVatZD(), Step::GoOn);
    EXPECT_EQ(f->VATZD.STATUS, 0);
    EXPECT_EQ(f->sZDStatus, vat7::StatusBufor);
    for (const char* s : {vat7::StatusZaakceptowana, vat7::StatusZatwierdzona}) {
        f->VATZD.STATUS = 0;
        f->sStatus = s;
        ASSERT_EQ(f->UzgodnijStatusVatZD(), Step::GoOn);
        EXPECT_EQ(f->VATZD.STATUS, 1);
        EXPECT_EQ(f->sZDStatus, vat7::StatusZaakceptowana);
    }
}

}  // namespace
