// G18 against G19: the two refund requests added after item 153 and the boxes after them numbered
// two higher; every other row, the key map and the tables are G19's.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "forms/vat7/gen/catalogue_test.h"
#include "forms/vat7/gen/g18.h"

namespace {

using namespace vat7;

using test::kolejnosc;
using test::wiersz;

TEST(G18, CatalogueCountsByTaxpayerKind) {
    struct Przypadek {
        Only only;
        int wierszy, zapisanych;
    };
    for (auto p : {Przypadek{Only::Company, G18.rowsCompany, 115}, Przypadek{Only::Person, G18.rowsPerson, 118}}) {
        EXPECT_EQ(int(kolejnosc(G18, p.only).size()), p.wierszy);
        EXPECT_EQ(p.wierszy, p.zapisanych);
    }
    int zawsze = 0;
    for (auto& r : G18.catalogue) zawsze += r.only == Only::Always;
    EXPECT_EQ(zawsze, G18.rowsOther);
    EXPECT_EQ(G18.rowsOther, 113);
}

// The rows that differ from G19 (0: absent there), the others as G19 has them.
TEST(G18, ChangedRows) {
    struct Przypadek {
        Short item;
        Long g19, g18;
        const char* label;
        Source source;
    };
    const Przypadek przypadki[] = {
        {121, 0, 69, "Wniosek o zwrot podatku", Source::NumberAsText},
        {134, 0, 70, "Wniosek o przyspieszenie terminu zwrotu podatku", Source::NumberAsText},
        {195, 69, 71, "Zawiadomienie VAT-ZD", Source::NumberAsText},
        {100, 70, 72, "Imię", Source::Text},
        {101, 71, 73, "Nazwisko", Source::Text},
        {104, 72, 74, "Adres e-mail", Source::Text},
        {135, 73, 75, "Telefon kontaktowy", Source::Text},
        {102, 74, 76, "Data wypełnienia formularza", Source::DateText},
    };
    std::set<Short> zmienione;
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.item);
        zmienione.insert(p.item);
        const CatalogRow* stary = wiersz(G19, p.item);
        EXPECT_EQ(stary ? stary->ordinal : 0, p.g19);
        const CatalogRow* nowy = wiersz(G18, p.item);
        ASSERT_NE(nowy, nullptr);
        EXPECT_EQ(nowy->ordinal, p.g18);
        EXPECT_EQ(nowy->label, p.label);
        EXPECT_EQ(nowy->source, p.source);
    }
    for (auto& r : G19.catalogue) {
        if (zmienione.count(r.item)) continue;
        const CatalogRow* n = wiersz(G18, r.item, r.only);
        ASSERT_NE(n, nullptr) << r.item;
        EXPECT_EQ(n->ordinal, r.ordinal) << r.item;
        EXPECT_EQ(n->label, r.label) << r.item;
        EXPECT_EQ(n->source, r.source) << r.item;
    }
    // Unchanged: the signature at 77, the VAT-ZD count at 199, the refund parts at 58 and 59 with
    // the labels of G20.
    EXPECT_EQ(wiersz(G18, 103)->ordinal, 77);
    EXPECT_EQ(wiersz(G18, 196)->ordinal, 199);
    EXPECT_EQ(wiersz(G18, 150)->label, "Kwota do zwrotu w terminie 25 dni (art. 87 ust. 6)");
}

TEST(G18, WriteOrder) {
    for (Only kind : {Only::Company, Only::Person}) {
        const auto v = kolejnosc(G18, kind);
        std::vector<Short> w;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == 152) w.assign(v.begin() + long(i), v.begin() + long(i + 12));
        EXPECT_EQ(w, (std::vector<Short>{152, 153, 121, 134, 195, 196, 100, 101, 104, 135, 102, 103}));
        EXPECT_EQ(v.back(), 214);
    }
}

// Only the catalogue is new: the key map, totals, caps and the rest are G19's tables.
TEST(G18, ComputationTablesOfG19) {
    EXPECT_EQ(G18.boxes.data(), G19.boxes.data());
    EXPECT_EQ(G18.totals.data(), G19.totals.data());
    EXPECT_EQ(G18.refundCaps.data(), G19.refundCaps.data());
    EXPECT_EQ(G18.itemsFromText.data(), G19.itemsFromText.data());
    EXPECT_EQ(G18.annexItems.data(), G19.annexItems.data());
    EXPECT_EQ(G18.name, "G18");
}

}  // namespace
