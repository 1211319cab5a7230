// The VAT-7 (15) window: the VAT-7 (16) window with the year from 2004, without box 37 of
// version 16 (the return of the cash-register deduction), box 52 shown by its number alone, the
// boxes from the request of art. 89 ust. 4 on numbered one lower, and box 31 captioned for the
// supplier, the activity flags captioned with their boxes 59 to 62. Its control registry leaves out
// the tool-bar strip and starts with the print button.
#include "forms/vat7/versions/podpowiedzi_naglowka.h"
#include "forms/vat7/versions/rok_od_2004.h"
#include "forms/vat7/versions/vat7_15.h"
#include "forms/vat7/window/box_labels.h"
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

// The VAT-ZD lists with this form's column groups: on the positions list the taxpayer's two columns
// under "Podatnik", each rate's net and VAT, and the three nets without tax together; on the totals
// list the rounded and unrounded net, the rounded and unrounded VAT, each rate's pair and the three
// nets without tax. Its own layer over G15Window: the older windows built on that one keep theirs.
constexpr ListFormat GrupyZD15[] = {
    {"?bqWierzyciel",
     "10R(2)I@n-14@*10R(2)|M~Lp.~L@n-7@*[55R(2)|M~Akronim~L@s20@*55R(2)|M~Miasto~L@s30@*](117)|M~Podatnik~"
     "40R(2)|M~NIP~C@s13@*50R(2)|M~Nr faktury~C@s50@*50R(2)|M~Data wystawienia~C@D17B@*49R(2)|M~Termin~C@D17B@*"
     "60R(2)|M~Korekta podst. opodatk.~C@n-21.2@*60R(2)|M~Korekta VAT~C@n-21.2@*"
     "[50R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*]|M"
     "[50R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*]|M"
     "[50R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*]|M"
     "[50R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*]|M"
     "[50R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*]|M"},
    {"?bqWierzycielSumy",
     "[77R(2)|M~Korekta podst. opodat. (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*]|M"
     "[60R(2)|M~Korekta VAT (zaokrąglone)~C@n-21.2@/*84R(2)|M~(niezaokrąglone)~C@n-21.2@/*]|M"
     "[60R(2)|M~Netto 23%~C@n-21.2@/*60R(2)|M~VAT 23%~C@n-21.2@/*]|M[60R(2)|M~Netto 8%~C@n-21.2@/*60R(2)|M~VAT 8%~C@n-21.2@/*]|M"
     "[60R(2)|M~Netto 7%~C@n-21.2@/*60R(2)|M~VAT 7%~C@n-21.2@/*]|M[60R(2)|M~Netto 5%~C@n-21.2@/*60R(2)|M~VAT 5%~C@n-21.2@/*]|M"
     "[60R(2)|M~Netto 0%~C@n-21.2@/*60R(2)|M~Netto ZW~C@n-21.2@/*60R(2)|M~Netto NP~C@n-21.2@/*]|M"},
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

extern const WindowData V15Window;
const WindowData V15Window{.base = &G15Window, .listFormats = GrupyZD15, .boxLabels = EtykietyPodatnika};  // the taxpayer's boxes with their captions

}  // namespace vat7
