#pragma once
// Generation G16: VAT-7 (16) and VAT-7K (10), written as G17 plus its changes. No boxes for the
// correction of art. 89b ust. 4 (84) and the engine fuels (130), no computation switches (171-173)
// and no purchase nets among the working amounts (251-254): boxes 42 and 44 (items 47 and 51) take
// their nets from the register at the computation. The box numbers from "Podstawa opodatkowania"
// on are one lower, the request of art. 89 ust. 4 (194) is a box of the form, and boxes 36 and 37
// (116, 122) are only typed.
#include <iterator>

#include "forms/vat7/gen/g17.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g16 {

namespace base = g17;

// Catalogue: 100 rows always, plus 2 company or 5 person rows. The inserted row (194) is also
// removed first, so that the changes give the same rows on a base that already has it.
inline constexpr Short Removed[] = {84, 130, 171, 172, 173, 251, 252, 253, 254, 194};
inline constexpr Change<CatalogRow> Changes[] = {
    {{111, 15, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto", Source::Amount}},
    {{112, 16, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Podatek", Source::Amount}},
    {{116, 36, "Kwota podatku należnego od towarów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy",
      Source::Amount}},
    {{146, 39, "Podstawa opodatkowania", Source::Amount}},
    {{70, 40, "Razem podatek należny", Source::Amount}},
    {{29, 41, "Kwota nadwyżki z poprzedniej deklaracji", Source::Amount}},
    {{47, 42, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Netto", Source::Amount}},
    {{48, 43, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Podatek", Source::Amount}},
    {{51, 44, "Nabycie towarów i usług pozostałych, Netto", Source::Amount}},
    {{52, 45, "Nabycie towarów i usług pozostałych, Podatek", Source::Amount}},
    {{132, 46, "Korekta podatku naliczonego od nabycia środków trwałych", Source::Amount}},
    {{133, 47, "Korekta podatku naliczonego od pozostałych nabyć", Source::Amount}},
    {{83, 48, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy", Source::Amount}},
    {{73, 49, "Razem kwota podatku naliczonego do odliczenia", Source::Amount}},
    {{93, 50, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym", Source::Amount}},
    {{118, 51, "Kwota objęta zaniechaniem poboru", Source::Amount}},
    {{94, 52, "Kwota podatku podlegającego wpłacie do urzędu skarbowego", Source::Amount}},
    {{96, 53, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie rozliczeniowym",
      Source::Amount}},
    {{97, 54, "Nadwyżka podatku naliczonego nad należnym", Source::Amount}},
    {{98, 55, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", Source::Amount}},
    {{150, 56, "Kwota do zwrotu w terminie 25 dni", Source::Amount}},
    {{147, 57, "Kwota do zwrotu w terminie 60 dni", Source::Amount}},
    {{140, 58, "Kwota do zwrotu w terminie 180 dni", Source::Amount}},
    {{99, 59, "Kwota do przeniesienia na następny okres rozliczeniowy", Source::Amount}},
    {{141, 60, "Podatnik wykonywał czyności, o których mowa w", Source::Flags}},
    {{194, 64, "Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89 ust. 4", Source::NumberAsText}, 141},
    {{121, 65, "Wniosek o zwrot podatku", Source::NumberAsText}},
    {{134, 66, "Wniosek o przyspieszenie terminu zwrotu podatku", Source::NumberAsText}},
    {{195, 67, "Zawiadomienie VAT-ZD", Source::NumberAsText}},
    {{196, 68, "Liczba załączników VAT-ZD", Source::Amount}},
    {{100, 69, "Imię", Source::Text}},
    {{101, 70, "Nazwisko", Source::Text}},
    {{103, 71, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty}},
    {{135, 72, "Telefon kontaktowy", Source::Text}},
    {{102, 73, "Data wypełnienia formularza", Source::DateText}},
};
inline constexpr auto Catalogue = patch<CatalogRow, base::Catalogue.n>(rows(base::Catalogue), Removed, Changes);

namespace k {
inline constexpr Key K128[] = {{128, 0, 0}};
inline constexpr Key K158[] = {{158, 0, 0}};
inline constexpr Key StNetto[] = {{120, 0, 0}, {121, 0, 0}, {109, 0, 0}, {110, 0, 0}, {105, 0, 0}, {106, 0, 0}, {142, 0, 0}};
inline constexpr Key PozostaleNetto[] = {{122, 0, 0}, {123, 0, 0}, {111, 0, 0}, {112, 0, 0}, {107, 0, 0}, {108, 0, 0}};
}  // namespace k

// The key map: no boxes 84 and 130, boxes 36 and 37 (116, 122) typed; box 38 (129) the tax of
// key 128 alone and box 48 (83) the correction of key 158, each rounded once; the nets of the
// purchases (boxes 42 and 44) from their keys.
inline constexpr auto Boxes = patch<BoxRule, std::size(g20::Boxes)>(
    rows(base::Boxes), {84, 130, 116, 122},
    {
        {{83, Part::Vat, k::K158}},
        {{129, Part::Vat, k::K128}},
        {{47, Part::Net, k::StNetto}},
        {{51, Part::Net, k::PozostaleNetto}},
    });

// Working amounts 201-210 only.
inline constexpr auto Working = patch<WorkingRule, std::size(g20::Working)>(g20::Working, {251, 252, 253, 254}, {});

// Item 211 without the fuels (key 162); the transport tax (128) still left out.
constexpr Table<Term, std::size(g20::TaxDueTerms)> naleznyBezPaliw() {
    Table<Term, std::size(g20::TaxDueTerms)> t;
    for (const auto& term : g20::TaxDueTerms)
        if (term.key.id != 162) t.push(term);
    return t;
}
inline constexpr auto TaxDueTerms = naleznyBezPaliw();

// Item 213: the parts in full and by the ratio, the additional corrections while the sales are
// taxed, and the correction of art. 89b ust. 1 (key 158).
inline constexpr Term InputTaxTerms[] = {
    {TermKind::Item, {}, 201},  {TermKind::ItemRatio, {}, 202}, {TermKind::Item, {}, 203},
    {TermKind::ItemRatio, {}, 204}, {TermKind::Item, {}, 205},  {TermKind::ItemRatio, {}, 206},
    {TermKind::Item, {}, 207},  {TermKind::ItemRatio, {}, 208}, {TermKind::ItemIfTaxedSales, {}, 209},
    {TermKind::ItemIfTaxedSales, {}, 210}, {TermKind::Vat, {158, 0, 0}},
};

// Boxes 43, 45, 46, 47: the nets of 42 and 44 are not rebuilt.
inline constexpr auto Purchases = patch<PurchaseRule, std::size(g20::Purchases)>(g20::Purchases, {47, 51}, {});

namespace t {
inline constexpr SignedItem Box40[] = {{112}, {64}, {66}, {126}, {128}, {139}, {116}, {129, -1}, {149}, {82}, {193}, {122}};
inline constexpr SignedItem Box49[] = {{29}, {48}, {52}, {132}, {133}, {83}};
}  // namespace t
inline constexpr Total Totals[] = {
    {146, g20::t::Box40}, {70, t::Box40}, {73, t::Box49}, {212, g20::t::Due}, {214, g20::t::Input}};

}  // namespace vat7::g16

namespace vat7 {
inline constexpr Generation G16 = [] {
    Generation g = G17;
    g.name = "G16";
    g.catalogue = g16::Catalogue.span();
    g.boxes = g16::Boxes.span();
    g.working = g16::Working.span();
    g.taxDueTerms = g16::TaxDueTerms.span();
    g.inputTaxTerms = g16::InputTaxTerms;
    g.purchases = g16::Purchases.span();
    g.totals = g16::Totals;
    g.roundedOnTyping = {};
    g.rowsCompany = 102;
    g.rowsPerson = 105;
    g.rowsOther = 100;
    g.keptItems = {};
    g.purchasesFromBoxes = false;
    return g;
}();
}  // namespace vat7
