// The L6 tables, L6A as L6 and its changes, L7 as L6A and its changes.
#include "forms/vat7/gen/l6.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace l6_test {

using namespace vat7;
using namespace vat7::test;

std::vector<Short> kody(const Generation& g) {
    std::vector<Short> v;
    for (const auto& r : g.catalogue) v.push_back(r.item);
    return v;
}

// Rows inserted right after the row of `po`.
void wstawPo(std::vector<RowTuple>& v, Short po, std::initializer_list<RowTuple> nowe) {
    auto it = std::find_if(v.begin(), v.end(), [&](const RowTuple& r) { return std::get<0>(r) == po; });
    ASSERT_NE(it, v.end()) << po;
    v.insert(it + 1, nowe);
}
void zmienEtykiete(std::vector<RowTuple>& v, Short item, std::string_view label) {
    for (auto& r : v)
        if (std::get<0>(r) == item) std::get<2>(r) = label;
}
RowTuple kwota(Short item, Long ordinal, std::string_view label, Short sub = 0) {
    return {item, ordinal, label, Source::Amount, Only::Always, sub};
}

// Boxes no key row fills: the rate slots and the sales under partial abandonment (the compute
// hook), the deduction and everything of section E (the recalculation hook).
const std::set<Short> TylkoHaki = {110, 111, 112, 113, 114, 115, 67, 68, 71, 72, 73, 92, 93, 94, 95, 96, 97, 98, 99};

