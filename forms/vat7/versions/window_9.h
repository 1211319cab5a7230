#pragma once
// The change of generation G9 that VAT-7 (9) makes to VAT-7 (10)'s window: no REGON of a company
// nor PESEL of a person, no import of goods (boxes 148/149) nor 25-day refund (box 150) with their
// prompts, two more prompts of section C, and section F captioned "60."-"63." (digits 2 to 5 of
// item 141) with the refund requests at 64 and 65, and the taxpayer kind spelt "nie będący".
#include "forms/vat7/window/window_data.h"

namespace vat7 {

host::ui::ControlDef promptSekcjiCG9();    // ?Prompt51b
host::ui::ControlDef prompt2SekcjiCG9();   // ?Prompt51

inline constexpr LayoutPatch ZmianyG9[] = {
    // No REGON nor PESEL, and their captions.
    {LayoutPatch::Op::Drop, "?Prompt121"},
    {LayoutPatch::Op::Drop, "?VAT7:Tekst_160"},
    {LayoutPatch::Op::Drop, "?String101"},
    {LayoutPatch::Op::Drop, "?VAT7:Tekst_9"},
    {LayoutPatch::Op::Drop, "?Prompt120"},
    {LayoutPatch::Op::Drop, "?String100"},
    // No import of goods.
    {LayoutPatch::Op::Drop, "?Prompt92:25"},
    {LayoutPatch::Op::Drop, "?Prompt92:26"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_149"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_148"},
    // No refund within 25 days.
    {LayoutPatch::Op::Drop, "?Prompt124"},
    {LayoutPatch::Op::Drop, "?Prompt125"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_150"},
    // Section C opens with three prompts.
    {LayoutPatch::Op::InsertAfter, "?Prompt51a", {}, promptSekcjiCG9},
    {LayoutPatch::Op::InsertAfter, "?Prompt51b", {}, prompt2SekcjiCG9},
    // Section F and the refund requests three numbers lower.
    {LayoutPatch::Op::Text, "?f562", "60. art. 119"},
    {LayoutPatch::Op::Text, "?f563", "61. art. 120 ust. 4 lub 5"},
    {LayoutPatch::Op::Text, "?f564", "62. art. 122"},
    {LayoutPatch::Op::Text, "?f565", "63. art. 136"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_121", "64. Wniosek o zwrot podatku"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_134", "65. Wniosek o przyspieszenie terminu zwrotu podatku"},
    // The taxpayer kind as this form spells it.
    {LayoutPatch::Op::Text, "?Option1:Radio1", "1. Podatnik nie będący osobą fizyczną"},
};

}  // namespace vat7
