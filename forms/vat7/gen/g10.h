#pragma once
// Generation G10: VAT-7 (10) and VAT-7K (3), written as G11 plus its changes. No "of which" boxes
// for the services of art. 100 (191) and the purchases of art. 18b (192, 193), so every box from
// the 0 % supplies on is one place earlier and from the supplies where the buyer is the taxpayer
// on three; no official receipt nor sending stamp (220-233), the e-sending items carry no label;
// five activity flags. The sales of key 153 count with the domestic and outside-the-country boxes.
#include <iterator>

#include "forms/vat7/gen/g11.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g10 {

using vat7::przesuniety;

// Catalogue: 86 rows always, plus 2 company or 5 person rows.
inline constexpr Short Removed[] = {191, 192, 193, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233};
inline constexpr auto przesuniety10 = [](Short item, Long ordinal) { return przesuniety(G11.catalogue, item, ordinal); };
inline constexpr Change<CatalogRow> Changes[] = {
    przesuniety10(61, 22),   przesuniety10(145, 23), przesuniety10(111, 24), przesuniety10(112, 25),
    przesuniety10(63, 26),   przesuniety10(64, 27),  przesuniety10(65, 28),  przesuniety10(66, 29),
    przesuniety10(123, 30),  przesuniety10(59, 31),  przesuniety10(125, 32), przesuniety10(126, 33),
    przesuniety10(148, 34),  przesuniety10(149, 35), przesuniety10(127, 36), przesuniety10(128, 37),
    przesuniety10(138, 38),  przesuniety10(139, 39), przesuniety10(116, 40), przesuniety10(129, 41),
    przesuniety10(146, 42),  przesuniety10(70, 43),  przesuniety10(29, 44),  przesuniety10(117, 45),
    przesuniety10(47, 46),   przesuniety10(48, 47),  przesuniety10(51, 48),  przesuniety10(52, 49),
    przesuniety10(132, 50),  przesuniety10(133, 51), przesuniety10(73, 52),  przesuniety10(93, 53),
    przesuniety10(118, 54),  przesuniety10(94, 55),  przesuniety10(96, 56),  przesuniety10(97, 57),
    przesuniety10(98, 58),   przesuniety10(150, 59), przesuniety10(147, 60), przesuniety10(140, 61),
    przesuniety10(99, 62),   przesuniety10(141, 63), przesuniety10(121, 67), przesuniety10(134, 68),
    przesuniety10(100, 69),  przesuniety10(101, 70), przesuniety10(135, 72), przesuniety10(102, 73),
    przesuniety10(103, 71),
    {{161, 161, "", Source::ESend}},
    {{162, 162, "", Source::ESend}},
    {{163, 163, "", Source::ESend}},
    {{164, 164, "", Source::ESend}},
};
inline constexpr auto Catalogue = patch<CatalogRow, G11.catalogue.size()>(G11.catalogue, Removed, Changes);

namespace k {
inline constexpr Key Box20[] = {{0, 0, 0}, {115, 0, 0}, {153, 0, 0}};
inline constexpr Key Box21[] = {{151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 3}, {151, 1, 7}, {151, 1, 22}, {153, 2, 0}};
inline constexpr Key Box22[] = {{153, 1, 0}, {0, 1, 0}, {144, 1, 0}, {113, 1, 0}};
inline constexpr Key Rate3[] = {{153, 1, 3}, {0, 1, 3}, {113, 1, 3}};
inline constexpr Key Rate7[] = {{153, 1, 7}, {0, 1, 7}, {113, 1, 7}};
inline constexpr Key Rate22[] = {{153, 1, 22}, {0, 1, 22}, {113, 1, 22}};
}  // namespace k

// The key map: G11's without boxes 191-193; the sales of key 153 in boxes 20 to 29, one rate each.
inline constexpr Short BoxesRemoved[] = {191, 192, 193};
inline constexpr Change<BoxRule> BoxChanges[] = {
    {{58, Part::Net, k::Box20, Rounding::Once, g11::k::Box20Flaga2}},
    {{144, Part::Net, k::Box21}},
    {{61, Part::Net, k::Box22}},
    {{111, Part::Net, k::Rate3}},
    {{112, Part::Vat, k::Rate3}},
    {{63, Part::Net, k::Rate7}},
    {{64, Part::Vat, k::Rate7}},
    {{65, Part::Net, k::Rate22}},
    {{66, Part::Vat, k::Rate22}},
};
inline constexpr auto Boxes = patch<BoxRule, G11.boxes.size()>(G11.boxes, BoxesRemoved, BoxChanges);

// Item 211: the tax of the three rates of keys 0, 113 and 153 in place of G11's six rates of 0 and
// 113; the other terms stay.
inline constexpr auto TaxDueTerms = [] {
    Table<Term, G11.taxDueTerms.size()> t;
    for (const Key* rate : {k::Rate3, k::Rate7, k::Rate22})
        for (std::size_t i = 0; i < std::size(k::Rate3); ++i) t.push({TermKind::Vat, rate[i]});
    for (const auto& term : G11.taxDueTerms)
        if (!(term.kind == TermKind::Vat && term.key.flaga == 1 && term.key.stawka != 0)) t.push(term);
    return t;
}();

// Section F: four check boxes on digits 2 to 5; digit 1 has none.
inline constexpr ActivityBox ActivityBoxes[] = {{"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}};

}  // namespace vat7::g10

namespace vat7 {
inline constexpr Generation G10 = [] {
    Generation g = G11;
    g.name = "G10";
    g.fields = 180;
    g.catalogue = g10::Catalogue.span();
    g.boxes = g10::Boxes.span();
    g.taxDueTerms = g10::TaxDueTerms.span();
    g.receipt = {};
    g.eSending = G11.eSending.first(4);
    g.activityBoxes = g10::ActivityBoxes;
    g.activityDigits = 5;
    g.rowsCompany = 88;
    g.rowsPerson = 91;
    g.rowsOther = 86;
    return g;
}();
}  // namespace vat7
