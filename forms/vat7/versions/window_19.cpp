// The VAT-7 (19) window: the G20 window with the change of generation G19 and the handlers of the
// refund-term boxes, which check the split as they are typed. List columns are G20's.
#include "forms/vat7/versions/window_19.h"
#include "forms/vat7/window/handlers.h"

namespace vat7 {
namespace {

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch Dyspozycja19[] = {
    {DOp::Add, {"?VAT7:Liczba_151", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_147", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_140", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_151", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_147", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_140", NowyWybor, false, obsluga::przelicz}},
};

}  // namespace

extern const WindowData G19Window;
const WindowData G19Window{
    .base = &G20Window,
    .layout = ZamianaG19,
    .dispatchPatches = Dyspozycja19,
};

}  // namespace vat7
