#pragma once
// Layout L8: VAT-7 (8), written as G9 plus its changes. Every taxpayer writes the same 77 rows:
// item 7 is the full name (of a person with the birth date) as typed, with no surname, first name
// or birth date of their own; no office code, no sales outside the country (144, 145), no tax base
// total (146), no 60-day refund (147), no e-sending items. New are the fuel tax (142) and the car
// tax (143) that may not be deducted, both kept in grosze. The purchase rows count only in a month
// with taxed sales, or in May 2004, and the input tax before rounding takes the corrections of
// kinds 136-139 only then.
#include "forms/vat7/gen/g9.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::l8 {

// Catalogue: 77 rows whatever the taxpayer. The rows inserted are removed first, so that the
// changes give the same rows on a second application.
inline constexpr Short Removed[] = {155, 7, 157, 158, 159, 144, 145, 146, 147, 161, 162, 163, 164, 142, 143};
inline constexpr auto przesuniety8 = [](Short item, Long ordinal) { return przesuniety(G9.catalogue, item, ordinal); };
// The refund requests store the chosen option's number, "2. nie" as 2, so that a new declaration
// starts with neither chosen and the status check finds them unanswered. Box 7 (137) keeps 0 for
// the filing and 1 for the correction: earlier builds stored "1" for a correction, which the
// option's number could not tell from a first filing, and every reader of box 7 takes 1 as one.
inline constexpr auto opcja8 = [](Short item, Long ordinal) {
    auto c = przesuniety8(item, ordinal);
    c.row.source = Source::OptionOneTwo;
    return c;
};
inline constexpr Change<CatalogRow> Changes[] = {
    {{7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::Text}, 6},
    przesuniety8(61, 21),   przesuniety8(111, 22), przesuniety8(112, 23), przesuniety8(63, 24),
    przesuniety8(64, 25),   przesuniety8(65, 26),  przesuniety8(66, 27),  przesuniety8(123, 28),
    przesuniety8(59, 29),   przesuniety8(125, 30), przesuniety8(126, 31), przesuniety8(127, 32),
    przesuniety8(128, 33),  przesuniety8(138, 34), przesuniety8(139, 35), przesuniety8(116, 36),
    przesuniety8(129, 37),  przesuniety8(70, 38),  przesuniety8(29, 39),  przesuniety8(117, 40),
    przesuniety8(47, 41),   przesuniety8(48, 42),  przesuniety8(51, 43),  przesuniety8(52, 44),
    przesuniety8(132, 45),  przesuniety8(133, 46), przesuniety8(73, 47),  przesuniety8(93, 48),
    przesuniety8(118, 49),  przesuniety8(94, 50),  przesuniety8(96, 51),  przesuniety8(97, 52),
    przesuniety8(98, 53),   przesuniety8(140, 54), przesuniety8(99, 55),  przesuniety8(141, 56),
    {{142, 57, "Kwota podatku naliczonego od paliw silnikowych, oleju napędowego oraz gazu, która nie podlega odliczeniu od podatku należnego",
      Source::Amount}, 141},
    {{143, 58, "Kwota podatku VAT zapłaconego przy nabyciu, imporcie, najmie, dzierżawie lu leasingu pojazdów samochodowych",
      Source::Amount}, 141},
    opcja8(121, 59),        opcja8(134, 60), przesuniety8(100, 61), przesuniety8(101, 62),
    przesuniety8(103, 63),  przesuniety8(135, 64), przesuniety8(102, 65),
};
inline constexpr auto Catalogue = patch<CatalogRow, G9.catalogue.size()>(G9.catalogue, Removed, Changes);

namespace k {
inline constexpr Key Box20[] = {{0, 0, 0}, {115, 0, 0}};
inline constexpr Key Box20Flaga2[] = {{0, 2, 0}, {115, 2, 0}};
inline constexpr Key Box21[] = {{0, 1, 0}, {113, 1, 0}};
inline constexpr Key Rate3[] = {{0, 1, 3}, {113, 1, 3}};
inline constexpr Key Rate7[] = {{0, 1, 7}, {113, 1, 7}};
inline constexpr Key Rate22[] = {{0, 1, 22}, {113, 1, 22}};
inline constexpr Key Box32[] = {{127, 0, 0}};
inline constexpr Key Box41[] = {{120, 0, 0}, {121, 0, 0}, {109, 0, 0}, {110, 0, 0}, {105, 0, 0}, {106, 0, 0}, {142, 0, 0}};
inline constexpr Key Box43[] = {{122, 0, 0}, {123, 0, 0}, {111, 0, 0}, {112, 0, 0}, {107, 0, 0}, {108, 0, 0}};
inline constexpr Key Box57[] = {{140, 0, 0}};
inline constexpr Key Box58[] = {{141, 0, 0}};
inline constexpr Key S201[] = {{120, 0, 0}, {109, 0, 0}, {105, 0, 0}};
inline constexpr Key S202[] = {{121, 0, 0}, {110, 0, 0}, {106, 0, 0}, {142, 0, 0}};
inline constexpr Key S203[] = {{122, 0, 0}, {111, 0, 0}, {107, 0, 0}};
inline constexpr Key S204[] = {{123, 0, 0}, {112, 0, 0}, {108, 0, 0}};
inline constexpr Key S209[] = {{136, 0, 0}, {137, 0, 0}};
inline constexpr Key S210[] = {{138, 0, 0}, {139, 0, 0}};
}  // namespace k

