#pragma once
// Generation G14: VAT-7 (14) and VAT-7K (8), written as G15 plus its changes. No boxes for the
// supplies taxed by the buyer under art. 17 ust.1 pkt 5, 7, 8 (80-82) nor for the correction of
// art. 89b ust. 1 (83); a typed box for the input tax of the farmers' invoices (117) follows the
// carried surplus. The supplies where the buyer is the taxpayer (boxes 31, 32) are the keys 154
// and 157, each rounded by itself, and the import of services takes key 152 as well.
#include <iterator>

#include "forms/vat7/gen/g15.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g14 {

namespace base = g15;

// Catalogue: 96 rows always, plus 2 company or 5 person rows. The inserted row (117) and the moved
// signature (103, now written after the filling date) are removed first, so that the changes give
// the same rows on a base that already has them.
inline constexpr Short Removed[] = {80, 81, 82, 83, 117, 103};
inline constexpr Change<CatalogRow> Changes[] = {
    {{138, 31, "Dostawa towarów, dla której podatnikiem jest nabywca, Netto", Source::Amount}},
    {{139, 32, "Dostawa towarów, dla której podatnikiem jest nabywca, Podatek", Source::Amount}},
    {{116, 33, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy",
      Source::Amount}},
    {{129, 34, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu", Source::Amount}},
    {{146, 35, "Podstawa opodatkowania", Source::Amount}},
    {{70, 36, "Razem podatek należny", Source::Amount}},
    {{29, 37, "Kwota nadwyżki z poprzedniej deklaracji", Source::Amount}},
    {{117, 38, "Podatek naliczony wynikający z faktur i dokumentów rolnych, o których mowa w art. 111 ust.5 ustawy",
      Source::Amount},
     29},
    {{47, 39, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Netto", Source::Amount}},
    {{48, 40, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Podatek", Source::Amount}},
    {{51, 41, "Nabycie towarów i usług pozostałych, Netto", Source::Amount}},
    {{52, 42, "Nabycie towarów i usług pozostałych, Podatek", Source::Amount}},
    {{132, 43, "Korekta podatku naliczonego od nabycia środków trwałych", Source::Amount}},
    {{133, 44, "Korekta podatku naliczonego od pozostałych nabyć", Source::Amount}},
    {{73, 45, "Razem kwota podatku naliczonego do odliczenia", Source::Amount}},
    {{93, 46, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym", Source::Amount}},
    {{118, 47, "Kwota objęta zaniechaniem poboru", Source::Amount}},
    {{94, 48, "Kwota podatku podlegającego wpłacie do urzędu skarbowego", Source::Amount}},
    {{96, 49, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie rozliczeniowym",
      Source::Amount}},
    {{97, 50, "Nadwyżka podatku naliczonego nad należnym", Source::Amount}},
    {{98, 51, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", Source::Amount}},
    {{150, 52, "Kwota do zwrotu w terminie 25 dni", Source::Amount}},
    {{147, 53, "Kwota do zwrotu w terminie 60 dni", Source::Amount}},
    {{140, 54, "Kwota do zwrotu w terminie 180 dni", Source::Amount}},
    {{99, 55, "Kwota do przeniesienia na następny okres rozliczeniowy", Source::Amount}},
    {{141, 56, "Podatnik wykonywał czyności, o których mowa w", Source::Flags}},
    {{194, 60, "Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89 ust. 4", Source::NumberAsText}},
    {{121, 61, "Wniosek o zwrot podatku", Source::NumberAsText}},
    {{134, 62, "Wniosek o przyspieszenie terminu zwrotu podatku", Source::NumberAsText}},
    {{195, 63, "Zawiadomienie VAT-ZD", Source::NumberAsText}},
    {{196, 64, "Liczba załączników VAT-ZD", Source::Amount}},
    {{100, 65, "Imię", Source::Text}},
    {{101, 66, "Nazwisko", Source::Text}},
    {{135, 68, "Telefon kontaktowy", Source::Text}},
    {{102, 69, "Data wypełnienia formularza", Source::DateText}},
    {{103, 67, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty}, 102},
};
inline constexpr auto Catalogue = patch<CatalogRow, base::Catalogue.n>(rows(base::Catalogue), Removed, Changes);

namespace k {
inline constexpr Key Box10[] = {{0, 0, 0}, {115, 0, 0}, {154, 0, 0}};
inline constexpr Key Box10Flaga2[] = {{0, 2, 0}, {115, 2, 0}};
inline constexpr Key Box11[] = {{143, 2, 0}, {151, 2, 0}, {151, 0, 0}, {151, 1, 0}, {151, 1, 3},
                                {151, 1, 5}, {151, 1, 7}, {151, 1, 8}, {151, 1, 22}, {151, 1, 23}};
inline constexpr Key Box27[] = {{127, 0, 0}, {152, 0, 0}};
inline constexpr Key Box31[] = {{154, 2, 0}, {157, 0, 0}};
}  // namespace k

// The key map: G15's without boxes 80-83; boxes 10, 11, 27/28 and 31/32 from their own keys.
inline constexpr auto Boxes = patch<BoxRule, base::Boxes.n>(
    rows(base::Boxes), {80, 81, 82, 83},
    {
        {{58, Part::Net, k::Box10, Rounding::Once, k::Box10Flaga2}},
        {{144, Part::Net, k::Box11}},
        {{127, Part::Net, k::Box27}},
        {{128, Part::Vat, k::Box27}},
        {{138, Part::Net, k::Box31, Rounding::EachKey}},
        {{139, Part::Vat, k::Box31, Rounding::EachKey}},
    });

// Item 211: G15's terms without the keys 155 and (156, 2, 0), with (154, 2, 0) that box 32 takes.
// The 3 % tax of key 154 stays, as in G15: box 16 counts it.
constexpr Table<Term, base::TaxDueTerms.n + 1> naleznyBez155() {
    Table<Term, base::TaxDueTerms.n + 1> t;
    for (const auto& term : base::TaxDueTerms.span()) {
        const Key& key = term.key;
        if (term.kind == TermKind::Vat && (key.id == 155 || (key.id == 156 && key.flaga == 2))) continue;
        t.push(term);
        if (term.kind == TermKind::Vat && term.sign > 0 && key.id == 154 && key.flaga == 1 && key.stawka == 0)
            t.push({TermKind::Vat, {154, 2, 0}});
    }
    return t;
}
inline constexpr auto TaxDueTerms = naleznyBez155();

// Item 213: G16's terms without the correction of art. 89b ust. 1 (key 158), which has no box here.
inline constexpr auto InputTaxTerms = [] {
    Table<Term, std::size(g16::InputTaxTerms)> t;
    for (const auto& term : g16::InputTaxTerms)
        if (!(term.kind == TermKind::Vat && term.key.id == 158)) t.push(term);
    return t;
}();

namespace t {
inline constexpr SignedItem Box35[] = {{58}, {144}, {61}, {111}, {63}, {65}, {123}, {59}, {125}, {127}, {138}, {148}};
inline constexpr SignedItem Box36[] = {{112}, {64}, {66}, {126}, {128}, {139}, {116}, {129, -1}, {149}};
inline constexpr SignedItem Box45[] = {{29}, {117}, {48}, {52}, {132}, {133}};
inline constexpr SignedItem Input[] = {{73}, {29, -1}, {117, -1}};
}  // namespace t
inline constexpr Total Totals[] = {
    {146, t::Box35}, {70, t::Box36}, {73, t::Box45}, {212, g15::t::Due}, {214, t::Input}};

}  // namespace vat7::g14

namespace vat7 {
inline constexpr Generation G14 = [] {
    Generation g = G15;
    g.name = "G14";
    g.catalogue = g14::Catalogue.span();
    g.boxes = g14::Boxes.span();
    g.taxDueTerms = g14::TaxDueTerms.span();
    g.inputTaxTerms = g14::InputTaxTerms.span();
    g.totals = g14::Totals;
    g.rowsCompany = 98;
    g.rowsPerson = 101;
    g.rowsOther = 96;
    return g;
}();
}  // namespace vat7
