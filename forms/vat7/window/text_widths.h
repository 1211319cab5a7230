#pragma once
// The entries of the official form's texts, as many characters as the form's fields hold (the
// office code four, the PESEL eleven): a run the windows that declare these widths join with their
// own patches (`polacz`). The REGON keeps its box's 128: a local unit's REGON has 14 digits.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline constexpr LayoutPatch DlugosciTekstowUrzedowych[] = {
    {LayoutPatch::Op::Picture, "?PON:NrProtokolu", "@s80"}, {LayoutPatch::Op::Picture, "?VAT7:Tekst_155", "@s4"},
    {LayoutPatch::Op::Picture, "?VAT7:Tekst_1", "@s20"},    {LayoutPatch::Op::Picture, "?VAT7:Tekst_5", "@s80"},
    {LayoutPatch::Op::Picture, "?VAT7:Tekst_7", "@s128"},   {LayoutPatch::Op::Picture, "?VAT7:Tekst_157", "@s81"},
    {LayoutPatch::Op::Picture, "?VAT7:Tekst_158", "@s30"},  {LayoutPatch::Op::Picture, "?VAT7:Tekst_160", "@s11"},
    {LayoutPatch::Op::Picture, "?VAT7:Tekst_100", "@s80"},  {LayoutPatch::Op::Picture, "?VAT7:Tekst_101", "@s80"},
    {LayoutPatch::Op::Picture, "?VAT7:Tekst_135", "@s80"},
};

}  // namespace vat7
