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

// The edit-in-place region of the VAT-ZD positions and its buttons, which the VAT-7 (14), VAT-7K
// (7) and VAT-7 (17) 2018 editions' windows keep hidden (an amount is edited in its cell), and the
// empty prompt beside the period.
inline constexpr LayoutPatch BezPrzyciskowEdycjiZD[] = {
    {LayoutPatch::Op::Hide, "?Prompt118"},
    {LayoutPatch::Op::Hide, "?BrowseQueueEIPRegion"},
    {LayoutPatch::Op::Hide, "?InsertEIP"},
    {LayoutPatch::Op::Hide, "?ChangeEIP"},
    {LayoutPatch::Op::Hide, "?DeleteEIP"},
};

// The row texts of page 1 that the G14 forms print alike (VAT-7 (14), and VAT-7D (5), whose page 1
// is VAT-7 (14)'s): the 3 % or 5 % supplies, and section C from the import of services to box 38.
inline constexpr BoxLabel EtykietyStawki5_14[] = {
    {"?VAT7:Liczba_111", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 3% albo 5%"},
    {"?VAT7:Liczba_112", "4. Dostawa towarów oraz świadczenie usług na teryt. kraju, opodatkowane stawką 3% albo 5%"},
};
inline constexpr BoxLabel EtykietyDostawINaliczonego14[] = {
    {"?VAT7:Liczba_127", "11. Import usług"},
    {"?VAT7:Liczba_128", "11. Import usług"},
    {"?VAT7:Liczba_192", "11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się "
                         "art. 28b ustawy"},
    {"?VAT7:Liczba_193", "11a. w tym nabycie od podatników podatku od wartości dodanej usług, do których stosuje się "
                         "art. 28b ustawy"},
    {"?VAT7:Liczba_138", "12. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca (poz.32 "
                         "wypełnia tylko nabywca)"},
    {"?VAT7:Liczba_139", "12. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest nabywca (poz.32 "
                         "wypełnia tylko nabywca)"},
    {"?VAT7:Liczba_116", "13. Podatek należny od towarów objętych spisem z natury"},
    {"?VAT7:Liczba_129", "14. Kwota podatku należnego od wewnątrzwspólnotowego nabycia środków transportu wykazanego "
                         "w poz. 24"},
    {"?VAT7:Liczba_146", "Razem podstawa opodatkowania/podatek należny"},
    {"?VAT7:Liczba_70", "Razem podstawa opodatkowania/podatek należny"},
    {"?VAT7:Liczba_29", "Kwota nadwyżki z poprzedniej deklaracji"},
    {"?VAT7:Liczba_117", "Kwota podatku naliczonego wynikającego ze spisu z natury, o którym mowa w art. 113 ust. 5 "
                         "ustawy"},
};

}  // namespace vat7
