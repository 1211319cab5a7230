#pragma once
// Generation G13: VAT-7 (13) and VAT-7K (7), written as G14 plus its changes. The taxpayer's
// address is part of the form (ten text rows after the taxpayer rows, item 122 the district), so
// every box from the exempt supplies on is ten places further. Key 154 does not exist yet: the
// supplies where the buyer is the taxpayer (boxes 41, 42) are the keys 135 and 157, each rounded
// by itself, and no other box takes a key 154.
#include <iterator>

#include "forms/vat7/gen/g14.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g13 {

namespace base = g14;

// The base's row of an item written for every taxpayer, at another position on the form.
constexpr Change<CatalogRow> przesuniety(Short item, Long ordinal) {
    for (const CatalogRow& r : rows(base::Catalogue))
        if (r.item == item && r.only == Only::Always) return {{r.item, ordinal, r.label, r.source, r.only}};
    throw std::logic_error("no such row in the base generation");
}

// Catalogue: 106 rows always, plus 2 company or 5 person rows. The address rows are removed first
// and inserted again after the last taxpayer row (160), so that the changes give the same rows on
// a base that already has them.
inline constexpr Short Removed[] = {15, 16, 122, 17, 18, 19, 20, 21, 22, 23};
inline constexpr Change<CatalogRow> Changes[] = {
    // All after 160, in this order.
    {{15, 10, "Kraj", Source::Text}, 160},
    {{16, 11, "Województwo", Source::Text}, 160},
    {{122, 12, "Powiat", Source::Text}, 160},
    {{17, 13, "Gmina", Source::Text}, 160},
    {{18, 14, "Ulica", Source::Text}, 160},
    {{19, 15, "Nr domu", Source::Text}, 160},
    {{20, 16, "Nr lokalu", Source::Text}, 160},
    {{21, 17, "Miejscowość", Source::Text}, 160},
    {{22, 18, "Kod pocztowy", Source::Text}, 160},
    {{23, 19, "Poczta", Source::Text}, 160},
    przesuniety(58, 20), przesuniety(144, 21), przesuniety(191, 22), przesuniety(61, 23), przesuniety(145, 24),
    przesuniety(111, 25), przesuniety(112, 26), przesuniety(63, 27), przesuniety(64, 28), przesuniety(65, 29),
    przesuniety(66, 30), przesuniety(123, 31), przesuniety(59, 32), przesuniety(125, 33), przesuniety(126, 34),
    przesuniety(148, 35), przesuniety(149, 36), przesuniety(127, 37), przesuniety(128, 38), przesuniety(192, 39),
    przesuniety(193, 40), przesuniety(138, 41), przesuniety(139, 42), przesuniety(116, 43), przesuniety(129, 44),
    przesuniety(146, 45), przesuniety(70, 46), przesuniety(29, 47), przesuniety(117, 48), przesuniety(47, 49),
    przesuniety(48, 50), przesuniety(51, 51), przesuniety(52, 52), przesuniety(132, 53), przesuniety(133, 54),
    przesuniety(73, 55), przesuniety(93, 56), przesuniety(118, 57), przesuniety(94, 58), przesuniety(96, 59),
    przesuniety(97, 60), przesuniety(98, 61), przesuniety(150, 62), przesuniety(147, 63), przesuniety(140, 64),
    przesuniety(99, 65), przesuniety(141, 66), przesuniety(194, 70), przesuniety(121, 71), przesuniety(134, 72),
    przesuniety(195, 73), przesuniety(196, 74), przesuniety(100, 75), przesuniety(101, 76), przesuniety(103, 77),
    // The filling date keeps its day number in the amount beside its text: the declaration's file
    // takes the date from that amount.
    przesuniety(135, 78), przesuniety(102, 79),
};
inline constexpr auto Catalogue =
    patch<CatalogRow, base::Catalogue.n + std::size(Removed)>(rows(base::Catalogue), Removed, Changes);

namespace k {
inline constexpr Key Box20[] = {{0, 0, 0}, {115, 0, 0}};
inline constexpr Key Box23[] = {{0, 1, 0}, {144, 1, 0}, {113, 1, 0}};
inline constexpr Key Rate3Or5[] = {{0, 1, 3}, {113, 1, 3}, {0, 1, 5}, {113, 1, 5}};
inline constexpr Key Rate7Or8[] = {{0, 1, 7}, {113, 1, 7}, {0, 1, 8}, {113, 1, 8}};
inline constexpr Key Rate22Or23[] = {{0, 1, 22}, {113, 1, 22}, {0, 1, 23}, {113, 1, 23}};
inline constexpr Key Box41[] = {{135, 0, 0}, {157, 0, 0}};
}  // namespace k

// The key map: G14's without any key 154; boxes 41/42 from the keys 135 and 157.
inline constexpr auto Boxes = patch<BoxRule, base::Boxes.n>(
    rows(base::Boxes), {},
    {
        {{58, Part::Net, k::Box20, Rounding::Once, g14::k::Box10Flaga2}},
        {{61, Part::Net, k::Box23}},
        {{111, Part::Net, k::Rate3Or5}},
        {{112, Part::Vat, k::Rate3Or5}},
        {{63, Part::Net, k::Rate7Or8}},
        {{64, Part::Vat, k::Rate7Or8}},
        {{65, Part::Net, k::Rate22Or23}},
        {{66, Part::Vat, k::Rate22Or23}},
        {{138, Part::Net, k::Box41, Rounding::EachKey}},
        {{139, Part::Vat, k::Box41, Rounding::EachKey}},
    });

// Item 211: G14's terms without the keys 154, with the tax of key (135, 0, 0) that box 42 takes.
constexpr Table<Term, base::TaxDueTerms.n + 1> naleznyBez154() {
    Table<Term, base::TaxDueTerms.n + 1> t;
    for (const auto& term : base::TaxDueTerms.span()) {
        if (term.kind == TermKind::Vat && (term.key.id == 154 || term.key.id == 135)) continue;
        t.push(term);
        if (term.kind == TermKind::Vat && term.sign > 0 && term.key.id == 152) t.push({TermKind::Vat, {135, 0, 0}});
    }
    return t;
}
inline constexpr auto TaxDueTerms = naleznyBez154();

// The taxpayer's address from the company card into the address rows, and the signing person.
inline constexpr CompanyFieldRow CompanyFields[] = {
    {15, CompanyField::Kraj},       {16, CompanyField::Wojewodztwo}, {122, CompanyField::Powiat},
    {17, CompanyField::Gmina},      {18, CompanyField::Ulica},       {19, CompanyField::NrDomu},
    {20, CompanyField::NrLokalu},   {21, CompanyField::Miejscowosc}, {22, CompanyField::KodPocztowy},
    {23, CompanyField::Poczta},     {100, CompanyField::OsobaImie},  {101, CompanyField::OsobaNazwisko},
    {135, CompanyField::OsobaTelefon},
};

}  // namespace vat7::g13

namespace vat7 {
inline constexpr Generation G13 = [] {
    Generation g = G14;
    g.name = "G13";
    g.catalogue = g13::Catalogue.span();
    g.boxes = g13::Boxes.span();
    g.taxDueTerms = g13::TaxDueTerms.span();
    g.companyFields = g13::CompanyFields;
    g.rowsCompany = 108;
    g.rowsPerson = 111;
    g.rowsOther = 106;
    return g;
}();
}  // namespace vat7
