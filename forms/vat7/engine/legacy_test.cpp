// The oldest monthly forms on test records of the legacy layouts: the previous declaration and
// the first declaration of the period, the other rates and the six-month ratio inputs of the
// computation, and the recalculations of the VAT-7 (4) layout and of the VAT-7 (6) template.
#include "forms/vat7/engine/legacy.h"

#include <sqlite3.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "forms/vat7/engine/older_records_fixture.h"
#include "forms/vat7/gen/l4.h"
#include "forms/vat7/gen/l6.h"
#include "host/svc/messages.h"
#include "host/test/statements.h"

// Own names: the unity build joins this file's anonymous namespace with its neighbours'.
namespace {
namespace legacy_module {

using host::db::buf;
using vat7::PredecessorRule;
using vat7::Step;
namespace legacy = vat7::legacy;

constexpr legacy::Szablon6 SzablonV6{};
constexpr legacy::Szablon6 Szablon6A{.wiersz2a = true, .wniosek121 = true};
constexpr legacy::Szablon6 SzablonV7{.flagaZPol = true, .ciecie31do38 = true, .wiersz2a = true, .wniosek121 = true};

// A landed record moved onto a legacy layout with the legacy policies and hooks.
constexpr vat7::FormVersion rekordStary(const vat7::Generation& g, Short wersja, PredecessorRule regula,
                                        void (*poObliczeniu)(vat7::FormData&), void (*przeliczenie)(vat7::FormData&)) {
    vat7::FormVersion v = vat7::test::rekordNaG9(vat7::RoundingPolicy::T);
    v.generation = &g;
    v.id.ponWersja = wersja;
    v.policies.ratio = vat7::RatioRule::SixMonths;
    v.policies.predecessor = regula;
    v.hooks.afterCompute = poObliczeniu;
    v.hooks.recalculation = przeliczenie;
    // Never sent, and item 141 with the layout's own digits.
    v.features.receipt = vat7::ReceiptMode::None;
    v.features.eSending = false;
    v.policies.activityFlags = g.activityDigits == 6 ? vat7::ActivityFlags::Six : vat7::ActivityFlags::FivePlain;
    return v;
}
constexpr vat7::FormVersion V4 = rekordStary(vat7::L4, 4, PredecessorRule::L4, &legacy::inneStawki4, &legacy::przelicz4);
constexpr vat7::FormVersion V6 = rekordStary(vat7::L6, 6, PredecessorRule::L6, &legacy::inneStawki6<SzablonV6>,
                                             &legacy::przelicz6<SzablonV6>);
constexpr vat7::FormVersion V6A = rekordStary(vat7::L6A, 7, PredecessorRule::L6, &legacy::inneStawki6<Szablon6A>,
                                              &legacy::przelicz6<Szablon6A>);
constexpr vat7::FormVersion V7 = rekordStary(vat7::L7, 8, PredecessorRule::L6, &legacy::inneStawki6<SzablonV7>,
                                             &legacy::przelicz6<SzablonV7>);
static_assert(vat7::engineSupports(V4) && vat7::engineSupports(V6) && vat7::engineSupports(V7));
// The six-month pair is applied only by a record's own recalculation.
static_assert(!vat7::engineSupports(rekordStary(vat7::L6, 6, PredecessorRule::L6, nullptr, nullptr)));

struct Pozycje : std::map<Short, std::string> {
    using std::map<Short, std::string>::map;
};

class Vat7LegacyModule : public vat7::test::OlderRecordTest {
protected:
    static void wyczysc() {
        host::db::execRaw("DELETE FROM HYK.PodNag");
        host::db::execRaw("DELETE FROM HYK.PodElem");
    }
    // A stored VAT-7 header of company `firma` with the items given (item -> amount).
    static Long naglowek(Short r, Short m, Short wersja, Byte status, const Pozycje& pozycje, Long firma = 1) {
        const Long id = Long(host::valueInt(host::db::scalar("SELECT ifnull(max(PON_GIDNumer), 0) + 1 FROM HYK.PodNag")));
        host::db::execParams("INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, "
                             "PON_Miesiac, PON_Status, PON_Numer, PON_Wersja) VALUES (2768, ?, ?, 1, ?, ?, ?, 1, ?)",
                             {std::int64_t{firma}, std::int64_t{id}, std::int64_t{r}, std::int64_t{m},
                              std::int64_t{status}, std::int64_t{wersja}});
        for (const auto& [item, kwota] : pozycje)
            host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_KwotaL, "
                                 "POE_KwotaM) VALUES (2768, ?, ?, ?, ?, 1)",
                                 {std::int64_t{firma}, std::int64_t{id}, std::int64_t{item}, *Decimal::parse(kwota)});
        return id;
    }
    // The boxes given, typed into the form (item -> amount).
    void wpisz(const Pozycje& pola) {
        for (const auto& [item, kwota] : pola) f->Liczba.at(std::size_t(item)) = *Decimal::parse(kwota);
    }
    void sprawdz(const Pozycje& oczekiwane) {
        for (const auto& [item, kwota] : oczekiwane) EXPECT_EQ(L(item), *Decimal::parse(kwota)) << "item " << item;
    }
    // The form as a computation left it: the ratio inputs and the deduction flag.
    void poObliczeniu(const char* licznik, const char* mianownik, bool odliczenie) {
        f->Starsze.licznik = *Decimal::parse(licznik);
        f->Starsze.mianownik = *Decimal::parse(mianownik);
        f->Starsze.odliczenie = odliczenie;
        f->Starsze.obliczono = true;
    }
    // The statements the database prepared while `krok` ran.
    template <class Krok>
    static std::vector<std::string> zapytaniaPodczas(Krok&& krok) {
        return host::test::statementsDuring(std::forward<Krok>(krok));
    }
    static long ilePokazano(Long numer, const std::string& tekst) {
        long n = 0;
        for (auto& m : host::svc::shownMessages())
            if (m.number == numer && m.texts[0] == tekst) ++n;
        return n;
    }
};

// ---- the previous declaration -----------------------------------------------------------------------

struct PrzypadekPoprzedniej {
    const char* opis;
    const vat7::FormVersion* wersja;
    Short miesiac;  // of the form's period (2003)
    struct Wiersz {
        Short rok, miesiac;
        Byte status;
        Pozycje pozycje;
        Long firma = 1;
    };
    std::vector<Wiersz> poprzednie;
    const char* pole29;
    bool zablokowane;
    const char* pole58;  // a starting value from the predecessor's items
};

// L6: box 29 := 0 editable; only the month just before carries (its 99 while it had output tax,
// else its own 29) and locks; its items are the starting values (a locked 29 untouched). L4: its
// items first, then its 99 when the month is the one just before and the item is stored.
// Cancelled rows and other companies' rows are never a predecessor.
TEST_F(Vat7LegacyModule, PreviousDeclarationCarriesAndGivesTheStartingValues) {
    const PrzypadekPoprzedniej przypadki[] = {
        {"L6 sąsiednia z podatkiem", &V6, 6, {{2003, 5, 0, {{70, "300"}, {99, "1500"}, {29, "700"}, {58, "12"}}}}, "1500", true, "12"},
        {"L6 sąsiednia bez podatku", &V6, 6, {{2003, 5, 0, {{70, "0"}, {99, "1500"}, {29, "700"}, {58, "12"}}}}, "700", true, "12"},
        {"L6 sąsiednia bez pozycji 70", &V6, 6, {{2003, 5, 0, {{99, "1500"}, {29, "700"}}}}, "700", true, "0"},
        {"L6 dwa miesiące wstecz", &V6, 6, {{2003, 4, 0, {{70, "300"}, {99, "1500"}, {29, "700"}, {58, "12"}}}}, "700", false, "12"},
        {"L6 grudzień przed styczniem", &V6, 1, {{2002, 12, 0, {{70, "300"}, {99, "1500"}}}}, "1500", true, "0"},
        {"L6 anulowana pominięta", &V6, 6,
         {{2003, 4, 0, {{29, "40"}, {58, "4"}}}, {2003, 5, 3, {{70, "300"}, {99, "1500"}, {58, "5"}}}}, "40", false, "4"},
        // No predecessor: box 29 cleared and open, the other boxes as they were.
        {"L6 innej firmy", &V6, 6, {{2003, 5, 0, {{70, "300"}, {99, "1500"}}, 2}}, "0", false, "9"},
        {"L6 brak poprzedniej", &V6, 6, {{2003, 6, 0, {{99, "1500"}}}, {2003, 8, 0, {{99, "1500"}}}}, "0", false, "9"},
        {"L4 sąsiednia z 99", &V4, 6, {{2003, 5, 0, {{70, "0"}, {99, "1500"}, {29, "700"}, {58, "12"}}}}, "1500", true, "12"},
        {"L4 sąsiednia bez 99", &V4, 6, {{2003, 5, 0, {{29, "700"}, {58, "12"}}}}, "700", false, "12"},
        {"L4 dwa miesiące wstecz", &V4, 6, {{2003, 4, 0, {{99, "1500"}, {29, "700"}}}}, "700", false, "0"},
        {"L4 poprzedni rok", &V4, 1, {{2002, 12, 0, {{99, "1500"}}}}, "1500", true, "0"},
        {"L4 anulowana pominięta", &V4, 6, {{2003, 4, 0, {{29, "40"}}}, {2003, 5, 3, {{99, "1500"}}}}, "40", false, "0"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        wyczysc();
        for (const auto& w : c.poprzednie) naglowek(w.rok, w.miesiac, c.wersja->id.ponWersja, w.status, w.pozycje, w.firma);
        forma(*c.wersja, 2003, c.miesiac);
        f->Liczba[29] = Decimal(9);
        f->Liczba[58] = Decimal(9);
        EXPECT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
        EXPECT_EQ(buf<PodNag>().Rok, 2003);  // the header buffer is the form's again
        EXPECT_EQ(buf<PodNag>().Miesiac, c.miesiac);
        EXPECT_EQ(L(29), *Decimal::parse(c.pole29));
        EXPECT_EQ(f->Pole29Zablokowane, c.zablokowane);
        EXPECT_EQ(L(58), *Decimal::parse(c.pole58));
    }
}

// A computation of these forms leaves box 29 as the opening found it (carried or typed).
TEST_F(Vat7LegacyModule, ComputationKeepsTheCarriedAndTheTypedBox29) {
    wyczysc();
    naglowek(2003, 5, 6, 0, {{70, "300"}, {99, "1500"}});
    const std::vector<vat7::test::LiniaRejestru> linie = {{119, 0, 0, "100.00", "0.00"}};
    auto obl = vat7::test::obliczZLinii(linie);
    forma(V6, 2003, 6);
    ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(29), Decimal(1500));
    forma(V6, 2003, 8);
    ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
    f->Liczba[29] = Decimal(250);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(L(29), Decimal(250));
    EXPECT_FALSE(f->Pole29Zablokowane);
}

// ---- the first declaration of the period ----------------------------------------------------------------

// The first non-cancelled VAT-7 of the period in key order decides: of the form's version it is
// loaded over the predecessor's starting values; of another version that version answers; none:
// 8, with the header buffer cleared so that nothing of another declaration is edited.
TEST_F(Vat7LegacyModule, FirstDeclarationOfThePeriodDecides) {
    struct Wiersz {
        Short wersja;
        Byte status;
        Pozycje pozycje;
    };
    struct Przypadek {
        const char* opis;
        std::vector<Wiersz> okresu;  // the declarations of June 2003 in the order of their ids
        Short wynik;
        const char* pole58;
    };
    const Przypadek przypadki[] = {
        {"brak deklaracji okresu", {}, 8, nullptr},
        {"własna wersja", {{6, 0, {{58, "100"}}}}, 0, "100"},
        {"własna bez pozycji 58: nie zostaje wartość poprzedniej", {{6, 0, {{59, "1"}}}}, 0, "0"},
        {"pierwsza innej wersji", {{9, 0, {{58, "100"}}}, {6, 0, {{58, "200"}}}}, 9, nullptr},
        {"pierwsza anulowana pominięta", {{9, 3, {{58, "100"}}}, {6, 0, {{58, "200"}}}}, 0, "200"},
        {"dwie własne: pierwsza w kolejności klucza", {{6, 0, {{58, "100"}}}, {6, 0, {{58, "200"}}}}, 0, "100"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        wyczysc();
        naglowek(2003, 5, 6, 0, {{70, "300"}, {99, "1500"}, {58, "77"}});
        naglowek(2003, 6, 6, 0, {{58, "55"}}, 2);  // another company's
        for (const auto& w : c.okresu) naglowek(2003, 6, w.wersja, w.status, w.pozycje);
        forma(V6, 2003, 6);
        EXPECT_EQ(legacy::WczytajFormularz(*f, false), c.wynik);
        if (c.wynik == 8) {
            EXPECT_EQ(buf<PodNag>().GIDNumer, 0);
        }
        if (c.pole58 == nullptr) continue;
        EXPECT_EQ(buf<PodNag>().Miesiac, 6);
        EXPECT_EQ(buf<PodNag>().Wersja, 6);
        EXPECT_EQ(L(58), *Decimal::parse(c.pole58));
        EXPECT_EQ(L(29), Decimal(1500));  // carried, not the stored item of the period
        EXPECT_TRUE(f->Pole29Zablokowane);
    }
}

// With the company card (VAT-7 (6) and (6A)) the card fills the taxpayer boxes first and the
// stored values overwrite it; without it only the stored values are loaded.
TEST_F(Vat7LegacyModule, StoredValuesOverTheCompanyCard) {
    for (bool daneFirmy : {true, false}) {
        SCOPED_TRACE(daneFirmy);
        wyczysc();
        const Long id = naglowek(2003, 6, 6, 0, {{58, "100"}});
        host::db::execParams("INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Opis, "
                             "POE_KwotaL, POE_KwotaM) VALUES (2768, 1, ?, 21, 'Kraków', 0, 1)",
                             {std::int64_t{id}});
        forma(V6, 2003, 6);
        ASSERT_EQ(legacy::WczytajFormularz(*f, daneFirmy), 0);
        EXPECT_EQ(f->Tekst[21], "Kraków");
        EXPECT_EQ(f->Tekst[23], daneFirmy ? "Warszawa" : "");
        EXPECT_EQ(L(58), Decimal(100));
    }
}

// The period lookup and the predecessor are key seeks: no statement of them scans PodNag or
// PodElem, however many declarations there are.
TEST_F(Vat7LegacyModule, LookupsSeekThePeriodKey) {
    wyczysc();
    host::db::execRaw(
        "WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 300) "
        "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Status, "
        "PON_Numer, PON_Wersja) SELECT 2768, 1, 1000 + j, 1, 1990 + j / 12, 1 + j % 12, 0, 1, 6 FROM k");
    host::db::execRaw("ANALYZE");
    naglowek(2003, 6, 6, 0, {{58, "100"}});
    forma(V4, 2003, 6);
    Short wynik = 0;
    const auto zapytania = zapytaniaPodczas([&] { wynik = legacy::WczytajFormularz(*f, false); });
    EXPECT_EQ(wynik, 6);
    std::size_t sprawdzone = 0;
    for (const auto& sql : zapytania) {
        if (sql.find("PodNag") == std::string::npos && sql.find("PodElem") == std::string::npos) continue;
        if (sql.rfind("SELECT", 0) != 0) continue;
        ++sprawdzone;
        std::string plan;
        host::db::Statement st("EXPLAIN QUERY PLAN " + sql);
        while (st.step()) plan += host::valueText(st.column(3)) + "\n";
        SCOPED_TRACE(sql + "\n" + plan);
        EXPECT_EQ(plan.find("SCAN"), std::string::npos);
    }
    EXPECT_GE(sprawdzone, 2u);  // the predecessor's and the period's seeks were seen
}

// ---- the computations --------------------------------------------------------------------------

// The template: other rates of the sales into slot A (lowest) and slot B, a third rate told by
// 8154 with its sums left out, at every computation; kind 118 into 67/68; each cut (INT keeps
// the sign); the purchases of earlier months cut only under the switch; the ratio inputs and
// the deduction flag of the computation.
TEST_F(Vat7LegacyModule, TemplateSlotsTheOtherRatesAndTellsADroppedOne) {
    static constexpr legacy::Szablon6 Ciecie{.ciecie31do38 = true};
    static constexpr vat7::FormVersion V6Ciecie =
        rekordStary(vat7::L6, 6, PredecessorRule::L6, &legacy::inneStawki6<Ciecie>, &legacy::przelicz6<Ciecie>);
    const std::vector<vat7::test::LiniaRejestru> linie = {
        {0, 1, 3, "100.90", "3.90"},  {0, 1, 5, "200.50", "10.50"}, {0, 1, 12, "300.00", "36.00"},
        {0, 1, 22, "1000.99", "220.21"}, {113, 1, 3, "-110.50", "-3.50"}, {116, 0, 0, "600.00", "0"},
        {117, 0, 0, "1000.00", "0"},  {118, 1, 7, "40.70", "2.80"},  {118, 1, 22, "10.70", "2.30"},
        {119, 0, 0, "1500.00", "0"},  {120, 0, 0, "10.70", "2.35"},
    };
    auto obl = vat7::test::obliczZLinii(linie);
    const std::tuple<const vat7::FormVersion*, const char*, const char*> przypadki[] = {
        {&V6, "10.70", "2.35"}, {&V6Ciecie, "10", "2"}, {&V7, "10", "2"}};
    for (const auto& [wersja, netto31, vat32] : przypadki) {
        SCOPED_TRACE(wersja->generation->name);
        forma(*wersja, 2003, 6);
        const long przed = ilePokazano(8154, "12");
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        sprawdz({{110, "3"}, {111, "-9"}, {112, "0"}, {113, "5"}, {114, "200"}, {115, "10"}, {67, "51"}, {68, "5"},
                 {65, "1000"}, {66, "220"}, {31, netto31}, {32, vat32}});
        EXPECT_EQ(ilePokazano(8154, "12"), przed + 1);
        EXPECT_EQ(f->Starsze.licznik, Decimal(600));
        EXPECT_EQ(f->Starsze.mianownik, Decimal(1000));
        EXPECT_TRUE(f->Starsze.odliczenie);
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
        EXPECT_EQ(ilePokazano(8154, "12"), przed + 2);  // told again: the second computation drops it too
    }
}

// VAT-7 (4): every other rate of the sales summed into 67/68 and cut once; INT(-10.50) = -10.
TEST_F(Vat7LegacyModule, Version4SumsTheOtherRatesAndCutsOnce) {
    const std::vector<vat7::test::LiniaRejestru> linie = {
        {0, 0, 0, "-10.50", "0"}, {0, 1, 3, "100.60", "3.60"}, {0, 1, 5, "200.60", "10.60"},
        {0, 1, 22, "1000.99", "220.21"}, {116, 0, 0, "500", "0"}, {117, 0, 0, "2000", "0"},
    };
    auto obl = vat7::test::obliczZLinii(linie);
    forma(V4, 2003, 6);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    sprawdz({{58, "-10"}, {67, "301"}, {68, "14"}, {65, "1000"}, {66, "220"}, {70, "234"}});
    EXPECT_EQ(f->Starsze.licznik, Decimal(500));
    EXPECT_EQ(f->Starsze.mianownik, Decimal(2000));
}

struct PrzypadekPrzeliczenia {
    const char* opis;
    const vat7::FormVersion* wersja;
    const char* licznik;
    const char* mianownik;
    bool odliczenie;
    Pozycje wpisane;
    Pozycje oczekiwane;
    bool wlaczone98;
};

// The recalculations: deductions by the six-month pair and by box 69, the tax due with each
// deduction capped at what is left (never below 0), the surplus, and boxes 97-99.
TEST_F(Vat7LegacyModule, RecalculationsOfTheLegacyLayouts) {
    const PrzypadekPrzeliczenia przypadki[] = {
        // VAT-7 (6) template.
        {"V6 93 i 118 ponad należny (D7)", &V6, "0", "0", true, {{66, "1000"}, {29, "700"}, {93, "500"}, {118, "100"}},
         {{70, "1000"}, {73, "700"}, {92, "300"}, {93, "300"}, {118, "0"}, {94, "0"}, {95, "0"}}, false},
        {"V6 ujemne 93 i 118 do zera", &V6, "0", "0", true, {{66, "1000"}, {93, "-50"}, {118, "-20"}},
         {{92, "1000"}, {93, "0"}, {118, "0"}, {94, "1000"}}, false},
        {"V6 struktura i 72 po 69", &V6, "600", "1000", true,
         {{65, "900"}, {66, "198"}, {58, "100"}, {34, "50.90"}, {50, "49.10"}, {38, "30"}, {54, "20"}},
         {{69, "1000"}, {71, "60"}, {72, "45"}, {73, "105"}, {92, "93"}}, false},
        {"V6 bez mianownika 71 = 0", &V6, "600", "0", true, {{66, "100"}, {34, "50"}}, {{71, "0"}, {73, "0"}}, false},
        {"V6 69 = 0 (D9)", &V6, "0", "0", true, {{38, "30"}, {54, "20"}, {66, "10"}}, {{69, "0"}, {72, "0"}}, false},
        {"V6 ujemne 58: suma cięta", &V6, "0", "0", true, {{58, "-10"}, {38, "30.70"}, {54, "20"}, {66, "10"}},
         {{72, "50"}}, false},
        {"V6 podatek należny 0: 73 = 29", &V6, "0", "0", true, {{61, "500"}, {29, "300"}, {48, "40"}},
         {{73, "300"}, {95, "300"}, {97, "300"}}, false},
        {"V6 miesiąc bez sprzedaży (D2)", &V6, "0", "0", false, {{29, "500"}, {48, "40"}},
         {{71, "0"}, {72, "0"}, {73, "0"}, {95, "0"}, {97, "0"}, {99, "0"}}, false},
        {"V6 bez sprzedaży z wpisanym 116 (D2)", &V6, "0", "0", false, {{29, "500"}, {116, "80"}},
         {{70, "80"}, {73, "0"}, {92, "80"}, {94, "80"}, {99, "0"}}, false},
        // Boxes 97-99 of VAT-7 (4) and (6): the box 97 before the recalculation decides.
        {"V4 98 wpisane ponad 97 (D8)", &V4, "0", "0", false, {{29, "400"}, {97, "400"}, {98, "500"}},
         {{95, "400"}, {97, "400"}, {98, "400"}, {99, "0"}}, true},
        {"V4 zapisane 98 przy niezmienionym 97 (D10)", &V4, "0", "0", false, {{29, "400"}, {97, "400"}, {98, "150"}},
         {{97, "400"}, {98, "150"}, {99, "250"}}, true},
        {"V4 zmienione 97 proponowane do zwrotu", &V4, "0", "0", false, {{29, "400"}, {97, "300"}, {98, "100"}},
         {{97, "400"}, {98, "400"}, {99, "0"}}, true},
        {"V4 pierwsza nadwyżka: 98 = 0 zablokowane", &V4, "0", "0", false, {{29, "400"}, {98, "100"}},
         {{97, "400"}, {98, "0"}, {99, "400"}}, false},
        {"V4 96 w nadwyżce", &V4, "0", "0", false, {{66, "100"}, {29, "50"}, {96, "70"}, {97, "20"}},
         {{92, "50"}, {95, "0"}, {97, "70"}, {98, "70"}}, true},
        // VAT-7 (4) deductions.
        {"V4 struktura", &V4, "1", "3", false, {{34, "100"}, {42, "100"}, {50, "100.50"}, {66, "1000"}},
         {{71, "100"}, {73, "100"}, {92, "900"}}, false},
        {"V4 bez mianownika: suma cięta", &V4, "1", "0", false, {{34, "100.70"}, {42, "100"}, {50, "100"}},
         {{71, "300"}}, false},
        {"V4 72 niecięte, 69 = 0 (D9)", &V4, "0", "0", false, {{38, "10"}, {58, "0"}}, {{69, "0"}, {72, "0"}}, false},
        {"V4 72 po 69", &V4, "0", "0", false, {{38, "10"}, {46, "0.01"}, {58, "1"}, {61, "2"}},
         {{69, "3"}, {72, "6.67"}}, false},
        {"V4 korekty 82 i 91", &V4, "0", "0", false, {{66, "100"}, {75, "30"}, {84, "10"}, {93, "500"}},
         {{82, "30"}, {91, "10"}, {92, "80"}, {93, "80"}, {94, "0"}}, false},
        // VAT-7 (6A): row 2a and the refund request.
        {"6A 20a ponad 20", &V6A, "0", "0", true, {{59, "100"}, {119, "150"}}, {{119, "100"}}, false},
        {"6A 20a przy ujemnym 20", &V6A, "0", "0", true, {{59, "-100"}, {119, "-150"}}, {{119, "-100"}}, false},
        {"6A wniosek 2. nie: 98 = 0", &V6A, "0", "0", true, {{61, "10"}, {29, "400"}, {98, "300"}, {121, "0"}},
         {{97, "400"}, {98, "0"}, {99, "400"}}, false},
        {"6A wniosek 1. tak: 98 wpisane, najwyżej 97", &V6A, "0", "0", true,
         {{61, "10"}, {29, "400"}, {98, "500"}, {121, "1"}}, {{97, "400"}, {98, "400"}, {99, "0"}}, true},
        {"6A 97 = 0 zeruje 98 i 99", &V6A, "0", "0", true, {{66, "100"}, {98, "300"}, {99, "20"}, {121, "1"}},
         {{97, "0"}, {98, "0"}, {99, "0"}}, false},
        // VAT-7 (7): the deduction flag from the boxes.
        {"V7 tylko podatek naliczony: flaga z pól", &V7, "0", "0", true, {{29, "200"}, {48, "40"}},
         {{71, "0"}, {72, "0"}, {73, "200"}, {95, "200"}}, false},
        {"V7 sprzedaż eksportowa: pełne odliczenie", &V7, "0", "0", false, {{59, "100"}, {29, "200"}, {48, "40"}},
         {{73, "240"}, {95, "240"}}, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        forma(*c.wersja, 2003, 6);
        poObliczeniu(c.licznik, c.mianownik, c.odliczenie);
        wpisz(c.wpisane);
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        sprawdz(c.oczekiwane);
        EXPECT_EQ(f->Zwrot.wlaczony57, c.wlaczone98);
    }
}

// A window that has not computed takes the ratio inputs and the deduction flag from one
// computation into a scratch queue: no box changes, no declaration is read, and the register
// is not read again by the next recalculation.
TEST_F(Vat7LegacyModule, ScratchComputationBeforeTheFirstRecalculation) {
    int wywolania = 0;
    const std::vector<vat7::test::LiniaRejestru> linie = {
        {0, 1, 22, "5000", "1100"}, {116, 0, 0, "600", "0"}, {117, 0, 0, "1000", "0"}, {119, 0, 0, "5000", "0"}};
    auto obl = vat7::test::obliczZLinii(linie, [&](Short, Byte, Byte, Byte) {
        ++wywolania;
        return Short(0);
    });
    for (const auto* v : {&V6, &V4}) {
        SCOPED_TRACE(v->id.ponWersja);
        forma(*v, 2003, 6);
        wywolania = 0;
        wpisz({{65, "100"}, {66, "22"}, {34, "50"}, {50, "50"}});
        const auto zapytania = zapytaniaPodczas([&] { EXPECT_EQ(f->PrzeliczFormularz(), Step::GoOn); });
        for (const auto& sql : zapytania) EXPECT_EQ(sql.find("PodNag"), std::string::npos) << sql;
        for (const auto& sql : zapytania) EXPECT_EQ(sql.find("PodElem"), std::string::npos) << sql;
        EXPECT_EQ(wywolania, 1);
        sprawdz({{65, "100"}, {66, "22"}, {71, "60"}});
        ASSERT_EQ(f->PrzeliczFormularz(), Step::GoOn);
        EXPECT_EQ(wywolania, 1);
    }
}

// A month without sales deducts nothing (D2), and the next month carries its box 29 on.
TEST_F(Vat7LegacyModule, MonthWithoutSalesPassesItsCarriedAmountOn) {
    const std::vector<vat7::test::LiniaRejestru> linie = {{109, 0, 0, "200", "44"}};
    auto obl = vat7::test::obliczZLinii(linie);
    wyczysc();
    forma(V6, 2003, 5);
    f->Liczba[29] = Decimal(500);
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    sprawdz({{48, "44"}, {73, "0"}, {95, "0"}, {99, "0"}});
    naglowek(2003, 5, 6, 0, {{70, L(70).toString()}, {29, L(29).toString()}, {99, L(99).toString()}});
    forma(V6, 2003, 6);
    ASSERT_EQ(f->ZnajdzPoprzedniaDeklaracje(), Step::GoOn);
    EXPECT_EQ(L(29), Decimal(500));
    EXPECT_TRUE(f->Pole29Zablokowane);
}

}  // namespace legacy_module
}  // namespace
