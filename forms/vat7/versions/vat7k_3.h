#pragma once
// VAT-7K (3): the quarterly return of form version 3 (PON_Wersja 4), captioned "Deklaracja VAT-7K
// (4)" as the form has it, on generation G10 like its monthly twin VAT-7 (10). Written as VAT-7K
// (5) plus its changes: its identity and lists, and the slots that VAT-7 (10) takes over VAT-7 (11)
// (the previous year's ratio, the first-blank name split, five activity flags, the receipt re-read,
// no files nor annexes). Its window is VAT-7K (5)'s with the change of generation G10 that VAT-7
// (10) makes to VAT-7 (11)'s, and the refund split checked in the accept-all pass too. Its payments
// tab is VAT-7 (9)'s: a posted declaration's payment opens for view with the read-only flag 1.
#include "forms/vat7/versions/vat7_10.h"
#include "forms/vat7/versions/vat7k_5.h"

namespace vat7k {

extern const vat7::WindowData K3Window;  // vat7k_3.cpp

inline constexpr vat7::FormVersion V3 = [] {
    using namespace vat7;
    FormVersion v = naG10(V5, &K3Window);
    v.id.exportName = v.id.procedureName = "VAT_7K_3";
    v.id.title = "Deklaracja VAT-7K (4)";
    v.id.procedureId = 8643;
    v.id.ponWersja = 4;
    v.id.shownVersion = 3;
    v.id.transactions = {"VAT_7K_3", {}, {}};
    v.id.listPayments = 13;
    v.id.listPrePostings = 28;
    v.kindData.paymentViewFlag = 1;
    return v;
}();

}  // namespace vat7k
