// The VAT-7 (9) window: the VAT-7 (10) window with the change of generation G9 (window_9.h). Box
// 56 and its parts are only recalculated when typed: box 56 does not move into box 57 and no split
// is checked, the caps of the recalculation keep the parts within box 56.
#include "forms/vat7/versions/window_9.h"

#include "forms/vat7/versions/vat7_9.h"
#include "forms/vat7/window/box_labels.h"
#include "forms/vat7/window/handlers.h"

namespace vat7 {

host::ui::ControlDef promptSekcjiCG9() { return host::ui::prompt("?Prompt51b", ""); }
host::ui::ControlDef prompt2SekcjiCG9() { return host::ui::prompt("?Prompt51", ""); }

namespace {
using DOp = DispatchPatch::Op;
using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
// The help opens with "1", "0".
constexpr DispatchPatch DyspozycjaG9[] = {
    {DOp::Replace, {"?HelpButton", Akceptacja, false, obsluga::pomocJedenZero}},
    {DOp::Replace, {"?VAT7:Liczba_98", Akceptacja, false, obsluga::przelicz}},
    {DOp::Replace, {"?VAT7:Liczba_147", Akceptacja, false, obsluga::przelicz}},
    {DOp::Replace, {"?VAT7:Liczba_140", Akceptacja, false, obsluga::przelicz}},
    {DOp::Drop, {"?VAT7:Liczba_150", Akceptacja}},
    {DOp::Drop, {"?VAT7:Liczba_150", NowyWybor}},
};

// The head's and the taxpayer's fields named by their rows: without REGON between them the full
// name's row would otherwise stand beside the surname's entry (REGON and PESEL are not on this
// window and are left).
constexpr auto EtykietyG9 = polacz(EtykietyNaglowkaMiesiecznego, EtykietyPodatnika);
}  // namespace

const WindowData G9Window{
    .base = &G10Window, .layout = ZmianyG9, .dispatchPatches = DyspozycjaG9, .boxLabels = EtykietyG9};

}  // namespace vat7
