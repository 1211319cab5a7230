// The windows of VAT-UE (3) and VAT-UEK (3) as patches of the 3B windows: the summary without
// the per-contractor switch (its positions are the computed rows), the correction with the title
// of its data tab the older form has.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

// The older form shows its totals and its sheet counts in wider pictures.
constexpr LayoutPatch Ue3Patch[] = {
    {Op::Drop, "?WgKontrahentow"},
    {Op::Picture, "?nDostawy", "@n-21.2"},
    {Op::Picture, "?nDostawyTroj", "@n-21.2"},
    {Op::Picture, "?nNabycia", "@n-21.2"},
    {Op::Picture, "?nNabyciaTroj", "@n-21.2"},
    {Op::Picture, "?nUslugiRO", "@n-21.2"},
    {Op::Picture, "?nUslugiROTroj", "@n-21.2"},
    {Op::Picture, "?VATUEA", "@n-14"},
    {Op::Picture, "?VATUEB", "@n-14"},
    {Op::Picture, "?VATUEC", "@n-14"},
};
constexpr LayoutPatch Uek3Patch[] = {
    {Op::Drop, "?WgKontrahentow"},
};

}  // namespace

const vat7::WindowData Ue3Window{.base = &Ue3bWindow, .layout = Ue3Patch};
const vat7::WindowData Uek3Window{.base = &Uek3bWindow, .layout = Uek3Patch};

}  // namespace vatue
