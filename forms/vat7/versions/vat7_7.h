#pragma once
// VAT-7 (7): PON_Wersja 8, written as VAT-7 (6a) with its changes: layout L7 (no tax boxes in the
// 0 % rows, no row under partial abandonment, box 21 alone in row 2a), the template's computation
// with this form's switches, and the life cycle that creates the header of a new declaration when
// the window opens, with its own save, cancel, compute, lock, pin and list navigation; like the
// other oldest forms no statuses, payments, annexes, e-sending, files nor XML document.
#include "forms/vat7/versions/vat7_6a.h"
#include "forms/vat7/versions/window_7.h"

namespace vat7 {

// The template's switches in this form: the deduction flag from boxes 70 (as before the
// recalculation), 59, 119 and 61; boxes 31-38 cut; row 2a held within box 20; box 98 typed only
// with the refund request.
inline constexpr legacy::Szablon6 SzablonV7{.flagaZPol = true, .ciecie31do38 = true, .wiersz2a = true, .wniosek121 = true};

inline constexpr FormVersion V7 = [] {
    FormVersion v = V6A;
    v.id.exportName = v.id.procedureName = "VAT_7_7";
    v.id.title = "Deklaracja VAT-7 (7)";
    v.id.procedureId = 8628;
    v.id.ponWersja = 8;
    v.id.shownVersion = 7;
    v.id.transactions = {"VAT_7_7", {}, {}};
    // VAT-7 (7) stamps its header only while it has none.
    v.kindData.stampEverySave = false;
    v.generation = &L7;
    v.window = &L7Window;
    v.policies.lifeCycle = LifeCycle::CreateOnOpen;
    v.policies.openExisting = {};
    // The stored period and day of filling are read back as the engine reads them (the day only
    // from a row of the form's period).
    v.hooks.afterLoad = nullptr;
    // Box 1 is typed as in the forms before it: accepting it takes the company of that tax id.
    v.kindData.taxIdTyped = true;
    v.kindData.printNamesDeclaration = true;
    // The window opens, and comes back after a failed save, on box 1 (where its prompt leads).
    v.kindData.focusControl = "?VAT7:Tekst_1";
    v.hooks.afterCompute = &legacy::inneStawki6<SzablonV7>;
    v.hooks.recalculation = &legacy::przelicz6<SzablonV7>;
    return v;
}();

}  // namespace vat7
