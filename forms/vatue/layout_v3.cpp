// The windows of VAT-UE (3) and VAT-UEK (3) as patches of the 3B windows: the summary without
// the per-contractor switch (its positions are the computed rows), the correction with the title
// of its data tab the older form has.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

// The older forms show their totals and sheet counts in wider pictures.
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
    {Op::Picture, "?IloscK", "@n-14"},
    {Op::Picture, "?IloscKorekt", "@n5"},
    {Op::Picture, "?lZalacznikow", "@n5"},
    {Op::Picture, "?nDostawy", "@n-21.2"},
    {Op::Picture, "?nDostawyBylo", "@n-21.2"},
    {Op::Picture, "?nDostawyRoznica", "@n-21.2"},
    {Op::Picture, "?nDostawyTroj", "@n-21.2"},
    {Op::Picture, "?nDostawyTrojBylo", "@n-21.2"},
    {Op::Picture, "?nDostawyTrojRoznica", "@n-21.2"},
    {Op::Picture, "?nNabycia", "@n-21.2"},
    {Op::Picture, "?nNabyciaBylo", "@n-21.2"},
    {Op::Picture, "?nNabyciaRoznica", "@n-21.2"},
    {Op::Picture, "?nNabyciaTroj", "@n-21.2"},
    {Op::Picture, "?nNabyciaTrojBylo", "@n-21.2"},
    {Op::Picture, "?nNabyciaTrojRoznica", "@n-21.2"},
    {Op::Picture, "?nUslugiRO", "@n-21.2"},
    {Op::Picture, "?nUslugiROBylo", "@n-21.2"},
    {Op::Picture, "?nUslugiRORoznica", "@n-21.2"},
};

}  // namespace

const vat7::WindowData Ue3Window{.base = &Ue3bWindow, .layout = Ue3Patch};
const vat7::WindowData Uek3Window{.base = &Uek3bWindow, .layout = Uek3Patch};

}  // namespace vatue
