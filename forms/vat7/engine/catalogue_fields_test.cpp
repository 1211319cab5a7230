// Three fields of the catalogue that the older forms need: the sub-position of a box sharing its
// printed number with another, the date boxes typed as digits, and the purchase rows that count
// only while the month has taxed sales (or in the one period the generation leaves open).
#include "forms/vat7/engine/vat7_fixture.h"

#include "forms/vat7/gen/g20.h"
#include "forms/vat7/gen/l8.h"

namespace pola_katalogu_test {

using host::db::buf;
using vat7::Key;
using vat7::Only;
using vat7::Part;
using vat7::Rounding;
using vat7::Source;
using vat7::Step;

// A small catalogue: two boxes under one printed number (20), two date boxes, a gated purchase
// box and working amount beside ungated ones.
constexpr vat7::CatalogRow Wiersze[] = {
    {1, 1, "Nip", Source::Text},
    {6, 7, "Rodzaj podatnika", Source::NumberAsText},
    {10, 10, "Data rozpoczęcia działalnosci / Data urodzenia", Source::DigitsDate},
    {13, 13, "Data rejestracji", Source::DigitsDate},
    {59, 20, "Sprzedaż eksportowa", Source::Amount},
    {119, 20, "W tym sprzedaż, o której mowa w art. 21d ustawy", Source::Amount, Only::Always, 1},
    {47, 41, "Zakupy środków trwałych", Source::Amount},
    {58, 19, "Sprzedaż zwolniona od podatku", Source::Amount},
    {201, 201, "Pole dodatkowe", Source::Working},
    {205, 205, "Pole dodatkowe", Source::Working},
};
constexpr Key K109[] = {{109, 0, 0}};
constexpr Key K0[] = {{0, 0, 0}};
constexpr Key K131[] = {{131, 0, 0}};
constexpr vat7::BoxRule Pola[] = {
    {47, Part::Net, K109, Rounding::None, {}, {}, true},
    {58, Part::Net, K0, Rounding::None},
};
constexpr vat7::WorkingRule Robocze[] = {{201, Part::Vat, K109, true}, {205, Part::Vat, K131}};

constexpr vat7::Generation Proba = [] {
    vat7::Generation g = vat7::G20;
    g.name = "Proba";
    g.catalogue = Wiersze;
    g.boxes = Pola;
    g.working = Robocze;
    g.taxDueTerms = {};
    g.inputTaxTerms = {};
    g.purchases = {};
    g.wholeAgain = {};
    g.totals = {};
    g.refundCaps = {};
    g.legacyItems = {};
    g.keptItems = {};
    g.purchasesFromBoxes = false;
    g.gateOpen = {2004, 5};
    return g;
}();

const vat7::FormVersion& rekord() {
    static const vat7::FormVersion v = [] {
        vat7::FormVersion r = vat7::v20;
        r.generation = &Proba;
        return r;
    }();
    return v;
}

class Vat7CatalogueFields : public vat7::test::Vat7Test {
protected:
    void SetUp() override {
        wersja = &rekord();
        rok = 2004;
        miesiac = 3;
        Vat7Test::SetUp();
    }
    static std::string wiersz(Long id, Short item, const char* kolumny) {
        host::db::Statement st(std::string("SELECT ") + kolumny + " FROM HYK.PodElem WHERE POE_GIDNumer = ? AND POE_GIDLp = ?");
        st.bindAll({std::int64_t{id}, std::int64_t{item}});
        std::string s;
        if (st.step())
            for (auto& v : st.row()) s += (s.empty() ? "" : "|") + host::valueText(v);
        return s;
    }
};

// Rows that share a printed number are told apart by the sub-position, on the first save and on a
// save over rows already there; every other row stays at sub-position 0.
TEST_F(Vat7CatalogueFields, SubPositionWrittenWithTheRow) {
    nowa();
    f->Liczba[59] = Decimal(500);
    f->Liczba[119] = Decimal(200);
    const Long id = zapisz();
    for (int zapis = 1; zapis <= 2; ++zapis) {
        EXPECT_EQ(wiersz(id, 59, "POE_Pozycja, POE_SubPozycja, POE_KwotaL"), "20|0|500") << zapis;
        EXPECT_EQ(wiersz(id, 119, "POE_Pozycja, POE_SubPozycja, POE_KwotaL"), "20|1|200") << zapis;
        EXPECT_EQ(ile("SELECT COUNT(*) FROM HYK.PodElem WHERE POE_SubPozycja <> 0 AND POE_GIDNumer = " + std::to_string(id)),
                  1)
            << zapis;
        EXPECT_EQ(zapisz(), id);
    }
}

// The date boxes: typed digits, day first, stored as DD-MM-YYYY and reloaded as eight digits.
TEST_F(Vat7CatalogueFields, DigitsDateStoredWithDashesReloadedAsDigits) {
    struct Przypadek {
        const char* cyfry;
        const char* zapisane;
        const char* wczytane;
    };
    const Przypadek przypadki[] = {
        {"7032004", "07-03-2004", "07032004"},   // a one-digit day gets its "0"
        {"15112003", "15-11-2003", "15112003"},
        {"", "--", ""},                           // empty: two dashes, reloaded empty, not as "--"
        {"1511200", "01-51-1200", "01511200"},    // seven digits are always a one-digit day
    };
    nowa();
    for (const auto& c : przypadki) {
        f->Tekst[10] = c.cyfry;
        f->Tekst[13] = "01022003";
        const Long id = zapisz();
        EXPECT_EQ(wiersz(id, 10, "POE_Opis, POE_KwotaL"), std::string(c.zapisane) + "|0") << c.cyfry;
        EXPECT_EQ(wiersz(id, 13, "POE_Opis"), "01-02-2003") << c.cyfry;
        auto g = otworz(id);
        EXPECT_EQ(g->Tekst[10], c.wczytane) << c.cyfry;
        EXPECT_EQ(g->Tekst[13], "01022003") << c.cyfry;
        // Saved again unchanged, the reloaded digits give the same stored text.
        EXPECT_EQ(g->ZapiszFormularz(), Step::GoOn);
        EXPECT_EQ(wiersz(id, 10, "POE_Opis"), c.zapisane) << c.cyfry;
    }
}

// A gated row is 0 unless the computation finds taxed sales (kind 119) or the period is the
// generation's open one; the rows without the gate count whatever the sales.
TEST_F(Vat7CatalogueFields, GatedRowsCountWithTaxedSalesOrInTheOpenPeriod) {
    struct Przypadek {
        Short rok, miesiac;
        const char* sprzedaz119;
        bool liczone;
    };
    const Przypadek przypadki[] = {
        {2004, 4, "0", false},     {2004, 4, "1000", true}, {2004, 4, "-10", true},
        {2004, 5, "0", true},      {2005, 5, "0", false},   {2004, 6, "0", false},
    };
    std::vector<vat7::test::LiniaRejestru> linie;
    auto oblicz = vat7::test::obliczZLinii(linie);
    auto struktura = std::make_unique<host::ExportOverride<StrukturaSprzedazySig>>(
        "STRUKTURASPRZEDAZY", [](Short, Byte) { return 100.0; });
    for (const auto& c : przypadki) {
        const std::string opis = std::to_string(c.miesiac) + "/" + std::to_string(c.rok) + " 119=" + c.sprzedaz119;
        rok = c.rok;
        miesiac = c.miesiac;
        linie = {{109, 0, 0, "1000.50", "230.11"}, {0, 0, 0, "300", "0"}, {131, 0, 0, "0", "40.20"},
                 {119, 0, 0, c.sprzedaz119, "0"}};
        nowa();
        f->Liczba[47] = Decimal(999);  // a typed value the computation replaces either way
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << opis;
        EXPECT_EQ(f->Liczba[47], c.liczone ? Decimal::of("1000.50") : Decimal{}) << opis;
        EXPECT_EQ(f->dodatkowa(201), c.liczone ? Decimal::of("230.11") : Decimal{}) << opis;
        EXPECT_EQ(f->Liczba[58], Decimal(300)) << opis;
        EXPECT_EQ(f->dodatkowa(205), Decimal::of("40.20")) << opis;
    }
}

// A generation that names no open period: in 05/2004 without taxed sales the gate stays shut.
TEST_F(Vat7CatalogueFields, NoOpenPeriodWithoutOne) {
    static constexpr vat7::Generation BezOkresu = [] {
        vat7::Generation g = Proba;
        g.gateOpen = {};
        return g;
    }();
    static const vat7::FormVersion v = [] {
        vat7::FormVersion r = rekord();
        r.generation = &BezOkresu;
        return r;
    }();
    std::vector<vat7::test::LiniaRejestru> linie = {{109, 0, 0, "10", "2"}};
    auto oblicz = vat7::test::obliczZLinii(linie);
    auto struktura = std::make_unique<host::ExportOverride<StrukturaSprzedazySig>>(
        "STRUKTURASPRZEDAZY", [](Short, Byte) { return 100.0; });
    rok = 2004;
    miesiac = 5;
    f = std::make_unique<vat7::FormData>(v, rok, miesiac);
    nowa();
    ASSERT_EQ(f->ObliczFormularz(), Step::GoOn);
    EXPECT_EQ(f->Liczba[47], Decimal{});
    EXPECT_EQ(f->dodatkowa(201), Decimal{});
}

// The layout of VAT-7 (8) computed: the purchase groups (boxes 41, 43 and the working amounts
// 201-204) only with taxed sales or in May 2004; the corrections of 136-139 always in 209 and
// 210, but in the input tax before rounding only with taxed sales; sales cut, boxes 57 and 58
// (fuel and car tax) kept in grosze, the output tax before rounding uncut.
TEST_F(Vat7CatalogueFields, LayoutOfVersion8GatesItsPurchaseGroups) {
    static const vat7::FormVersion v = [] {
        vat7::FormVersion r = vat7::v20;
        r.generation = &vat7::L8;
        return r;
    }();
    struct Przypadek {
        Short rok, miesiac;
        const char* sprzedaz119;
        bool zakupy, korekty213;
    };
    const Przypadek przypadki[] = {
        {2004, 4, "0", false, false},
        {2004, 4, "500", true, true},
        {2004, 5, "0", true, false},
        {2005, 5, "0", false, false},
    };
    std::vector<vat7::test::LiniaRejestru> linie;
    auto oblicz = vat7::test::obliczZLinii(linie);
    auto struktura = std::make_unique<host::ExportOverride<StrukturaSprzedazySig>>(
        "STRUKTURASPRZEDAZY", [](Short, Byte) { return 100.0; });
    for (const auto& c : przypadki) {
        const std::string opis = std::to_string(c.miesiac) + "/" + std::to_string(c.rok) + " 119=" + c.sprzedaz119;
        rok = c.rok;
        miesiac = c.miesiac;
        f = std::make_unique<vat7::FormData>(v, rok, miesiac);
        linie = {{0, 1, 22, "1000.99", "230.23"}, {109, 0, 0, "100.70", "22.15"}, {120, 0, 0, "10", "2.20"},
                 {105, 0, 0, "5", "1.10"},        {142, 0, 0, "3", "0"},          {111, 0, 0, "50", "11"},
                 {136, 0, 0, "0", "7"},           {138, 0, 0, "0", "4"},          {140, 0, 0, "0", "123.45"},
                 {141, 0, 0, "0", "10.99"},       {119, 0, 0, c.sprzedaz119, "0"}};
        nowa();
        ASSERT_EQ(f->ObliczFormularz(), Step::GoOn) << opis;
        EXPECT_EQ(f->Liczba[47], c.zakupy ? Decimal(118) : Decimal{}) << opis;
        EXPECT_EQ(f->Liczba[51], c.zakupy ? Decimal(50) : Decimal{}) << opis;
        EXPECT_EQ(f->dodatkowa(201), c.zakupy ? Decimal::of("25.45") : Decimal{}) << opis;
        EXPECT_EQ(f->dodatkowa(203), c.zakupy ? Decimal(11) : Decimal{}) << opis;
        EXPECT_EQ(f->dodatkowa(209), Decimal(7)) << opis;
        EXPECT_EQ(f->dodatkowa(210), Decimal(4)) << opis;
        const Decimal zakupy = c.zakupy ? Decimal::of("36.45") : Decimal{};
        EXPECT_EQ(f->dodatkowa(213), zakupy + (c.korekty213 ? Decimal(11) : Decimal{})) << opis;
        EXPECT_EQ(f->Liczba[65], Decimal(1000)) << opis;
        EXPECT_EQ(f->Liczba[66], Decimal(230)) << opis;
        EXPECT_EQ(f->dodatkowa(211), Decimal::of("230.23")) << opis;
        EXPECT_EQ(f->Liczba[142], Decimal::of("123.45")) << opis;
        EXPECT_EQ(f->Liczba[143], Decimal::of("10.99")) << opis;
    }
}

}  // namespace pola_katalogu_test
