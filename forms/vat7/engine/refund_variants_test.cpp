// The settlement of the older forms: the surplus without the cash-register refund, the refund
// split into the generation's parts each typed up to box 98, the tax due with its deductions
// capped, the refund lines by the record's terms, and a recalculation of the record's own.
#include "forms/vat7/engine/older_records_fixture.h"

namespace {

// The variants are carried out together: the surplus without the cash-register rule only with
// the refund parts typed up to box 98; the six-month ratio only with a record's own recalculation.
constexpr vat7::FormVersion rekordZmieniony(void (*zmiana)(vat7::FormVersion&)) {
    vat7::FormVersion v = vat7::test::rekordNaG9();
    zmiana(v);
    return v;
}
static_assert(vat7::engineSupports(vat7::test::rekordNaG9(vat7::RoundingPolicy::T)));
static_assert(!vat7::engineSupports(rekordZmieniony([](vat7::FormVersion& v) { v.policies.refund = vat7::RefundRule::R20; })));
static_assert(!vat7::engineSupports(rekordZmieniony([](vat7::FormVersion& v) { v.policies.surplus = vat7::SurplusRule::S20; })));
static_assert(!vat7::engineSupports(rekordZmieniony([](vat7::FormVersion& v) { v.policies.ratio = vat7::RatioRule::SixMonths; })));

using host::db::buf;
using vat7::Step;

class Vat7OlderSettlement : public vat7::test::OlderRecordTest {
protected:
    using OlderRecordTest::forma;
    void forma(const vat7::FormVersion& v) { forma(v, 2009, 3); }
    // Output tax (box 41, item 70) through box 25 (item 112) and input tax (box 50, item 73)
    // through box 42 (item 29).
    void podatki(int nalezny, int naliczony) {
        f->Liczba[112] = Decimal(nalezny);
        f->Liczba[29] = Decimal(naliczony);
    }
};

struct PrzypadekZwrotu {
    const char* opis;
    int n70, n73;
    std::vector<std::pair<int, int>> wpisane;     // item, amount typed
    std::vector<std::pair<int, int>> oczekiwane;  // item, amount after
    bool wlaczone;                                // entries of box 98 and its parts
    int limit147, limit140;                       // upper limits of the parts' entries
};

// The refund split of G9 (147 and 140) and of the layout with the 180-day part alone (140): each
// part capped by what box 98 leaves of it, each entry typed up to box 98 itself; a surplus of 0
// clears box 98, its parts and the amount carried forward.
TEST_F(Vat7OlderSettlement, RefundPartsCappedWithinBox98EachTypedUpTo98) {
    const PrzypadekZwrotu g9[] = {
        {"98 ponad 97", 1000, 1500, {{98, 800}}, {{97, 500}, {98, 500}, {99, 0}}, true, 500, 500},
        {"147 ponad 98, 140 bez miejsca", 1000, 1500, {{98, 500}, {147, 600}, {140, 100}},
         {{98, 500}, {147, 500}, {140, 0}, {99, 0}}, true, 500, 500},
        {"części w 98", 1000, 1500, {{98, 400}, {147, 100}, {140, 500}}, {{147, 100}, {140, 300}, {99, 100}}, true, 400, 400},
        {"97 = 0 zeruje", 1000, 400, {{98, 300}, {147, 200}, {140, 100}, {99, 50}},
         {{97, 0}, {98, 0}, {147, 0}, {140, 0}, {99, 0}, {94, 600}}, false, 0, 0},
    };
    const PrzypadekZwrotu tylko140[] = {
        {"140 ponad 98", 400, 1000, {{98, 300}, {140, 400}}, {{97, 600}, {98, 300}, {140, 300}, {99, 300}}, true, 300, 300},
        {"97 = 0 zeruje", 1000, 1000, {{98, 300}, {140, 100}}, {{97, 0}, {98, 0}, {140, 0}, {99, 0}}, false, 0, 0},
    };
    auto sprawdz = [&](const vat7::FormVersion& v, std::span<const PrzypadekZwrotu> przypadki) {
        for (const auto& c : przypadki) {
            SCOPED_TRACE(c.opis);
            forma(v);
            podatki(c.n70, c.n73);
            for (auto [item, kwota] : c.wpisane) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
            for (auto [item, kwota] : c.oczekiwane) EXPECT_EQ(L(item), Decimal(kwota)) << "item " << item;
            EXPECT_EQ(f->Zwrot.wlaczony57, c.wlaczone);
            EXPECT_EQ(f->Zwrot.wlaczoneCzesci, c.wlaczone);
            EXPECT_EQ(f->Zwrot.limit60, Decimal(c.limit147));
            EXPECT_EQ(f->Zwrot.limit61, Decimal(c.limit140));
        }
    };
    sprawdz(vat7::test::rekordNaG9(), g9);
    sprawdz(vat7::test::rekordNaG9Z140(), tylko140);
}

// Without the cash-register refund rule box 96 only adds to a surplus: its entry is never enabled
// or disabled by the recalculation, and a tax to pay does not clear it.
TEST_F(Vat7OlderSettlement, Box96NeverEnabledOrDisabledWithoutTheCashRule) {
    struct Przypadek {
        const char* opis;
        int n70, n73, typed96;
        int n97, n94;
    };
    const Przypadek przypadki[] = {
        {"nadwyżka z 96", 1000, 1500, 30, 530, 0},
        {"podatek do wpłaty, 96 zostaje", 1500, 1000, 30, 0, 500},
        {"zerowe D", 1000, 1000, 30, 30, 0},
    };
    for (const auto& c : przypadki)
        for (bool wlaczone : {true, false}) {
            SCOPED_TRACE(std::string(c.opis) + (wlaczone ? " (włączone)" : " (wyłączone)"));
            forma(vat7::test::rekordNaG9());
            podatki(c.n70, c.n73);
            f->Liczba[96] = Decimal(c.typed96);
            f->Wlaczone96 = wlaczone;
            ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
            EXPECT_EQ(L(97), Decimal(c.n97));
            EXPECT_EQ(L(94), Decimal(c.n94));
            EXPECT_EQ(L(96), Decimal(c.typed96));
            EXPECT_EQ(f->Wlaczone96, wlaczone);
        }
}

// The tax due with both deductions capped and never below 0; box 93 is 0 when nothing is due
// (the form of the oldest layout left a typed box 93 standing there and box 118 uncapped).
TEST_F(Vat7OlderSettlement, DeductionsCappedAndClearedWhenNothingIsDue) {
    struct Przypadek {
        const char* opis;
        int n70, n73, typed93, typed118;
        int n93, n118, n94;
    };
    const Przypadek przypadki[] = {
        {"obie ponad D", 12000, 9000, 5000, 4000, 3000, 0, 0},
        {"118 ponad resztę", 12000, 9000, 1000, 4000, 1000, 2000, 0},
        {"w granicach", 12000, 9000, 1000, 500, 1000, 500, 1500},
        {"nic do zapłaty", 9000, 12000, 500, 100, 0, 0, 0},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        forma(vat7::test::rekordNaG9Z140());
        podatki(c.n70, c.n73);
        f->Liczba[93] = Decimal(c.typed93);
        f->Liczba[118] = Decimal(c.typed118);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(std::make_tuple(L(93), L(118), L(94)), std::make_tuple(Decimal(c.n93), Decimal(c.n118), Decimal(c.n94)));
    }
}

// The payment lines: the tax to pay on the 25th of the month after the period; else the record's
// refund terms; with one refund line of box 98, a declaration with tax and refund gives the tax
// line alone.
TEST_F(Vat7OlderSettlement, RefundLinesByTheRecordsTerms) {
    using host::dayNumber;
    struct Przypadek {
        const char* opis;
        bool jednaLinia;
        Short rok, miesiac;
        std::vector<std::pair<int, int>> pola;
        std::vector<std::tuple<Short, Byte, int, Long>> linie;  // line, kind, amount, due date
    };
    const Przypadek przypadki[] = {
        {"podatek marzec 2009", true, 2009, 3, {{94, 1500}}, {{1, 1, 1500, dayNumber(2009, 4, 25)}}},
        {"zwrot grudzień 2009", true, 2009, 12, {{98, 800}, {147, 300}, {140, 500}}, {{1, 2, 800, dayNumber(2010, 3, 26)}}},
        {"podatek i zwrot", true, 2009, 12, {{94, 100}, {98, 800}}, {{1, 1, 100, dayNumber(2010, 1, 25)}}},
        {"nic", true, 2009, 5, {}, {}},
        {"terminy rodziny", false, 2009, 3, {{98, 1000}, {151, 100}, {150, 200}, {147, 300}, {140, 400}},
         {{1, 2, 100, dayNumber(2009, 4, 25)}, {2, 2, 200, dayNumber(2009, 4, 25)}, {3, 2, 300, dayNumber(2009, 5, 30)},
          {4, 2, 400, dayNumber(2009, 9, 27)}}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        vat7::FormVersion v = vat7::test::rekordNaG9();
        if (!c.jednaLinia) v.refundTerms = vat7::FamilyRefundTerms;
        forma(v, c.rok, c.miesiac);
        for (auto [item, kwota] : c.pola) f->Liczba.at(std::size_t(item)) = Decimal(kwota);
        const auto linie = f->LiniePlatnosci();
        ASSERT_TRUE(linie.has_value());
        std::vector<std::tuple<Short, Byte, int, Long>> jest;
        for (const auto& l : *linie) jest.emplace_back(l.lp, l.typ, int(l.kwota.toInt64()), l.termin);
        EXPECT_EQ(jest, c.linie);
    }
}

// A record's own recalculation: the totals are worked out before it, and the ratio, purchase,
// tax-due, surplus and refund steps do not run.
int wywolaniaPrzeliczeniaTestowego = 0;
Decimal sumaWPrzeliczeniuTestowym;
void przeliczenieTestowe(vat7::FormData& f) {
    ++wywolaniaPrzeliczeniaTestowego;
    sumaWPrzeliczeniuTestowym = f.Liczba[70];
    f.Liczba[94] = Decimal::of("7.5");
}

TEST_F(Vat7OlderSettlement, RecordsOwnRecalculationAfterTheTotals) {
    vat7::FormVersion v = vat7::test::rekordNaG9Z140();
    v.hooks.recalculation = &przeliczenieTestowe;
    forma(v);
    wywolaniaPrzeliczeniaTestowego = 0;
    auto& p = buf<PodNag>();
    p.Szacunkowy = 1;
    p.StrukturaSprzedazy = Decimal(40);
    f->Wspolczynnik = Decimal(77);
    podatki(1000, 400);
    f->Liczba[93] = Decimal(5000);   // above what is due: the tax-due step would cap it
    f->Liczba[48] = Decimal(11);     // typed: the purchase step would recompute it
    f->Liczba[98] = Decimal(900);    // with no surplus: the refund step would clear it
    f->Liczba[97] = Decimal(33);
    ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
    EXPECT_EQ(wywolaniaPrzeliczeniaTestowego, 1);
    EXPECT_EQ(sumaWPrzeliczeniuTestowym, Decimal(1000));
    EXPECT_EQ(L(73), Decimal(411));  // 29 + 48 as they stand
    EXPECT_EQ(L(94), Decimal::of("7.50"));
    for (auto [item, kwota] : std::vector<std::pair<int, int>>{{93, 5000}, {48, 11}, {98, 900}, {97, 33}})
        EXPECT_EQ(L(item), Decimal(kwota)) << "item " << item;
    EXPECT_EQ(f->Wspolczynnik, Decimal(77));
    EXPECT_EQ(p.StrukturaSprzedazy, Decimal(40));
}

}  // namespace
