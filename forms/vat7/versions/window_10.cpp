// The VAT-7 (10) window: the VAT-7 (11) window with the change of generation G10 (window_10.h).
#include "forms/vat7/versions/window_10.h"

#include "forms/vat7/versions/vat7_10.h"

namespace vat7 {

namespace {

// The resizer gets these controls, in this order, and no others (neither the save buttons nor the
// controls of the other tabs); VAT-7 (9) keeps them.
const Kotwica KotwiceG10[] = {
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

const WindowData G10Window{.base = &G11Window, .layout = ZmianyG10, .anchors = KotwiceG10, .anchorsAlone = true};

}  // namespace vat7
