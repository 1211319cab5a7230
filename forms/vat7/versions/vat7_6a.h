#pragma once
// VAT-7 (6a): PON_Wersja 7, written as VAT-7 (6) with its changes: layout L6A (row 2a of the
// export, the district, the refund request), the procedure registered as "VAT_7_6a", the
// declaration loaded once the window is open and reloaded only for another period, and the
// template's recalculation with row 2a held within box 20 and box 67 typed only with the request.
#include "forms/vat7/versions/vat7_6.h"
#include "forms/vat7/versions/window_6a.h"

namespace vat7 {

inline constexpr legacy::Szablon6 Szablon6A{.wiersz2a = true, .wniosek121 = true};

inline constexpr FormVersion V6A = [] {
    FormVersion v = V6;
    v.id.exportName = "VAT_7_6A";
    v.id.procedureName = "VAT_7_6a";
    v.id.title = "Deklaracja VAT-7 (6a)";
    v.id.procedureId = 8627;
    v.id.ponWersja = 7;
    v.id.transactions = {"VAT_7_6a", {}, {}};
    v.generation = &L6A;
    v.window = &L6AWindow;
    v.policies.openExisting = {.loadAfterWindow = true, .companyCardFirst = true, .reloadOnlyOnChange = true};
    v.hooks.afterCompute = &legacy::inneStawki6<Szablon6A>;
    v.hooks.recalculation = &legacy::przelicz6<Szablon6A>;
    v.kindData.analysisTextsQuoted = true;
    v.kindData.row2aWithinExport = true;
    v.kindData.itemWriteBox = false;
    v.kindData.companyCardSetsKind = true;  // the company card gives the taxpayer kind too
    return v;
}();

}  // namespace vat7
