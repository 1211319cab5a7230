#pragma once
// VAT-7K (5): the quarterly return of form version 5 (PON_Wersja 5), on generation G11K (G11 with
// box 20 taking the not-subject corrections under the switch and boxes 41/42 from key 135 alone).
// Written as VAT-7K (6) plus its changes: its identity and lists, G11K, the boxes shown at their
// stored ordinals, a taxed-sales flag that does not count a loaded item 124 and a period change
// that no save lock holds back. Its window is
// VAT-7K (6)'s with the change of generation G11 that VAT-7 (11) makes to VAT-7 (12)'s. The record
// is a constant here so that older quarterly records can be written as "VAT-7K (5) + changes".
#include "forms/vat7/gen/g11.h"
#include "forms/vat7/versions/vat7k_6.h"
#include "forms/vat7/window/box_labels.h"

namespace vat7k {

extern const vat7::WindowData K5Window;  // vat7k_5.cpp

// The header's rows as the form prints them beside its fields (VAT-7K (4)'s window prints the same).
inline constexpr auto EtykietyK5 = vat7::polacz(vat7::EtykietyNaglowkaKwartalnego, vat7::EtykietyPodatnika,
                                                vat7::EtykietyKrajuIWojewodztwa, vat7::EtykietyOswiadczenia);

inline constexpr vat7::FormVersion V5 = [] {
    using namespace vat7;
    FormVersion v = V6;
    v.id.exportName = v.id.procedureName = "VAT_7K_5";
    v.id.title = "Deklaracja VAT-7K (5)";
    v.id.procedureId = 8656;
    v.id.ponWersja = v.id.shownVersion = 5;
    v.id.transactions = {"VAT_7K_5_1", "VAT_7K_5_2", {}};
    v.id.listPayments = 77;
    v.id.listPrePostings = 47;
    v.generation = &G11K;
    v.window = &K5Window;
    v.captions = {};
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.kindData.printProcessesDecide = true;
    v.kindData.periodChangeHeldBySaveLock = false;
    v.kindData.sendingStateAsItStands = true;
    // Its computation stamps the header's time (the date the declaration lists show) as well as
    // its own date; VAT-7K (6) to (9) stamp only the latter. VAT-7K (3) inherits it.
    v.kindData.computationStamps = true;
    return v;
}();

}  // namespace vat7k
