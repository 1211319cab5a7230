// The windows of VAT-UE (3) and VAT-UEK (3) as patches of the 3B windows: the summary without
// the per-contractor switch (its positions are the computed rows), the correction with the title
// of its data tab the older form has.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

constexpr LayoutPatch Ue3Patch[] = {
    {Op::Drop, "?WgKontrahentow"},
};
constexpr LayoutPatch Uek3Patch[] = {
    {Op::Drop, "?WgKontrahentow"},
};

}  // namespace

const vat7::WindowData Ue3Window{.base = &Ue3bWindow, .layout = Ue3Patch};
const vat7::WindowData Uek3Window{.base = &Uek3bWindow, .layout = Uek3Patch};

}  // namespace vatue
