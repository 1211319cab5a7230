// The G17 tables as G20 and their changes.
#include "forms/vat7/gen/g17.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace vat7;

TEST(G17, CatalogueAndKeyMapAgainstG20) {
    int zawsze = 0, firma = 0, osoba = 0;
    std::set<Short> pozycje;
    for (auto& r : G17.catalogue) {
        (r.only == Only::Always ? zawsze : r.only == Only::Company ? firma : osoba)++;
        pozycje.insert(r.item);
    }
    EXPECT_EQ(zawsze, G17.rowsOther);
    EXPECT_EQ(zawsze + firma, G17.rowsCompany);
    EXPECT_EQ(zawsze + osoba, G17.rowsPerson);
    EXPECT_EQ(G17.rowsOther, 108);
    for (Short i : {104, 151, 152, 153, 154, 156}) EXPECT_EQ(pozycje.count(i), 0u) << i;
    for (Short i : {121, 134, 159, 196}) EXPECT_EQ(pozycje.count(i), 1u) << i;
    // The key map is G20's without the item-156 row, in the same order.
    ASSERT_EQ(G17.boxes.size(), std::size(g20::Boxes) - 1);
    std::size_t j = 0;
    for (auto& b : g20::Boxes) {
        if (b.item == 156) continue;
        EXPECT_EQ(G17.boxes[j].item, b.item);
        EXPECT_EQ(G17.boxes[j].keys.data(), b.keys.data());
        ++j;
    }
    EXPECT_EQ(std::vector<Short>(G17.refundCaps.begin(), G17.refundCaps.end()), (std::vector<Short>{147, 140, 150}));
}

// Re-pointing the base to a newer generation that already has some of the changed rows gives the
// same rows: applied to G17 itself, the changes change nothing.
TEST(G17, ChangesAreIdempotent) {
    constexpr auto Again = patch<CatalogRow, 128>(g17::Catalogue.span(), g17::Removed, g17::Changes);
    ASSERT_EQ(Again.span().size(), G17.catalogue.size());
    for (std::size_t i = 0; i < G17.catalogue.size(); ++i) {
        EXPECT_EQ(Again.span()[i].item, G17.catalogue[i].item) << i;
        EXPECT_EQ(Again.span()[i].ordinal, G17.catalogue[i].ordinal) << i;
        EXPECT_EQ(Again.span()[i].label, G17.catalogue[i].label) << i;
        EXPECT_EQ(Again.span()[i].only, G17.catalogue[i].only) << i;
    }
}

}  // namespace
