// The VAT-7D (5) window as differences from the VAT-7D (6) window: generation G14's boxes (no
// supplies taxed by the buyer under art. 17 ust. 1 pkt 5, 7, 8, no correction of art. 89b ust. 1,
// box 38 of item 117 after the carried surplus, as the monthly window of G14 inserts it), the box
// numbers of page 2 from box 49 on and the advance notes naming boxes 49 and 52; its dispatch: box
// 38 recalculating when accepted and on a new selection.
#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7d_window.h"
#include "forms/vat7/versions/window_14.h"
#include "forms/vat7/window/annex_prompts.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {
namespace {

using Op = LayoutPatch::Op;

constexpr LayoutPatch OknoD5[] = {
    // This form writes the taxpayer kind "nie będący" in two words (VAT-7D (6) writes "niebędący").
    {Op::Text, "?Option1:Radio1", "1. Podatnik nie będący osobą fizyczną"},
    // No supplies taxed by the buyer under art. 17 ust. 1 pkt 5, 7, 8 (boxes 31 to 33 of version 6).
    {Op::Drop, "?Prompt64:9b"},
    {Op::MoveAfter, "?Prompt217", "?Prompt214"},
    {Op::Drop, "?Prompt217b"},
    {Op::Drop, "?Prompt217d"},
    {Op::Drop, "?VAT7:Liczba_80"},
    {Op::Drop, "?Prompt218"},
    {Op::Drop, "?Prompt218b"},
    {Op::Drop, "?Prompt218c"},
    {Op::Drop, "?Prompt218d"},
    {Op::Drop, "?VAT7:Liczba_81"},
    {Op::Drop, "?Prompt218e"},
    {Op::Drop, "?VAT7:Liczba_82"},
    // Box 38 (item 117) after the carried surplus; no correction of art. 89b ust. 1.
    {Op::InsertAfter, "?VAT7:Liczba_29", {}, nullptr, podatekRolnyG14},
    {Op::Drop, "?Prompt219"},
    {Op::Drop, "?Prompt219a"},
    {Op::Drop, "?VAT7:Liczba_83"},
    // Sections F and G three boxes lower.
    {Op::Text, "?f567", "62. art. 119 ustawy"},
    {Op::Text, "?f562", "63. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "64. art. 122 ustawy"},
    {Op::Text, "?f564", "65. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_194", "66. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust.4 "},
    {Op::Text, "?VAT7:Liczba_121", "67. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "68. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?Group4", "69. Wniosek o zaliczenie nadpłaty na poczet przyszłych zobowiązań podatkowych:"},
    {Op::Text, "?VAT7:Liczba_195", "70. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "71. Liczba załączników VAT-ZD"},
    // The advance notes name the boxes of this edition.
    {Op::Text, "?Prompt151", "Kwota z przecięcia wiersza 3 z kolumną Razem, pobierana jest do pozycji 49."},
    {Op::Text, "?Prompt157", "o nadpłatę zaliczek wykazaną w polu 52 deklaracji VAT-7D za poprzedni kwartał."},
    // Section B's heading; the title and the other headings as VAT-7 (14) prints them (PodpowiedziD5).
    {Op::Text, "?Prompt4", "&B. DANE IDENTYFIKACYJNE PODATNIKA"},
};
// The tabs as this form writes them, blanks included (over VAT-7D (6)'s); the title and the section
// headings of the pages and the annexes' pages with their rows; the carried surplus and the
// purchases of section D.2 without the amounts' tip, the lists' and the annex amounts' tips (the
// older windows built on this one keep them).
constexpr auto PodpowiedziD5 = polacz(OknoD5, ZakladkiD, TytulDeklaracji14, NaglowkiOdC14, PodpisyZakladekZalacznikow, BezPodpowiedziNabyc,
                                      PodpowiedziList, PodpowiedziKwotZalacznikow);

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch DyspozycjaD5[] = {
    {DOp::Add, {"?VAT7:Liczba_117", Akceptacja | NowyWybor, false, przeliczD8}},
};

// The row texts beside the boxes: page 1 as VAT-7 (14) prints it (box 4 the quarter), sections D.2
// and D.3 and the tax as well; the advances and the overpayment of section E in this edition's words;
// the refund, the signature and the advances grid.
constexpr BoxLabel EtykietyZaliczekD5[] = {
    {"?VAT7:Liczba_171", "Suma zaliczek na podatek wpłaconych w kwartale, którego deklaracja dotyczy"},
};
constexpr BoxLabel EtykietyPodpisuD5[] = {
    {"?VAT7:Tekst_100", "72. Imię"},
    {"?VAT7:Tekst_101", "73. Nazwisko"},
    {"?VAT7:Tekst_135", "75. Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "76. Data wypełnienia formularza"},
};
constexpr auto EtykietyD5 = polacz(EtykietyNaglowkaKwartalnego, EtykietyNaglowkaD, EtykietyPodatnika, EtykietyPierwszychDostaw,
                                   EtykietyStawki5_14, EtykietyStawek, EtykietyDostawINabyc,
                                   EtykietyDostawINaliczonego14, EtykietyNabyc, EtykietyZobowiazania, EtykietyZaliczekD5, EtykietyNadplatyD5,
                                   EtykietyKasDoZwrotu, EtykietyNadwyzkiIZwrotu, EtykietyPodpisuD5, EtykietySiatkiZaliczek);

}  // namespace

// The not-subject column of the VAT-ZD positions is headed "Netto NP" again. The attachment arrows
// exist before the controls are registered, so that the extensions get them with their numbers.
const WindowData D5Window{.base = &D6Window, .layout = PodpowiedziD5, .dispatchPatches = DyspozycjaD5,
                          .listFormats = PozycjeZdNettoNP, .availability = dostepnoscD8,
                          .attachmentArrows = AttachmentArrows::BeforeRegistry, .boxLabels = EtykietyD5};

}  // namespace vat7
