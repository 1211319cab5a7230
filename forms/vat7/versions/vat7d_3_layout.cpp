// The VAT-7D (3) window as differences from the VAT-7D (4) window: the change of generation G12
// that VAT-7 (12) makes to VAT-7 (13)'s (window_12.h: no VAT-ZD attachment, notice nor count, no
// request of art. 89 ust. 4, two blank captions in section B), the blank caption after the country
// before the address boxes, the taxpayer kind "nie będący" in two words, page 2 opening with the
// last boxes of the tax due and the box numbers of this edition.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/versions/window_12.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const WindowData D4Window;  // vat7d_4_layout.cpp

namespace {

using Op = LayoutPatch::Op;

const WindowData NaG12D4{.base = &D4Window, .layout = ZamianaG12, .dispatchPatches = DyspozycjaG12};

constexpr LayoutPatch OknoD3[] = {
    {Op::MoveAfter, "?String18", "?VAT7:Tekst_9"},
    // The taxpayer kind in two words, as this edition of the form prints it (the newer VAT-7D
    // windows write "niebędący").
    {Op::Text, "?Option1:Radio1", "1. Podatnik nie będący osobą fizyczną"},
    // Page 2 opens with the boxes of the tax due from box 43 on.
    {Op::MoveBefore, "?Prompt158:2a", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt158:2b", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt92:17", "?Prompt70:2"},
    {Op::MoveBefore, "?VAT7:Liczba_129", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt159", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt92:25", "?Prompt70:2"},
    {Op::MoveBefore, "?Prompt92:26", "?Prompt70:2"},
    {Op::MoveBefore, "?VAT7:Liczba_146", "?Prompt70:2"},
    {Op::MoveBefore, "?VAT7:Liczba_70", "?Prompt70:2"},
    // Section G one box lower than its ordinals.
    {Op::Text, "?VAT7:Liczba_121", "76. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "77. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?Group4", "78. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
};

constexpr auto EtykietyD3 = polacz(EtykietyStarszychD, EtykietaRokuD);

}  // namespace

extern const WindowData D3Window;
const WindowData D3Window{.base = &NaG12D4, .layout = OknoD3, .availability = dostepnoscD8, .boxLabels = EtykietyD3,
                            .anchors = KotwiceKwartalneG12, .anchorsAlone = true};

}  // namespace vat7
