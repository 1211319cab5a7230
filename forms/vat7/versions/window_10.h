#pragma once
// The change of generation G10 that VAT-7 (10) makes to VAT-7 (11)'s window and VAT-7K (3) to
// VAT-7 (10)'s: no receipt group, no boxes for art. 100 services and art. 18b purchases, section F
// with four check boxes captioned "63."-"66." (digits 2 to 5 of item 141), boxes 38 to 43 back at
// the end of the first page, and no annex nor attachment tabs.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline constexpr LayoutPatch ZmianyG10[] = {
    // The receipt is re-read from the e-sending items: no receipt group on the general tab.
    {LayoutPatch::Op::Drop, "?StatusDeklaracjiUPOPrompt"},
    {LayoutPatch::Op::Drop, "?sStatusUPO"},
    {LayoutPatch::Op::Drop, "?NumerRefUPOPrompt"},
    {LayoutPatch::Op::Drop, "?RefId"},
    {LayoutPatch::Op::Drop, "?DataWyslaniaUPOPrompt"},
    {LayoutPatch::Op::Drop, "?dataWyslaniaUPO"},
    {LayoutPatch::Op::Drop, "?DataOdebraniaUPOPrompt"},
    {LayoutPatch::Op::Drop, "?dataOdebraniaUPO"},
    // No "of which" boxes 191 to 193.
    {LayoutPatch::Op::Drop, "?Prompt210"},
    {LayoutPatch::Op::Drop, "?Prompt211"},
    {LayoutPatch::Op::Drop, "?Prompt212"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_191"},
    {LayoutPatch::Op::Drop, "?Prompt213"},
    {LayoutPatch::Op::Drop, "?Prompt214"},
    {LayoutPatch::Op::Drop, "?Prompt217"},
    {LayoutPatch::Op::Drop, "?Prompt215"},
    {LayoutPatch::Op::Drop, "?Prompt216"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_192"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_193"},
    // Section F: the art. 86 box goes; the others are one number lower.
    {LayoutPatch::Op::Drop, "?f567"},
    {LayoutPatch::Op::Text, "?f562", "63. art. 119"},
    {LayoutPatch::Op::Text, "?f563", "64. art. 120 ust. 4 lub 5"},
    {LayoutPatch::Op::Text, "?f564", "65. art. 122"},
    {LayoutPatch::Op::Text, "?f565", "66. art. 136"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_121", "67. Wniosek o zwrot podatku"},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_134", "68. Wniosek o przyspieszenie terminu zwrotu podatku"},
    // No annexes and no files.
    {LayoutPatch::Op::Drop, "?OrdZUTab"},
    {LayoutPatch::Op::Drop, "?VatZZTab"},
    {LayoutPatch::Op::Drop, "?VatZTTab"},
    {LayoutPatch::Op::Drop, "?TabZalaczniki"},
    // The window's order: boxes 38 to 43 end the first page, the person's and address prompts
    // where the form has them.
    {LayoutPatch::Op::MoveBefore, "?VAT7:Liczba_70", "?Prompt92"},
    {LayoutPatch::Op::MoveBefore, "?Prompt92:17", "?Prompt158"},
    {LayoutPatch::Op::MoveBefore, "?Prompt159", "?Prompt92:17"},
    {LayoutPatch::Op::MoveBefore, "?VAT7:Liczba_129", "?Prompt159"},
    {LayoutPatch::Op::MoveBefore, "?Prompt158:2b", "?VAT7:Liczba_138"},
    {LayoutPatch::Op::MoveBefore, "?Prompt158:2a", "?Prompt158:2b"},
    {LayoutPatch::Op::MoveBefore, "?VAT7:Liczba_146", "?Prompt92:8"},
    {LayoutPatch::Op::MoveBefore, "?String18", "?String19"},
    {LayoutPatch::Op::MoveBefore, "?Prompt92:26", "?String30"},
    {LayoutPatch::Op::MoveBefore, "?Prompt92:25", "?String28"},
    {LayoutPatch::Op::MoveBefore, "?Prompt120", "?Prompt92:25"},
    {LayoutPatch::Op::MoveBefore, "?String12", "?VAT7:Tekst_158"},
    {LayoutPatch::Op::MoveBefore, "?Prompt121", "?VAT7:Tekst_157"},
};

}  // namespace vat7
