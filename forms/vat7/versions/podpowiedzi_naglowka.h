#pragma once
// What the windows say of the header's fields where the newest monthly window says nothing: the
// tool-tips of the period, number, ratio and journal fields and the mail button's arrow named as the
// print button's (the quarterly windows, VAT-7D and the monthly window from version 19 down); the
// protocol number's and the posting exclusion's tips where the window has those fields with a tip;
// the boxes' tip "liczba" on every amount of the form where the window states it; the contact
// texts' tip "tekst pozycji"; the lists' tips and the annex amounts' "liczba" (VAT-7 (14)).
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline constexpr LayoutPatch PodpowiedziNaglowka[] = {
    {LayoutPatch::Op::Text, "?MailPopupCheck", "Wybierz wydruk"},
    {LayoutPatch::Op::Tip, "?PON:Rok", "rok deklaracji"},
    {LayoutPatch::Op::Tip, "?PON:Miesiac", "miesiąc deklaracji"},
    {LayoutPatch::Op::Tip, "?PON:Numer", "Numer w ramach roku"},
    {LayoutPatch::Op::Tip, "?PON:Szacunkowy", "Czy wskaźnik struktury jest szacunkowy"},
    {LayoutPatch::Op::Tip, "?PON:StrukturaSprzedazy", "Wskaźnik struktury sprzedaży w procentach"},
    {LayoutPatch::Op::Tip, "?PON:Dziennik", "Dziennik księgowań"},
};
inline constexpr LayoutPatch PodpowiedzProtokolu[] = {
    {LayoutPatch::Op::Tip, "?PON:NrProtokolu", "Numer protokołu"},
};
inline constexpr LayoutPatch PodpowiedzNieKsiegowania[] = {
    {LayoutPatch::Op::Tip, "?PON:NieKsiegowac", "Czy zablokować możliwość księgowania dokumentu"},
};
inline constexpr LayoutPatch PodpowiedzKwot[] = {
    {LayoutPatch::Op::TipAmounts, "?VAT7:Liczba_", "liczba"},
};
// The boxes of the carried surplus and of the purchases (fixed assets and the rest, base and tax)
// that the older windows leave without the tip, after PodpowiedzKwot.
inline constexpr LayoutPatch BezPodpowiedziNabyc[] = {
    {LayoutPatch::Op::Tip, "?VAT7:Liczba_29", ""}, {LayoutPatch::Op::Tip, "?VAT7:Liczba_47", ""},
    {LayoutPatch::Op::Tip, "?VAT7:Liczba_48", ""}, {LayoutPatch::Op::Tip, "?VAT7:Liczba_51", ""},
    {LayoutPatch::Op::Tip, "?VAT7:Liczba_52", ""},
};
// The totals switches of the pre-posting list and of the VAT-ZD positions.
inline constexpr LayoutPatch PodpowiedziSumowania[] = {
    {LayoutPatch::Op::Tip, "?BRW7::TotalWorking", "Włącz/Wyłącz sumowanie"},
    {LayoutPatch::Op::Tip, "?bWZDSuma", "Włącz/Wyłącz sumowanie"},
};
// The lists of the payments, the pre-postings and the VAT-ZD positions, and the VAT correction's
// button of the VAT-ZD tab.
inline constexpr LayoutPatch PodpowiedziList[] = {
    {LayoutPatch::Op::Tip, "?BrowseQueue", "Przegląd danych"},
    {LayoutPatch::Op::Tip, "?List", "Przegląd danych"},
    {LayoutPatch::Op::Tip, "?bqWierzyciel", "Przegląd danych"},
    {LayoutPatch::Op::Text, "?btnWZDGenerujKorVat", "VAT"},
    {LayoutPatch::Op::Tip, "?btnWZDGenerujKorVat", "Generuj korektę VAT"},
};
// The contact texts of the declaration's signature.
inline constexpr LayoutPatch PodpowiedziKontaktu[] = {
    {LayoutPatch::Op::Tip, "?VAT7:Tekst_100", "tekst pozycji"},
    {LayoutPatch::Op::Tip, "?VAT7:Tekst_101", "tekst pozycji"},
    {LayoutPatch::Op::Tip, "?VAT7:Tekst_135", "tekst pozycji"},
};
// The amounts of the refund requests' annex tabs.
inline constexpr LayoutPatch PodpowiedziKwotZalacznikow[] = {
    {LayoutPatch::Op::Tip, "?VatZZ:WnioskowanaKwotaZw", "liczba"},
    {LayoutPatch::Op::Tip, "?VatZT:KwotaZwrotu25dni", "liczba"},
};

}  // namespace vat7
