// The windows of VAT-UE (3) and VAT-UEK (3) as patches of the 3B windows: the summary without
// the per-contractor switch and lists (its positions are the computed rows), the correction with the title
// of its data tab the older form has.
#include "forms/summary/window/controls.h"
#include "forms/vatue/window.h"

namespace vatue {

using vat7::LayoutPatch;
using Op = LayoutPatch::Op;

namespace {

// Without the per-contractor switch the older forms have no per-contractor detail lists either
// (VAT-UE numbers 118 controls, VAT-UEK 131); their totals and counts keep the pictures of 3B.
// The older summary shows the services' triangular total again (3B and 4 hide it).
constexpr LayoutPatch Ue3Patch[] = {
    {Op::Drop, "?WgKontrahentow"},
    {Op::Drop, "?BrowseQueue:DostawyDet"},
    {Op::Drop, "?BrowseQueue:NabyciaDet"},
    {Op::Drop, "?BrowseQueue:UslugiRODet"},
    {Op::Show, "?UslugiROTrojPrompt"},
    {Op::Show, "?nUslugiROTroj"},
};
// The older correction shows this correction's own sheets and the period's total beside the count
// again (3B and 4 hide them).
constexpr LayoutPatch Uek3Patch[] = {
    {Op::Drop, "?WgKontrahentow"},
    {Op::Drop, "?BrowseQueue:DostawyDet"},
    {Op::Drop, "?BrowseQueue:NabyciaDet"},
    {Op::Drop, "?BrowseQueue:UslugiDet"},
    {Op::Show, "?IloscKorekt"},
    {Op::Show, "?lZalacznikow"},
};

// The correction lists of the older form: the narrower columns, the country code in two
// characters, the services' amounts in the narrower picture.
constexpr vat7::ListFormat Uek3Lists[] = {
    {"?BrowseDostawy", "50L(2)|MT~Deklaracja~@s10@35L(2)|M~Kod kraju~@s2@81L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota transakcji w zł~@n-18.2b@56L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseNabycia", "50L(2)|MT~Deklaracja~@s10@35L(2)|M~Kod kraju~@s2@81L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota transakcji w zł~@N-18.2b@56L(2)J~Transakcje trójstronne~@s1@"},
    {"?BrowseUslugiRO", "56L(2)|MT~Deklaracja~@s10@80L(2)|M~Kod kraju~@s2@80L(2)|M~Numer identyfikacyjny VAT klienta~@s20@80R(2)~Kwota transakcji w zł~@N-18.2b@"},
};

}  // namespace

const vat7::WindowData Ue3Window{.base = &Ue3bWindow, .layout = Ue3Patch};
const vat7::WindowData Uek3Window{.base = &Uek3bWindow, .layout = Uek3Patch, .listFormats = Uek3Lists};

}  // namespace vatue
