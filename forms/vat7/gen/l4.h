#pragma once
// Layout L4: VAT-7 (4), written out. Its item codes are the box numbers of the printed form, and
// so is the ordinal of every row: codes 1 and 4 to 104. The dates of section B (10, 13) are typed
// as digits and stored with dashes. Boxes 60 and 62 (tax of the 0 % sales) are stored empty and 0.
// The sales at rates other than 0, 7 and 22 % (67, 68) and every box from 71 on but the totals
// are filled by the hooks of the legacy computation, not by a key row.
#include <array>

#include "forms/vat7/gen/patch.h"

namespace vat7::l4 {

// Catalogue: 102 rows whatever the taxpayer, in the order of the save.
inline constexpr CatalogRow Catalogue[] = {
    {1, 1, "Nip", Source::Text},
    {4, 4, "Miesiąc - rok", Source::Text},
    {5, 5, "Urząd skarbowy, do którego adresowana jest deklaracja", Source::Text},
    {6, 6, "Rodzaj podatnika", Source::NumberAsText},
    {7, 7, "Nazwa pełna / Nazwisko, pierwsze imię, drugie imię", Source::Text},
    {8, 8, "Nazwa skrócona / Imię ojca, imię matki", Source::Text},
    {9, 9, "Identyfikator REGON / Numer ewidencyjny PESEL", Source::Text},
    {10, 10, "Data rozpoczęcia działalnosci / Data urodzenia", Source::DigitsDate},
    {11, 11, "Nazwa organu rejestrowego", Source::Text},
    {12, 12, "Nazwa rejestru", Source::Text},
    {13, 13, "Data rejestracji", Source::DigitsDate},
    {14, 14, "Numer w rejestrze", Source::Text},
    {15, 15, "Kraj", Source::Text},
    {16, 16, "Województwo", Source::Text},
    {17, 17, "Gmina lub dzielnica-gmina", Source::Text},
    {18, 18, "Ulica", Source::Text},
    {19, 19, "Nr domu", Source::Text},
    {20, 20, "Nr lokalu", Source::Text},
    {21, 21, "Miejscowość", Source::Text},
    {22, 22, "Kod pocztowy", Source::Text},
    {23, 23, "Poczta", Source::Text},
    {24, 24, "Skrytka pocztowa", Source::Text},
    {25, 25, "Telefon", Source::Text},
    {26, 26, "Teleks", Source::Text},
    {27, 27, "Faks", Source::Text},
    {28, 28, "Liczba pełnych miesięcy jakie upłynęły od dnia wykonania pierwszej czynności opodatkowanej", Source::NumberAsText},
    {29, 29, "Korekta nadwyżki z poprzedniej deklaracji", Source::Amount},
    {30, 30, "Korekta na podstawie decyzji administracyjnej", Source::Amount},
    {31, 31, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {32, 32, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {33, 33, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {34, 34, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {35, 35, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {36, 36, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {37, 37, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {38, 38, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {39, 39, "Korekta zakupów opodatkowanych związanych wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {40, 40, "Korekta zakupów opodatkowanych związanych wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {41, 41, "Korekta zakupów opodatkowanych związanych ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {42, 42, "Korekta zakupów opodatkowanych związanych ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {43, 43, "Korekta zakupów opodatkowanych związanych wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {44, 44, "Korekta zakupów opodatkowanych związanych wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {45, 45, "Korekta zakupów opodatkowanych związanych ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {46, 46, "Korekta zakupów opodatkowanych związanych ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {47, 47, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {48, 48, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {49, 49, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {50, 50, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {51, 51, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną", Source::Amount},
    {52, 52, "Zakupy opodatkowane związane wyłącznie ze sprzedażą opodatkowaną - podatek", Source::Amount},
    {53, 53, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną", Source::Amount},
    {54, 54, "Zakupy opodatkowane związane ze sprzedażą zwolnioną od podatku od towarów i usług oraz opodatkowaną - podatek", Source::Amount},
    {55, 55, "Korekta sprzedaży opodatkowanej", Source::Amount},
    {56, 56, "Korekta sprzedaży opodatkowanej - podatek", Source::Amount},
    {57, 57, "Korekta sprzedaży zwolnionej", Source::Amount},
    {58, 58, "Sprzedaż zwolniona od podatku", Source::Amount},
    {59, 59, "Sprzedaż eksportowa opodatkowana stawką 0%", Source::Amount},
    {60, 60, "", Source::Empty},
    {61, 61, "Sprzedaż krajowa opodatkowana stawką 0%", Source::Amount},
    {62, 62, "", Source::Empty},
    {63, 63, "Sprzedaż opodatkowana stawką 7%", Source::Amount},
    {64, 64, "Sprzedaż opodatkowana stawką 7% - podatek", Source::Amount},
    {65, 65, "Sprzedaż opodatkowana stawką 22%", Source::Amount},
    {66, 66, "Sprzedaż opodatkowana stawką 22% - podatek", Source::Amount},
    {67, 67, "Sprzedaż opodatkowana objęta częściowym zaniechaniem ustalania i poboru podatku", Source::Amount},
    {68, 68, "Sprzedaż opodatkowana objęta częściowym zaniechaniem ustalania i poboru podatku - podatek", Source::Amount},
    {69, 69, "Razem", Source::Amount},
    {70, 70, "Razem - podatek", Source::Amount},
    {71, 71, "Podatek do odliczenia od zakupów środków trwałych", Source::Amount},
    {72, 72, "Podatek do odliczenia od pozostałych zakupów", Source::Amount},
    {73, 73, "Kwota podatku naliczonego do odliczenia", Source::Amount},
    {74, 74, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Text},
    {75, 75, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Amount},
    {76, 76, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Text},
    {77, 77, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Amount},
    {78, 78, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Text},
    {79, 79, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Amount},
    {80, 80, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Text},
    {81, 81, "Korekta podatku naliczonego, związanego z zakupami opodatkowanymi", Source::Amount},
    {82, 82, "Razem", Source::Amount},
    {83, 83, "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną", Source::Text},
    {84, 84, "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną", Source::Amount},
    {85, 85, "Korekta podatku należonego, związanego ze sprzedażą opodatkowaną", Source::Text},
    {86, 86, "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną", Source::Amount},
    {87, 87, "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną", Source::Text},
    {88, 88, "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną", Source::Amount},
    {89, 89, "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną", Source::Text},
    {90, 90, "Korekta podatku należnego, związanego ze sprzedażą opodatkowaną", Source::Amount},
    {91, 91, "Razem", Source::Amount},
    {92, 92, "Nadwyżka podatku należnego nad naliczonym", Source::Amount},
    {93, 93, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym miesiącu", Source::Amount},
    {94, 94, "Kwota podatku podlegającego wpłacie do urzędu skarbowego", Source::Amount},
    {95, 95, "Nadwyżka podatku naliczonego nad należnym", Source::Amount},
    {96, 96, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu", Source::Amount},
    {97, 97, "Razem nadwyżka podatku naliczonego nad należnym", Source::Amount},
    {98, 98, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", Source::Amount},
    {99, 99, "Kwota do przeniesiania na następny miesiąc", Source::Amount},
    {100, 100, "Imię", Source::Text},
    {101, 101, "Nazwisko", Source::Text},
    {102, 102, "Data wypełnienia formularza", Source::Text},
    {103, 103, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty},
    {104, 104, "Numer telefonu podatnika lub osoby reprezentującej podatnika", Source::Text},
};

namespace k {
// Kinds 101 to 112 (sub-kind 0, rate 0): the four purchase groups of the earlier months, their
// corrections and the purchases of the month.
inline constexpr auto Zakupy = [] {
    std::array<Key, 12> a{};
    for (Byte i = 0; i < 12; ++i) a[i] = {Byte(101 + i), 0, 0};
    return a;
}();
inline constexpr Key Box55[] = {{113, 0, 0}};
inline constexpr Key Box57[] = {{115, 0, 0}};
inline constexpr Key Box58[] = {{0, 0, 0}};
inline constexpr Key Box59[] = {{100, 1, 0}};
inline constexpr Key Box61[] = {{0, 1, 0}};
inline constexpr Key Rate7[] = {{0, 1, 7}};
inline constexpr Key Rate22[] = {{0, 1, 22}};
}  // namespace k

// The key of a purchase kind (101 to 112).
constexpr std::span<const Key> rodzaj(int kind) { return std::span<const Key>(k::Zakupy).subspan(std::size_t(kind - 101), 1); }

// The key map: kind 100 + k gives boxes 29 + 2k (net) and 30 + 2k (tax), k from 1 to 12.
inline constexpr BoxRule Boxes[] = {
    {31, Part::Net, rodzaj(101)}, {32, Part::Vat, rodzaj(101)},
    {33, Part::Net, rodzaj(102)}, {34, Part::Vat, rodzaj(102)},
    {35, Part::Net, rodzaj(103)}, {36, Part::Vat, rodzaj(103)},
    {37, Part::Net, rodzaj(104)}, {38, Part::Vat, rodzaj(104)},
    {39, Part::Net, rodzaj(105)}, {40, Part::Vat, rodzaj(105)},
    {41, Part::Net, rodzaj(106)}, {42, Part::Vat, rodzaj(106)},
    {43, Part::Net, rodzaj(107)}, {44, Part::Vat, rodzaj(107)},
    {45, Part::Net, rodzaj(108)}, {46, Part::Vat, rodzaj(108)},
    {47, Part::Net, rodzaj(109)}, {48, Part::Vat, rodzaj(109)},
    {49, Part::Net, rodzaj(110)}, {50, Part::Vat, rodzaj(110)},
    {51, Part::Net, rodzaj(111)}, {52, Part::Vat, rodzaj(111)},
    {53, Part::Net, rodzaj(112)}, {54, Part::Vat, rodzaj(112)},
    {55, Part::Net, k::Box55}, {56, Part::Vat, k::Box55}, {57, Part::Net, k::Box57},
    {58, Part::Net, k::Box58}, {59, Part::Net, k::Box59}, {61, Part::Net, k::Box61},
    {63, Part::Net, k::Rate7}, {64, Part::Vat, k::Rate7}, {65, Part::Net, k::Rate22},
    {66, Part::Vat, k::Rate22},
};

// Net sales (69), output tax (70) and the two correction sums of section E.2 (82, 91).
namespace t {
inline constexpr SignedItem Box69[] = {{55}, {57}, {58}, {59}, {61}, {63}, {65}, {67}};
inline constexpr SignedItem Box70[] = {{56}, {60}, {62}, {64}, {66}, {68}};
inline constexpr SignedItem Box82[] = {{75}, {77}, {79}, {81}};
inline constexpr SignedItem Box91[] = {{84}, {86}, {88}, {90}};
}  // namespace t
inline constexpr Total Totals[] = {{69, t::Box69}, {70, t::Box70}, {82, t::Box82}, {91, t::Box91}};

// The taxpayer kind and the months of activity are options stored as their number.
inline constexpr Short ItemsFromText[] = {6, 28};

// The taxpayer from the company card: names, REGON, the dates as digits and the register (B.1,
// B.2), the address and contacts (B.3), the representative (F). Box 5, the office's name, comes
// with the office the reader finds for every form.
inline constexpr CompanyFieldRow CompanyFields[] = {
    {7, CompanyField::Nazwa},             {8, CompanyField::Akronim},        {9, CompanyField::Regon},
    {10, CompanyField::DataRozpoczecia},  {11, CompanyField::OrganRejestrowy}, {12, CompanyField::NazwaRejestru},
    {13, CompanyField::DataRejestracji},  {14, CompanyField::NrRejestru},
    {15, CompanyField::Kraj},             {16, CompanyField::Wojewodztwo},   {17, CompanyField::Gmina},
    {18, CompanyField::Ulica},            {19, CompanyField::NrDomu},        {20, CompanyField::NrLokalu},
    {21, CompanyField::Miejscowosc},      {22, CompanyField::KodPocztowy},   {23, CompanyField::Poczta},
    {24, CompanyField::SkrytkaPocztowa},  {25, CompanyField::Telefon},       {26, CompanyField::Teleks},
    {27, CompanyField::Faks},             {100, CompanyField::OsobaImie},    {101, CompanyField::OsobaNazwisko},
    {104, CompanyField::OsobaTelefon},
};

// The save writes its 102 codes and leaves a row of any other code (2, 3, above 104) as it was.
// Its own codes are deleted and written again in the save's one transaction, as every form's save
// does, rather than updated in place: what only an insert writes (the position, here the code, and
// the header's tax kind, year and month) comes out as it was, since the period of a declaration
// never changes under this form.
inline constexpr ItemRange KeptItems[] = {{0, 0}, {2, 3}, {105, 32767}};

}  // namespace vat7::l4

namespace vat7 {
inline constexpr Generation L4 = [] {
    Generation g{};
    g.name = "L4";
    g.fields = 150;
    g.textWidth = 80;
    g.catalogue = l4::Catalogue;
    g.itemsFromText = l4::ItemsFromText;
    g.boxes = l4::Boxes;
    g.totals = l4::Totals;
    g.rowsCompany = 102;
    g.rowsPerson = 102;
    g.rowsOther = 102;
    g.purchasesFromBoxes = false;
    g.companyFields = l4::CompanyFields;
    g.keptItems = l4::KeptItems;
    return g;
}();
}  // namespace vat7
