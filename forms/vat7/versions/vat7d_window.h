#pragma once
// What the older VAT-7D windows take from the VAT-7D (8) window they are patches of.
#include <string_view>

#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/window_data.h"

// The VAT-ZD positions list of the VAT-7D windows up to its "Netto ZW" column; the windows differ
// in how the last column's header is spelt.
#define VAT7D_POZYCJE_ZD_DO_ZW                                                                                         \
    "10R(2)I@n-14@*15R(2)|M~Lp.~L@n-7@*50R(2)|M~Akronim~C@s20@*50R(2)|M~Miasto~C@s30@*50R(2)|M~NIP~C@s13@*"          \
    "50R(2)|M~Numer faktury~C@s50@*56R(2)|M~Data wystawienia~C@D17B@*51R(2)|M~Termin~C@D17B@*"                        \
    "60R(2)|M~Korekta podst. podat.~C@n-21.2@*60R(2)|M~Korekta VAT~C@n-21.2@*"                                          \
    "60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*60R(2)|M~Netto 8%~C@n-21.2@/*"                          \
    "60R(2)|M~VAT 8%~C@n-21.2@/*60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*"                              \
    "60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*60R(2)|M~Netto 0%~C@n-21.2@/*"                           \
    "60R(2)|M~Netto ZW~C@n-21.2@/*"
// The whole list as the VAT-7D (8) window heads it ("Netto Np").
#define VAT7D_POZYCJE_ZD_JAK_D8 VAT7D_POZYCJE_ZD_DO_ZW "60R(2)|M~Netto Np~C@n-21.2@/*"
namespace vat7 {

// The VAT-ZD positions list of an older VAT-7D window, as its edition spells the not-subject
// column's header.
inline constexpr ListFormat PozycjeZdNettoNP[] = {{"?bqWierzyciel", VAT7D_POZYCJE_ZD_DO_ZW "60R(2)|M~Netto NP~C@n-21.2@/*"}};
inline constexpr ListFormat PozycjeZdNettoNp[] = {{"?bqWierzyciel", VAT7D_POZYCJE_ZD_JAK_D8}};

extern const WindowData D8Window;  // vat7d_8_layout.cpp
// The recalculation of the VAT-7D window: the family's, then the overpayment boxes and box 74.
Wynik przeliczD8(Vat7Form& f);
// The last steps of the VAT-7D window's control availability: the overpayment credit and its
// amount, the advance source and the advances to pay, box 74 and the NAD-ZP fields.
void dostepnoscD8(Vat7Form& f);
// The row texts that the VAT-7D forms print alike: after the quarterly head (box_labels.h) the
// purpose and the taxpayer's kind, and the advances grid, each amount beside its row's text.
inline constexpr BoxLabel EtykietyNaglowkaD[] = {
    {"?VAT7:Liczba_137", "7. Cel złożenia formularza"},
    {"?VAT7:Liczba_6", "8. Rodzaj podatnika"},
};
inline constexpr std::string_view ZaliczkiPoprzedniegoKwartalu =
    "Proponowane zaliczki na podstawie danych z zaakceptowanych deklaracji z poprzedniego kwartału  ( 1/3 "
    "zobowiązania lub zobow. za I/II m-c poprzed.kwartału (brak deklaracji VAT-7D za poprzedni kwartał))";
inline constexpr std::string_view ZaliczkiBiezacegoKwartalu =
    "Proponowane zaliczki na podstawie danych z bieżącego kwartału rozliczeniowego";
inline constexpr BoxLabel EtykietySiatkiZaliczek[] = {
    {"?VAT7:Liczba_165", ZaliczkiPoprzedniegoKwartalu}, {"?VAT7:Liczba_166", ZaliczkiPoprzedniegoKwartalu},
    {"?VAT7:Liczba_176", ZaliczkiPoprzedniegoKwartalu}, {"?VAT7:Liczba_167", ZaliczkiBiezacegoKwartalu},
    {"?VAT7:Liczba_168", ZaliczkiBiezacegoKwartalu},    {"?VAT7:Liczba_177", ZaliczkiBiezacegoKwartalu},
    {"?VAT7:Liczba_169", "Do zapłaty:"},                {"?VAT7:Liczba_170", "Do zapłaty:"},
    {"?VAT7:Liczba_178", "Do zapłaty:"},
};
// Section E's overpaid advances, the tax left to pay, the overpayment and its credit as VAT-7D (5)
// and (4) word them (the credit's amount shares its row's text).
inline constexpr BoxLabel EtykietyNadplatyD5[] = {
    {"?VAT7:Liczba_172", "Kwota nadpłaconych zaliczek w poprzednich okresach rozliczeniowych"},
    {"?VAT7:Liczba_173", "Do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do "
                         "urzędu skarbowego a sumą wpłaconych zaliczek"},
    {"?VAT7:Liczba_174", "Nadpłata - różnica pomiędzy sumą zaliczek wpłaconych a należnym zobowiązaniem podatkowym "
                         "podlegającym wpłacie do urzędu"},
    {"?VAT7:Liczba_151", "Zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych"},
    {"?VAT7:Liczba_175", "Zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych"},
};
// The older VAT-7D windows print one row text beside a box: box 4 holds the quarter.
inline constexpr BoxLabel EtykietyStarszychD[] = {{"?VAT7:Tekst_4", "4. Kwartał"}};
// The tabs as the VAT-7D forms from version 4 on write them, blanks included: the general tab, the
// two pages and the refund request (VAT-7D (6), on the VAT-7 (15) window, writes that window's).
inline constexpr LayoutPatch ZakladkiD[] = {
    {LayoutPatch::Op::Text, "?OgolneTab", " &Ogólne"},
    {LayoutPatch::Op::Text, "?Tab1", "Strona &1 "},
    {LayoutPatch::Op::Text, "?Tab2", " Strona &2 "},
    {LayoutPatch::Op::Text, "?VatZZTab", " VAT-ZZ"},
};
// VAT-7D (1) to (3) name box 5 beside its number, as the quarterly form of their time prints it.
inline constexpr BoxLabel EtykietaRokuD[] = {{"?VAT7:Tekst_109", "5. Rok"}};
// VAT-7D (7) and (2) also caption the taxpayer's boxes.
inline constexpr auto EtykietyStarszychDPodatnika = polacz(EtykietyStarszychD, EtykietyPodatnika);
extern const WindowData D7Window;  // vat7d_7_layout.cpp
extern const WindowData D6Window;  // vat7d_6_layout.cpp
extern const WindowData D5Window;  // vat7d_5_layout.cpp

}  // namespace vat7
