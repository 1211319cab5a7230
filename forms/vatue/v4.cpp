// VAT-UE (4) and VAT-UEK (4): the records of version 5 with the changes of the older form. Both
// forms change alike: PON_Wersja 6, sections of 4,999 positions, no call-off stock section, a
// correction whose previous state is version 6 only, later corrections of versions 6 and 7, a
// cancelled declaration that keeps its approver, a person's REGON disabled; the correction also
// refuses a period that a version-7 summary serves, and its new header leaves the second period
// column 0.
#include "forms/vatue/v4.h"

#include "forms/summary/registry.h"

#include <array>

#include "forms/vatue/v5.h"

namespace vatue {
namespace {

using summary::SectionDef;
using summary::SummaryVersion;

// Section ranges of the older form: each holds 4,999 positions after its base.
constexpr Short OstatniaPozycjaV4[3] = {5999, 10999, 15999};

// The list contexts of the group and detail lists of C, D and E.
constexpr Long ListyUe4[3][2] = {{241, 242}, {243, 244}, {245, 246}};
constexpr Long ListyUek4[3][2] = {{247, 248}, {249, 250}, {251, 252}};

std::array<SectionDef, 3> sekcjeV4(const SummaryVersion& v5, const Long (&listy)[3][2]) {
    std::array<SectionDef, 3> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = v5.sections[i];
        s[i].lastItem = OstatniaPozycjaV4[i];
        s[i].groupListId = listy[i][0];
        s[i].detailListId = listy[i][1];
        // Sorted after every reload; in the correction this sorts the detail lists on their
        // "Deklaracja" column (its pair lists show "Było" over every pair).
        s[i].listsSorted = true;
    }
    return s;
}

// What both forms of version 4 change against their version-5 records.
SummaryVersion wersja4(const SummaryVersion& v5, std::span<const SectionDef> sekcje4) {
    SummaryVersion v = v5;
    v.id.ponWersja = 6;
    v.id.window = v.id.family == summary::Family::VatUe ? "P113$WINDOW" : "P250$WINDOW";
    v.period.minWersja = v.period.maxWersja = 6;
    v.period.correctionWithoutQuarter = true;
    v.period.fileFirstYear = 2017;
    v.sections = sekcje4;
    v.callOffStock = {};
    v.features.callOffStock = false;
    v.features.cancelledKeepsApprover = true;
    v.features.regonFollowsKind = true;
    v.checks.laterFrom = 6;
    v.checks.laterTo = 7;
    // Only an insert the driver refuses with 40001 offers warning 25's Retry; any other failed
    // insert ends the form at once (version 5 and 3B the reverse).
    v.checks.numberingRetry = summary::NumberingRetry::Only40001;
    return v;
}

SummaryVersion rekordUe4() {
    static const std::array<SectionDef, 3> SekcjeUe4 = sekcjeV4(ue5, ListyUe4);
    SummaryVersion v = wersja4(ue5, SekcjeUe4);
    v.id.exportName = v.id.procedureName = "VAT_UE_4";
    v.id.title = "Informacja VAT-UE (4)";
    v.id.pairTransaction = "VAT_UE_4";
    v.id.objectText = "VAT-UE (4)";
    v.id.generation = "UE4";
    v.features.positionDebugLog = true;
    return v;
}

SummaryVersion rekordUek4() {
    static const std::array<SectionDef, 3> SekcjeUek4 = sekcjeV4(uek5, ListyUek4);
    SummaryVersion v = wersja4(uek5, SekcjeUek4);
    v.id.exportName = v.id.procedureName = "VAT_UEK_4";
    v.id.title = "Informacja VAT-UEK (4)";
    v.id.pairTransaction = "VAT_UEK_4";
    v.id.objectText = "VAT-UEK (4)";
    v.id.generation = "UE4";
    // A summary or correction of version 7 serves the month: no version-4 correction of it.
    v.checks.newerSummary =
        "SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp IN (7686, 7689) AND PON_Wersja = ? AND PON_Rok = ? AND "
        "PON_Miesiac = ? AND PON_Status <> 3";
    return v;
}

}  // namespace

// Built on first use: the older records are written on these from other files' initialisers.
const SummaryVersion& wersjaUe4() {
    static const SummaryVersion v = rekordUe4();
    return v;
}
const SummaryVersion& wersjaUek4() {
    static const SummaryVersion v = rekordUek4();
    return v;
}
const SummaryVersion& ue4 = wersjaUe4();
const SummaryVersion& uek4 = wersjaUek4();

namespace {
// The registry takes only records whose every variant the engine carries out.
const bool registeredUE4 = summary::registerVersion(wersjaUe4()) && summary::registerVersion(wersjaUek4());
}  // namespace

}  // namespace vatue
