// What VAT-7 (11) and VAT-7K (5) compute, cap, pay and write into their annexes, and where the two
// twins differ: boxes 41/42 from keys 135 and 157 on the monthly form, from key 135 alone on the
// quarterly one.
#include <string>
#include <vector>

#include "forms/vat7/engine/kind.h"
#include "forms/vat7/engine/vat7_fixture.h"
#include "forms/vat7/versions/registry.h"

namespace {

using host::db::buf;
using vat7::Step;

class Vat7Blizniaki11 : public vat7::test::Vat7Test {
protected:
    Decimal L(int item) const { return item > 200 ? f->dodatkowa(Short(item)) : f->Liczba.at(std::size_t(item)); }
};

const vat7::FormVersion* const Blizniaki[] = {&vat7::v11, &vat7k::v5};
Short okresWersji(const vat7::FormVersion& v) { return v.period == vat7::PeriodKind::Quarterly ? 4 : 11; }

// Boxes 41/42 take key 135 and key 157, each rounded, on VAT-7 (11), key 135 alone on VAT-7K (5),
// and so does the output tax before rounding (item 211); the services of art. 100 are box 22 and a
// part of box 21 on both.
TEST_F(Vat7Blizniaki11, Boxes41And42AndTheOutputTaxBeforeRounding) {
    struct Przypadek {
        const char* opis;
        std::vector<vat7::test::LiniaRejestru> linie;
        std::vector<std::pair<int, const char*>> v11, k5;  // item, amount after the computation
    };
    const Przypadek przypadki[] = {
        {"135 i 157",
         {{135, 0, 0, "10.40", "10.40"}, {157, 0, 0, "10.40", "10.40"}},
         {{138, "20"}, {139, "20"}, {211, "20.80"}},
         {{138, "10"}, {139, "10"}, {211, "10.40"}}},
        {"usługi art. 100",
         {{151, 1, 23, "500.00", "115.00"}, {143, 2, 0, "200.00", "0"}},
         {{191, "500"}, {144, "700"}},
         {{191, "500"}, {144, "700"}}},
    };
    for (const auto& p : przypadki) {
        for (const vat7::FormVersion* v : Blizniaki) {
            SCOPED_TRACE(std::string(p.opis) + " " + std::string(v->id.exportName));
            nowaNaOkres(*v, 2010, okresWersji(*v));
            const auto oblicz = vat7::test::obliczZLinii(p.linie);
            ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
            for (auto [item, kwota] : v == &vat7::v11 ? p.v11 : p.k5) EXPECT_EQ(L(item), Decimal::of(kwota)) << item;
        }
    }
}

// The ratio as it stands while the dated indicator is 0, the indicator's limits (above 98 → 100,
// 2 and below → 0) while it is 1; an estimate is used as typed.
TEST_F(Vat7Blizniaki11, RatioAsItStandsUnderTheIndicator) {
    struct Przypadek {
        const char* wpisany;
        Byte wskaznik;
        const char* wynik;
    };
    const Przypadek przypadki[] = {{"99.50", 0, "99.50"}, {"99.50", 1, "100"}, {"2.00", 1, "0"},
                                   {"2.01", 1, "2.01"},   {"1.20", 0, "1.20"},  {"37.50", 0, "37.50"}};
    for (const vat7::FormVersion* v : Blizniaki) {
        for (const auto& c : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + c.wpisany + " " + std::to_string(c.wskaznik));
            nowaNaOkres(*v, 2010, okresWersji(*v));
            buf<PodNag>().Szacunkowy = 1;
            buf<PodNag>().StrukturaSprzedazy = Decimal::of(c.wpisany);
            f->WskaznikStruktury = c.wskaznik;
            ASSERT_EQ(f->ObliczWspolczynnik(), Step::GoOn);
            EXPECT_EQ(f->Wspolczynnik, Decimal::of(c.wynik));
        }
    }
}

// The deductions are capped by the tax due (box 56 typed above it), the refund by the surplus; box
// 59 (item 96) beside a tax due keeps its value and is closed (surplus rule Zwn), open beside none.
TEST_F(Vat7Blizniaki11, CapsAndTheCashRegisterRefund) {
    struct Przypadek {
        const char* opis;
        int nalezny, naliczony;
        std::vector<std::pair<int, int>> wpisane, oczekiwane;
        bool otwarte96;
    };
    const Przypadek przypadki[] = {
        {"56 ponad podatek", 2200, 1200, {{93, 1200}}, {{93, 1000}, {94, 0}, {97, 0}}, false},
        {"zwrot ponad nadwyżkę", 1000, 1200, {{98, 300}}, {{97, 200}, {98, 200}, {99, 0}}, true},
        {"59 przy podatku do wpłaty", 1200, 1000, {{96, 50}}, {{94, 200}, {96, 50}, {97, 0}}, false},
        {"59 przy nadwyżce", 1000, 1200, {{96, 50}}, {{97, 250}, {96, 50}, {99, 250}}, true},
    };
    for (const vat7::FormVersion* v : Blizniaki) {
        for (const auto& c : przypadki) {
            SCOPED_TRACE(std::string(v->id.exportName) + " " + c.opis);
            nowaNaOkres(*v, 2010, okresWersji(*v));
            f->NieZaokraglajKwot = 1;
            f->Liczba[112] = Decimal(c.nalezny);   // into the output tax
            f->Liczba[29] = Decimal(c.naliczony);  // into the input tax
            for (auto [item, kwota] : c.wpisane) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
            EXPECT_EQ(L(70), Decimal(c.nalezny));
            EXPECT_EQ(L(73), Decimal(c.naliczony));
            for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(L(item), Decimal(kwota)) << item;
            EXPECT_EQ(f->Wlaczone96, c.otwarte96);
        }
    }
}

