#pragma once
// The change of layout L8 that VAT-7 (8) makes to VAT-7 (9)'s window: no receipt button nor office
// code, one name box for every taxpayer, no sales outside the country (boxes 144/145), no tax base
// total (146) nor 60-day refund (147); the country typed as text; section F with five check boxes,
// "1."-"5." (digits 1 to 5 of item 141), then the fuel and car tax boxes 57 and 58; the refund
// requests at 59 and 60.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

host::ui::ControlDef krajL8();           // ?VAT7:Tekst_15, an entry
host::ui::ControlDef poleArt86L8();      // ?f561
std::vector<host::ui::ControlDef> paliwaISamochodyL8();  // boxes 57 and 58 with their captions

inline constexpr LayoutPatch ZmianyL8[] = {
    // No receipt, no office code.
    {LayoutPatch::Op::Drop, "?PobierzUPO"},
    {LayoutPatch::Op::Drop, "?String32"},
    {LayoutPatch::Op::Drop, "?VAT7:Tekst_155"},
    // Box 9 is the one name box: no surname, first name nor birth date of a person.
    {LayoutPatch::Op::Drop, "?VAT7:Tekst_157"},
    {LayoutPatch::Op::Drop, "?String12"},
    {LayoutPatch::Op::Drop, "?VAT7:Tekst_158"},
    {LayoutPatch::Op::Drop, "?VAT7:Tekst_159"},
    {LayoutPatch::Op::Drop, "?String28"},
    {LayoutPatch::Op::Drop, "?String30"},
    {LayoutPatch::Op::Drop, "?String31"},
    {LayoutPatch::Op::Text, "?String7", "9. Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia"},
    // Box 1 takes the tax number's 20 characters, as this form's entry holds them. The other texts
    // keep the family's entries (the save stores 80 characters of each), and the date of filling
    // keeps its plain entry: the host has no key-in masks, so a "##-##-####" mask would change
    // nothing of what is typed or stored.
    {LayoutPatch::Op::Picture, "?VAT7:Tekst_1", "@s20"},
    // The country is typed like the other address boxes.
    {LayoutPatch::Op::Drop, "?VAT7:Tekst_15"},
    {LayoutPatch::Op::InsertAfter, "?String7", {}, krajL8},
    // No sales outside the country, no tax base total.
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_144"},
    {LayoutPatch::Op::Drop, "?Prompt64:10a"},
    {LayoutPatch::Op::Drop, "?Prompt64:10b"},
    {LayoutPatch::Op::Drop, "?Prompt92:19"},
    {LayoutPatch::Op::Drop, "?Prompt63:2a"},
    {LayoutPatch::Op::Drop, "?Prompt63:2b"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_145"},
    {LayoutPatch::Op::Drop, "?Prompt92:20"},
    {LayoutPatch::Op::Drop, "?Prompt92:24"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_146"},
    // Only the refund within 180 days.
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_147"},
    // Box 56: five check boxes, each its digit of item 141.
    {LayoutPatch::Op::InsertAfter, "?PromptF", {}, poleArt86L8},
    {LayoutPatch::Op::MoveBefore, "?f561", "?f562"},
    {LayoutPatch::Op::Text, "?f562", "2. art. 119"},
    {LayoutPatch::Op::Text, "?f563", "3. art. 120 ust. 4"},
    {LayoutPatch::Op::Text, "?f564", "4. art. 122"},
    {LayoutPatch::Op::Text, "?f565", "5. art. 136"},
    // Boxes 57 and 58 after section F, the refund requests five numbers lower.
    {LayoutPatch::Op::InsertAfter, "?PromptF", {}, nullptr, paliwaISamochodyL8},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_121", "59. Wniosek o zwrot podatku"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_134", "60. Wniosek o przyspieszenie terminu zwrotu podatku"},
    // "2. nie" is option 2, so neither request is chosen on a new declaration.
    {LayoutPatch::Op::Value, "?Option69:Radio2", "2"},
    {LayoutPatch::Op::Value, "?Option69:Radio2:2", "2"},
};

}  // namespace vat7
