#pragma once
// The G20 window as the forms with the refund without a VAT account (R3) have it: no refund to
// the VAT account (box 151), no refund kind (box 154 with its tick and four terms), none of
// boxes 152, 153 and 156; a typed refund goes whole to the 60-day term and a typed term checks the
// split. The window's recalculation `P` runs after each of them (the VAT-7D window redisplays its
// overpayment with it). VAT-7 (17) and VAT-7D (8) build their windows over it.
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline constexpr LayoutPatch BezRachunkuVat[] = {
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_151"},  {LayoutPatch::Op::Drop, "?Prompt96"},
    {LayoutPatch::Op::Drop, "?Prompt101"},        {LayoutPatch::Op::Drop, "?Prompt97"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_154"},  {LayoutPatch::Op::Drop, "?ChkVAT7Liczba154"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_152"},  {LayoutPatch::Op::Drop, "?VAT7:Liczba_153"},
    {LayoutPatch::Op::Drop, "?VAT7:Liczba_156"},
};

// The signature block of the third page (first name, surname, phone) moved after the count of
// VAT-ZD attachments, as the two-page windows of these forms have it; what follows the phone is
// each window's own.
inline host::ui::ControlDef prompt88b() { return host::ui::prompt("?Prompt88b", ""); }
inline constexpr LayoutPatch PodpisPoZalacznikachZD[] = {
    {LayoutPatch::Op::MoveAfter, "?Prompt88a", "?Group196"},
    {LayoutPatch::Op::InsertAfter, "?Prompt88a", {}, prompt88b},
    {LayoutPatch::Op::MoveAfter, "?Prompt89", "?Prompt88b"},
    {LayoutPatch::Op::MoveAfter, "?VAT7:Tekst_100", "?Prompt89"},
    {LayoutPatch::Op::MoveAfter, "?Prompt90", "?VAT7:Tekst_100"},
    {LayoutPatch::Op::MoveAfter, "?VAT7:Tekst_101", "?Prompt90"},
    {LayoutPatch::Op::MoveAfter, "?Prompt90:2", "?VAT7:Tekst_101"},
    {LayoutPatch::Op::MoveAfter, "?VAT7:Tekst_135", "?Prompt90:2"},
};

template <Handler P>
inline constexpr DispatchPatch ZwrotR3[] = {
    {DispatchPatch::Op::Replace, {"?VAT7:Liczba_98", zdarzenie::Akceptacja, false, obsluga::zwrot<P>}},
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_150", zdarzenie::Akceptacja, false, obsluga::terminZwrotu<P>}},
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_147", zdarzenie::Akceptacja, false, obsluga::terminZwrotu<P>}},
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_150", zdarzenie::NowyWybor, false, P}},
    {DispatchPatch::Op::Add, {"?VAT7:Liczba_147", zdarzenie::NowyWybor, false, P}},
    {DispatchPatch::Op::Drop, {"?VAT7:Liczba_154", zdarzenie::Akceptacja}},
    {DispatchPatch::Op::Drop, {"?ChkVAT7Liczba154", zdarzenie::Akceptacja}},
};

template <Handler P>
inline const WindowData ZwrotR3Window{
    .base = &G20Window, .layout = BezRachunkuVat, .dispatchPatches = ZwrotR3<P>, .recalculation = P};

}  // namespace vat7