// The tax to pay is due on the 25th of the month after the period; the three refund terms of a
// quarter on the 25th of the month after it, 35 and 155 days later: Q1 2011 → 25 April, 30 May
// and 27 September 2011.
TEST_F(Vat7Blizniaki11, PaymentTerms) {
    struct Przypadek {
        const vat7::FormVersion* v;
        Short rok, okres;
        std::vector<std::pair<int, int>> kwoty;
        std::vector<vat7::test::Linia> linie;
        Long termin;
    };
    const Przypadek przypadki[] = {
        {&vat7::v11, 2010, 12, {{94, 100}}, {{1, 1, 100, 0}}, host::dayNumber(2011, 1, 25)},
        {&vat7k::v5, 2011, 1, {{94, 100}}, {{1, 1, 100, 0}}, host::dayNumber(2011, 4, 25)},
        {&vat7k::v5, 2011, 1, {{98, 1000}, {150, 200}, {147, 300}, {140, 500}},
         {{1, 2, 200, 0}, {2, 2, 300, 35}, {3, 2, 500, 155}}, host::dayNumber(2011, 4, 25)},
        {&vat7::v11, 2010, 12, {{98, 1000}, {150, 200}, {147, 300}, {140, 500}},
         {{1, 2, 200, 0}, {2, 2, 300, 35}, {3, 2, 500, 155}}, host::dayNumber(2011, 1, 25)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.v->id.exportName) + " " + std::to_string(p.okres) + "/" + std::to_string(p.rok));
        nowaNaOkres(*p.v, p.rok, p.okres);
        for (auto [item, kwota] : p.kwoty) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        EXPECT_EQ(vat7::paymentTerms(p.v->period, p.rok, p.okres).base, p.termin);
        vat7::test::sprawdzLinie(*linie, p.linie, p.termin);
    }
    EXPECT_EQ(host::dayNumber(2011, 4, 25) + 35, host::dayNumber(2011, 5, 30));
    EXPECT_EQ(host::dayNumber(2011, 4, 25) + 155, host::dayNumber(2011, 9, 27));
}

// The ORD-ZU annex of a correction of a natural person without a birth date: the birth date row
// empty with amount 0 (not day 0 as a date), the annex header of the declaration's company.
TEST_F(Vat7Blizniaki11, AnnexOfAPersonWithoutABirthDate) {
    for (const vat7::FormVersion* v : Blizniaki) {
        SCOPED_TRACE(v->id.exportName);
        host::db::execRaw("UPDATE HYK.Firma SET FRM_RodzajPodatnika = 2, FRM_Nazwa = 'Kowalski, Jan', FRM_DataUrodzenia = 0");
        nowaNaOkres(*v, 2010, okresWersji(*v));
        ASSERT_EQ(f->WczytajOddzialyFirmy(), Step::GoOn);
        EXPECT_EQ(f->Tekst[157], "Kowalski");
        EXPECT_EQ(f->Tekst[158], "Jan");
        f->Liczba[137] = Decimal(1);
        f->ORDZU.TRESCUZASADNIENIA = "Korekta";
        const Long id = zapisz();
        const std::string glowna = std::to_string(id);
        const Long zal = ile("SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2769 AND PON_Glowna = " + glowna);
        ASSERT_GT(zal, 0);
        EXPECT_EQ(ile("SELECT PON_GIDFirma FROM HYK.PodNag WHERE PON_GIDNumer = " + std::to_string(zal)),
                  ile("SELECT PON_GIDFirma FROM HYK.PodNag WHERE PON_GIDNumer = " + glowna));
        Short poz = 0;
        for (const auto& a : v->generation->annexItems)
            if (a.source == vat7::AnnexSource::BirthDate) poz = a.item;
        ASSERT_NE(poz, 0);
        const auto wiersze = elementy(zal);
        ASSERT_TRUE(wiersze.count(poz));
        EXPECT_EQ(wiersze.at(poz), (std::pair<std::string, std::string>{"", "0.00"}));
    }
}

}  // namespace
