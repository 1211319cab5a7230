#pragma once
// Generation G19: VAT-7 (19) and VAT-7K (13), written as G20 plus its changes. Item codes keep
// their meaning; G19 has no item 156 (nor its key (171, 0, 0), whose queue entries it ignores),
// stores the person's birth date (item 159, and after the name in item 7), and numbers the boxes
// from "Zawiadomienie VAT-ZD" to the fill date one lower, writing 195 before 196.
#include <iterator>

#include "forms/vat7/gen/g20.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g19 {

inline constexpr auto Catalogue = patch<CatalogRow, std::size(g20::Catalogue)>(
    g20::Catalogue, {156, 195},
    {
        {{159, 159, "Data urodzenia", Source::BirthDay, Only::Person}, 158},
        {{7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::ComposedNameAndBirthDate, Only::Person}},
        {{195, 69, "Zawiadomienie VAT-ZD", Source::NumberAsText}, 153},
        {{100, 70, "Imię", Source::Text}},
        {{101, 71, "Nazwisko", Source::Text}},
        {{104, 72, "Adres e-mail", Source::Text}},
        {{135, 73, "Telefon kontaktowy", Source::Text}},
        {{102, 74, "Data wypełnienia formularza", Source::DateText}},
    });

inline constexpr auto Boxes = patch<BoxRule, std::size(g20::Boxes)>(g20::Boxes, {156}, {});

}  // namespace vat7::g19

namespace vat7 {
inline constexpr Generation G19{
    "G19", 200, 128, g19::Catalogue.span(), g20::ItemsFromText, g19::Boxes.span(), g20::Working, g20::TaxDueTerms,
    g20::InputTaxTerms, g20::Purchases, g20::WholeAgain, g20::Totals, g20::RefundCaps, g20::RoundedOnTyping,
    g20::Receipt, g20::ESending, g20::AnnexItems, 113, 116, 111, g20::ActivityBoxes,
};
}  // namespace vat7
