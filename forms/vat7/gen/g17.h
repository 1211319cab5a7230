#pragma once
// Generation G17: VAT-7 (17), VAT-7K (11) and, with the rows of the VAT-7D kind
// (engine/kind_vat7d.h), VAT-7D (8). Written as G18 and its changes. G17E, the generation of the
// editions of version 17, is G17 with the differences of a correction.
#include "forms/vat7/engine/correction.h"
#include "forms/vat7/gen/g18.h"
#include "forms/vat7/gen/patch.h"

namespace vat7::g17 {

// The generation this one is written against: the next newer one described.
namespace base = g18;

// Catalogue: 108 rows always, plus 2 company or 5 person rows. No e-mail (104), no VAT-account
// refund, refund kind and its flags (151-154); the refund requests 121 and 134 as option texts;
// the person's birth date (159) as its stored text; item 196 after 195. G18 already has no item
// 156 and the name with the birth date (7). Every inserted row is also removed first, so the
// same changes give the same rows on any base that already has some of them (G19 has 159, G18
// also 121 and 134).
inline constexpr Short Removed[] = {104, 151, 152, 153, 154, 196, 121, 134, 159};
inline constexpr Change<CatalogRow> Changes[] = {
    {{159, 159, "Data urodzenia", Source::Text, Only::Person}, 158},
    {{150, 58, "Kwota do zwrotu w terminie 25 dni", Source::Amount}},
    {{147, 59, "Kwota do zwrotu w terminie 60 dni", Source::Amount}},
    {{140, 60, "Kwota do zwrotu w terminie 180 dni", Source::Amount}},
    {{99, 61, "Kwota do przeniesienia na następny okres rozliczeniowy", Source::Amount}},
    {{141, 62, "Podatnik wykonywał czyności, o których mowa w", Source::Flags}},
    // Both after 141, in this order.
    {{121, 66, "Wniosek o zwrot podatku", Source::NumberAsText}, 141},
    {{134, 67, "Wniosek o przyspieszenie terminu zwrotu podatku", Source::NumberAsText}, 141},
    {{195, 68, "Zawiadomienie VAT-ZD", Source::NumberAsText}},
    {{196, 69, "Liczba załączników VAT-ZD", Source::Amount}, 195},
    {{100, 70, "Imię", Source::Text}},
    {{101, 71, "Nazwisko", Source::Text}},
    {{103, 72, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty}},
    {{135, 73, "Telefon kontaktowy", Source::Text}},
    {{102, 74, "Data wypełnienia formularza", Source::DateText}},
};
inline constexpr auto Catalogue = patch<CatalogRow, 128>(rows(base::Catalogue), Removed, Changes);

// The key map of G19: no item-156 row (a kind-171 key reaches no box).
inline constexpr auto Boxes = patch<BoxRule, 40>(rows(base::Boxes), {}, {});

// No refund to the VAT account: 60 days, 180 days, 25 days.
inline constexpr Short RefundCaps[] = {147, 140, 150};

// The differences of a correction (items 301 to 500) that the editions of version 17 store under
// the declaration survive a save here; their older copies of the working amounts (501 to 516) do not.
inline constexpr ItemRange KeptItems[] = {correction::KodyRoznic};

// ---- G17E: the editions of version 17, which store the differences of a correction ----------
// The 52 amount boxes with their numbers and labels as G17 writes them.
inline constexpr auto PolaRoznic = correction::tabelaPol(Catalogue.span());

// G17 with the difference of every amount box right after the boxes (after item 99, before 141).
constexpr Table<CatalogRow, Catalogue.n + correction::LiczbaPol> katalogZRoznicami() {
    Table<CatalogRow, Catalogue.n + correction::LiczbaPol> t;
    for (const auto& r : Catalogue.span()) {
        t.push(r);
        if (r.item == PolaRoznic.back().item)
            for (const auto& p : PolaRoznic) t.push(correction::wierszRoznicy(p));
    }
    return t;
}
inline constexpr auto CatalogueE = katalogZRoznicami();

// The company card of the editions: the boxes of the older layout that these editions keep (the
// register data 11 to 14, the address 15 to 23 and 122, the post box, phone, telex and fax 24 to
// 27, and the contact phone in 104 as in 135), not the later forms' meanings of those numbers.
// Only 100, 101 and 135 of them are shown and saved; the others are filled and kept.
inline constexpr CompanyFieldRow CompanyFieldsE[] = {
    {11, CompanyField::OrganRejestrowy}, {12, CompanyField::NazwaRejestru}, {13, CompanyField::DataRejestracji},
    {14, CompanyField::NrRejestru},      {15, CompanyField::Kraj},          {16, CompanyField::Wojewodztwo},
    {17, CompanyField::Gmina},           {18, CompanyField::Ulica},         {19, CompanyField::NrDomu},
    {20, CompanyField::NrLokalu},        {21, CompanyField::Miejscowosc},   {22, CompanyField::KodPocztowy},
    {23, CompanyField::Poczta},          {122, CompanyField::Powiat},       {24, CompanyField::SkrytkaPocztowa},
    {25, CompanyField::Telefon},         {26, CompanyField::Teleks},        {27, CompanyField::Faks},
    {136, CompanyField::Gmina},          {100, CompanyField::OsobaImie},    {101, CompanyField::OsobaNazwisko},
    {104, CompanyField::OsobaTelefon},   {135, CompanyField::OsobaTelefon},
};

// Older forms kept the working amounts under 501-516; a load reads them into 201-214 and 251-254.
inline constexpr ItemMove LegacyItems[] = {{{501, 510}, 201}, {{511, 511}, 211}, {{512, 512}, 213}, {{513, 516}, 251}};

}  // namespace vat7::g17

namespace vat7 {
inline constexpr Generation G17{
    "G17", 200, 128, g17::Catalogue.span(), g20::ItemsFromText, g17::Boxes.span(), g20::Working, g20::TaxDueTerms,
    g20::InputTaxTerms, g20::Purchases, g20::WholeAgain, g20::Totals, g17::RefundCaps, g20::RoundedOnTyping,
    g20::Receipt, g20::ESending, g20::AnnexItems, 110, 113, 108, g20::ActivityBoxes, g17::KeptItems,
};

inline constexpr Generation G17E = [] {
    Generation g = G17;
    g.name = "G17E";
    g.catalogue = g17::CatalogueE.span();
    g.rowsCompany = G17.rowsCompany + int(correction::LiczbaPol);
    g.rowsPerson = G17.rowsPerson + int(correction::LiczbaPol);
    g.rowsOther = G17.rowsOther + int(correction::LiczbaPol);
    g.keptItems = {};
    g.legacyItems = g17::LegacyItems;
    g.purchasesFromBoxes = false;
    g.companyFields = g17::CompanyFieldsE;
    return g;
}();
}  // namespace vat7
