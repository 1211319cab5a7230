#pragma once
// Generation G12: VAT-7 (12) and VAT-7K (6), written as G13 plus its changes. No request of
// art. 89 ust. 4 (194), no VAT-ZD notice nor its count (195, 196) and so no VAT-ZD annex items;
// the signing person's rows are numbered from 73, and the filling date is a plain text (no day
// number). The box captions one below the ordinal are record data, not the generation's.
#include <iterator>

#include "forms/vat7/gen/g13.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g12 {

namespace base = g13;

// Catalogue: 103 rows always, plus 2 company or 5 person rows.
inline constexpr Short Removed[] = {194, 195, 196};
inline constexpr Change<CatalogRow> Changes[] = {
    {{100, 73, "Imię", Source::Text}},
    {{101, 74, "Nazwisko", Source::Text}},
    {{135, 76, "Telefon kontaktowy", Source::Text}},
    {{102, 77, "Data wypełnienia formularza", Source::Text}},
    {{103, 75, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty}},
};
inline constexpr auto Catalogue = patch<CatalogRow, base::Catalogue.n>(rows(base::Catalogue), Removed, Changes);

// Loaded from the value text: the option boxes that are left.
inline constexpr Short ItemsFromText[] = {6, 121, 134, 137};

// Annex items: the taxpayer rows of ORD-ZU, VAT-ZZ and VAT-ZT; none of the VAT-ZD options (11-18).
inline constexpr auto AnnexItems =
    patch<AnnexItem, std::size(g20::AnnexItems)>(g20::AnnexItems, {11, 12, 13, 14, 15, 16, 17, 18}, {});

}  // namespace vat7::g12

namespace vat7 {
inline constexpr Generation G12 = [] {
    Generation g = G13;
    g.name = "G12";
    g.catalogue = g12::Catalogue.span();
    g.itemsFromText = g12::ItemsFromText;
    g.annexItems = g12::AnnexItems.span();
    g.rowsCompany = 105;
    g.rowsPerson = 108;
    g.rowsOther = 103;
    return g;
}();
}  // namespace vat7
