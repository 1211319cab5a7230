// The L4 tables: the catalogue of the printed box numbers and the key map.
#include "forms/vat7/gen/l4.h"

#include "forms/vat7/gen/catalogue_test.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace l4_test {

using namespace vat7;
using namespace vat7::test;

TEST(L4, CatalogueAndKeys) {
    // Codes 1 and 4 to 104 in this order, each at its own number, for every taxpayer.
    std::vector<Short> kody = {1};
    for (Short c = 4; c <= 104; ++c) kody.push_back(c);
    std::vector<Short> zapisane;
    for (const auto& r : L4.catalogue) {
        zapisane.push_back(r.item);
        EXPECT_EQ(r.ordinal, r.item) << r.item;
        EXPECT_EQ(r.only, Only::Always) << r.item;
        EXPECT_EQ(r.subPosition, 0) << r.item;
    }
    EXPECT_EQ(zapisane, kody);
    EXPECT_EQ(rowCounts(L4), std::make_tuple(102, 102, 102));
    EXPECT_EQ(std::make_tuple(L4.rowsOther, L4.rowsCompany, L4.rowsPerson), std::make_tuple(102, 102, 102));
    EXPECT_EQ(std::make_tuple(L4.fields, L4.textWidth), std::make_tuple(150, 80));

    // The dates of section B as digits, the two options as their number, the tax of the 0 % rows
    // empty and 0, the signature its label only; texts in sections A, B, E.2 (the corrected months)
    // and F; amounts otherwise.
    auto wgZrodla = itemsBySource(L4);
    EXPECT_EQ(wgZrodla[Source::DigitsDate], (std::set<Short>{10, 13}));
    EXPECT_EQ(wgZrodla[Source::NumberAsText], (std::set<Short>{6, 28}));
    EXPECT_EQ(wgZrodla[Source::Empty], (std::set<Short>{60, 62, 103}));
    std::set<Short> teksty = {1, 4, 5, 7, 8, 9, 11, 12, 74, 76, 78, 80, 83, 85, 87, 89, 100, 101, 102, 104};
    for (Short c = 14; c <= 27; ++c) teksty.insert(c);
    EXPECT_EQ(wgZrodla[Source::Text], teksty);
    std::set<Short> kwoty;
    for (Short c = 29; c <= 99; ++c)
        if (!teksty.count(c) && c != 60 && c != 62) kwoty.insert(c);
    EXPECT_EQ(wgZrodla[Source::Amount], kwoty);
    EXPECT_EQ(std::vector<Short>(L4.itemsFromText.begin(), L4.itemsFromText.end()), (std::vector<Short>{6, 28}));
    EXPECT_EQ(wiersz(L4, 60)->label, "");
    EXPECT_EQ(wiersz(L4, 62)->label, "");
    // Stored descriptions keep their own spelling and wording beside the window's labels.
    EXPECT_EQ(wiersz(L4, 4)->label, "Miesiąc - rok");
    EXPECT_EQ(wiersz(L4, 9)->label, "Identyfikator REGON / Numer ewidencyjny PESEL");
    EXPECT_EQ(wiersz(L4, 10)->label, "Data rozpoczęcia działalnosci / Data urodzenia");
    EXPECT_EQ(wiersz(L4, 29)->label, "Korekta nadwyżki z poprzedniej deklaracji");
    EXPECT_EQ(wiersz(L4, 85)->label, "Korekta podatku należonego, związanego ze sprzedażą opodatkowaną");
    EXPECT_EQ(wiersz(L4, 99)->label, "Kwota do przeniesiania na następny miesiąc");
    EXPECT_EQ(wiersz(L4, 32)->label, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek");

    // Key map, every box cut once: kind 100 + k into 29 + 2k and 30 + 2k; the corrections of taxed
    // (113) and exempt (115) sales; exempt, export and domestic sales at 0, 7 and 22 %. The other
    // rates (67, 68) and boxes 71 to 73 and 92 to 99 have no key row: the legacy hooks fill them.
    std::map<Short, BoxTuple> mapa;
    for (int k = 1; k <= 12; ++k) {
        mapa[Short(29 + 2 * k)] = {Part::Net, {{100 + k, 0, 0}}, Rounding::Once, {}};
        mapa[Short(30 + 2 * k)] = {Part::Vat, {{100 + k, 0, 0}}, Rounding::Once, {}};
    }
    mapa[55] = {Part::Net, {{113, 0, 0}}, Rounding::Once, {}};
    mapa[56] = {Part::Vat, {{113, 0, 0}}, Rounding::Once, {}};
    mapa[57] = {Part::Net, {{115, 0, 0}}, Rounding::Once, {}};
    mapa[58] = {Part::Net, {{0, 0, 0}}, Rounding::Once, {}};
    mapa[59] = {Part::Net, {{100, 1, 0}}, Rounding::Once, {}};
    mapa[61] = {Part::Net, {{0, 1, 0}}, Rounding::Once, {}};
    mapa[63] = {Part::Net, {{0, 1, 7}}, Rounding::Once, {}};
    mapa[64] = {Part::Vat, {{0, 1, 7}}, Rounding::Once, {}};
    mapa[65] = {Part::Net, {{0, 1, 22}}, Rounding::Once, {}};
    mapa[66] = {Part::Vat, {{0, 1, 22}}, Rounding::Once, {}};
    EXPECT_EQ(keyMap(L4.boxes), mapa);
    EXPECT_EQ(totalMap(L4.totals), (std::map<Short, std::multiset<int>>{{69, {55, 57, 58, 59, 61, 63, 65, 67}},
                                                                       {70, {56, 60, 62, 64, 66, 68}},
                                                                       {82, {75, 77, 79, 81}},
                                                                       {91, {84, 86, 88, 90}}}));
    EXPECT_TRUE(L4.working.empty() && L4.taxDueTerms.empty() && L4.inputTaxTerms.empty() && L4.purchases.empty());
    EXPECT_TRUE(L4.refundCaps.empty() && L4.eSending.empty() && L4.receipt.empty() && L4.annexItems.empty());
    EXPECT_FALSE(L4.purchasesFromBoxes);

    // The save deletes no code it does not write: the kept ranges are exactly the codes outside
    // the catalogue.
    std::set<Short> zapisywane;
    for (const auto& r : L4.catalogue) zapisywane.insert(r.item);
    for (int kod = 0; kod <= 32767; ++kod) {
        bool zostaje = false;
        for (const auto& z : L4.keptItems) zostaje = zostaje || (kod >= z.from && kod <= z.to);
        ASSERT_EQ(zostaje, zapisywane.count(Short(kod)) == 0) << kod;
    }

    // The company card fills sections B.1 to B.3 but the taxpayer kind, and the representative.
    std::set<Short> zKarty;
    for (const auto& r : L4.companyFields) zKarty.insert(r.item);
    std::set<Short> oczekiwane{100, 101, 104};
    for (Short i = 7; i <= 27; ++i) oczekiwane.insert(i);
    EXPECT_EQ(zKarty, oczekiwane);
}

}  // namespace l4_test
