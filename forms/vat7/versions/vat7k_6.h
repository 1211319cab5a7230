#pragma once
// VAT-7K (6): the quarterly return of form version 6 (PON_Wersja 6), on generation G12 like
// VAT-7 (12), whose box 20 (item 58) takes under the switch FlagaVat2 the not-subject sales of
// key (0, 2, 0) alone, where the monthly twin adds the exempt corrections of key (115, 2, 0).
// Written as VAT-7K (7) plus its changes: its identity and lists, no VAT-ZD attachment, the
// previous year's ratio applied as it stands, the status list without VAT-ZD correction
// documents, the posting with the flags 0, 0, 0, no print variables, a quarter typed while saving
// is locked held back (the header's own is read again at the unlock), the refund requests and the
// signing person's boxes captioned one below their ordinals and the full settlement with 0, 1, 0.
// Its window is VAT-7K (7)'s with the change of generation G12 that VAT-7 (12) makes to VAT-7
// (13)'s. The record is a constant here so that VAT-7K (5) can be written as "VAT-7K (6) + changes".
#include "forms/vat7/gen/g12.h"
#include "forms/vat7/gen/patch.h"
#include "forms/vat7/versions/vat7_12.h"
#include "forms/vat7/versions/vat7k_7.h"

namespace vat7k {

namespace k6 {
inline constexpr vat7::Key SprzedazNiepodlegajacaK6[] = {{0, 2, 0}};
inline constexpr auto PolaK6 = [] {
    vat7::Table<vat7::BoxRule, vat7::G12.boxes.size()> t;
    for (vat7::BoxRule r : vat7::G12.boxes) {
        if (r.item == 58) r.keysFlagaVat2 = SprzedazNiepodlegajacaK6;
        t.push(r);
    }
    return t;
}();
}  // namespace k6

inline constexpr vat7::Generation G12K6 = [] {
    vat7::Generation g = vat7::G12;
    g.boxes = k6::PolaK6.span();
    return g;
}();

extern const vat7::WindowData K6Window;  // vat7k_6.cpp

inline constexpr vat7::FormVersion V6 = [] {
    using namespace vat7;
    FormVersion v = V7;
    v.id.exportName = v.id.procedureName = "VAT_7K_6";
    v.id.title = "Deklaracja VAT-7K (6)";
    v.id.procedureId = 8660;
    v.id.ponWersja = v.id.shownVersion = 6;
    v.id.transactions = {"VAT_7K_6_1", "VAT_7K_6_2", {}};
    v.id.listPayments = 83;
    v.id.listPrePostings = 59;
    v.id.listZdSums = 0;
    v.id.listZdPositions = 0;
    v.id.vatZdVersion = 0;
    v.generation = &G12K6;
    v.window = &K6Window;
    v.captions = Captions12;
    v.policies.ratio = RatioRule::PreviousYearIndicatorAsIs;
    v.policies.statusList = StatusList::TnoZD;
    v.features.vatZd = VatZdMode::None;
    v.features.drill = false;
    v.features.ksiegujDeklFlags = {0, 0, 0};
    v.kindData.printVariables = false;
    v.kindData.periodChangeHeldBySaveLock = true;
    // A full settlement passes 0, 1, 0 again (VAT-7K (7) alone passes 0, 0, 1); VAT-7K (5) and (3)
    // inherit it.
    v.kindData.settlementFlags = {0, 1, 0};
    v.kindData.widthFixed = true;
    return v;
}();

}  // namespace vat7k
