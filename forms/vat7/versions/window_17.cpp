// The VAT-7 (17) window: the G20 window without the refund to the VAT account and the refund kind,
// on two pages: the person's birth date and the boxes up to 42 on the first; on the second the
// refund terms 25 days (box 58) after box 47 and 60 and 180 days after box 57, then the third
// page's sections after the activity flags, with the refund requests (boxes 66 and 67) and the
// count of VAT-ZD attachments (box 69). A typed term checks the split. The attached files show their
// descriptions. The annexes' pages name their rows (the windows built on this one take them too).
#include "forms/vat7/window/annex_prompts.h"
#include "forms/vat7/window/controls.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/refund_r3.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/attachments.h"

namespace vat7 {
namespace {

namespace ui = host::ui;

std::vector<ui::ControlDef> wnioski17() {
    return kontrolki::wnioskiZwrotu("66. Wniosek o zwrot podatku", "67. Wniosek o przyspieszenie terminu zwrotu podatku");
}
// A count of sheets: shown in whole units, unlike the amounts.
std::vector<ui::ControlDef> liczbaZalacznikow17() {
    return kontrolki::liczbaZalacznikowZD("69. Liczba załączników VAT-ZD", "@n-21");
}

using Op = LayoutPatch::Op;
constexpr LayoutPatch Zmiany17[] = {
    // The person's birth date on the first page.
    {Op::InsertAfter, "?VAT7:Tekst_158", {}, [] { return ui::entry("?VAT7:Tekst_159", "@D17B"); }},
    {Op::InsertAfter, "?String30", {}, [] { return ui::string("?String31", "Data urodzenia"); }},
    {Op::MoveAfter, "?Prompt92:24", "?Prompt92:20"},
    {Op::MoveAfter, "?VAT7:Liczba_116", "?VAT7:Liczba_112"},
    {Op::MoveAfter, "?Prompt158", "?Prompt92:16"},
    {Op::Drop, "?Prompt158:2a:3"},
    // The first page runs to box 42 (box 29).
    {Op::MoveAfter, "?Prompt160:2a", "?Prompt92:7"},
    {Op::MoveAfter, "?Prompt160:2b", "?Prompt160:2a"},
    {Op::MoveAfter, "?Prompt161", "?Prompt160:2b"},
    {Op::MoveAfter, "?VAT7:Liczba_122", "?Prompt161"},
    {Op::MoveAfter, "?Prompt158:2a", "?VAT7:Liczba_122"},
    {Op::MoveAfter, "?Prompt158:2b", "?Prompt158:2a"},
    {Op::MoveAfter, "?Prompt92:17", "?Prompt158:2b"},
    {Op::MoveAfter, "?VAT7:Liczba_129", "?Prompt92:17"},
    {Op::MoveAfter, "?Prompt158:2a:2", "?VAT7:Liczba_129"},
    {Op::MoveAfter, "?Prompt92:21", "?Prompt158:2a:2"},
    {Op::MoveAfter, "?VAT7:Liczba_130", "?Prompt92:21"},
    {Op::MoveAfter, "?Prompt159", "?VAT7:Liczba_130"},
    {Op::MoveAfter, "?Prompt92:26", "?Prompt159"},
    {Op::MoveAfter, "?Prompt92:25", "?Prompt92:26"},
    {Op::MoveAfter, "?VAT7:Liczba_70", "?Prompt92:25"},
    {Op::MoveAfter, "?VAT7:Liczba_146", "?VAT7:Liczba_70"},
    {Op::MoveAfter, "?Prompt70:2", "?VAT7:Liczba_146"},
    {Op::MoveAfter, "?Prompt6", "?Prompt70:2"},
    {Op::MoveAfter, "?Prompt7", "?Prompt6"},
    {Op::MoveAfter, "?Prompt92:22", "?Prompt7"},
    {Op::MoveAfter, "?VAT7:Liczba_29", "?Prompt92:22"},
    {Op::MoveAfter, "?Prompt124", "?VAT7:Liczba_132"},
    {Op::MoveAfter, "?Prompt125", "?Prompt124"},
    {Op::MoveAfter, "?VAT7:Liczba_150", "?Prompt125"},
    {Op::MoveAfter, "?VAT7:Liczba_147", "?VAT7:Liczba_98"},
    {Op::MoveAfter, "?VAT7:Liczba_140", "?VAT7:Liczba_147"},
    // The activity flags under their heading, each check box captioned with its box.
    {Op::Text, "?Group3", "Podatnik wykonywał w okresie rozliczeniowym czynności, o których mowa w"},
    {Op::Text, "?f567", "62. art. 119 ustawy"},
    {Op::Text, "?f562", "63. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "64. art. 122 ustawy"},
    {Op::Text, "?f564", "65. art. 136 ustawy"},
    // The third page's sections after the activity flags; the page itself goes.
    {Op::MoveAfter, "?PromptF", "?Group3"},
    {Op::MoveAfter, "?Prompt76:2", "?PromptF"},
    {Op::InsertAfter, "?Prompt76:2", {}, nullptr, wnioski17},
    {Op::MoveAfter, "?VAT7:Liczba_195", "?VAT7:Liczba_134"},
    {Op::Text, "?VAT7:Liczba_195", "68. Zawiadomienie VAT-ZD"},
    {Op::InsertAfter, "?VAT7:Liczba_195", {}, nullptr, liczbaZalacznikow17},
};
constexpr LayoutPatch ZmianyPoPodpisie17[] = {
    {Op::MoveAfter, "?Prompt79:2", "?VAT7:Tekst_135"},
    {Op::MoveAfter, "?Prompt91", "?Prompt79:2"},
    {Op::MoveAfter, "?Prompt87:2", "?Prompt91"},
    {Op::MoveAfter, "?VAT7:Tekst_102", "?Prompt87:2"},
    {Op::Drop, "?TAB3"},  // with the e-mail box
    // The refund request lists its four reasons.
    {Op::Drop, "?VatZZ:sPowodZwrotu"},
    {Op::InsertAfter, "?VatZZTabPrompt2", {}, kontrolki::powodZwrotu},
};

constexpr auto Okno17 = polacz(Zmiany17, PodpisPoZalacznikachZD, ZmianyPoPodpisie17, PodpisyZakladekZalacznikow);

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
// The help opens with "1", "0", as in the quarterly windows built on this one.
constexpr DispatchPatch WlasneDyspozycji17[] = {
    {DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocJedenZero}},
    {DOp::Add, {"?VAT7:Liczba_140", Akceptacja, false, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_140", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_121", Akceptacja, false, obsluga::przeliczIDostepnosc}},
    {DOp::Add, {"?VAT7:Liczba_134", Akceptacja, false, obsluga::dostepnosc}},
};
constexpr auto Dyspozycja17 = polacz(KwotyWPrzebieguAkceptacji, WlasneDyspozycji17);

// The attached files show their description after the availability flags.
const ListFormat Formaty17[] = {{"?ImageBrowseQueue", host::erp::FormatListyZalacznikow}};

}  // namespace

extern const WindowData G17Window;
const WindowData G17Window{
    .base = &ZwrotR3Window<obsluga::przelicz>,
    .layout = Okno17,
    .dispatchPatches = Dyspozycja17,
    .listFormats = Formaty17,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .prePostingSort = PrePostingSort::Bound,  // and its 2018 and 2018B editions, built on it
};

}  // namespace vat7