// The key map: G9's without key 153, the sales outside the country and the import of services of
// key 152; the purchases of the month and the older groups and corrections in boxes 41 and 43,
// gated; boxes 57 and 58 as the register gives them.
inline constexpr Short BoxesRemoved[] = {144, 145, 142, 143};
inline constexpr Change<BoxRule> BoxChanges[] = {
    {{58, Part::Net, k::Box20, Rounding::Once, k::Box20Flaga2}},
    {{61, Part::Net, k::Box21}},
    {{111, Part::Net, k::Rate3}},
    {{112, Part::Vat, k::Rate3}},
    {{63, Part::Net, k::Rate7}},
    {{64, Part::Vat, k::Rate7}},
    {{65, Part::Net, k::Rate22}},
    {{66, Part::Vat, k::Rate22}},
    {{127, Part::Net, k::Box32}},
    {{128, Part::Vat, k::Box32}},
    {{47, Part::Net, k::Box41, Rounding::Once, {}, {}, true}},
    {{51, Part::Net, k::Box43, Rounding::Once, {}, {}, true}},
    {{142, Part::Vat, k::Box57, Rounding::None}},
    {{143, Part::Vat, k::Box58, Rounding::None}},
};
inline constexpr auto Boxes = patch<BoxRule, G9.boxes.size() + 2>(G9.boxes, BoxesRemoved, BoxChanges);

// Working amounts: the four purchase groups gated; the corrections of 136-139 in 209 and 210.
inline constexpr Change<WorkingRule> WorkingChanges[] = {
    {{201, Part::Vat, k::S201, true}}, {{202, Part::Vat, k::S202, true}}, {{203, Part::Vat, k::S203, true}},
    {{204, Part::Vat, k::S204, true}}, {{209, Part::Vat, k::S209}},       {{210, Part::Vat, k::S210}},
};
inline constexpr auto Working =
    patch<WorkingRule, G9.working.size()>(G9.working, std::span<const Short>{}, WorkingChanges);

// Item 211: G9's terms without the keys 153 and 152.
inline constexpr auto TaxDueTerms = [] {
    Table<Term, G9.taxDueTerms.size()> t;
    for (const auto& term : G9.taxDueTerms)
        if (!(term.kind == TermKind::Vat && (term.key.id == 153 || term.key.id == 152))) t.push(term);
    return t;
}();

// Item 213: G9's terms and the corrections of 209 and 210 while the sales count as taxed.
inline constexpr auto InputTaxTerms = [] {
    Table<Term, G9.inputTaxTerms.size() + 2> t;
    for (const auto& term : G9.inputTaxTerms) t.push(term);
    t.push({TermKind::ItemIfTaxedSales, {}, 209});
    t.push({TermKind::ItemIfTaxedSales, {}, 210});
    return t;
}();

// No tax base total (146); the other totals are G9's.
inline constexpr Short TotalsRemoved[] = {146};
inline constexpr auto Totals =
    patch<Total, G9.totals.size()>(G9.totals, TotalsRemoved, std::span<const Change<Total>>{});

// Only the 180-day refund.
inline constexpr Short RefundCaps[] = {140};

// The company card: G9's address and signing person, and the one name box: the full name, of a
// person with ", " and the birth date.
inline constexpr Change<CompanyFieldRow> CompanyFieldChanges[] = {{{7, CompanyField::NazwaZDataUrodzenia}}};
inline constexpr auto CompanyFields = patch<CompanyFieldRow, G9.companyFields.size() + 1>(
    G9.companyFields, std::span<const Short>{}, CompanyFieldChanges);

// Section F: five check boxes, digits 1 to 5 (no hidden digit).
inline constexpr ActivityBox ActivityBoxes[] = {{"?f561", 1}, {"?f562", 2}, {"?f563", 3}, {"?f564", 4}, {"?f565", 5}};

}  // namespace vat7::l8

namespace vat7 {
inline constexpr Generation L8 = [] {
    Generation g = G9;
    g.name = "L8";
    g.textWidth = 80;
    g.catalogue = l8::Catalogue.span();
    g.boxes = l8::Boxes.span();
    g.working = l8::Working.span();
    g.taxDueTerms = l8::TaxDueTerms.span();
    g.inputTaxTerms = l8::InputTaxTerms.span();
    g.totals = l8::Totals.span();
    g.refundCaps = l8::RefundCaps;
    g.eSending = {};
    g.annexItems = {};
    g.activityBoxes = l8::ActivityBoxes;
    g.companyFields = l8::CompanyFields.span();
    g.rowsCompany = 77;
    g.rowsPerson = 77;
    g.rowsOther = 77;
    g.gateOpen = {2004, 5};
    return g;
}();
}  // namespace vat7
