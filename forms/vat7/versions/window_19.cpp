// The VAT-7 (19) window: the G20 window without box "Podatnik wystawił ... art. 106e ust. 1 pkt 18a"
// (its check box and prompt on "Strona &2"), with the person's birth date on "Strona &1" and the
// boxes from "Zawiadomienie VAT-ZD" on numbered one lower. Dispatch and list columns are G20's.
#include "forms/vat7/window/window_data.h"

namespace vat7 {
namespace {

namespace ui = host::ui;

ui::ControlDef dataUrodzenia19() { return ui::entry("?VAT7:Tekst_159", "@D17B"); }
ui::ControlDef dataUrodzeniaNapis19() { return ui::string("?String31", "Data urodzenia"); }

using Op = LayoutPatch::Op;
constexpr LayoutPatch Zmiany19[] = {
    {Op::Drop, "?Prompt158:2a:3"},
    {Op::Drop, "?VAT7:Liczba_156"},
    {Op::InsertAfter, "?VAT7:Tekst_158", {}, dataUrodzenia19},
    {Op::InsertAfter, "?String30", {}, dataUrodzeniaNapis19},
    {Op::Text, "?VAT7:Liczba_195", "69. Zawiadomienie VAT-ZD"},
};

}  // namespace

extern const WindowData G19Window;
const WindowData G19Window{
    .base = &G20Window,
    .layout = Zmiany19,
};

}  // namespace vat7
