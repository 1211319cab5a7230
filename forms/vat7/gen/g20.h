#pragma once
// Generation G20: VAT-7 (20) and VAT-7K (14). The reference generation of the family; older
// generations are written as patches of this one (gen/patch.h). Its key map, box table, working
// amounts and purchase boxes are those of engine/vatcalc/PolaVat7.h.
#include <array>

#include "engine/vatcalc/PolaVat7.h"
#include "forms/vat7/gen/generation.h"

namespace vat7::g20 {

// The save's catalogue, in the order of the save: 112 rows always, plus 2 company or 4 person rows.
inline constexpr CatalogRow Catalogue[] = {
    {1, 1, "Nip", Source::Text},
    {4, 4, "Miesiąc", Source::Text},
    {109, 5, "Rok", Source::Text},
    {5, 6, "Urząd skarbowy, do którego adresowana jest deklaracja", Source::Text},
    {155, 155, "Kod urzędu skarbowego", Source::Text},
    {137, 7, "Cel złożenia formularza", Source::NumberAsText},
    {6, 8, "Rodzaj podatnika", Source::NumberAsText},
    {7, 9, "Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia", Source::Text, Only::Company},
    {9, 170, "Regon", Source::Text, Only::Company},
    {157, 157, "Nazwisko", Source::Text, Only::Person},
    // Stored as "Pierwsze imię": the host's storage drops the trailing blanks of every text it
    // writes (host/db/record.h), labels included; the family reads no label back.
    {158, 158, "Pierwsze imię ", Source::Text, Only::Person},
    {7, 9, "Nazwa pełna / Nazwisko, pierwsze imię", Source::ComposedName, Only::Person},
    {160, 160, "Pesel", Source::Text, Only::Person},
    {58, 10, "Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolniona od podatku", Source::Amount},
    {144, 11, "Dostawa towarów oraz świadczenie usług poza terytorium kraju", Source::Amount},
    {191, 12, "w tym świadczenie usług, o których mowa w art. 100 ust. 1 pkt 4 ustawy", Source::Amount},
    {61, 13, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 0%", Source::Amount},
    {145, 14, "w tym dostawa towarów, o której mowa w art. 129 ustawy", Source::Amount},
    {111, 15, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 5%, Netto", Source::Amount},
    {112, 16, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 5%, Podatek", Source::Amount},
    {63, 17, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 7%, Netto", Source::Amount},
    {64, 18, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 7%, Podatek", Source::Amount},
    {65, 19, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 22%, Netto", Source::Amount},
    {66, 20, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 22%, Podatek", Source::Amount},
    {123, 21, "Wewnątrzwspólnotowa dostawa towarów", Source::Amount},
    {59, 22, "Eksport towarów", Source::Amount},
    {125, 23, "Wewnątrzwspólnotowe nabycie towarów, Netto", Source::Amount},
    {126, 24, "Wewnątrzwspólnotowe nabycie towarów, Podatek", Source::Amount},
    {148, 25, "Import towarów, Netto", Source::Amount},
    {149, 26, "Import towarót, Podatek", Source::Amount},
    {127, 27, "Import usług, Netto", Source::Amount},
    {128, 28, "Import usług, Podatek", Source::Amount},
    {192, 29, "w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 18b ustawy, Netto", Source::Amount},
    {193, 30, "w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się art. 18b ustawy, Podatek", Source::Amount},
    {80, 31, "Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca zgodnie z art. 17 ust.1 pkt 7 lub 8 ustawy (wypełnia nabywca)", Source::Amount},
    {81, 32, "Dostawa towarów, dla których podatnikiem jest nabywca, o którym mowa w art. 17 ust.1 pkt 5 ustawy (wypełnia nabywca)", Source::Amount},
    {82, 33, "Dostawa towarów, dla których podatnikiem jest nabywca, o którym mowa w art. 17 ust.1 pkt 5 ustawy (wypełnia nabywca) - vat", Source::Amount},
    {138, 34, "Dostawa towarów, dla której podatnikiem jest nabywca, Netto", Source::Amount},
    {139, 35, "Dostawa towarów, dla której podatnikiem jest nabywca, Podatek", Source::Amount},
    {116, 36, "Podatek należny od towarów objętych spisem z natury", Source::Amount},
    {122, 37, "Zwrot odliczonej lub zwróconej kwoty na zakup kas rejestrujących", Source::Amount},
    {129, 38, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu", Source::Amount},
    {130, 39, "Podatek od wewnątrzwspólnotowego nabycia paliw silnikowych", Source::Amount},
    {146, 40, "Podstawa opodatkowania", Source::Amount},
    {70, 41, "Razem podatek należny", Source::Amount},
    {29, 42, "Kwota nadwyżki z poprzedniej deklaracji", Source::Amount},
    {47, 43, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Netto", Source::Amount},
    {48, 44, "Nabycie towarów i usług zaliczanych u podatnika do środków trwałych, Podatek", Source::Amount},
    {51, 45, "Nabycie towarów i usług pozostałych, Netto", Source::Amount},
    {52, 46, "Nabycie towarów i usług pozostałych, Podatek", Source::Amount},
    {132, 47, "Korekta podatku naliczonego od nabycia środków trwałych", Source::Amount},
    {133, 48, "Korekta podatku naliczonego od pozostałych nabyć", Source::Amount},
    {83, 49, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy", Source::Amount},
    {84, 50, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 4 ustawy", Source::Amount},
    {73, 51, "Razem kwota podatku naliczonego do odliczenia", Source::Amount},
    {93, 52, "Kwota wydatkowana na zakup kas rejestrujących, do odliczenia w danym okresie rozliczeniowym", Source::Amount},
    {118, 53, "Kwota objęta zaniechaniem poboru", Source::Amount},
    {94, 54, "Kwota podatku podlegającego wpłacie do urzędu skarbowego", Source::Amount},
    {96, 55, "Kwota wydatkowana na zakup kas rejestrujących, przysługująca do zwrotu w danym okresie rozliczeniowym", Source::Amount},
    {97, 56, "Nadwyżka podatku naliczonego nad należnym", Source::Amount},
    {98, 57, "Kwota do zwrotu na rachunek bankowy wskazany przez podatnika", Source::Amount},
    {150, 58, "Kwota do zwrotu w terminie 25 dni (art. 87 ust. 6)", Source::Amount},
    {151, 59, "Kwota do zwrotu na rachunek VAT", Source::Amount},
    {154, 198, "Rodzaj zwrotu kwoty do zwrotu", Source::Amount},
    {147, 60, "Kwota do zwrotu w terminie 60 dni", Source::Amount},
    {140, 61, "Kwota do zwrotu w terminie 180 dni", Source::Amount},
    {99, 62, "Kwota do przeniesienia na następny okres rozliczeniowy", Source::Amount},
    {141, 63, "Podatnik wykonywał czyności, o których mowa w", Source::Flags},
    {152, 67, "Podatnik korzysta z obniżenia zobow. podatk. na podst. art. 108d ustawy", Source::Amount},
    {153, 68, "Podatnik wnioskuje o zwrot podatku na rachunek VAT (wykazany w poz. 58)", Source::Amount},
    {196, 199, "Liczba załączników VAT-ZD", Source::Amount},
    {156, 69, "Podatnik wystawił w okresie rozliczeniowym fakturę, o której mowa w art. 106e ust. 1 pkt 18a ustawy", Source::Amount},
    {195, 70, "Zawiadomienie VAT-ZD", Source::NumberAsText},
    {100, 71, "Imię", Source::Text},
    {101, 72, "Nazwisko", Source::Text},
    {104, 73, "Adres e-mail", Source::Text},
    {135, 74, "Telefon kontaktowy", Source::Text},
    {102, 75, "Data wypełnienia formularza", Source::DateText},
    {103, 77, "Podpis (i pieczątka) podatnika lub osoby reprezentującej podatnika", Source::Empty},
    {161, 161, "RefId", Source::ESend},
    {162, 162, "Status", Source::ESend},
    {163, 163, "Opis Statusu", Source::ESend},
    {164, 164, "UPO", Source::ESend},
    {171, 171, "Nie zaokrąglaj kwot na deklaracjach VAT-7, VAT-UE", Source::Switch},
    {172, 172, "Wylicz kwoty netto dla nabyć wg wsp. struktury sprzedaży na deklaracji VAT-7", Source::Switch},
    {173, 173, "Nie zaokrąglaj współczynnika struktury sprzedaży", Source::Switch},
    {220, 220, "<NazwaPodmiotuPrzyjmujacego>", Source::Receipt},
    {221, 221, "<SkrotDokumentu>", Source::Receipt},
    {222, 222, "<SkrotZlozonejStruktury>", Source::Receipt},
    {223, 223, "<NazwaStrukturyLogicznej>", Source::Receipt},
    {224, 224, "<DataWplyniecia>", Source::Receipt},
    {225, 225, "<StempelCzasu>", Source::Receipt},
    {226, 226, "<NIP1>", Source::Receipt},
    {227, 227, "<NIP2>", Source::Receipt},
    {228, 228, "<Przyjeto>", Source::Receipt},
    {229, 229, "<SigningTime>", Source::Receipt},
    {230, 230, "<Blad>", Source::Receipt},
    {231, 231, "<WyslanoTS>", Source::SendStamp},
    {232, 232, "<KodUrzedu>", Source::Receipt},
    {233, 233, "<KodFormularza>", Source::Receipt},
    {201, 201, "Pole dodatkowe", Source::Working},
    {202, 202, "Pole dodatkowe", Source::Working},
    {203, 203, "Pole dodatkowe", Source::Working},
    {204, 204, "Pole dodatkowe", Source::Working},
    {205, 205, "Pole dodatkowe", Source::Working},
    {206, 206, "Pole dodatkowe", Source::Working},
    {207, 207, "Pole dodatkowe", Source::Working},
    {208, 208, "Pole dodatkowe", Source::Working},
    {209, 209, "Pole dodatkowe", Source::Working},
    {210, 210, "Pole dodatkowe", Source::Working},
    {251, 251, "Pole dodatkowe", Source::Working},
    {252, 252, "Pole dodatkowe", Source::Working},
    {253, 253, "Pole dodatkowe", Source::Working},
    {254, 254, "Pole dodatkowe", Source::Working},
    {211, 211, "Podatek należny bez zaokrąglenia", Source::Working},
    {213, 213, "Podatek naliczony bez zaokrąglenia", Source::Working},
    {212, 212, "Podatek należny po zaokrągleniu", Source::Working},
    {214, 214, "Podatek naliczony po zaokrągleniu", Source::Working},
};

// The four activity boxes of section F: art. 119 is the sixth digit, art. 120, 122 and 136 the
// second to fourth.
inline constexpr ActivityBox ActivityBoxes[] = {{"?f567", 6}, {"?f562", 2}, {"?f563", 3}, {"?f564", 4}};

inline constexpr Short ItemsFromText[] = {6, 121, 134, 137, 194, 195};

// Item 211, tax due before rounding.
inline constexpr Term TaxDueTerms[] = {
    {TermKind::Vat, {113, 0, 0}},
    {TermKind::Vat, {0, 1, 5}},    {TermKind::Vat, {113, 1, 5}},  {TermKind::Vat, {0, 1, 7}},
    {TermKind::Vat, {113, 1, 7}},  {TermKind::Vat, {0, 1, 8}},    {TermKind::Vat, {113, 1, 8}},
    {TermKind::Vat, {0, 1, 22}},   {TermKind::Vat, {113, 1, 22}}, {TermKind::Vat, {0, 1, 23}},
    {TermKind::Vat, {113, 1, 23}},
    {TermKind::Vat, {126, 0, 0}},  {TermKind::Vat, {128, 0, 0}},  {TermKind::Vat, {127, 0, 0}},
    {TermKind::Vat, {152, 0, 0}},  {TermKind::Vat, {154, 0, 0}},  {TermKind::Vat, {154, 1, 23}},
    {TermKind::Vat, {154, 1, 22}}, {TermKind::Vat, {154, 1, 8}},  {TermKind::Vat, {154, 1, 7}},
    {TermKind::Vat, {154, 1, 5}},  {TermKind::Vat, {154, 1, 0}},  {TermKind::Vat, {155, 0, 0}},
    {TermKind::Vat, {155, 1, 0}},  {TermKind::Vat, {155, 1, 5}},  {TermKind::Vat, {155, 1, 7}},
    {TermKind::Vat, {155, 1, 8}},  {TermKind::Vat, {155, 1, 22}}, {TermKind::Vat, {155, 1, 23}},
    {TermKind::Vat, {156, 2, 0}},  {TermKind::Vat, {150, 0, 0}},  {TermKind::Vat, {157, 0, 0}},
    {TermKind::Vat, {162, 0, 0}, 0, -1}, {TermKind::Vat, {128, 0, 0}, 0, -1},
};

// Item 213, input tax before rounding.
inline constexpr Term InputTaxTerms[] = {
    {TermKind::Item, {}, 201},  {TermKind::ItemRatio, {}, 202}, {TermKind::Item, {}, 203},
    {TermKind::ItemRatio, {}, 204}, {TermKind::ItemIfTaxedSales, {}, 209}, {TermKind::Item, {}, 205},
    {TermKind::ItemRatio, {}, 206}, {TermKind::ItemIfTaxedSales, {}, 210}, {TermKind::Item, {}, 207},
    {TermKind::ItemRatio, {}, 208}, {TermKind::Vat, {165, 0, 0}}, {TermKind::VatRatio, {166, 0, 0}},
    {TermKind::Vat, {163, 0, 0}}, {TermKind::VatRatio, {164, 0, 0}},
};

inline constexpr Short WholeAgain[] = {148, 149};

namespace t {
inline constexpr SignedItem Box40[] = {{58}, {144}, {61}, {111}, {63}, {65}, {123}, {59},
                                       {125}, {127}, {138}, {148}, {80}, {81}, {192}};
inline constexpr SignedItem Box41[] = {{112}, {64}, {66}, {126}, {128}, {139}, {116},
                                       {129, -1}, {149}, {82}, {193}, {122}, {130, -1}};
inline constexpr SignedItem Box51[] = {{29}, {48}, {52}, {132}, {133}, {83}, {84}};
inline constexpr SignedItem Due[] = {{70}, {116, -1}, {122, -1}};
inline constexpr SignedItem Input[] = {{73}, {29, -1}};
}  // namespace t
inline constexpr Total Totals[] = {{146, t::Box40}, {70, t::Box41}, {73, t::Box51}, {212, t::Due}, {214, t::Input}};

// Refund parts capped in this order: 60 days, 180 days, 25 days, VAT account.
inline constexpr Short RefundCaps[] = {147, 140, 150, 151};

inline constexpr Short RoundedOnTyping[] = {116, 122, 129, 130, 29, 118, 93};

// The one map of the official receipt's fields (the receipt download and the save use it).
inline constexpr ReceiptItem Receipt[] = {
    {"NazwaPodmiotuPrzyjmujacego", 220}, {"SkrotDokumentu", 221}, {"SkrotZlozonejStruktury", 222},
    {"NazwaStrukturyLogicznej", 223},    {"DataWplyniecia", 224}, {"StempelCzasu", 225},
    {"NIP1", 226}, {"NIP2", 227}, {"Przyjeto", 228}, {"SigningTime", 229}, {"Blad", 230},
    {"KodUrzedu", 232}, {"KodFormularza", 233},
};
// E-sending items: reference, status, description, receipt text, and the sending time stamp
// (its amount), which only the sending writes.
inline constexpr ReceiptItem ESending[] = {
    {"RefId", 161}, {"Status", 162}, {"Opis Statusu", 163}, {"UPO", 164}, {"WyslanoTS", 231},
};

// Items of the ORD-ZU and VAT-ZD children (position 0: not written for that kind).
inline constexpr AnnexItem AnnexItems[] = {
    {1, "Nip", 1, 1, AnnexSource::Nip},
    {2, "Rodzaj podatnika", 101, 101, AnnexSource::TaxpayerKind},
    {3, "Nazwa pełna", 5, 4, AnnexSource::FullName, Only::Company},
    {4, "Nazwa skrócona", 6, 5, AnnexSource::ShortName, Only::Company},
    {5, "Regon", 8, 7, AnnexSource::Regon, Only::Company},
    {6, "Nazwisko", 5, 4, AnnexSource::Surname, Only::Person},
    {7, "Pierwsze imię ", 6, 5, AnnexSource::FirstName, Only::Person},
    {8, "Data urodzenia", 7, 6, AnnexSource::BirthDate, Only::Person},
    {9, "Pesel", 8, 7, AnnexSource::Pesel, Only::Person},
    {10, "Data wypełnienia formularza", 77, 109, AnnexSource::FillDate},
    {11, "wierzyciel - data na dzień generowania pozycji", 0, 10, AnnexSource::ZdPositionsDateW},
    {12, "wierzyciel - data na dzień generowania korekty", 0, 11, AnnexSource::ZdCorrectionDateW},
    {13, "wierzyciel - pojedynczo/zbiorczo", 0, 12, AnnexSource::ZdTypeW},
    {14, "wierzyciel - rejestr dla generowanych korekt", 0, 13, AnnexSource::ZdRegisterW},
    {15, "dłużnik - data na dzień generowania pozycji", 0, 14, AnnexSource::ZdPositionsDateD},
    {16, "dłużnik - data na dzień generowania korekty", 0, 15, AnnexSource::ZdCorrectionDateD},
    {17, "dłużnik - pojedynczo/zbiorczo", 0, 16, AnnexSource::ZdTypeD},
    {18, "dłużnik - rejestr dla generowanych korekt", 0, 17, AnnexSource::ZdRegisterD},
};

}  // namespace vat7::g20

namespace vat7 {
inline constexpr Generation G20{
    "G20", 200, 128, g20::Catalogue, g20::ItemsFromText, g20::Boxes, g20::Working, g20::TaxDueTerms,
    g20::InputTaxTerms, g20::Purchases, g20::WholeAgain, g20::Totals, g20::RefundCaps, g20::RoundedOnTyping,
    g20::Receipt, g20::ESending, g20::AnnexItems, 114, 116, 112, g20::ActivityBoxes,
};
}  // namespace vat7
