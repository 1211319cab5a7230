#pragma once
// VAT-7 (12): the monthly return of form version 12, PON_Wersja 13, written as VAT-7 (13) plus its
// changes: its identity and lists, generation G12 (no VAT-ZD notice nor request of art. 89 ust. 4,
// the filling date a plain text), no VAT-ZD attachment at all, the previous year's ratio applied as
// it stands, the status list without VAT-ZD correction documents, the posting button opened once
// the pre-posting list is loaded, no print variables, and the refund requests and the signing
// person's boxes captioned one below their stored ordinals, and its annexes' pages with their rows' texts.
#include "forms/vat7/gen/g12.h"
#include "forms/vat7/versions/vat7_13.h"

namespace vat7 {

extern const WindowData G12Window;  // window_12.cpp
extern const WindowData V12Window;  // window_12.cpp

// Items 121 and 134 and the signing person's boxes are shown one below the ordinal they are
// stored with (the signature, with no box of its own, holds 75).
inline constexpr Caption Captions12[] = {{121, 70}, {134, 71}, {100, 72}, {101, 73}, {135, 75}, {102, 76}};

inline constexpr FormVersion V12 = [] {
    FormVersion v = V13;
    v.id.exportName = v.id.procedureName = "VAT_7_12";
    v.id.title = "Deklaracja VAT-7 (12)";
    v.id.procedureId = 8659;
    v.id.ponWersja = 13;
    v.id.shownVersion = 12;
    v.id.transactions = {"VAT_7_12_1", "VAT_7_12_2", {}};
    v.id.listPayments = 31;
    v.id.listPrePostings = 57;
    v.id.listZdSums = 0;
    v.id.listZdPositions = 0;
    v.id.vatZdVersion = 0;
    v.generation = &G12;
    v.window = &V12Window;
    v.captions = Captions12;
    v.policies.ratio = RatioRule::PreviousYearIndicatorAsIs;
    v.policies.statusList = StatusList::TnoZD;
    v.policies.postingGate = PostingGate::SchemeLoaded;
    v.features.vatZd = VatZdMode::None;
    v.features.drill = false;
    v.kindData.printVariables = false;
    v.kindData.widthFixed = true;
    v.kindData.personStepTogglesPesel = true;
    return v;
}();

}  // namespace vat7
