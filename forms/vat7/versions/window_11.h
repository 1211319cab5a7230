#pragma once
// The change of generation G11 that VAT-7 (11) makes to VAT-7 (12)'s window and VAT-7K (5) to
// VAT-7K (6)'s: the rate boxes captioned on two lines, boxes 43 to 46 at the head of the second
// page, section F with five check boxes (the art. 86 box first, art. 136 at digit 5 of item 141)
// and the refund requests at their own ordinals. Each window adds the drop of its own prompt after
// box 46 (window_11.cpp, vat7k_5.cpp).
#include "forms/vat7/window/window_data.h"

namespace vat7 {

host::ui::ControlDef poleArt136G11();  // the fifth check box of section F

inline constexpr LayoutPatch ZmianyG11[] = {
    // The rate boxes are captioned on two lines.
    {LayoutPatch::Op::Drop, "?Prompt64:2c"},
    {LayoutPatch::Op::Drop, "?Prompt64:3c"},
    {LayoutPatch::Op::Drop, "?Prompt64:4c"},
    // The second page starts with boxes 43 to 46, in the form's order.
    {LayoutPatch::Op::MoveBefore, "?Prompt158:2a", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?Prompt158:2b", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?Prompt92:17", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?VAT7:Liczba_129", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?Prompt159", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?Prompt92:25", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?Prompt92:26", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?VAT7:Liczba_146", "?Prompt70:2"},
    {LayoutPatch::Op::MoveBefore, "?VAT7:Liczba_70", "?Prompt70:2"},
    // Section F: six digits, five of them shown.
    {LayoutPatch::Op::InsertAfter, "?f564", {}, poleArt136G11},
    {LayoutPatch::Op::Text, "?f567", "66. art. 86 ust. 8 pkt 1"},
    {LayoutPatch::Op::Text, "?f562", "67. art. 119"},
    {LayoutPatch::Op::Text, "?f563", "68. art. 120 ust. 4 lub 5"},
    {LayoutPatch::Op::Text, "?f564", "69. art. 122"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_121", "71. Wniosek o zwrot podatku"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_134", "72. Wniosek o przyspieszenie terminu zwrotu podatku"},
};

}  // namespace vat7
