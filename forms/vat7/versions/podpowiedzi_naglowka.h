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
// The name, surname and telephone of section H (a window with the e-mail box adds it itself).
inline constexpr LayoutPatch PodpowiedziKontaktu[] = {
    {LayoutPatch::Op::Tip, "?VAT7:Tekst_100", "tekst pozycji"},
    {LayoutPatch::Op::Tip, "?VAT7:Tekst_101", "tekst pozycji"},
    {LayoutPatch::Op::Tip, "?VAT7:Tekst_135", "tekst pozycji"},
};
// The payments, pre-postings, VAT-ZD positions and attachments lists; the attachment list's tip is
// the one the opening window renames.
inline constexpr LayoutPatch PodpowiedziList[] = {
    {LayoutPatch::Op::Tip, "?BrowseQueue", "Przegląd danych"},
    {LayoutPatch::Op::Tip, "?List", "Przegląd danych"},
    {LayoutPatch::Op::Tip, "?bqWierzyciel", "Przegląd danych"},
    {LayoutPatch::Op::Tip, "?ImageBrowseQueue", "Przegląd danych binarnych"},
};
// The amounts of the refund requests' annex tabs.
inline constexpr LayoutPatch PodpowiedziKwotZalacznikow[] = {
    {LayoutPatch::Op::Tip, "?VatZZ:WnioskowanaKwotaZw", "liczba"},
    {LayoutPatch::Op::Tip, "?VatZT:KwotaZwrotu25dni", "liczba"},
};

}  // namespace vat7
