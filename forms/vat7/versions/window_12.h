#pragma once
// The change of generation G12 that VAT-7 (12) makes to VAT-7 (13)'s window and VAT-7K (6) to
// VAT-7K (7)'s: no VAT-ZD attachment (its tab with all it holds, the tool-bar button of the VAT
// register corrections, the VAT-ZD notice and the count of its annexes) and no request of
// art. 89 ust. 4; two blank captions in section B; the refund requests captioned one below their
// stored ordinals (window_12.cpp).
#include <span>

#include "forms/vat7/window/window_data.h"

namespace vat7 {

extern const std::span<const LayoutPatch> ZamianaG12;
extern const std::span<const DispatchPatch> DyspozycjaG12;
// The signing person's boxes name their rows beside the numbers they are shown with (the G12
// window's prompts there are blank): VAT-7 (12)'s and VAT-7K (6)'s.
inline constexpr BoxLabel EtykietyPodpisu12[] = {
    {"?VAT7:Tekst_100", "72. Imię"},
    {"?VAT7:Tekst_101", "73. Nazwisko"},
    {"?VAT7:Tekst_135", "75. Telefon kontaktowy"},
    {"?VAT7:Tekst_102", "76. Data wypełnienia formularza"},
};
// The resizer's whole list of the older quarterly windows (VAT-7K (6), (5), VAT-7D (3), (2), (1)), in
// its order: the tab sheet by 32, neither the receipt and save buttons nor the annexes' texts; the
// attachments pane's follow.
extern const std::span<const Kotwica> KotwiceKwartalneG12;

}  // namespace vat7
