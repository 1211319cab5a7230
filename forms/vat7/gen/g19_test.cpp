// G19 against G20: exactly the changes of the older generation, everything else the same rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "forms/vat7/gen/catalogue_test.h"
#include "forms/vat7/gen/g19.h"

namespace {

using namespace vat7;

using test::kolejnosc;
using test::wiersz;

TEST(G19, CatalogueCountsByTaxpayerKind) {
    int zawsze = 0, firma = 0, osoba = 0;
    for (auto& r : G19.catalogue) (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
    EXPECT_EQ(zawsze, 111);
    EXPECT_EQ(zawsze + firma, G19.rowsCompany);
    EXPECT_EQ(zawsze + osoba, G19.rowsPerson);
    EXPECT_EQ(zawsze, G19.rowsOther);
    EXPECT_EQ(G19.rowsCompany, 113);
    EXPECT_EQ(G19.rowsPerson, 116);
}

// The rows that differ from G20 (ordinal, label, source); nullptr label: the row is absent.
TEST(G19, ChangedRows) {
    struct Przypadek {
        Short item;
        Only only;
        Long g20, g19;
        const char* label;
        Source source;
    };
    const Przypadek przypadki[] = {
        {156, Only::Always, 69, 0, nullptr, Source::Amount},
        {159, Only::Person, 0, 159, "Data urodzenia", Source::BirthDay},
        {7, Only::Person, 9, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::ComposedNameAndBirthDate},
        {195, Only::Always, 70, 69, "Zawiadomienie VAT-ZD", Source::NumberAsText},
        {100, Only::Always, 71, 70, "Imię", Source::Text},
        {101, Only::Always, 72, 71, "Nazwisko", Source::Text},
        {104, Only::Always, 73, 72, "Adres e-mail", Source::Text},
        {135, Only::Always, 74, 73, "Telefon kontaktowy", Source::Text},
        {102, Only::Always, 75, 74, "Data wypełnienia formularza", Source::DateText},
    };
    for (auto& p : przypadki) {
        SCOPED_TRACE(p.item);
        const CatalogRow* stary = wiersz(G20, p.item, p.only);
        const CatalogRow* nowy = wiersz(G19, p.item, p.only);
        EXPECT_EQ(stary ? stary->ordinal : 0, p.g20);
        if (!p.label) {
            EXPECT_EQ(nowy, nullptr);
            continue;
        }
        ASSERT_NE(nowy, nullptr);
        EXPECT_EQ(nowy->ordinal, p.g19);
        EXPECT_EQ(nowy->label, p.label);
        EXPECT_EQ(nowy->source, p.source);
    }
    // Every other row is G20's row as it stands.
    const std::set<std::pair<Short, Only>> zmienione = {{156, Only::Always}, {159, Only::Person}, {7, Only::Person},
                                                        {195, Only::Always}, {100, Only::Always}, {101, Only::Always},
                                                        {104, Only::Always}, {135, Only::Always}, {102, Only::Always}};
    for (auto& r : G20.catalogue) {
        if (zmienione.count({r.item, r.only})) continue;
        const CatalogRow* n = wiersz(G19, r.item, r.only);
        ASSERT_NE(n, nullptr) << r.item;
        EXPECT_EQ(n->ordinal, r.ordinal) << r.item;
        EXPECT_EQ(n->label, r.label) << r.item;
        EXPECT_EQ(n->source, r.source) << r.item;
    }
}

TEST(G19, WriteOrder) {
    auto wycinek = [](const std::vector<Short>& v, Short od, std::size_t ile) {
        std::vector<Short> w;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == od) w.assign(v.begin() + long(i), v.begin() + long(std::min(v.size(), i + ile)));
        return w;
    };
    const auto osoba19 = kolejnosc(G19, Only::Person), osoba20 = kolejnosc(G20, Only::Person);
    EXPECT_EQ(wycinek(osoba19, 6, 6), (std::vector<Short>{6, 157, 158, 159, 7, 160}));
    EXPECT_EQ(wycinek(osoba20, 6, 5), (std::vector<Short>{6, 157, 158, 7, 160}));
    EXPECT_EQ(wycinek(kolejnosc(G19, Only::Company), 6, 4), (std::vector<Short>{6, 7, 9, 58}));
    EXPECT_EQ(wycinek(osoba19, 152, 6), (std::vector<Short>{152, 153, 195, 196, 100, 101}));
    EXPECT_EQ(wycinek(osoba20, 152, 6), (std::vector<Short>{152, 153, 196, 156, 195, 100}));
    // From the fill date on, the same tail as G20.
    auto ogon19 = wycinek(osoba19, 102, 200), ogon20 = wycinek(osoba20, 102, 200);
    EXPECT_EQ(ogon19, ogon20);
    EXPECT_EQ(ogon19.back(), 214);
}

// The computation: G20's key map less box 69 (item 156, key (171, 0, 0)); the other tables are
// G20's own.
TEST(G19, KeyMapWithoutItem156) {
    ASSERT_EQ(G19.boxes.size() + 1, G20.boxes.size());
    std::size_t j = 0;
    for (auto& b : G20.boxes) {
        if (b.item == 156) continue;
        EXPECT_EQ(G19.boxes[j].item, b.item);
        EXPECT_EQ(G19.boxes[j].keys.data(), b.keys.data());
        EXPECT_EQ(G19.boxes[j].rounding, b.rounding);
        ++j;
    }
    for (auto& b : G19.boxes)
        for (auto& k : b.keys) EXPECT_NE(k.id, 171) << b.item;
    EXPECT_EQ(G19.working.data(), G20.working.data());
    EXPECT_EQ(G19.totals.data(), G20.totals.data());
    EXPECT_EQ(G19.annexItems.data(), G20.annexItems.data());
    EXPECT_EQ(G19.receipt.data(), G20.receipt.data());
}

}  // namespace
