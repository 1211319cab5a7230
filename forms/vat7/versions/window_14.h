#pragma once
// The change of generation G14 that VAT-7 (14) makes to VAT-7 (15)'s window and VAT-7K (8) to
// VAT-7K (9)'s: the boxes of the supplies taxed by the buyer under art. 17 ust. 1 pkt 5, 7, 8 and of
// the correction of art. 89b ust. 1 go with their prompts, and the typed box of the farmers'
// invoices (117) follows the carried surplus, and the boxes from 56 on take the generation's
// numbers (window_14.cpp).
#include <span>
#include <vector>

#include "forms/vat7/window/window_data.h"

namespace vat7 {

// Box 38 (item 117) with its two-line prompt and its number, after box 37 (the VAT-7D (5) window
// inserts the same controls).
std::vector<host::ui::ControlDef> podatekRolnyG14();

extern const std::span<const LayoutPatch> ZamianaG14;

// The page titles and the section headings as the G14 forms print them: the title and section A,
// then (after each form's own section B) sections C to H; the annex tabs take the shared
// `PodpisyZakladekZalacznikow`.
inline constexpr LayoutPatch TytulDeklaracji14[] = {
    {LayoutPatch::Op::Text, "?String3", "DEKLARACJA DLA PODATKU OD TOWARÓW I USŁUG"},
    {LayoutPatch::Op::Text, "?String5", "za"},
    {LayoutPatch::Op::Text, "?Prompt3", "&A. MIEJSCE SKŁADANIA DEKLARACJI"},
};
inline constexpr LayoutPatch NaglowkiOdC14[] = {
    {LayoutPatch::Op::Text, "?Prompt51a", "&C. ROZLICZENIE PODATKU NALEŻNEGO"},
    {LayoutPatch::Op::Text, "?Prompt70:2", "&D. ROZLICZENIE PODATKU NALICZONEGO"},
    {LayoutPatch::Op::Text, "?Prompt6", "D.1. PRZENIESIENIA"},
    {LayoutPatch::Op::Text, "?Prompt58a", "D.2. NABYCIE TOWARÓW I USŁUG ORAZ PODATEK NALICZONY Z"},
    {LayoutPatch::Op::Text, "?Prompt58b", "UWZGLĘDNIENIEM KOREKT"},
    {LayoutPatch::Op::Text, "?Prompt107", "D.3. PODATEK NALICZONY - DO ODLICZENIA (w zł)"},
    {LayoutPatch::Op::Text, "?Prompt70a", "&E. USTALENIE WYSOKOŚCI ZOBOWIĄZANIA PODATKOWEGO LUB"},
    {LayoutPatch::Op::Text, "?Prompt70b", "KWOTY ZWROTU (w zł)"},
    {LayoutPatch::Op::Text, "?PromptF:2", "&F. INFORMACJE DODATKOWE"},
    {LayoutPatch::Op::Text, "?PromptF", "&G. INFORMACJA O ZAŁĄCZNIKACH"},
    {LayoutPatch::Op::Text, "?Prompt76:2", "Do niniejszej deklaracji dołączono"},
    {LayoutPatch::Op::Text, "?Prompt88a", "&H. OŚWIADCZENIE PODATNIKA LUB OSOBY"},
    {LayoutPatch::Op::Text, "?Prompt88b", "REPREZENTUJĄCEJ PODATNIKA"},
};

extern const std::span<const DispatchPatch> DyspozycjaG14;

}  // namespace vat7
