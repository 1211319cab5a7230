#pragma once
// The window change of generation G19 against G20, shared by every window on G19 (VAT-7 (19) on
// the monthly window, VAT-7K (13) on the quarterly one): box "Podatnik wystawił ... art. 106e ust.
// 1 pkt 18a" (its check box and prompt on "Strona &2") dropped, the person's birth date added on
// "Strona &1", the boxes from "Zawiadomienie VAT-ZD" on numbered one lower, and the captions of
// section F with their numbers.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline host::ui::ControlDef dataUrodzeniaG19() { return host::ui::entry("?VAT7:Tekst_159", "@D17B"); }
inline host::ui::ControlDef dataUrodzeniaNapisG19() { return host::ui::string("?String31", "Data urodzenia"); }

// The quarterly windows of VAT-7K (13) and (12) write their first two tabs with a leading blank
// (the VAT-7K (14) window they are built on has none).
inline constexpr LayoutPatch ZakladkiKwartalneZOdstepem[] = {
    {LayoutPatch::Op::Text, "?OgolneTab", " &Ogólne"},
    {LayoutPatch::Op::Text, "?Tab1", " Strona &1"},
};

inline constexpr LayoutPatch ZamianaG19[] = {
    {LayoutPatch::Op::Drop, "?Prompt158:2a:3"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_156"},
    {LayoutPatch::Op::InsertAfter, "?VAT7:Tekst_158", {}, dataUrodzeniaG19},
    {LayoutPatch::Op::InsertAfter, "?String30", {}, dataUrodzeniaNapisG19},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_195", "69. Zawiadomienie VAT-ZD"},
    // Section F of "Strona &2" with the box numbers of this generation.
    {LayoutPatch::Op::Text, "?Group3", "Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w"},
    {LayoutPatch::Op::Text, "?f567", "63. art. 119 ustawy"},
    {LayoutPatch::Op::Text, "?f562", "64. art. 120 ust. 4 lub 5"},
    {LayoutPatch::Op::Text, "?f563", "65. art. 122 ustawy"},
    {LayoutPatch::Op::Text, "?f564", "66. art. 136 ustawy"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_152", "67. Podatnik korzysta z obniżenia zobow. podatk. na podst. art. 108d ustawy"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_153", "68. Podatnik wnioskuje o zwrot podatku na rachunek VAT (wykazany w poz. 58)"},
};

}  // namespace vat7
