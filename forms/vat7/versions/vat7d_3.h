#pragma once
// VAT-7D (3): the quarterly return with advance payments of form version 3 (PON_Wersja 3), written
// as VAT-7D (4) plus its changes: generation G12 (no VAT-ZD notice nor its count, no request of
// art. 89 ust. 4) with the kind's rows at its own ordinals, its identity and lists, no VAT-ZD
// attachment at all, the previous year's ratio applied as it stands, the status list without
// VAT-ZD correction documents, the posting with the flags 0, 0, 0, no print variables, a stored
// country the customs countries do not name emptied at opening, a quarter typed while saving is
// locked held back, and the refund requests, box 79 and the signing person's boxes captioned below
// their ordinals. The record is a constant here so
// that the older VAT-7D versions can be written as "VAT-7D (3) + changes".
#include "forms/vat7/gen/g12.h"
#include "forms/vat7/versions/vat7_12.h"
#include "forms/vat7/versions/vat7d_4.h"

namespace vat7 {

// Boxes after box 58 move by the six rows of the overpayment block, and from box 73 by one more.
inline constexpr vat7d::OrdinalShift ShiftsD3[] = {{59, 72, 6}, {73, 77, 7}};
inline constexpr vat7d::Layout LayoutD3{.overpaymentBlock = 59, .box74After = 134, .box74 = 79, .regon = 180, .shifts = ShiftsD3};
inline constexpr auto CatalogueD3 = vat7d::catalogue<130>(G12.catalogue, LayoutD3);

inline constexpr Generation G12D3 = [] {
    Generation g = G12;
    g.catalogue = CatalogueD3.span();
    g.itemsFromText = G13D4.itemsFromText;
    g.eSending = G13D4.eSending;
    g.roundedOnTyping = G13D4.roundedOnTyping;
    g.rowsCompany = 122;
    g.rowsPerson = 125;
    g.rowsOther = 120;
    return g;
}();

// The captions of generation G12 moved with the kind's rows, and box 79 (item 136) shown as 78.
inline constexpr auto CaptionsD3 = [] {
    const auto przesuniete = vat7d::captions(G12.catalogue, std::span(Captions12), LayoutD3);
    std::array<Caption, przesuniete.size() + 1> t{};
    std::copy(przesuniete.begin(), przesuniete.end(), t.begin());
    t.back() = {136, 78};
    return t;
}();

inline constexpr FormVersion D3 = [] {
    FormVersion v = D4;
    v.id.exportName = v.id.procedureName = "VAT_7D_3";
    v.id.title = "Deklaracja VAT-7D (3)";
    v.id.procedureId = 8661;
    v.id.ponWersja = v.id.shownVersion = 3;
    v.id.transactions = {"VAT_7D_3_1", "VAT_7D_3_2", {}};
    v.id.listPayments = 85;
    v.id.listPrePostings = 61;
    v.id.listZdSums = 0;
    v.id.listZdPositions = 0;
    v.id.vatZdVersion = 0;
    v.generation = &G12D3;
    v.captions = CaptionsD3;
    v.policies.ratio = RatioRule::PreviousYearIndicatorAsIs;
    v.policies.statusList = StatusList::TnoZD;
    // The posting controls as the posting tab's own step sets them, as on VAT-7D (6) to (5).
    v.policies.availabilityPostingGate = std::optional<PostingGate>{};
    v.kindData.availabilityRunsPostingStep = true;
    v.kindData.postingTabStep = true;
    v.features.vatZd = VatZdMode::None;
    v.features.ksiegujDeklFlags = {0, 0, 0};
    v.kindData.printVariables = false;
    v.kindData.unknownCountryEmptied = true;
    v.kindData.periodChangeHeldBySaveLock = true;
    // Back to "Bufor" with payment lines that cannot be deleted the change stops before the
    // pre-posting scheme is reset (policies.backToBuffer of VAT-7D (8)), as on VAT-7K (6): the
    // older form reset it first and so withdrew the pre-postings of a declaration that stays
    // accepted.
    // The settlements are VAT-7K (6)'s: a full settlement passes 0, 1, 0 (VAT-7D (4): 0, 0, 1); VAT-7D
    // (2) and (1) inherit it.
    v.kindData.settlementFlags = {0, 1, 0};
    v.kindData.widthFixed = true;
    return v;
}();

}  // namespace vat7
