#pragma once
// VAT-7D (6): the quarterly return with advance payments of form version 6 (PON_Wersja 6), written
// as VAT-7D (7) plus its changes: generation G15 (no box for the return of the cash-register
// deduction) with the kind's rows at its own ordinals, its identity and lists, box 48 that also
// counts a stored item 117 of an older declaration, the VAT-ZD count recounted whatever the
// register window answered, no period limit and box 40 disabled while it carries the previous
// amount. The record is a constant here so that the older
// VAT-7D versions can be written as "VAT-7D (6) + changes".
#include "forms/vat7/gen/g14.h"
#include "forms/vat7/gen/g15.h"
#include "forms/vat7/versions/vat7d_7.h"

namespace vat7 {

// Boxes after box 51 move by the six rows of the overpayment block, and from box 66 by one more.
inline constexpr vat7d::OrdinalShift ShiftsD6[] = {{52, 65, 6}, {66, 72, 7}};
inline constexpr vat7d::Layout LayoutD6{.overpaymentBlock = 52, .box74After = 134, .box74 = 72, .regon = 180, .shifts = ShiftsD6};
inline constexpr auto CatalogueD6 = vat7d::catalogue<130>(G15.catalogue, LayoutD6);

namespace d6 {
// Box 48 takes item 117 too: the form neither shows, computes nor writes it, so it holds an amount
// only when the declaration it loaded stored one; the rounded input tax leaves it out again, as on
// generation G14, where item 117 is a box.
inline constexpr SignedItem Box48[] = {{29}, {117}, {48}, {52}, {132}, {133}, {83}};
inline constexpr Total Totals[] = {
    {146, g20::t::Box40}, {70, g15::t::Box39}, {73, Box48}, {212, g15::t::Due}, {214, g14::t::Input}};
}  // namespace d6

inline constexpr Generation G15D6 = [] {
    Generation g = G15;
    g.catalogue = CatalogueD6.span();
    g.itemsFromText = G16D7.itemsFromText;
    g.eSending = G16D7.eSending;
    g.roundedOnTyping = G16D7.roundedOnTyping;
    g.totals = d6::Totals;
    g.rowsCompany = 118;
    g.rowsPerson = 121;
    g.rowsOther = 116;
    return g;
}();

inline constexpr FormVersion D6 = [] {
    FormVersion v = D7;
    v.id.exportName = v.id.procedureName = "VAT_7D_6";
    v.id.title = "Deklaracja VAT-7D (6)";
    v.id.procedureId = 8675;
    v.id.ponWersja = v.id.shownVersion = 6;
    v.id.transactions = {"VAT_7D_6_1", "VAT_7D_6_2", "VAT_7D_6_3"};
    v.id.listPayments = 148;
    v.id.listPrePostings = 184;
    v.id.listZdSums = 150;
    v.id.listZdPositions = 193;
    v.generation = &G15D6;
    v.policies.validity = Validity::None;
    v.policies.ratioSpinStep = true;  // its typed ratio spins past the 2 %/98 % limits, as VAT-7K (9)'s
    v.kindData.zdCountWhateverTheRegister = true;
    v.kindData.carriedAmountLock = LockStyle::Disabled;
    // Its computation stamps PON_DataObliczenia alone, as VAT-7K (9)'s; the creation stamp stays
    // (and so for the versions written as this one plus changes, down to VAT-7D (3)).
    v.kindData.computationStamps = false;
    // Its posting controls as the posting tab's own step sets them at the end of the availability
    // (VAT-7D (8) and (7) have no such step), for the versions written on it too.
    v.policies.availabilityPostingGate = std::optional<PostingGate>{};
    v.kindData.availabilityRunsPostingStep = true;
    v.kindData.postingTabStep = true;
    return v;
}();

}  // namespace vat7
