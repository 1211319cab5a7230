// The VAT-7 (18) window: the VAT-7 (19) window with the refund requests on "Strona &3" (box 69,
// VAT-ZZ, and box 70, VAT-ZT, each answered "1. tak" / "2. nie"), the VAT-ZD notice numbered 71
// and the refund reasons the VAT-ZZ annex stores. The requests have handlers of their own; the
// boxes of the refund terms check the split as they are typed.
#include "forms/vat7/window/controls.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/window_data.h"
#include "host/db/record.h"

namespace vat7 {
namespace {

namespace ui = host::ui;

std::vector<ui::ControlDef> wnioski18() {
    return kontrolki::wnioskiZwrotu("69. Wniosek o zwrot podatku (VAT-ZZ)",
                                    "70. Wniosek o przyspieszenie terminu zwrotu podatku (VAT-ZT)");
}

using Op = LayoutPatch::Op;
constexpr LayoutPatch Zmiany18[] = {
    {Op::InsertAfter, "?Prompt76:2", {}, nullptr, wnioski18},
    {Op::Text, "?VAT7:Liczba_195", "71. Zawiadomienie VAT-ZD"},
    {Op::Drop, "?VatZZ:sPowodZwrotu"},
    {Op::InsertAfter, "?VatZZTabPrompt2", {}, kontrolki::powodZwrotu},
};

using zdarzenie::Akceptacja;
using zdarzenie::NowyWybor;
using DOp = DispatchPatch::Op;
constexpr DispatchPatch Dyspozycja18[] = {
    {DOp::Add, {"?VAT7:Liczba_121", Akceptacja, false, obsluga::przeliczIDostepnosc}},
    {DOp::Add, {"?VAT7:Liczba_134", Akceptacja, false, obsluga::dostepnosc}},
    {DOp::Add, {"?VAT7:Liczba_151", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_147", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_140", Akceptacja, true, obsluga::przeliczISprawdzPodzial}},
    {DOp::Add, {"?VAT7:Liczba_151", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_147", NowyWybor, false, obsluga::przelicz}},
    {DOp::Add, {"?VAT7:Liczba_140", NowyWybor, false, obsluga::przelicz}},
};

// In "Bufor" the refund request can always be answered; the faster refund only while there is a
// refund (box 57 above 0) not split by the refund-term box. Outside "Bufor" neither.
void dostepnosc18(Vat7Form& f) {
    const bool bufor = f.BoksyEdytowalne();
    const bool szybszy = bufor && f.d.Liczba[98] > Decimal(0) && f.ChkVAT7Liczba154 == 0;
    for (auto c : {"?VAT7:Liczba_121", "?Option69:Radio1", "?Option69:Radio2"}) bufor ? f.w.enable(c) : f.w.disable(c);
    for (auto c : {"?VAT7:Liczba_134", "?Option69:Radio1:2", "?Option69:Radio2:2"})
        szybszy ? f.w.enable(c) : f.w.disable(c);
}

}  // namespace

extern const WindowData G19Window;  // window_19.cpp

extern const WindowData G18Window;
const WindowData G18Window{
    .base = &G19Window,
    .layout = Zmiany18,
    .dispatchPatches = Dyspozycja18,
    .availability = dostepnosc18,
};

}  // namespace vat7
