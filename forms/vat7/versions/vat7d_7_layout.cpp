// The VAT-7D (7) window as differences from the VAT-7D (8) window: generation G16's boxes (no fuels,
// no correction of art. 89b ust. 4, the request of art. 89 ust. 4 after the activity flags), the
// box numbers of page 2 from box 53 on and the advance notes naming boxes 53 and 56; its dispatch:
// box 38 (129) recalculating when accepted, the request of box 70 (194) as on G16.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/window/controls.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/erp/attachments.h"

namespace vat7 {
namespace {

namespace ui = host::ui;
using Op = LayoutPatch::Op;

std::vector<ui::ControlDef> zwiekszenieNaliczonegoD7() { return kontrolki::takNie("?VAT7:Liczba_194", "?Option194", ""); }

constexpr LayoutPatch OknoD7[] = {
    // Box 39 of version 8 (fuels) and the correction of art. 89b ust. 4 are not on the form.
    {Op::Drop, "?Prompt158:2a:3"},
    {Op::Drop, "?Prompt92:27"},
    {Op::Drop, "?VAT7:Liczba_130"},
    {Op::Drop, "?Prompt111:2"},
    {Op::Drop, "?Prompt111b"},
    {Op::Drop, "?VAT7:Liczba_84"},
    // Sections F and G one box lower; box 70 the request of art. 89 ust. 4.
    {Op::Text, "?f567", "66. art. 119 ustawy"},
    {Op::Text, "?f562", "67. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "68. art. 122 ustawy"},
    {Op::Text, "?f564", "69. art. 136 ustawy"},
    {Op::InsertAfter, "?Group3", {}, nullptr, zwiekszenieNaliczonegoD7},
    {Op::Text, "?VAT7:Liczba_121", "71. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "72. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?Group4", "73. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
    {Op::Text, "?VAT7:Liczba_195", "74. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "75. Jeżeli w poz. 74 zaznaczono kwadrat nr1 należy podać liczbę załączników VAT-ZD"},
    // The advance notes name the boxes of this edition.
    {Op::Text, "?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 53."},
    {Op::Text, "?Prompt157", "o nadpłatę zaliczek wykazaną w polu 56 deklaracji VAT-7D za poprzedni kwartał."},
};

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaD7[] = {
    {DOp::Drop, {"?VAT7:Liczba_130", Akceptacja}},
    // Box 38 recalculates when accepted, never on a new selection.
    {DOp::Add, {"?VAT7:Liczba_129", Akceptacja, false, przeliczD8}},
    {DOp::Add, {"?VAT7:Liczba_194", Akceptacja, false, obsluga::dostepnosc}},
};

// The not-subject net column of the VAT-ZD positions is headed "Netto NP" here, as this window's
// own list formats give it (its layout's column list writes "Netto Np"; the amount edit reads the
// header regardless of case, so both edit the same rate), and the attached files show their
// description after the availability flags, as on the quarterly form.
const ListFormat FormatyD7[] = {PozycjeZdNettoNP[0],
                                {"?ImageBrowseQueue", host::erp::FormatListyZalacznikow}};

}  // namespace

// The availability's last steps and the row texts are a window's own, not inherited: the VAT-7D
// steps again, and the quarter's label of box 4.
const WindowData D7Window{
    .base = &D8Window, .layout = OknoD7, .dispatchPatches = DyspozycjaD7, .listFormats = FormatyD7,
    .availability = dostepnoscD8, .boxLabels = EtykietyStarszychDPodatnika};

}  // namespace vat7
