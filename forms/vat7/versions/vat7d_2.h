#pragma once
// VAT-7D (2): the quarterly return with advance payments of form version 2 (PON_Wersja 2), written
// as VAT-7D (3) plus its changes: generation G11K (the keys of VAT-7K (5): box 20 with the
// not-subject corrections, boxes 41/42 from key 135 alone, section F with the art. 86 and art. 136
// boxes at digits 6 and 5) with the kind's rows at VAT-7D (3)'s ordinals, its identity and lists,
// the boxes shown at their stored ordinals, a taxed-sales flag that does not count a loaded item
// 124 and a period change that no save lock holds back. The record is a constant here so that VAT-7D (1) can be written as "VAT-7D (2) + changes".
#include "forms/vat7/gen/g11.h"
#include "forms/vat7/versions/vat7d_3.h"

namespace vat7 {

// G11K keeps G12's catalogue, so the kind's rows stand where VAT-7D (3) has them.
static_assert(G11K.catalogue.data() == G12.catalogue.data() && G11K.catalogue.size() == G12.catalogue.size());

inline constexpr Generation G11KD2 = [] {
    Generation g = G11K;
    g.catalogue = G12D3.catalogue;
    g.itemsFromText = G12D3.itemsFromText;
    g.eSending = G12D3.eSending;
    g.roundedOnTyping = G12D3.roundedOnTyping;
    g.rowsCompany = G12D3.rowsCompany;
    g.rowsPerson = G12D3.rowsPerson;
    g.rowsOther = G12D3.rowsOther;
    return g;
}();

inline constexpr FormVersion D2 = [] {
    FormVersion v = D3;
    v.id.exportName = v.id.procedureName = "VAT_7D_2";
    v.id.title = "Deklaracja VAT-7D (2)";
    v.id.procedureId = 8655;
    v.id.ponWersja = v.id.shownVersion = 2;
    v.id.transactions = {"VAT_7D_2_1", "VAT_7D_2_2", {}};
    v.id.listPayments = 78;
    v.id.listPrePostings = 49;
    v.generation = &G11KD2;
    v.captions = {};
    // Loaded as stored, like every VAT-7D of the family: opening a filed declaration recomputes
    // none of its boxes or advances, so what is shown is what was filed and paid; the first typed
    // change recalculates.
    v.features.recalculateOnLoad = false;
    v.policies.taxedSalesFlagCountsItem124 = false;
    v.kindData.periodChangeHeldBySaveLock = false;
    v.kindData.sendingStateAsItStands = true;
    // Its computation is VAT-7K (5)'s, which stamps PON_TStamp.
    v.kindData.computationStamps = true;
    return v;
}();

}  // namespace vat7
