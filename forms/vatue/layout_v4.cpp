// The windows of VAT-UE (4) and VAT-UEK (4) as patches of the version-5 windows: the year from
// 2017, no call-off stock tab and none of its captions; the VAT-UE data tab gains the heading line
// the correction has and its services tab hides the triangular total, the VAT-UEK data tab hides the
// two sheet counters behind its count.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using namespace summary::window::uklad;
using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

ControlDef v4Prompt7() { return p("?Prompt7", "INFORMACJA PODSUMOWUJĄCA O DOKONANYCH"); }
ControlDef rokV4() { return rokDeklaracji(2017); }

// Both windows: the year from 2017; the call-off stock captions of the data tab go; the name
// caption names the REGON.
constexpr LayoutPatch BezCallOffStock[] = {
    {Op::Drop, "?PON:Rok"},
    {Op::InsertAfter, "?Prompt1", {}, rokV4},
    {Op::Drop, "?PROMPT3"},
    {Op::Drop, "?PROMPT4"},
    {Op::Text, "?Prompt14", "8. Nazwa pełna, REGON / Nazwisko, pierwsze imię, data urodzenia"},
};
// The services tab keeps its triangular total hidden (3B keeps this window).
constexpr LayoutPatch Ue4Own[] = {
    {Op::Drop, "?PROMPT5"},
    {Op::InsertAfter, "?NIP", {}, v4Prompt7},
    {Op::Drop, "?CallOfStockTab"},
    {Op::Hide, "?UslugiROTrojPrompt"},
    {Op::Hide, "?nUslugiROTroj"},
};
// The correction's data tab shows beside "7. Ilość deklaracji" the period's count alone: this
// correction's own sheets and the period's total it makes up stay hidden (3B keeps this window).
constexpr LayoutPatch Uek4Own[] = {
    {Op::Drop, "?CallOffStockTab"},
    {Op::Hide, "?IloscKorekt"},
    {Op::Hide, "?lZalacznikow"},
};
constexpr auto Ue4Patch = vat7::polacz(BezCallOffStock, Ue4Own);
constexpr auto Uek4Patch = vat7::polacz(BezCallOffStock, Uek4Own);

}  // namespace

const vat7::WindowData Ue4Window{.base = &Ue5Window, .layout = Ue4Patch};
const vat7::WindowData Uek4Window{.base = &Uek5Window, .layout = Uek4Patch};

}  // namespace vatue
