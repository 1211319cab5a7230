// The VAT-7 (15) window: the VAT-7 (16) window with the year from 2004, without box 37 of
// version 16 (the return of the cash-register deduction), box 52 shown by its number alone, the
// boxes from the request of art. 89 ust. 4 on numbered one lower, and box 31 captioned for the
// supplier, the activity flags captioned with their boxes 59 to 62. Its control registry leaves out
// the tool-bar strip and starts with the print button.
#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/versions/rok_od_2004.h"
#include "forms/vat7/versions/vat7_15.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {
namespace {

using Op = LayoutPatch::Op;
// Its year runs from 2004 (RokOd2004, first in the window patch; the older windows built on it keep that).
constexpr LayoutPatch Zmiany15[] = {
    {Op::Drop, "?Prompt160:2a"},
    {Op::Drop, "?Prompt160:2b"},
    {Op::Drop, "?Prompt161"},
    {Op::Drop, "?VAT7:Liczba_122"},
    {Op::Drop, "?PROMPT5"},
    {Op::Text, "?Prompt217a", "13. Dostawa towarów oraz świadczenie usług, dla których podatnikiem jest"},
    {Op::Text, "?Prompt217b", "nabywca zgodnie z art. 17 ust. 1 pkt. 7 lub 8 ustawy (wypełnia dostawca)"},
    {Op::Text, "?f567", "59. art. 119 ustawy"},
    {Op::Text, "?f562", "60. art. 120 ust. 4 lub 5"},
    {Op::Text, "?f563", "61. art. 122 ustawy"},
    {Op::Text, "?f564", "62. art. 136 ustawy"},
    {Op::Text, "?VAT7:Liczba_194", "63. Podatnik w okresie rozlicz. dokonał zwiększenia podatku naliczonego art. 89b ust. 4"},
    {Op::Text, "?VAT7:Liczba_121", "64. Wniosek o zwrot podatku"},
    {Op::Text, "?VAT7:Liczba_134", "65. Wniosek o przyspieszenie terminu zwrotu podatku"},
    {Op::Text, "?VAT7:Liczba_195", "66. Zawiadomienie VAT-ZD"},
    {Op::Text, "?Group196", "67. Liczba załączników VAT-ZD"},
};
// The amount boxes say they are amounts, but for boxes 40 to 44 (the acquisitions) and 55; the
// protocol number says what it is.
constexpr LayoutPatch BezPodpowiedzi55[] = {{Op::Tip, "?VAT7:Liczba_150", ""}};
// The two totals switches (pre-postings, VAT-ZD positions) say what they do when pointed at.
constexpr LayoutPatch SumowanieMiesieczne[] = {
    {Op::Tip, "?BRW13::TotalWorking", "Włącz/Wyłącz sumowanie"},
    {Op::Tip, "?bWZDSuma", "Włącz/Wyłącz sumowanie"},
};
constexpr auto Okno15 = polacz(RokOd2004, Zmiany15, PodpowiedziNaglowka, PodpowiedzKwot, BezPodpowiedziNabyc,
                               BezPodpowiedzi55, PodpowiedzProtokolu, SumowanieMiesieczne);

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch Dyspozycja15[] = {
    {DOp::Drop, {"?VAT7:Liczba_122", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_122", NowyWybor}},
    // The spin of box 37 (transport tax) recalculates on its arrows too, as the other typed tax boxes do.
    {DOp::Add, {"?VAT7:Liczba_129", NowyWybor, false, obsluga::przelicz}},
};

}  // namespace

extern const WindowData G15Window;
const WindowData G15Window{
    .base = &G16Window,
    .layout = Okno15,
    .dispatchPatches = Dyspozycja15,
    .availability = obsluga::terminyZwrotuZNadwyzka,
    .saveReenabling = SaveReenabling::BeforeTakers,
    .toolbarStrip = ToolbarStrip::LeftOut,
};

}  // namespace vat7
