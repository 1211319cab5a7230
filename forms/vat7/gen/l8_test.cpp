// The L8 tables as G9 and their changes.
#include "forms/vat7/gen/l8.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace l8_test {

using namespace vat7;
using namespace vat7::test;

TEST(L8, CatalogueKeyMapAndTotalsAgainstG9) {
    // Catalogue: G9's without the office code, the person's name parts, the sales outside the
    // country, the tax base total, the 60-day refund and the e-sending items; item 7 one text row
    // for every taxpayer; the fuel and car tax after the activity flags; renumbered.
    const std::map<Short, Long> numery = {
        {61, 21},  {111, 22}, {112, 23}, {63, 24},  {64, 25},  {65, 26},  {66, 27},  {123, 28}, {59, 29},
        {125, 30}, {126, 31}, {127, 32}, {128, 33}, {138, 34}, {139, 35}, {116, 36}, {129, 37}, {70, 38},
        {29, 39},  {117, 40}, {47, 41},  {48, 42},  {51, 43},  {52, 44},  {132, 45}, {133, 46}, {73, 47},
        {93, 48},  {118, 49}, {94, 50},  {96, 51},  {97, 52},  {98, 53},  {140, 54}, {99, 55},  {141, 56},
        {121, 59}, {134, 60}, {100, 61}, {101, 62}, {103, 63}, {135, 64}, {102, 65}};
    auto oczekiwane = renumbered(G9, {155, 157, 158, 159, 144, 145, 146, 147, 161, 162, 163, 164}, numery);
    std::erase_if(oczekiwane, [](const RowTuple& r) { return std::get<0>(r) == 7 && std::get<4>(r) == Only::Person; });
    for (auto& r : oczekiwane) {
        if (std::get<0>(r) == 7) std::get<4>(r) = Only::Always;
        // The refund requests store the chosen option's number, "2. nie" as 2.
        if (std::get<0>(r) == 121 || std::get<0>(r) == 134) std::get<3>(r) = Source::OptionOneTwo;
    }
    auto po141 = std::find_if(oczekiwane.begin(), oczekiwane.end(), [](const RowTuple& r) { return std::get<0>(r) == 141; });
    ASSERT_NE(po141, oczekiwane.end());
    oczekiwane.insert(
        po141 + 1,
        {RowTuple{142, 57,
                  "Kwota podatku naliczonego od paliw silnikowych, oleju napędowego oraz gazu, która nie podlega "
                  "odliczeniu od podatku należnego",
                  Source::Amount, Only::Always, 0},
         RowTuple{143, 58,
                  "Kwota podatku VAT zapłaconego przy nabyciu, imporcie, najmie, dzierżawie lu leasingu pojazdów "
                  "samochodowych",
                  Source::Amount, Only::Always, 0}});
    EXPECT_EQ(catalogueRows(L8.catalogue), oczekiwane);
    EXPECT_EQ(rowCounts(L8), std::make_tuple(77, 77, 77));
    EXPECT_EQ(std::make_tuple(L8.rowsOther, L8.rowsCompany, L8.rowsPerson), std::make_tuple(77, 77, 77));
    // The write order of the boxes from box 1 on: 7 right after the taxpayer kind.
    const std::vector<Short> poczatek = {1, 4, 109, 5, 137, 6, 7, 15, 16, 122, 17, 18, 19, 20, 21, 22, 23, 58, 61};
    const auto kolej = kolejnosc(L8, Only::Always);
    EXPECT_EQ(std::vector<Short>(kolej.begin(), kolej.begin() + std::ptrdiff_t(poczatek.size())), poczatek);
    EXPECT_EQ(wiersz(L8, 140)->label, "Kwota do zwrotu w terminie 180 dni");
    EXPECT_EQ(L8.fields, 180);
    EXPECT_EQ(L8.textWidth, 80);

    // Key map: no key 153, no 144/145; 127/128 without 152; boxes 41 and 43 with the older purchase
    // groups and their corrections, gated; 57 and 58 not cut.
    auto oczekiwanaMapa = keyMap(G9.boxes);
    oczekiwanaMapa.erase(144);
    oczekiwanaMapa.erase(145);
    oczekiwanaMapa[58] = {Part::Net, {{0, 0, 0}, {115, 0, 0}}, Rounding::Once, {{0, 2, 0}, {115, 2, 0}}};
    oczekiwanaMapa[61] = {Part::Net, {{0, 1, 0}, {113, 1, 0}}, Rounding::Once, {}};
    for (int stawka : {3, 7, 22}) {
        const Short netto = stawka == 3 ? 111 : stawka == 7 ? 63 : 65;
        const std::set<KeyTuple> klucze = {{0, 1, stawka}, {113, 1, stawka}};
        oczekiwanaMapa[netto] = {Part::Net, klucze, Rounding::Once, {}};
        oczekiwanaMapa[Short(netto + 1)] = {Part::Vat, klucze, Rounding::Once, {}};
    }
    oczekiwanaMapa[127] = {Part::Net, {{127, 0, 0}}, Rounding::Once, {}};
    oczekiwanaMapa[128] = {Part::Vat, {{127, 0, 0}}, Rounding::Once, {}};
    oczekiwanaMapa[47] = {Part::Net, {{120, 0, 0}, {121, 0, 0}, {109, 0, 0}, {110, 0, 0}, {105, 0, 0}, {106, 0, 0}, {142, 0, 0}},
                          Rounding::Once, {}};
    oczekiwanaMapa[51] = {Part::Net, {{122, 0, 0}, {123, 0, 0}, {111, 0, 0}, {112, 0, 0}, {107, 0, 0}, {108, 0, 0}},
                          Rounding::Once, {}};
    oczekiwanaMapa[142] = {Part::Vat, {{140, 0, 0}}, Rounding::None, {}};
    oczekiwanaMapa[143] = {Part::Vat, {{141, 0, 0}}, Rounding::None, {}};
    EXPECT_EQ(keyMap(L8.boxes), oczekiwanaMapa);
    std::set<Short> zBrama;
    for (const auto& b : L8.boxes)
        if (b.gated) zBrama.insert(b.item);
    EXPECT_EQ(zBrama, (std::set<Short>{47, 51}));

    // Working amounts: the four purchase groups (gated), the corrections of 131-134, 209 and 210.
    auto robocze = workingMap(G9.working);
    robocze[201] = {{120, 0, 0}, {109, 0, 0}, {105, 0, 0}};
    robocze[202] = {{121, 0, 0}, {110, 0, 0}, {106, 0, 0}, {142, 0, 0}};
    robocze[203] = {{122, 0, 0}, {111, 0, 0}, {107, 0, 0}};
    robocze[204] = {{123, 0, 0}, {112, 0, 0}, {108, 0, 0}};
    robocze[209] = {{136, 0, 0}, {137, 0, 0}};
    robocze[210] = {{138, 0, 0}, {139, 0, 0}};
    EXPECT_EQ(workingMap(L8.working), robocze);
    std::set<Short> roboczeZBrama;
    for (const auto& w : L8.working)
        if (w.gated) roboczeZBrama.insert(w.item);
    EXPECT_EQ(roboczeZBrama, (std::set<Short>{201, 202, 203, 204}));
    EXPECT_EQ(L8.gateOpen.year, 2004);
    EXPECT_EQ(L8.gateOpen.month, 5);

    // 211: the three rates of keys 0 and 113, 126, 127 and 135; 213: G9's and 209/210 only while
    // the sales count as taxed.
    EXPECT_EQ(signedTerms(L8.taxDueTerms),
              (std::multiset<KeyTuple>{{0, 1, 3}, {113, 1, 3}, {0, 1, 7}, {113, 1, 7}, {0, 1, 22}, {113, 1, 22},
                                       {126, 0, 0}, {127, 0, 0}, {135, 0, 0}}));
    auto naliczony = itemTerms(G9.inputTaxTerms);
    naliczony.emplace_back(TermKind::ItemIfTaxedSales, 209);
    naliczony.emplace_back(TermKind::ItemIfTaxedSales, 210);
    EXPECT_EQ(itemTerms(L8.inputTaxTerms), naliczony);
    EXPECT_EQ(purchaseMap(L8.purchases), purchaseMap(G9.purchases));

    // Totals: G9's without 146; only the 180-day refund is capped.
    auto sumy = totalMap(G9.totals);
    sumy.erase(146);
    EXPECT_EQ(totalMap(L8.totals), sumy);
    EXPECT_EQ(std::vector<Short>(L8.refundCaps.begin(), L8.refundCaps.end()), (std::vector<Short>{140}));

    // Five plain flags, each with its check box; options read from their text; no e-sending or
    // annex items.
    std::vector<std::tuple<std::string_view, int>> pola;
    for (const auto& b : L8.activityBoxes) pola.emplace_back(b.control, b.digit);
    EXPECT_EQ(pola, (std::vector<std::tuple<std::string_view, int>>{
                        {"?f561", 1}, {"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}}));
    EXPECT_EQ(L8.activityDigits, 5);
    EXPECT_EQ(std::vector<Short>(L8.itemsFromText.begin(), L8.itemsFromText.end()), (std::vector<Short>{6, 121, 134, 137}));
    EXPECT_TRUE(L8.eSending.empty());
    EXPECT_TRUE(L8.receipt.empty());
    EXPECT_TRUE(L8.annexItems.empty());
}

// Applied to L8 itself, the changes change nothing.
TEST(L8, ChangesAreIdempotent) {
    constexpr auto Rows = patch<CatalogRow, l8::Catalogue.n>(l8::Catalogue.span(), l8::Removed, l8::Changes);
    EXPECT_EQ(catalogueRows(Rows.span()), catalogueRows(L8.catalogue));
    constexpr auto Boxes = patch<BoxRule, l8::Boxes.n>(l8::Boxes.span(), l8::BoxesRemoved, l8::BoxChanges);
    EXPECT_EQ(keyMap(Boxes.span()), keyMap(L8.boxes));
    constexpr auto Working =
        patch<WorkingRule, l8::Working.n>(l8::Working.span(), std::span<const Short>{}, l8::WorkingChanges);
    EXPECT_EQ(workingMap(Working.span()), workingMap(L8.working));
    constexpr auto Totals =
        patch<Total, l8::Totals.n>(l8::Totals.span(), l8::TotalsRemoved, std::span<const Change<Total>>{});
    EXPECT_EQ(totalMap(Totals.span()), totalMap(L8.totals));
}

}  // namespace l8_test
