// The VAT-7 (11) window: the VAT-7 (12) window with the change of generation G11 (window_11.h),
// which VAT-7K (5) makes to its own window too, and without the prompt after box 46.
#include "forms/vat7/versions/window_11.h"

#include "forms/vat7/versions/vat7_11.h"
#include "forms/vat7/window/handlers.h"

namespace vat7 {

host::ui::ControlDef poleArt136G11() { return host::ui::check("?f565", "70. art. 136"); }

namespace {

using Op = LayoutPatch::Op;
// The prompt after box 46 that the monthly window of G12 has.
constexpr LayoutPatch Miesieczne11[] = {
    {Op::Drop, "?Prompt258"},
};
// The office code takes its four characters and the protocol number its 80, as the window
// declares them (VAT-7 (10) and (9), built on this window, have the same entries). The amount
// boxes keep the family's two-decimal pictures, although this window's own are whole units
// ("@n-21", "@n-16", "@n-15"): the terminal reads typed text through the picture, so a whole
// picture would drop the grosze of a typed box, which this form keeps.
constexpr LayoutPatch Dlugosci11[] = {
    {Op::Picture, "?VAT7:Tekst_155", "@s4"},
    {Op::Picture, "?PON:NrProtokolu", "@s80"},
};
constexpr auto Okno11 = polacz(ZmianyG11, Miesieczne11, Dlugosci11);

// The help opens with "0", "1" again, as in the windows after VAT-7 (13).
constexpr DispatchPatch Dyspozycja11[] = {
    {DispatchPatch::Op::Replace, {"?HelpButton", zdarzenie::Akceptacja, false, obsluga::pomocZeroJeden}},
};

// The resizer gets these controls, in this order, and of the others only the attachments pane's
// (neither the save buttons nor the controls of the other tabs); VAT-7 (10) and (9) keep them.
const Kotwica Kotwice11[] = {
    {32, {"?CurrentTab"}},
    {64, {"?BrowseQueue"}},
    {4, {"?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete"}},
    {1, {"?IdKsiegowePrompt", "?DZKIdentyfikator"}},
    {64, {"?List"}},
    {2, {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton"}},
    {4, {"?BRW13::TotalWorking", "?Insert", "?Change", "?Delete", "?ReadOnlyMode", "?Pinezka"}},
    {2, {"?Przeslona:2"}},
};

}  // namespace

const WindowData G11Window{
    .base = &G12Window, .layout = Okno11, .dispatchPatches = Dyspozycja11, .anchors = Kotwice11, .anchorsAlone = true};

}  // namespace vat7
