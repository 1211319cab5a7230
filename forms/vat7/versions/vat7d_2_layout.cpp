// The VAT-7D (2) window as differences from the VAT-7D (3) window: the change of generation G11
// that VAT-7 (11) makes to VAT-7 (12)'s (window_11.h: the rate boxes captioned on two lines,
// section F with the art. 86 and art. 136 boxes), without the prompt after box 46, the box numbers
// and the pictures of this edition, and box 65 (item 96) recalculating on a new selection too.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/versions/window_11.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const WindowData D3Window;  // vat7d_3_layout.cpp

namespace {

using Op = LayoutPatch::Op;

constexpr LayoutPatch WlasneD2[] = {
    {Op::Drop, "?Prompt258"},
    // Its general tab with the leading blank its form gives it (VAT-7D (3)'s has none), and its
    // refund request with a blank on both sides (VAT-7D (4)'s has none after it).
    {Op::Text, "?OgolneTab", " &Ogólne"},
    {Op::Text, "?VatZZTab", " VAT-ZZ "},
    // The pictures of this edition: boxes 21, 22 and 24 in 16 places; 43, 44, 47, 48, 56, 57 and 65
    // in 15.
    {Op::Picture, "?VAT7:Liczba_144", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_191", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_145", "@n-16.2"},
    {Op::Picture, "?VAT7:Liczba_116", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_129", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_29", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_117", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_93", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_118", "@n-15.2"},
    {Op::Picture, "?VAT7:Liczba_96", "@n-15.2"},
    // Sections F and G of this edition.
    {Op::Text, "?f567", "72. art. 86 ust. 8 pkt 1"},
    {Op::Text, "?f562", "73. art. 119"},
    {Op::Text, "?f563", "74. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f564", "75. art. 122"},
    {Op::Text, "?f565", "76. art. 136"},
    {Op::Text, "?VAT7:Liczba_121", "77. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "78. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?Group4", "79. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
};
constexpr auto OknoD2 = polacz(ZmianyG11, WlasneD2);

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
// The help opens with "1", "0", unlike the VAT-7D (3) window's.
constexpr DispatchPatch DyspozycjaD2[] = {
    {DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocJedenZero}},
    {DOp::Replace, {"?VAT7:Liczba_96", Akceptacja | NowyWybor, false, przeliczD8}},
};

}  // namespace

constexpr auto EtykietyD2 = polacz(EtykietyStarszychD, EtykietaRokuD, EtykietyPodatnika);

extern const WindowData D2Window;
const WindowData D2Window{.base = &D3Window, .layout = OknoD2, .dispatchPatches = DyspozycjaD2, .availability = dostepnoscD8,
                              .boxLabels = EtykietyD2};

}  // namespace vat7
