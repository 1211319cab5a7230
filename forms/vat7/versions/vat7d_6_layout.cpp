// The VAT-7D (6) window as differences from the VAT-7D (7) window: the year from 2004, generation
// G15's boxes (no return of the cash-register deduction, box 37 the transport tax), the tool-bar
// strip left out of the registry, box 52 shown by its number alone, the box numbers of page 2 from
// box 52 on, the row texts of boxes 53 to 55, 61 to 63 and 75 to 79, the advance notes naming boxes 52 and 55; its
// dispatch: box 37 (129) recalculating when accepted and on a new selection.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {
namespace {

using Op = LayoutPatch::Op;

// The year of this window runs from 2004 (the older windows built on it keep that); its tip stays
// the one of the window it replaces.
host::ui::ControlDef rokD6() { return host::ui::spin("?PON:Rok", "@n04").range(2004, 2100).tip("rok deklaracji"); }

constexpr LayoutPatch OknoD6[] = {
    {Op::Drop, "?PON:Rok"},
    {Op::InsertAfter, "?RokPrompt", {}, rokD6},
    // Box 37 of version 7 (the return of the cash-register deduction) is not on the form; the
    // transport tax takes its number prompt's place.
    {Op::Drop, "?VAT7:Liczba_122"},
    {Op::Drop, "?Prompt158:2a:2"},
    {Op::Drop, "?Prompt158:2b:2"},
    {Op::Drop, "?Prompt92:22"},
    {Op::MoveAfter, "?Prompt92:21", "?Prompt7"},
    // Box 52 by its number alone, and the prompt of the dropped box of section E.
    {Op::Drop, "?PROMPT5"},
    {Op::Drop, "?PROMPT8"},
    {Op::Drop, "?PROMPT9"},
    // Sections F and G one box lower.
    {Op::Text, "?f567", "65. art. 119 ustawy"},
    {Op::Text, "?f562", "66. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "67. art. 122 ustawy"},
    {Op::Text, "?f564", "68. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_121", "70. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "71. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?Group4", "72. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
    {Op::Text, "?VAT7:Liczba_195", "73. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "74. Liczba załączników VAT-ZD"},
    // The advance notes name the boxes of this edition.
    {Op::Text, "?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 52."},
    {Op::Text, "?Prompt157", "o nadpłatę zaliczek wykazaną w polu 55 deklaracji VAT-7D za poprzedni kwartał."},
    // The overpayment the NAD-ZP annex requests is an amount like the boxes (the older windows built
    // on this one keep the tip).
    {Op::Tip, "?NadZP:KwotaNadplat", "liczba"},
    // The tabs as the VAT-7 (15) window this form is built on writes them, without the blanks of
    // VAT-7D (7)'s (the older windows built on this one write their own).
    {Op::Text, "?OgolneTab", "&Ogólne"},
    {Op::Text, "?Tab1", "Strona &1"},
    {Op::Text, "?Tab2", "Strona &2"},
    {Op::Text, "?VatZZTab", " VAT-ZZ "},
    // The paper form's NAD-ZP justification (172 characters) and remarks (160) are shorter than the
    // stored fields: the window takes the stored lengths (3500 and 4000), as every version does, so
    // that nothing an older declaration holds or the user types is cut.
};

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaD6[] = {
    {DOp::Drop, {"?VAT7:Liczba_122", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_129", Akceptacja}},
    {DOp::Add, {"?VAT7:Liczba_129", Akceptacja | NowyWybor, false, przeliczD8}},
};

// The row texts this edition prints beside its boxes: section E's boxes 53 to 55 (boxes 52 and 57
// by their numbers alone), the refund terms of boxes 61 to 63 and the signature's boxes.
constexpr BoxLabel EtykietyNadplatyD6[] = {
    {"?VAT7:Liczba_172", "Kwota nadpłaconych zaliczek w poprzednich okresach rozliczeniowych"},
    {"?VAT7:Liczba_173", "Do zapłaty - różnica pomiędzy należnym zobowiązaniem podatkowym podlegającym wpłacie do "
                         "urzędu skarbowego a sumą zaliczek wpłaconych"},
    {"?VAT7:Liczba_174", "Nadpłata - różnica pomiędzy sumą zaliczek wpłaconych a należnym zobowiązaniem podatkowym "
                         "podlegającym wpłacie do urzędu skarbowego"},
    {"?VAT7:Liczba_150", "Kwota do zwrotu w terminie 25 dni"},
    {"?VAT7:Liczba_147", "60 dni"},
    {"?VAT7:Liczba_140", "180 dni"},
    {"?VAT7:Tekst_100", "75. Imię"},
    {"?VAT7:Tekst_101", "76. Nazwisko"},
    {"?VAT7:Tekst_135", "78. Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "79. Data wypełnienia formularza"},
};
constexpr auto EtykietyD6 = polacz(EtykietyStarszychD, EtykietyPodatnika, EtykietyNadplatyD6);

}  // namespace

const WindowData D6Window{.base = &D7Window,
                          .layout = OknoD6,
                          .dispatchPatches = DyspozycjaD6,
                          .listFormats = PozycjeZdNettoNp,  // "Netto Np", as VAT-7D (8)'s
                          .availability = dostepnoscD8,
                          .toolbarStrip = ToolbarStrip::LeftOut,
                          .boxLabels = EtykietyD6};

}  // namespace vat7
