// The VAT-7D (1) window as differences from the VAT-7D (2) window: the change of generation G10
// that VAT-7 (10) makes to VAT-7 (11)'s (window_10.h: no receipt group, no boxes for art. 100
// services and art. 18b purchases, section F with four check boxes, no annex nor attachment tabs),
// no NAD-ZP tab nor third cover, the two tab-scroll buttons, the year from 2004 to 2100 and the
// quarter from 1 to 4, and the box numbers of this edition.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/rok_od_2004.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/versions/window_10.h"
#include "forms/vat7/versions/window_12.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const WindowData D2Window;  // vat7d_2_layout.cpp

namespace {

namespace ui = host::ui;
using Op = LayoutPatch::Op;

const WindowData NaG10D2{.base = &D2Window, .layout = ZmianyG10};

// The tab strip's scroll buttons in the lower left corner of the sheet.
std::vector<ui::ControlDef> przyciskiZakladek() {
    return {ui::button("?ButtonTabUp", "").icon("POPUP20.ICO"), ui::button("?ButtonTabDown", "").icon("PopupOdwr20.ICO")};
}

// The period spins with the values they take: the year from 2004 (RokOd2004), the quarter 1 to 4.
ui::ControlDef kwartalD1() { return ui::spin("?PON:Miesiac", "@n01").range(1, 4); }
ui::ControlDef kwartalPola4D1() { return ui::spin("?VAT7:Tekst_4", "@n02").range(1, 4); }

constexpr LayoutPatch OknoD1Okres[] = {
    {Op::Drop, "?PON:Miesiac"},
    {Op::InsertAfter, "?MiesiacPrompt", {}, kwartalD1},
    {Op::Drop, "?VAT7:Tekst_4"},
    {Op::InsertAfter, "?Prompt98", {}, kwartalPola4D1},
    // The tabs' captions without the blanks the later editions put around them.
    {Op::Text, "?OgolneTab", "&Ogólne"},
    {Op::Text, "?Tab1", "Strona &1"},
    {Op::Text, "?Tab2", "Strona &2"},
    {Op::Text, "?Tab3", "Strona &3"},
    {Op::Text, "?ZaliczkiTab", "Zaliczki"},
    // Sections F and G of this edition.
    {Op::Text, "?f562", "69. art. 119"},
    {Op::Text, "?f563", "70. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f564", "71. art. 122"},
    {Op::Text, "?f565", "72. art. 136"},
    {Op::Text, "?VAT7:Liczba_121", "73. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "74. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?Group4", "75. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
    // No NAD-ZP request: box 136 is worked out and stored, no annex is written.
    {Op::Drop, "?NadZPTab"},
    {Op::InsertAfter, "?PrzeliczButton", {}, nullptr, przyciskiZakladek},
    {Op::Drop, "?Przeslona:3"},
};
constexpr auto OknoD1 = polacz(RokOd2004, OknoD1Okres);
constexpr auto EtykietyD1 = polacz(EtykietyStarszychD, EtykietaRokuD);

// The help opens with "0", "1" again, unlike the VAT-7D (2) window's.
constexpr DispatchPatch PomocD1[] = {
    {DispatchPatch::Op::Replace, {"?HelpButton", zdarzenie::Akceptacja, false, obsluga::pomocZeroJeden}}};

}  // namespace

extern const WindowData D1Window;
const WindowData D1Window{.base = &NaG10D2,
                          .layout = OknoD1,
                          .dispatchPatches = PomocD1,
                          .availability = dostepnoscD8,
                          .boxLabels = EtykietyD1,
                          .anchors = KotwiceKwartalneG12,
                          .anchorsAlone = true};

}  // namespace vat7
