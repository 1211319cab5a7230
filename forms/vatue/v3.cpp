// VAT-UE (3) and VAT-UEK (3): the records of 3B with the changes of the older form. Both take each
// row of the older computation service as a position, cents as it delivers them; hold 999
// positions a section from items 1001, 2001 and 3001; store a position's contractor but no
// address; are PON_Wersja 4 and open declarations of version 3 as their own; refuse the
// acceptance of a closed quarter (a closed month keeps it). The summary approves on a receipt in
// the form only and saves no new or accepted declaration of a closed quarter; it lists its
// positions sorted as 3B does (supplies and services descending) and stores them in that order.
// The correction
// works in the version of what it corrects (3 or 4): it asks the service for it, pairs by
// country, VAT number and triangular flag over a version-3 declaration and by contractor over a
// version-4 one, stores that version, lists twelve rows a sheet, checks later corrections of its
// working version and keeps the period of a stored correction.
#include "forms/vatue/v3.h"

#include <array>

#include "forms/summary/derive.h"
#include "forms/summary/form_data.h"
#include "forms/summary/registry.h"
#include "forms/vatue/v3b.h"

namespace vatue {
namespace {

using summary::SectionDef;
using summary::SummaryData;
using summary::SummaryVersion;

// The list contexts of the section lists of C, D and E (one list a section).
constexpr Long ListyUe3[3] = {54, 55, 56};
constexpr Long ListyUek3[3] = {94, 58, 95};

std::array<SectionDef, 3> sekcje3(const SummaryVersion& v3b, const Long (&listy)[3]) {
    const bool uek = v3b.id.family == summary::Family::VatUek;
    std::array<SectionDef, 3> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = v3b.sections[i];
        s[i].firstItem = Short(1001 + 1000 * i);
        s[i].lastItem = Short(1999 + 1000 * i);
        s[i].groupListId = listy[i];
        s[i].detailListId = 0;
        s[i].stored.address = false;
        s[i].stored.rowStatus = uek;  // the correction's clearing byte
        // The correction: twelve list rows a sheet, the first sheet under "VAT-UEK/1" even when empty.
        if (uek) s[i].sheetRule = {13, 1, 12, 2, true, "VAT-UEK/1", "VAT-UEK/"};
        // Each list row is a position: the save numbers them as the list shows them.
        s[i].storedAsListed = !uek;
    }
    return s;
}

// What both forms of version 3 change against their 3B records.
SummaryVersion wersja3(const SummaryVersion& v3b, std::span<const SectionDef> sekcje) {
    SummaryVersion v = v3b;
    v.id.ponWersja = 4;
    v.id.alsoOpens = 3;
    v.id.generation = "UE3";
    v.sections = sekcje;
    v.adapter = summary::Adapter::VatUe201520;
    v.groupKey = summary::GroupKey::AsComputed;
    v.rounding = summary::Rounding::None;
    v.period.minWersja = 3;
    v.period.maxWersja = 4;
    v.period.closedQuarterOnly = summary::ClosedStatusRefused;
    v.checks.laterOfWorkingVersion = true;
    v.features.perContractorView = false;
    v.features.positionDebugLog = false;  // the older form logs no position on loading
    v.features.recentObject = false;      // nor enters the recent objects (versions 2 and 1 neither)
    return v;
}

SummaryVersion rekordUe3() {
    static const std::array<SectionDef, 3> sekcje = sekcje3(wersjaUe3b(), ListyUe3);
    SummaryVersion v = wersja3(wersjaUe3b(), sekcje);
    v.id.exportName = v.id.procedureName = v.id.saveTransaction = v.id.pairTransaction = "VAT_UE_3";
    v.id.procedureId = 8669;
    v.features.receiptApproval = summary::ReceiptApproval::InForm;
    // A new or an accepted declaration of a closed quarter is not saved; a month is.
    auto& r = v.period;
    r.closedEffects |= summary::ClosedSaveRefused;
    r.closedQuarterOnly |= summary::ClosedSaveRefused;
    r.closedSaveText =
        "Zapisanie deklaracji VAT-UE za okres %1.%2 nie jest możliwe. Z dniem 01.01.2017 r. zniesiono rozliczenia "
        "kwartalne dla podatników innych niż tzw. „małe” przedsiębiorstwa.";
    return v;
}

// The working version: that of the last declaration of the period the previous-state read counted
// (the stored or the new one's until then); a version-3 one is paired by country, VAT number and
// triangular flag, a version-4 one by contractor.
void wersjaRobocza(SummaryData& d) {
    if (d.WersjaOkresu) d.Wersja = d.WersjaOkresu;
    d.OpcjePar = summary::pairColumn(d.Wersja == 3 ? summary::PairColumn::CountryNipCleared
                                                   : summary::PairColumn::Contractor);
}

// The correction's REGON holds 19 characters (3B's 20): a longer one of the company card is stored cut.
constexpr summary::Relabel UekRegon3[] = {{56, "", 19}};

SummaryVersion rekordUek3() {
    static const std::array<SectionDef, 3> sekcje = sekcje3(wersjaUek3b(), ListyUek3);
    static const auto naglowek = summary::deriveHeader<24>(wersjaUek3b().header, {}, {}, UekRegon3);
    SummaryVersion v = wersja3(wersjaUek3b(), sekcje);
    v.header = naglowek.span();
    v.id.exportName = v.id.procedureName = v.id.saveTransaction = v.id.pairTransaction = "VAT_UEK_3";
    v.id.procedureId = 8670;
    v.id.title = "Informacja VAT-UEK (3)";
    v.id.window = "P110$WINDOW";
    v.correction = summary::Correction::OddEvenPairs;
    v.pairs = summary::pairColumn(summary::PairColumn::Contractor);
    v.hooks.workingVersion = &wersjaRobocza;
    return v;
}

}  // namespace

const SummaryVersion& wersjaUe3() {
    static const SummaryVersion v = rekordUe3();
    return v;
}
const SummaryVersion& wersjaUek3() {
    static const SummaryVersion v = rekordUek3();
    return v;
}
const SummaryVersion& ue3 = wersjaUe3();
const SummaryVersion& uek3 = wersjaUek3();

namespace {
// The registry takes only records whose every variant the engine carries out.
const bool registeredUE3 = summary::registerVersion(wersjaUe3()) && summary::registerVersion(wersjaUek3());
}  // namespace

}  // namespace vatue
