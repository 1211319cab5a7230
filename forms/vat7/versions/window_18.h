#pragma once
// The window change of generation G18 against G19, shared by the windows on G18 (VAT-7 (18) on the
// monthly window, VAT-7K (12) on the quarterly one): the refund requests on "Strona &3", box 69
// (VAT-ZZ) and box 70 (VAT-ZT), each answered "1. tak" / "2. nie", before the VAT-ZD notice, which
// becomes box 71; the VAT-ZZ tab takes the refund reasons its annex stores.
#include <vector>

#include "forms/vat7/window/controls.h"
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline std::vector<host::ui::ControlDef> wnioskiG18() {
    return kontrolki::wnioskiZwrotu("69. Wniosek o zwrot podatku (VAT-ZZ)",
                                    "70. Wniosek o przyspieszenie terminu zwrotu podatku (VAT-ZT)");
}

inline constexpr LayoutPatch ZamianaG18[] = {
    {LayoutPatch::Op::InsertAfter, "?Prompt76:2", {}, nullptr, wnioskiG18},
    {LayoutPatch::Op::Text, "?VAT7:Liczba_195", "71. Zawiadomienie VAT-ZD"},
    {LayoutPatch::Op::Drop, "?VatZZ:sPowodZwrotu"},
    {LayoutPatch::Op::InsertAfter, "?VatZZTabPrompt2", {}, kontrolki::powodZwrotu},
};

// In "Bufor" the refund request can always be answered; the faster refund only while there is a
// refund (box 57 above 0) not split by the refund-term box. Outside "Bufor" neither.
void dostepnoscWnioskowG18(Vat7Form& f);

}  // namespace vat7
