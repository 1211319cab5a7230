#pragma once
// Generation G11: VAT-7 (11), written as G12 plus its changes, and G11K: VAT-7K (5) (and the
// VAT-7D form that follows its keys), written as G11 plus its changes. The catalogue is G12's. The
// purchase boxes 49 and 51 and the working amounts take only the keys 109-112 and 142; the extras
// 209 and 210 sum no key (always 0) and the input tax before rounding (213) leaves them out. Item
// 141 has a fifth check box (art. 136).
#include <iterator>

#include "forms/vat7/gen/g12.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g11 {

namespace k {
inline constexpr Key Box20Flaga2[] = {{0, 2, 0}};
inline constexpr Key Box49[] = {{109, 0, 0}, {110, 0, 0}, {142, 0, 0}};
inline constexpr Key Box51[] = {{111, 0, 0}, {112, 0, 0}};
inline constexpr Key Fixed[] = {{109, 0, 0}};
inline constexpr Key FixedByRatio[] = {{110, 0, 0}, {142, 0, 0}};
inline constexpr Key Other[] = {{111, 0, 0}};
inline constexpr Key OtherByRatio[] = {{112, 0, 0}};
}  // namespace k

// The key map: G12's, with only the not-subject sales of flag 2 (not their corrections) in box 20
// and the purchase boxes 49 and 51 from the purchase keys alone.
inline constexpr Change<BoxRule> BoxChanges[] = {
    {{58, Part::Net, g13::k::Box20, Rounding::Once, k::Box20Flaga2}},
    {{47, Part::Net, k::Box49}},
    {{51, Part::Net, k::Box51}},
};
inline constexpr auto Boxes = patch<BoxRule, G12.boxes.size()>(G12.boxes, std::span<const Short>{}, BoxChanges);

// Working amounts: the purchase keys only; 209 and 210 sum no key and so stay 0.
inline constexpr Change<WorkingRule> WorkingChanges[] = {
    {{201, Part::Vat, k::Fixed}},        {{202, Part::Vat, k::FixedByRatio}}, {{203, Part::Vat, k::Other}},
    {{204, Part::Vat, k::OtherByRatio}}, {{209, Part::Vat, {}}},              {{210, Part::Vat, {}}},
};
inline constexpr auto Working =
    patch<WorkingRule, G12.working.size()>(G12.working, std::span<const Short>{}, WorkingChanges);

// Item 211: G12's terms without the tax of key 128, which G12 adds with box 34 and takes off again
// with box 44; the sum is the same, the terms are the form's own.
inline constexpr auto TaxDueTerms = [] {
    Table<Term, G12.taxDueTerms.size()> t;
    for (const auto& term : G12.taxDueTerms)
        if (!(term.kind == TermKind::Vat && term.key.id == 128)) t.push(term);
    return t;
}();

// Item 213: the ratio shares of 201-208 only; the correction extras are not input tax here.
constexpr bool extraKorekty11(const Term& t) { return t.kind == TermKind::ItemIfTaxedSales; }
inline constexpr auto InputTaxTerms = [] {
    Table<Term, G12.inputTaxTerms.size()> t;
    for (const auto& term : G12.inputTaxTerms)
        if (!extraKorekty11(term)) t.push(term);
    return t;
}();

// Section F: G12's check boxes and the fifth one, art. 136, at digit 5.
inline constexpr ActivityBox ActivityBoxes[] = {{"?f567", 6}, {"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}};

}  // namespace vat7::g11

namespace vat7 {
inline constexpr Generation G11 = [] {
    Generation g = G12;
    g.name = "G11";
    g.boxes = g11::Boxes.span();
    g.working = g11::Working.span();
    g.taxDueTerms = g11::TaxDueTerms.span();
    g.inputTaxTerms = g11::InputTaxTerms.span();
    g.activityBoxes = g11::ActivityBoxes;
    return g;
}();
}  // namespace vat7

namespace vat7::g11k {

namespace base = g11;

namespace k {
inline constexpr Key Box41[] = {{135, 0, 0}};
}  // namespace k

// The key map: G11's with the not-subject corrections of flag 2 back in box 20 and boxes 41/42
// from key 135 alone.
inline constexpr Change<BoxRule> BoxChanges[] = {
    {{58, Part::Net, g13::k::Box20, Rounding::Once, g14::k::Box10Flaga2}},
    {{138, Part::Net, k::Box41}},
    {{139, Part::Vat, k::Box41}},
};
inline constexpr auto Boxes =
    patch<BoxRule, base::Boxes.n>(base::Boxes.span(), std::span<const Short>{}, BoxChanges);

// Item 211: G11's terms without key 157, which box 42 does not take.
inline constexpr auto TaxDueTerms = [] {
    Table<Term, base::TaxDueTerms.n> t;
    for (const auto& term : base::TaxDueTerms.span())
        if (!(term.kind == TermKind::Vat && term.key.id == 157)) t.push(term);
    return t;
}();

// The correction boxes 53 and 54 take no extra amount while the sales are taxed.
inline constexpr auto Purchases = [] {
    Table<PurchaseRule, G11.purchases.size()> t;
    for (PurchaseRule p : G11.purchases) {
        p.additional = 0;
        t.push(p);
    }
    return t;
}();

}  // namespace vat7::g11k

namespace vat7 {
inline constexpr Generation G11K = [] {
    Generation g = G11;
    g.name = "G11K";
    g.boxes = g11k::Boxes.span();
    g.taxDueTerms = g11k::TaxDueTerms.span();
    g.purchases = g11k::Purchases.span();
    return g;
}();
}  // namespace vat7
