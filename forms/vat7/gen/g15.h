#pragma once
// Generation G15: VAT-7 (15) and VAT-7K (9), written as G16 plus its changes. No box for the
// return of the cash-register deduction (122), so every box from the transport tax (129) on is
// one lower; the label of the inventory tax keeps the form's typo. The 3 % rate still exists: its
// keys join the 5 % boxes, the export of services (boxes 11, 12) and the supplies where the buyer
// is the taxpayer (boxes 34, 35).
#include <iterator>

#include "forms/vat7/gen/g16.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g15 {

namespace base = g16;

// Catalogue: 99 rows always, plus 2 company or 5 person rows.
inline constexpr Short Removed[] = {122};
inline constexpr Change<CatalogRow> Changes[] = {
    {{116, 36, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy",
      Source::Amount}},
    {{129, 37, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu", Source::Amount}},
    {{146, 38, "Podstawa opodatkowania", Source::Amount}},
    {{70, 39, "Razem podatek należny", Source::Amount}},
    {{29, 40, "Kwota nadwyżki z poprzedniej deklaracji", Source::Amount}},
    {{47, 41, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Netto", Source::Amount}},
    {{48, 42, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Podatek", Source::Amount}},
    {{51, 43, "Nabycie towarów i usług pozostałych, Netto", Source::Amount}},
    {{52, 44, "Nabycie towarów i usług pozostałych, Podatek", Source::Amount}},
    {{132, 45, "Korekta podatku naliczonego od nabycia środków trwałych", Source::Amount}},
    {{133, 46, "Korekta podatku naliczonego od pozostałych nabyć", Source::Amount}},
    {{83, 47, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy", Source::Amount}},
    {{73, 48, "Razem kwota podatku naliczonego do odliczenia", Source::Amount}},
    {{93, 49, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym", Source::Amount}},
    {{118, 50, "Kwota objęta zaniechaniem poboru", Source::Amount}},
    {{94, 51, "Kwota podatku podlegającego wpłacie do urzędu skarbowego", Source::Amount}},
    {{96, 52, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie rozliczeniowym",
      Source::Amount}},
    {{97, 53, "Nadwyżka podatku naliczonego nad należnym", Source::Amount}},
    {{98, 54, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", Source::Amount}},
    {{150, 55, "Kwota do zwrotu w terminie 25 dni", Source::Amount}},
    {{147, 56, "Kwota do zwrotu w terminie 60 dni", Source::Amount}},
    {{140, 57, "Kwota do zwrotu w terminie 180 dni", Source::Amount}},
    {{99, 58, "Kwota do przeniesienia na następny okres rozliczeniowy", Source::Amount}},
    {{141, 59, "Podatnik wykonywał czyności, o których mowa w", Source::Flags}},
    {{194, 63, "Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89 ust. 4", Source::NumberAsText}},
    {{121, 64, "Wniosek o zwrot podatku", Source::NumberAsText}},
    {{134, 65, "Wniosek o przyspieszenie terminu zwrotu podatku", Source::NumberAsText}},
    {{195, 66, "Zawiadomienie VAT-ZD", Source::NumberAsText}},
    {{196, 67, "Liczba załączników VAT-ZD", Source::Amount}},
    {{100, 68, "Imię", Source::Text}},
    {{101, 69, "Nazwisko", Source::Text}},
    {{103, 70, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty}},
    {{135, 71, "Telefon kontaktowy", Source::Text}},
    {{102, 72, "Data wypełnienia formularza", Source::DateText}},
};
inline constexpr auto Catalogue = patch<CatalogRow, base::Catalogue.n>(rows(base::Catalogue), Removed, Changes);

namespace k {
inline constexpr Key Box11[] = {{160, 0, 0}, {143, 2, 0}, {151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 3},
                                {151, 1, 5}, {151, 1, 7}, {151, 1, 8}, {151, 1, 22}, {151, 1, 23}, {159, 1, 0}};
inline constexpr Key S151[] = {{151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 3}, {151, 1, 5},
                               {151, 1, 7}, {151, 1, 8}, {151, 1, 22}, {151, 1, 23}};
inline constexpr Key Rate3Or5[] = {{0, 1, 3}, {154, 1, 3}, {113, 1, 3}, {0, 1, 5}, {154, 1, 5}, {113, 1, 5}};
inline constexpr Key Box34[] = {{155, 0, 0}, {155, 1, 0}, {155, 1, 3}, {155, 1, 5}, {155, 1, 7},
                                {155, 1, 8}, {155, 1, 22}, {155, 1, 23}};
}  // namespace k

// The key map: G16's with the keys of the 3 % rate.
inline constexpr auto Boxes = patch<BoxRule, base::Boxes.n>(
    rows(base::Boxes), {},
    {
        {{144, Part::Net, k::Box11, Rounding::Once, g20::k::Box11Flaga2}},
        {{191, Part::Net, k::S151}},
        {{111, Part::Net, k::Rate3Or5}},
        {{112, Part::Vat, k::Rate3Or5}},
        {{138, Part::Net, k::Box34}},
        {{139, Part::Vat, k::Box34}},
    });

// Item 211: G16's terms without the tax of key (113, 0, 0), with the 3 % rate of the domestic
// supplies, of the supplies where the buyer is the taxpayer and of key 154. Box 16 takes (154, 1,
// 3) as well, so item 211 has it too: the unrounded tax due then matches the boxes it rounds.
inline constexpr Term Rate3Terms[] = {
    {TermKind::Vat, {0, 1, 3}}, {TermKind::Vat, {113, 1, 3}}, {TermKind::Vat, {154, 1, 3}}, {TermKind::Vat, {155, 1, 3}}};
constexpr Table<Term, base::TaxDueTerms.n + std::size(Rate3Terms)> naleznyZeStawka3() {
    Table<Term, base::TaxDueTerms.n + std::size(Rate3Terms)> t;
    auto is = [](const Term& term, Key key) {
        return term.kind == TermKind::Vat && term.sign > 0 && term.key.id == key.id && term.key.flaga == key.flaga &&
               term.key.stawka == key.stawka;
    };
    for (const auto& term : base::TaxDueTerms.span()) {
        if (is(term, {113, 0, 0})) continue;
        if (is(term, {0, 1, 5})) t.push(Rate3Terms[0]), t.push(Rate3Terms[1]);
        t.push(term);
        if (is(term, {154, 1, 5})) t.push(Rate3Terms[2]);
        if (is(term, {155, 1, 0})) t.push(Rate3Terms[3]);
    }
    return t;
}
inline constexpr auto TaxDueTerms = naleznyZeStawka3();

namespace t {
inline constexpr SignedItem Box39[] = {{112}, {64}, {66}, {126}, {128}, {139}, {116}, {129, -1}, {149}, {82}, {193}};
inline constexpr SignedItem Due[] = {{70}, {116, -1}};
}  // namespace t
inline constexpr Total Totals[] = {
    {146, g20::t::Box40}, {70, t::Box39}, {73, g16::t::Box49}, {212, t::Due}, {214, g20::t::Input}};

}  // namespace vat7::g15

namespace vat7 {
inline constexpr Generation G15 = [] {
    Generation g = G16;
    g.name = "G15";
    g.catalogue = g15::Catalogue.span();
    g.boxes = g15::Boxes.span();
    g.taxDueTerms = g15::TaxDueTerms.span();
    g.totals = g15::Totals;
    g.rowsCompany = 101;
    g.rowsPerson = 104;
    g.rowsOther = 99;
    return g;
}();
}  // namespace vat7
