// The VAT-7D (4) window as differences from the VAT-7D (5) window: the change of generation G13
// that VAT-7 (13) makes to VAT-7 (14)'s (window_13.h), the country after the person's boxes and the
// address boxes after the REGON, section G and the declaration of section H on a page of their own,
// the box numbers of this edition and the advance notes naming boxes 56 and 61, as the form states
// them.
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/versions/window_13.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {
namespace {

namespace ui = host::ui;
using Op = LayoutPatch::Op;

const WindowData NaG13D5{.base = &D5Window, .layout = ZamianaG13};

// The third page, opened empty; its anchor holds the place of the controls moved onto it.
std::vector<ui::ControlDef> strona3D4() {
    return {ui::tab("?Tab3", " Strona &3 "), ui::prompt("?Tab3:Kotwica", ""), ui::end()};
}

constexpr LayoutPatch OknoD4[] = {
    {Op::InsertAfter, "?VAT7:Tekst_160", {}, krajG13},
    {Op::InsertAfter, "?VAT7:Tekst_9", {}, nullptr, adresG13},
    // The general tab without the leading blank VAT-7D (5) gives it.
    {Op::Text, "?OgolneTab", "&Ogólne"},
    // Section G and section H on page 3, the two requests of the annexes first.
    {Op::InsertAfter, "?Tab2", {}, nullptr, strona3D4},
    {Op::MoveBefore, "?PromptF", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Prompt76:2", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?VAT7:Liczba_121", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?VAT7:Liczba_134", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Prompt88a", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Prompt88b", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Prompt89", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?VAT7:Tekst_100", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Prompt90", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?VAT7:Tekst_101", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Prompt90:2", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?VAT7:Tekst_135", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Prompt91", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?VAT7:Tekst_102", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Group4", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?VAT7:Liczba_195", "?Tab3:Kotwica"},
    {Op::MoveBefore, "?Group196", "?Tab3:Kotwica"},
    {Op::Drop, "?Tab3:Kotwica"},
    // Sections F and G of this edition.
    {Op::Text, "?f567", "72. art. 119 ustawy"},
    {Op::Text, "?f562", "73. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "74. art. 122 ustawy"},
    {Op::Text, "?f564", "75. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_194", "76. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust.4 "},
    {Op::Text, "?VAT7:Liczba_121", "77. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "78. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?Group4", "79. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
    {Op::Text, "?VAT7:Liczba_195", "80. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "81. Liczba załączników VAT-ZD"},
    // The advance notes name boxes of another edition of the form; kept as it shows them.
    {Op::Text, "?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 56."},
    {Op::Text, "?Prompt157", "o nadpłatę zaliczek wykazaną w polu 61 deklaracji VAT-7D za poprzedni kwartał."},
    // The amounts' tip "liczba" but on the advances' entries (boxes 47 to 52, the overpayment of the
    // NAD-ZP annex and the lists as VAT-7D (5) has them).
    {Op::Tip, "?VAT7:Liczba_117", ""},
    {Op::Tip, "?VAT7:Liczba_165", ""},
    {Op::Tip, "?VAT7:Liczba_166", ""},
    {Op::Tip, "?VAT7:Liczba_176", ""},
    {Op::Tip, "?VAT7:Liczba_167", ""},
    {Op::Tip, "?VAT7:Liczba_168", ""},
    {Op::Tip, "?VAT7:Liczba_177", ""},
    {Op::Tip, "?VAT7:Liczba_169", ""},
    {Op::Tip, "?VAT7:Liczba_170", ""},
    {Op::Tip, "?VAT7:Liczba_178", ""},
};

// Boxes 43, 47, 56 and 57 (items 116, 29, 93, 118) recalculate on a new selection too.
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaD4[] = {
    {DOp::Replace, {"?VAT7:Liczba_116", Akceptacja | NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_29", Akceptacja | NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_93", Akceptacja | NowyWybor, false, przeliczD8}},
    {DOp::Replace, {"?VAT7:Liczba_118", Akceptacja | NowyWybor, false, przeliczD8}},
};

// The rows this edition words its own way: the reverse charge (its first line "usłyg,") and box 48
// of section D.1.
constexpr BoxLabel WlasneEtykietyD4[] = {
    {"?VAT7:Liczba_138",
     "12. Dostawa towarów oraz świadczenie usłyg, dla których podatnikiem jest nabywca (poz.42 wypełnia tylko nabywca)"},
    {"?VAT7:Liczba_139",
     "12. Dostawa towarów oraz świadczenie usłyg, dla których podatnikiem jest nabywca (poz.42 wypełnia tylko nabywca)"},
    {"?VAT7:Liczba_117", "Kwota podatku naliczonego wynikającego ze spisu z natury, o którym mowa w art. 113 ust. 5 ustawy"},
};
// The rows as the form prints them beside its boxes: the header (the quarter among them), pages 1
// and 2 as the quarterly form of its generation prints them (boxes 59 and 65 by their numbers
// alone), the advances' section E in VAT-7D (5)'s words and the signature.
constexpr auto EtykietyD4 = polacz(EtykietyNaglowkaKwartalnego, EtykietyPodatnika, EtykietyKrajuIWojewodztwa, EtykietyPierwszychDostaw,
                                   EtykietyStronG13, EtykietyDostawINabyc, WlasneEtykietyD4, EtykietyNabyc, EtykietyZobowiazania, EtykietyNadplatyD5,
                                   EtykietyNadwyzkiIZwrotu, EtykietyOswiadczenia);

}  // namespace

// The VAT-ZD positions keep VAT-7D (5)'s "Netto NP": the form's list class heads its last column
// so, though its layout's column list writes "Netto Np" (the amount edit reads the header
// regardless of case). The window objects go to the window manager in the VAT-7D order (the graph
// button before the analysis one, where this form hands over the analysis first): each button takes
// only its own control's events, so the order the host offers events in changes nothing.
extern const WindowData D4Window;
const WindowData D4Window{.base = &NaG13D5, .layout = OknoD4, .dispatchPatches = DyspozycjaD4, .availability = dostepnoscD8,
                              .boxLabels = EtykietyD4, .anchors = KotwiceG13};

}  // namespace vat7