TEST(L6, CatalogueAndKeys) {
    // The save's order; the ordinal is the printed number (boxes 2 and 3 have no field), the
    // signature row 72; every row for every taxpayer, none with a sub-position.
    EXPECT_EQ(kody(L6), (std::vector<Short>{1,  4,  109, 5,   6,   7,   15,  16,  17,  18,  19, 20, 21, 22,  23,  25, 58,  59,
                                            60, 61, 62,  110, 111, 112, 113, 114, 115, 63,  64, 65, 66, 67,  68,  116, 69, 70,
                                            29, 117, 31, 32,  33,  34,  35,  36,  37,  38,  47, 48, 49, 50,  51,  52,  53, 54,
                                            71, 72, 73,  92,  93,  118, 94,  95,  96,  97,  98, 99, 100, 101, 102, 103}));
    Long numer = 0;
    for (const auto& r : L6.catalogue) {
        EXPECT_EQ(r.ordinal, r.item == 1 ? 1 : r.item == 4 ? 4 : numer + 1) << r.item;
        numer = r.ordinal;
        EXPECT_EQ(r.only, Only::Always) << r.item;
        EXPECT_EQ(r.subPosition, 0) << r.item;
    }
    EXPECT_EQ(wiersz(L6, 103)->ordinal, 72);
    EXPECT_EQ(rowCounts(L6), std::make_tuple(70, 70, 70));
    EXPECT_EQ(std::make_tuple(L6.rowsOther, L6.rowsCompany, L6.rowsPerson), std::make_tuple(70, 70, 70));
    EXPECT_EQ(std::make_tuple(L6.fields, L6.textWidth), std::make_tuple(130, 80));

    // What the save writes: the tax of the 0 % rows empty and 0, the signature its label only, the
    // taxpayer kind as its number; texts up to the telephone and in section F; amounts otherwise.
    auto wgZrodla = itemsBySource(L6);
    EXPECT_EQ(wgZrodla[Source::Empty], (std::set<Short>{60, 62, 103}));
    EXPECT_EQ(wgZrodla[Source::NumberAsText], (std::set<Short>{6}));
    EXPECT_EQ(wgZrodla[Source::Text], (std::set<Short>{1, 4, 109, 5, 7, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 100, 101, 102}));
    EXPECT_EQ(wgZrodla[Source::Amount].size(), 70u - 3 - 1 - 18);
    EXPECT_EQ(std::vector<Short>(L6.itemsFromText.begin(), L6.itemsFromText.end()), (std::vector<Short>{6}));
    EXPECT_EQ(wiersz(L6, 60)->label, "");
    EXPECT_EQ(wiersz(L6, 62)->label, "");
    // Stored descriptions keep their own wording beside the window's labels.
    EXPECT_EQ(wiersz(L6, 29)->label, "Korekta nadwyżki z poprzedniej deklaracji");
    EXPECT_EQ(wiersz(L6, 99)->label, "Kwota do przeniesiania na następny miesiąc");
    EXPECT_EQ(wiersz(L6, 17)->label, "Gmina lub dzielnica-gmina");
    EXPECT_EQ(wiersz(L6, 59)->label, "Sprzedaż eksportowa opodatkowana stawką 0%");
    EXPECT_EQ(wiersz(L6, 103)->label, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika");

    // Key map: the sales cut once (the not-subject flag 2 with the exempt sales under the switch);
    // the purchases of earlier months as they are; the purchases of the month and their
    // corrections each cut by itself.
    const std::set<KeyTuple> st7 = {{0, 1, 7}, {113, 1, 7}}, st22 = {{0, 1, 22}, {113, 1, 22}};
    std::map<Short, BoxTuple> mapa = {
        {58, {Part::Net, {{0, 0, 0}, {115, 0, 0}}, Rounding::Once, {{0, 2, 0}, {115, 2, 0}}}},
        {59, {Part::Net, {{100, 1, 0}, {114, 1, 0}}, Rounding::Once, {}}},
        {61, {Part::Net, {{0, 1, 0}, {113, 1, 0}}, Rounding::Once, {}}},
        {63, {Part::Net, st7, Rounding::Once, {}}},
        {64, {Part::Vat, st7, Rounding::Once, {}}},
        {65, {Part::Net, st22, Rounding::Once, {}}},
        {66, {Part::Vat, st22, Rounding::Once, {}}},
    };
    for (int i = 0; i < 4; ++i) {
        mapa[Short(31 + 2 * i)] = {Part::Net, {{120 + i, 0, 0}}, Rounding::None, {}};
        mapa[Short(32 + 2 * i)] = {Part::Vat, {{120 + i, 0, 0}}, Rounding::None, {}};
        mapa[Short(47 + 2 * i)] = {Part::Net, {{109 + i, 0, 0}, {105 + i, 0, 0}}, Rounding::EachKey, {}};
        mapa[Short(48 + 2 * i)] = {Part::Vat, {{109 + i, 0, 0}, {105 + i, 0, 0}}, Rounding::EachKey, {}};
    }
    EXPECT_EQ(keyMap(L6.boxes), mapa);
    for (const auto& b : L6.boxes) {
        EXPECT_FALSE(b.gated) << b.item;
        EXPECT_TRUE(b.ratioKeys.empty()) << b.item;
        EXPECT_FALSE(TylkoHaki.count(b.item)) << b.item;
    }
    EXPECT_EQ(totalMap(L6.totals), (std::map<Short, std::multiset<int>>{{69, {58, 59, 61, 111, 114, 63, 65, 67}},
                                                                       {70, {60, 62, 112, 115, 64, 66, 68, 116}}}));
    // Nothing of the modern forms' computation: no working amounts, unrounded totals, purchase
    // boxes, refund caps, e-sending, receipt or annex items.
    EXPECT_TRUE(L6.working.empty() && L6.taxDueTerms.empty() && L6.inputTaxTerms.empty() && L6.purchases.empty());
    EXPECT_TRUE(L6.refundCaps.empty() && L6.eSending.empty() && L6.receipt.empty() && L6.annexItems.empty());
    EXPECT_FALSE(L6.purchasesFromBoxes);
}

TEST(L6A, AgainstL6) {
    // L6's rows without the telephone; the district before the commune, renamed "Gmina"; row 2a
    // after the export row (ordinals 20 and 21, sub-position 1, its tax box empty); the refund
    // request after the amount carried forward; two descriptions reworded.
    auto oczekiwane = renumbered(L6, {25}, {{17, 12}, {18, 13}, {19, 14}, {20, 15}, {21, 16}, {22, 17}, {23, 18},
                                             {100, 70}, {101, 71}, {102, 72}, {103, 73}});
    zmienEtykiete(oczekiwane, 17, "Gmina");
    zmienEtykiete(oczekiwane, 59, "Sprzedaż traktowana jako eksport opodatkowana stawką 0%");
    zmienEtykiete(oczekiwane, 99, "Kwota do przeniesienia na następny miesiąc");
    wstawPo(oczekiwane, 16, {RowTuple{122, 11, "Powiat", Source::Text, Only::Always, 0}});
    wstawPo(oczekiwane, 60, {kwota(119, 20, "W tym sprzedaż, o której mowa w art. 21d ustawy", 1),
                             RowTuple{120, 21, "", Source::Empty, Only::Always, 1}});
    wstawPo(oczekiwane, 99, {RowTuple{121, 69, "Do niniejszej deklaracji dołączono wniosek o zwrot podatku",
                                      Source::NumberAsText, Only::Always, 0}});
    EXPECT_EQ(catalogueRows(L6A.catalogue), oczekiwane);
    EXPECT_EQ(rowCounts(L6A), std::make_tuple(73, 73, 73));
    EXPECT_EQ(L6A.rowsOther, 73);
    EXPECT_EQ(std::vector<Short>(L6A.itemsFromText.begin(), L6A.itemsFromText.end()), (std::vector<Short>{6, 121}));

    // The computation is L6's.
    EXPECT_EQ(L6A.boxes.data(), L6.boxes.data());
    EXPECT_EQ(L6A.totals.data(), L6.totals.data());
    EXPECT_EQ(std::make_tuple(L6A.fields, L6A.textWidth), std::make_tuple(130, 80));

    // The company card fills the district in place of the telephone.
    std::vector<std::tuple<Short, CompanyField>> karta;
    for (const auto& r : L6A.companyFields) karta.emplace_back(r.item, r.field);
    EXPECT_EQ(karta, (std::vector<std::tuple<Short, CompanyField>>{
                         {15, CompanyField::Kraj},        {16, CompanyField::Wojewodztwo}, {122, CompanyField::Powiat},
                         {17, CompanyField::Gmina},       {18, CompanyField::Ulica},       {19, CompanyField::NrDomu},
                         {20, CompanyField::NrLokalu},    {21, CompanyField::Miejscowosc}, {22, CompanyField::KodPocztowy},
                         {23, CompanyField::Poczta},      {100, CompanyField::OsobaImie},  {101, CompanyField::OsobaNazwisko}}));
}

TEST(L7, AgainstL6A) {
    // L6A's rows without the tax of the 0 % rows, row 2a's tax box and the sales under partial
    // abandonment; row 2a the net box 21; renumbered; item 29 under the window's own wording.
    const std::map<Short, Long> numery = {
        {119, 21}, {110, 23}, {111, 24}, {112, 25}, {113, 26}, {114, 27}, {115, 28}, {63, 29}, {64, 30},
        {65, 31},  {66, 32},  {116, 33}, {69, 34},  {70, 35},  {29, 36},  {117, 37}, {31, 38}, {32, 39},
        {33, 40},  {34, 41},  {35, 42},  {36, 43},  {37, 44},  {38, 45},  {47, 46},  {48, 47}, {49, 48},
        {50, 49},  {51, 50},  {52, 51},  {53, 52},  {54, 53},  {71, 54},  {72, 55},  {73, 56}, {92, 57},
        {93, 58},  {118, 59}, {94, 60},  {95, 61},  {96, 62},  {97, 63},  {98, 64},  {99, 65}, {121, 66},
        {100, 67}, {101, 68}, {102, 69}, {103, 70}};
    auto oczekiwane = renumbered(L6A, {60, 62, 67, 68, 120}, numery);
    zmienEtykiete(oczekiwane, 29, "Kwota nadwyżki z poprzedniej deklaracji");
    EXPECT_EQ(catalogueRows(L7.catalogue), oczekiwane);
    EXPECT_EQ(rowCounts(L7), std::make_tuple(68, 68, 68));
    EXPECT_EQ(L7.rowsOther, 68);
    EXPECT_EQ(wiersz(L7, 119)->subPosition, 1);
    EXPECT_EQ(std::make_tuple(L7.fields, L7.textWidth), std::make_tuple(150, 80));

    // Key map: L6A's with the purchases of earlier months cut as well.
    auto mapa = keyMap(L6A.boxes);
    for (Short b = 31; b <= 38; ++b) std::get<2>(mapa[b]) = Rounding::Once;
    EXPECT_EQ(keyMap(L7.boxes), mapa);
    // Totals 34 and 35 without the tax of the 0 % rows and the sales under partial abandonment.
    auto sumy = totalMap(L6A.totals);
    sumy[69].erase(67);
    for (int b : {60, 62, 68}) sumy[70].erase(b);
    EXPECT_EQ(totalMap(L7.totals), sumy);
    EXPECT_EQ(L7.itemsFromText.data(), L6A.itemsFromText.data());
    EXPECT_EQ(L7.companyFields.data(), L6A.companyFields.data());
}

// Applied to their own result, the changes change nothing.
TEST(L6A, ChangesAreIdempotent) {
    constexpr auto Rows = patch<CatalogRow, l6a::Catalogue.n + 4>(l6a::Catalogue.span(), l6a::Removed, l6a::Changes);
    EXPECT_EQ(catalogueRows(Rows.span()), catalogueRows(L6A.catalogue));
    constexpr auto Karta = patch<CompanyFieldRow, l6a::CompanyFields.n>(l6a::CompanyFields.span(), l6a::CompanyFieldsRemoved,
                                                                        l6a::CompanyFieldChanges);
    ASSERT_EQ(Karta.n, L6A.companyFields.size());
    for (std::size_t i = 0; i < Karta.n; ++i) EXPECT_EQ(Karta.rows[i].item, L6A.companyFields[i].item) << i;
}
TEST(L7, ChangesAreIdempotent) {
    constexpr auto Rows = patch<CatalogRow, l7::Catalogue.n>(l7::Catalogue.span(), l7::Removed, l7::Changes);
    EXPECT_EQ(catalogueRows(Rows.span()), catalogueRows(L7.catalogue));
    constexpr auto Boxes = patch<BoxRule, l7::Boxes.n>(l7::Boxes.span(), std::span<const Short>{}, l7::BoxChanges);
    EXPECT_EQ(keyMap(Boxes.span()), keyMap(L7.boxes));
    constexpr auto Totals = patch<Total, l7::Totals.n>(l7::Totals.span(), std::span<const Short>{}, l7::TotalChanges);
    EXPECT_EQ(totalMap(Totals.span()), totalMap(L7.totals));
}

}  // namespace l6_test
