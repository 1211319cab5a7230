#pragma once
// Layouts L6, L6A and L7: VAT-7 (6), (6A) and (7). L6 is written out (its field numbers are the
// family's item codes, kept from VAT-7 (4) where the meaning stayed); the ordinal of each row is
// the number printed on the form. L6A is L6 with the export row 2a (two rows under the numbers 20
// and 21, told apart by the sub-position), the district and the refund request; L7 is L6A without
// the tax boxes of the 0 % rows, row 2a's tax box and the sales under partial abandonment.
// The rate slots of the other rates, the sales under partial abandonment (kind 118) and every box
// from 71 on are filled by the hooks of the legacy computation, not by a key row.
#include "forms/vat7/gen/patch.h"

namespace vat7::l6 {

// Catalogue: 70 rows whatever the taxpayer, in the order of the save.
inline constexpr CatalogRow Catalogue[] = {
    {1, 1, "Nip", Source::Text},
    {4, 4, "Miesiąc", Source::Text},
    {109, 5, "Rok", Source::Text},
    {5, 6, "Urząd skarbowy, do którego adresowana jest deklaracja", Source::Text},
    {6, 7, "Rodzaj podatnika", Source::NumberAsText},
    {7, 8, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::Text},
    {15, 9, "Kraj", Source::Text},
    {16, 10, "Województwo", Source::Text},
    {17, 11, "Gmina lub dzielnica-gmina", Source::Text},
    {18, 12, "Ulica", Source::Text},
    {19, 13, "Nr domu", Source::Text},
    {20, 14, "Nr lokalu", Source::Text},
    {21, 15, "Miejscowość", Source::Text},
    {22, 16, "Kod pocztowy", Source::Text},
    {23, 17, "Poczta", Source::Text},
    {25, 18, "Telefon", Source::Text},
    {58, 19, "Sprzedaż zwolniona od podatku", Source::Amount},
    {59, 20, "Sprzedaż eksportowa opodatkowana stawką 0%", Source::Amount},
    {60, 21, "", Source::Empty},
    {61, 22, "Sprzedaż krajowa opodatkowana stawką 0%", Source::Amount},
    {62, 23, "", Source::Empty},
    {110, 24, "Stawka", Source::Amount},
    {111, 25, "Netto", Source::Amount},
    {112, 26, "Podatek", Source::Amount},
    {113, 27, "Stawka", Source::Amount},
    {114, 28, "Netto", Source::Amount},
    {115, 29, "Podatek", Source::Amount},
    {63, 30, "Sprzedaż opodatkowana stawką 7%", Source::Amount},
    {64, 31, "Sprzedaż opodatkowana stawką 7% - podatek", Source::Amount},
    {65, 32, "Sprzedaż opodatkowana stawką 22%", Source::Amount},
    {66, 33, "Sprzedaż opodatkowana stawką 22% - podatek", Source::Amount},
    {67, 34, "Sprzedaż opodatkowana objęta częściowym zaniechaniem ustalania i poboru podatku", Source::Amount},
    {68, 35, "Sprzedaż opodatkowana objęta częściowym zaniechaniem ustalania i poboru podatku - podatek", Source::Amount},
    {116, 36, "Podatek należny od towarów objętych spisem z natury", Source::Amount},
    {69, 37, "Razem", Source::Amount},
    {70, 38, "Razem - podatek", Source::Amount},
    {29, 39, "Korekta nadwyżki z poprzedniej deklaracji", Source::Amount},
    {117, 40, "Podatek naliczony wynikający z rachunków uproszczonych", Source::Amount},
    {31, 41, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {32, 42, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {33, 43, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {34, 44, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {35, 45, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {36, 46, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {37, 47, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {38, 48, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {47, 49, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {48, 50, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {49, 51, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {50, 52, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {51, 53, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {52, 54, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {53, 55, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {54, 56, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {71, 57, "Podatek do odliczenia od zakupów środków trwałych", Source::Amount},
    {72, 58, "Podatek do odliczenia od pozostałych zakupów", Source::Amount},
    {73, 59, "Kwota podatku naliczonego do odliczenia", Source::Amount},
    {92, 60, "Nadwyżka podatku należnego nad naliczonym", Source::Amount},
    {93, 61, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym miesiącu", Source::Amount},
    {118, 62, "Kwota objęta zaniechaniem poboru (zwolnieniem od wpłat)", Source::Amount},
    {94, 63, "Kwota podatku podlegającego wpłacie do urzędu skarbowego", Source::Amount},
    {95, 64, "Nadwyżka podatku naliczonego nad należnym", Source::Amount},
    {96, 65, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu", Source::Amount},
    {97, 66, "Razem nadwyżka podatku naliczonego nad należnym", Source::Amount},
    {98, 67, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", Source::Amount},
    {99, 68, "Kwota do przeniesiania na następny miesiąc", Source::Amount},
    {100, 69, "Imię", Source::Text},
    {101, 70, "Nazwisko", Source::Text},
    {102, 71, "Data wypełnienia formularza", Source::Text},
    {103, 72, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty},
};

namespace k {
inline constexpr Key Box19[] = {{0, 0, 0}, {115, 0, 0}};
inline constexpr Key Box19Flaga2[] = {{0, 2, 0}, {115, 2, 0}};
inline constexpr Key Box20[] = {{100, 1, 0}, {114, 1, 0}};
inline constexpr Key Box22[] = {{0, 1, 0}, {113, 1, 0}};
inline constexpr Key Rate7[] = {{0, 1, 7}, {113, 1, 7}};
inline constexpr Key Rate22[] = {{0, 1, 22}, {113, 1, 22}};
inline constexpr Key K120[] = {{120, 0, 0}};
inline constexpr Key K121[] = {{121, 0, 0}};
inline constexpr Key K122[] = {{122, 0, 0}};
inline constexpr Key K123[] = {{123, 0, 0}};
// The purchases of the month and their corrections, each cut by itself.
inline constexpr Key Box49[] = {{109, 0, 0}, {105, 0, 0}};
inline constexpr Key Box51[] = {{110, 0, 0}, {106, 0, 0}};
inline constexpr Key Box53[] = {{111, 0, 0}, {107, 0, 0}};
inline constexpr Key Box55[] = {{112, 0, 0}, {108, 0, 0}};
}  // namespace k

// The key map. The purchases not settled in earlier months (boxes 41-48) keep their grosze.
inline constexpr BoxRule Boxes[] = {
    {58, Part::Net, k::Box19, Rounding::Once, k::Box19Flaga2},
    {59, Part::Net, k::Box20},
    {61, Part::Net, k::Box22},
    {63, Part::Net, k::Rate7},
    {64, Part::Vat, k::Rate7},
    {65, Part::Net, k::Rate22},
    {66, Part::Vat, k::Rate22},
    {31, Part::Net, k::K120, Rounding::None},
    {32, Part::Vat, k::K120, Rounding::None},
    {33, Part::Net, k::K121, Rounding::None},
    {34, Part::Vat, k::K121, Rounding::None},
    {35, Part::Net, k::K122, Rounding::None},
    {36, Part::Vat, k::K122, Rounding::None},
    {37, Part::Net, k::K123, Rounding::None},
    {38, Part::Vat, k::K123, Rounding::None},
    {47, Part::Net, k::Box49, Rounding::EachKey},
    {48, Part::Vat, k::Box49, Rounding::EachKey},
    {49, Part::Net, k::Box51, Rounding::EachKey},
    {50, Part::Vat, k::Box51, Rounding::EachKey},
    {51, Part::Net, k::Box53, Rounding::EachKey},
    {52, Part::Vat, k::Box53, Rounding::EachKey},
    {53, Part::Net, k::Box55, Rounding::EachKey},
    {54, Part::Vat, k::Box55, Rounding::EachKey},
};

// Sales (37) and output tax (38) of the section C rows.
namespace t {
inline constexpr SignedItem Box37[] = {{58}, {59}, {61}, {111}, {114}, {63}, {65}, {67}};
inline constexpr SignedItem Box38[] = {{60}, {62}, {112}, {115}, {64}, {66}, {68}, {116}};
}  // namespace t
inline constexpr Total Totals[] = {{69, t::Box37}, {70, t::Box38}};

inline constexpr Short ItemsFromText[] = {6};

// The taxpayer's address and contacts from the company card.
inline constexpr CompanyFieldRow CompanyFields[] = {
    {15, CompanyField::Kraj},     {16, CompanyField::Wojewodztwo},   {17, CompanyField::Gmina},
    {18, CompanyField::Ulica},    {19, CompanyField::NrDomu},        {20, CompanyField::NrLokalu},
    {21, CompanyField::Miejscowosc}, {22, CompanyField::KodPocztowy}, {23, CompanyField::Poczta},
    {25, CompanyField::Telefon},  {100, CompanyField::OsobaImie},   {101, CompanyField::OsobaNazwisko},
};

}  // namespace vat7::l6

namespace vat7 {
inline constexpr Generation L6 = [] {
    Generation g{};
    g.name = "L6";
    g.fields = 130;
    g.textWidth = 80;
    g.catalogue = l6::Catalogue;
    g.itemsFromText = l6::ItemsFromText;
    g.boxes = l6::Boxes;
    g.totals = l6::Totals;
    g.rowsCompany = 70;
    g.rowsPerson = 70;
    g.rowsOther = 70;
    g.purchasesFromBoxes = false;
    g.companyFields = l6::CompanyFields;
    return g;
}();
}  // namespace vat7

namespace vat7::l6a {

// Catalogue: 73 rows. The district (11) before the commune, no telephone, the row 2a after the
// export row (sub-position 1), the refund request after the amount carried forward; the rows
// inserted are removed first, so that the changes give the same rows on a second application.
inline constexpr Short Removed[] = {25, 122, 119, 120, 121};
inline constexpr auto przesuniety6a = [](Short item, Long ordinal) { return przesuniety(L6.catalogue, item, ordinal); };
inline constexpr Change<CatalogRow> Changes[] = {
    {{122, 11, "Powiat", Source::Text}, 16},
    {{17, 12, "Gmina", Source::Text}},
    przesuniety6a(18, 13), przesuniety6a(19, 14), przesuniety6a(20, 15), przesuniety6a(21, 16),
    przesuniety6a(22, 17), przesuniety6a(23, 18),
    {{59, 20, "Sprzedaż traktowana jako eksport opodatkowana stawką 0%", Source::Amount}},
    {{119, 20, "W tym sprzedaż, o której mowa w art. 21d ustawy", Source::Amount, Only::Always, 1}, 60},
    {{120, 21, "", Source::Empty, Only::Always, 1}, 60},
    {{99, 68, "Kwota do przeniesienia na następny miesiąc", Source::Amount}},
    {{121, 69, "Do niniejszej deklaracji dołączono wniosek o zwrot podatku", Source::NumberAsText}, 99},
    przesuniety6a(100, 70), przesuniety6a(101, 71), przesuniety6a(102, 72), przesuniety6a(103, 73),
};
inline constexpr auto Catalogue = patch<CatalogRow, L6.catalogue.size() + 4>(L6.catalogue, Removed, Changes);

inline constexpr Short ItemsFromText[] = {6, 121};

// The district in place of the telephone.
inline constexpr Short CompanyFieldsRemoved[] = {25, 122};
inline constexpr Change<CompanyFieldRow> CompanyFieldChanges[] = {{{122, CompanyField::Powiat}, 16}};
inline constexpr auto CompanyFields = patch<CompanyFieldRow, L6.companyFields.size()>(
    L6.companyFields, CompanyFieldsRemoved, CompanyFieldChanges);

}  // namespace vat7::l6a

namespace vat7 {
inline constexpr Generation L6A = [] {
    Generation g = L6;
    g.name = "L6A";
    g.catalogue = l6a::Catalogue.span();
    g.itemsFromText = l6a::ItemsFromText;
    g.companyFields = l6a::CompanyFields.span();
    g.rowsCompany = 73;
    g.rowsPerson = 73;
    g.rowsOther = 73;
    return g;
}();
}  // namespace vat7

namespace vat7::l7 {

// Catalogue: 68 rows; row 2a is the one net box 21; from there on every box is some places earlier.
inline constexpr Short Removed[] = {60, 62, 67, 68, 120};
inline constexpr auto przesuniety7 = [](Short item, Long ordinal) { return przesuniety(L6A.catalogue, item, ordinal); };
inline constexpr Change<CatalogRow> Changes[] = {
    przesuniety7(119, 21), przesuniety7(110, 23), przesuniety7(111, 24), przesuniety7(112, 25),
    przesuniety7(113, 26), przesuniety7(114, 27), przesuniety7(115, 28), przesuniety7(63, 29),
    przesuniety7(64, 30),  przesuniety7(65, 31),  przesuniety7(66, 32),  przesuniety7(116, 33),
    przesuniety7(69, 34),  przesuniety7(70, 35),
    {{29, 36, "Kwota nadwyżki z poprzedniej deklaracji", Source::Amount}},
    przesuniety7(117, 37), przesuniety7(31, 38),  przesuniety7(32, 39),  przesuniety7(33, 40),
    przesuniety7(34, 41),  przesuniety7(35, 42),  przesuniety7(36, 43),  przesuniety7(37, 44),
    przesuniety7(38, 45),  przesuniety7(47, 46),  przesuniety7(48, 47),  przesuniety7(49, 48),
    przesuniety7(50, 49),  przesuniety7(51, 50),  przesuniety7(52, 51),  przesuniety7(53, 52),
    przesuniety7(54, 53),  przesuniety7(71, 54),  przesuniety7(72, 55),  przesuniety7(73, 56),
    przesuniety7(92, 57),  przesuniety7(93, 58),  przesuniety7(118, 59), przesuniety7(94, 60),
    przesuniety7(95, 61),  przesuniety7(96, 62),  przesuniety7(97, 63),  przesuniety7(98, 64),
    przesuniety7(99, 65),  przesuniety7(121, 66), przesuniety7(100, 67), przesuniety7(101, 68),
    przesuniety7(102, 69), przesuniety7(103, 70),
};
inline constexpr auto Catalogue = patch<CatalogRow, L6A.catalogue.size()>(L6A.catalogue, Removed, Changes);

// The purchases not settled in earlier months are cut as well.
inline constexpr Change<BoxRule> BoxChanges[] = {
    {{31, Part::Net, l6::k::K120}}, {{32, Part::Vat, l6::k::K120}}, {{33, Part::Net, l6::k::K121}},
    {{34, Part::Vat, l6::k::K121}}, {{35, Part::Net, l6::k::K122}}, {{36, Part::Vat, l6::k::K122}},
    {{37, Part::Net, l6::k::K123}}, {{38, Part::Vat, l6::k::K123}},
};
inline constexpr auto Boxes = patch<BoxRule, L6A.boxes.size()>(L6A.boxes, std::span<const Short>{}, BoxChanges);

// Totals 34 and 35 without the tax of the 0 % rows and the sales under partial abandonment.
namespace t {
inline constexpr SignedItem Box34[] = {{58}, {59}, {61}, {111}, {114}, {63}, {65}};
inline constexpr SignedItem Box35[] = {{112}, {115}, {64}, {66}, {116}};
}  // namespace t
inline constexpr Change<Total> TotalChanges[] = {{{69, t::Box34}}, {{70, t::Box35}}};
inline constexpr auto Totals = patch<Total, L6A.totals.size()>(L6A.totals, std::span<const Short>{}, TotalChanges);

}  // namespace vat7::l7

namespace vat7 {
inline constexpr Generation L7 = [] {
    Generation g = L6A;
    g.name = "L7";
    g.fields = 150;
    g.catalogue = l7::Catalogue.span();
    g.boxes = l7::Boxes.span();
    g.totals = l7::Totals.span();
    g.rowsCompany = 68;
    g.rowsPerson = 68;
    g.rowsOther = 68;
    return g;
}();
}  // namespace vat7
