#pragma once
// Generation G9: VAT-7 (9), written as G10 plus its changes. No REGON of a company (9) nor PESEL of
// a person (160), no import of goods (148, 149) and no refund within 25 days (150), so every box
// from the import of services on is two places earlier. Boxes 36/37 (the supplies where the buyer
// is the taxpayer) are key 135 alone; the output tax before rounding counts neither 157 nor 150.
#include "forms/vat7/gen/g10.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g9 {

// Catalogue: 83 rows always, plus 1 company or 4 person rows.
inline constexpr Short Removed[] = {9, 160, 148, 149, 150};
inline constexpr auto przesuniety9 = [](Short item, Long ordinal) {
    return g10::przesuniety(G10.catalogue, item, ordinal);
};
inline constexpr Change<CatalogRow> Changes[] = {
    przesuniety9(127, 34),  przesuniety9(128, 35), przesuniety9(138, 36), przesuniety9(139, 37),
    przesuniety9(116, 38),  przesuniety9(129, 39), przesuniety9(146, 40), przesuniety9(70, 41),
    przesuniety9(29, 42),   przesuniety9(117, 43), przesuniety9(47, 44),  przesuniety9(48, 45),
    przesuniety9(51, 46),   przesuniety9(52, 47),  przesuniety9(132, 48), przesuniety9(133, 49),
    przesuniety9(73, 50),   przesuniety9(93, 51),  przesuniety9(118, 52), przesuniety9(94, 53),
    przesuniety9(96, 54),   przesuniety9(97, 55),  przesuniety9(98, 56),  przesuniety9(147, 57),
    przesuniety9(140, 58),  przesuniety9(99, 59),  przesuniety9(141, 60), przesuniety9(121, 64),
    przesuniety9(134, 65),  przesuniety9(100, 66), przesuniety9(101, 67), przesuniety9(135, 69),
    przesuniety9(102, 70),  przesuniety9(103, 68),
};
inline constexpr auto Catalogue = patch<CatalogRow, G10.catalogue.size()>(G10.catalogue, Removed, Changes);

// The key map: G10's without the import of goods; boxes 36/37 from key 135, rounded once.
inline constexpr Short BoxesRemoved[] = {148, 149};
inline constexpr Change<BoxRule> BoxChanges[] = {
    {{138, Part::Net, g11k::k::Box41}},
    {{139, Part::Vat, g11k::k::Box41}},
};
inline constexpr auto Boxes = patch<BoxRule, G10.boxes.size()>(G10.boxes, BoxesRemoved, BoxChanges);

// Item 211: G10's terms without the keys 157 and 150.
inline constexpr auto TaxDueTerms = [] {
    Table<Term, G10.taxDueTerms.size()> t;
    for (const auto& term : G10.taxDueTerms)
        if (!(term.kind == TermKind::Vat && (term.key.id == 157 || term.key.id == 150))) t.push(term);
    return t;
}();

// The totals 40 and 41 without the import of goods; the input tax totals are G10's.
namespace t {
inline constexpr SignedItem Box40[] = {{58}, {144}, {61}, {111}, {63}, {65}, {123}, {59}, {125}, {127}, {138}};
inline constexpr SignedItem Box41[] = {{112}, {64}, {66}, {126}, {128}, {139}, {116}, {129, -1}};
}  // namespace t
inline constexpr Change<Total> TotalChanges[] = {{{146, t::Box40}}, {{70, t::Box41}}};
inline constexpr auto Totals = patch<Total, G10.totals.size()>(G10.totals, std::span<const Short>{}, TotalChanges);

// Refund parts capped within 60 and 180 days; there is no 25-day refund.
inline constexpr Short RefundCaps[] = {147, 140};

}  // namespace vat7::g9

namespace vat7 {
inline constexpr Generation G9 = [] {
    Generation g = G10;
    g.name = "G9";
    g.catalogue = g9::Catalogue.span();
    g.boxes = g9::Boxes.span();
    g.taxDueTerms = g9::TaxDueTerms.span();
    g.totals = g9::Totals.span();
    g.refundCaps = g9::RefundCaps;
    g.wholeAgain = {};
    g.rowsCompany = 84;
    g.rowsPerson = 87;
    g.rowsOther = 83;
    return g;
}();
}  // namespace vat7
