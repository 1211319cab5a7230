// The VAT-7 (16) window: the VAT-7 (17) window with the change of generation G16 (window_16.h),
// its pre-posting header bound.
#include "forms/vat7/versions/window_16.h"

#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/versions/vat7_16.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/controls.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {
namespace {

namespace ui = host::ui;

std::vector<ui::ControlDef> zwiekszenieNaliczonego() { return kontrolki::takNie("?VAT7:Liczba_194", "?Option70", ""); }

using Op = LayoutPatch::Op;
// The amount boxes keep the family's two-decimal pictures, although this window's own are whole
// units ("@n-21", "@n-16", "@n-15"): the terminal reads typed text through the picture, so a
// whole picture would drop the grosze of a typed box, which this form keeps.
constexpr LayoutPatch Zmiany16[] = {
    // Box 39 of version 17 (fuels) and its captions go; box 41 follows the totals directly.
    {Op::Drop, "?Prompt158:2a:2"},
    {Op::Drop, "?VAT7:Liczba_130"},
    {Op::Drop, "?Prompt92:22"},
    {Op::MoveAfter, "?Prompt92:21", "?Prompt7"},
    // No correction of art. 89b ust. 4.
    {Op::Drop, "?Prompt111:2"},
    {Op::Drop, "?Prompt111b"},
    {Op::Drop, "?VAT7:Liczba_84"},
    {Op::InsertAfter, "?Group3", {}, nullptr, zwiekszenieNaliczonego},
    {Op::Text, "?f567", "60. art. 119 ustawy"},
    {Op::Text, "?f562", "61. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "62. art. 122 ustawy"},
    {Op::Text, "?f564", "63. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_121", "65. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "66. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?VAT7:Liczba_195", "67. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "68. Liczba załączników VAT-ZD"},
    {Op::Drop, "?PON:NieKsiegowac"},
};

using zdarzenie::Akceptacja;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch Dyspozycja16[] = {
    {DOp::Drop, {"?VAT7:Liczba_130", Akceptacja}},
    {DOp::Drop, {"?PON:NieKsiegowac", Akceptacja}},
    {DOp::Add, {"?VAT7:Liczba_194", Akceptacja, false, obsluga::dostepnosc}},
};
// The monthly window's help opens with "0", "1" again (the quarterly VAT-7K (10) sharing the patches
// above keeps the "1", "0" of its twin).
constexpr DispatchPatch Pomoc16[] = {{DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocZeroJeden}}};
constexpr auto Okno16Dyspozycja = polacz(Dyspozycja16, Pomoc16);
// The monthly window (not its quarterly twin) names the header's fields by their tool-tips.
constexpr auto Okno16 = polacz(Zmiany16, PodpowiedziNaglowka);

}  // namespace

const std::span<const LayoutPatch> ZamianaG16 = Zmiany16;
const std::span<const DispatchPatch> DyspozycjaG16 = Dyspozycja16;

extern const WindowData G16Window;
const WindowData G16Window{
    .base = &G17Window,
    .layout = Okno16,
    .dispatchPatches = Okno16Dyspozycja,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .prePostingSort = PrePostingSort::Bound,
    .boxLabels = EtykietyPodatnika,  // the taxpayer's boxes with their captions
};

// VAT-7 (16)'s own window writes its general tab with a leading blank; the older monthly windows
// built on this one keep "&Ogólne". Its last availability steps and its row texts are the window's
// own, not inherited: they are G16Window's.
constexpr LayoutPatch Zakladka16[] = {{Op::Text, "?OgolneTab", " &Ogólne"}};
extern const WindowData V16Window;
const WindowData V16Window{.base = &G16Window,
                           .layout = Zakladka16,
                           .availability = obsluga::terminyZwrotuZNadwyzka,
                           .boxLabels = EtykietyPodatnika};

}  // namespace vat7
