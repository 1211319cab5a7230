#pragma once
// Generation G18: VAT-7 (18) and VAT-7K (12), written as G19 plus its changes. The refund
// requests that decide the annexes VAT-ZZ and VAT-ZT are boxes of the form again (items 121 and
// 134, boxes 69 and 70, written right after item 153), so every box from "Zawiadomienie VAT-ZD"
// to the fill date is numbered two higher. Key map, totals and caps are G19's.
#include "forms/vat7/gen/g19.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g18 {

inline constexpr auto Catalogue = patch<CatalogRow, g19::Catalogue.n + 2>(
    rows(g19::Catalogue), {},
    {
        // Both after 153, in this order.
        {{121, 69, "Wniosek o zwrot podatku", Source::NumberAsText}, 153},
        {{134, 70, "Wniosek o przyspieszenie terminu zwrotu podatku", Source::NumberAsText}, 153},
        {{195, 71, "Zawiadomienie VAT-ZD", Source::NumberAsText}},
        {{100, 72, "Imię", Source::Text}},
        {{101, 73, "Nazwisko", Source::Text}},
        {{104, 74, "Adres e-mail", Source::Text}},
        {{135, 75, "Telefon kontaktowy", Source::Text}},
        {{102, 76, "Data wypełnienia formularza", Source::DateText}},
    });

// The key map is G19's.
using g19::Boxes;

}  // namespace vat7::g18

namespace vat7 {
inline constexpr Generation G18 = [] {
    Generation g = G19;
    g.name = "G18";
    g.catalogue = g18::Catalogue.span();
    g.rowsCompany = 115;
    g.rowsPerson = 118;
    g.rowsOther = 113;
    return g;
}();
}  // namespace vat7
