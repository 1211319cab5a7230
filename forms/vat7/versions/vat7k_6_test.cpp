// VAT-7K (6): its generation, G12 with box 20 narrower under the switch FlagaVat2.
#include <gtest/gtest.h>

#include <set>

#include "forms/vat7/gen/catalogue_test.h"
#include "forms/vat7/gen/g12.h"
#include "forms/vat7/versions/registry.h"

namespace {

using namespace vat7;
using vat7::test::keySet;
using Klucz = vat7::test::KeyTuple;

// Every table is G12's; of the key map only box 20 (item 58) differs, and only in what the switch
// FlagaVat2 adds: the not-subject sales of key (0, 2, 0), without the exempt corrections of key
// (115, 2, 0) that the monthly twin adds.
TEST(Vat7K6Generation, G12WithBox20UnderTheSwitchWithoutKey115) {
    const Generation& g = *vat7k::v6.generation;
    EXPECT_EQ(g.name, "G12");
    EXPECT_EQ(g.catalogue.data(), G12.catalogue.data());
    EXPECT_EQ(g.itemsFromText.data(), G12.itemsFromText.data());
    EXPECT_EQ(g.working.data(), G12.working.data());
    EXPECT_EQ(g.taxDueTerms.data(), G12.taxDueTerms.data());
    EXPECT_EQ(g.inputTaxTerms.data(), G12.inputTaxTerms.data());
    EXPECT_EQ(g.totals.data(), G12.totals.data());
    EXPECT_EQ(g.annexItems.data(), G12.annexItems.data());
    EXPECT_EQ(g.activityBoxes.data(), G12.activityBoxes.data());
    EXPECT_EQ(std::make_tuple(g.rowsCompany, g.rowsPerson, g.rowsOther),
              std::make_tuple(G12.rowsCompany, G12.rowsPerson, G12.rowsOther));

    ASSERT_EQ(g.boxes.size(), G12.boxes.size());
    for (std::size_t i = 0; i < g.boxes.size(); ++i) {
        const BoxRule& k6 = g.boxes[i];
        const BoxRule& m = G12.boxes[i];
        SCOPED_TRACE(m.item);
        EXPECT_EQ(std::make_tuple(k6.item, k6.part, k6.rounding), std::make_tuple(m.item, m.part, m.rounding));
        EXPECT_EQ(keySet(k6.keys), keySet(m.keys));
        EXPECT_EQ(keySet(k6.ratioKeys), keySet(m.ratioKeys));
        if (m.item == 58) {
            EXPECT_EQ(keySet(m.keysFlagaVat2), (std::set<Klucz>{{0, 2, 0}, {115, 2, 0}}));
            EXPECT_EQ(keySet(k6.keysFlagaVat2), (std::set<Klucz>{{0, 2, 0}}));
            EXPECT_EQ(keySet(k6.keys), (std::set<Klucz>{{0, 0, 0}, {115, 0, 0}}));
        } else {
            EXPECT_EQ(keySet(k6.keysFlagaVat2), keySet(m.keysFlagaVat2));
        }
    }
}

}  // namespace
