// VAT-UE (3B) and VAT-UEK (3B): the records of version 4 with the changes of the older form. Both
// serve a quarter or a month by their kind (quarters up to 2016, months up to June 2017: later
// periods are not computed and not accepted; the correction saves neither a new declaration nor
// an accepted one of them), group without rounding (no items 171 and 172), write item 4
// "Kwartał" with the header items from the year on one box further, head the sheets in their
// lists and keep the operation history. The correction writes item 6 "Ilość korekt" and keeps its
// period once stored.
#include "forms/vatue/v3b.h"

#include <array>

#include "forms/summary/derive.h"
#include "forms/summary/registry.h"
#include "forms/vatue/v4.h"

namespace vatue {
namespace {

using summary::HeaderItem;
using summary::Only;
using summary::Relabel;
using summary::SectionDef;
using summary::Source;
using summary::SummaryVersion;

// VAT-UE: item 4 "Kwartał" after the month; the year, office, kind, name and the sheet and
// signature items one box on, the sheet counts in boxes 10-12 before the signature.
constexpr Relabel UePola3b[] = {
    {5, "", -1, -1, 6},   {6, "", -1, -1, 7},   {7, "", -1, -1, 8},   {8, "", -1, -1, 9},
    {19, "", -1, -1, 10}, {20, "", -1, -1, 11}, {58, "", -1, -1, 12}, {21, "", -1, -1, 13},
    {22, "", -1, -1, 14}, {23, "", -1, -1, 15}, {24, "", -1, -1, 16},
};
constexpr HeaderItem Kwartal3b[] = {{4, 5, "Kwartał", Source::Quarter}};

// VAT-UEK: item 4 "Kwartał" and item 6 "Ilość korekt" written (the read-only counter goes); the
// items from the year on one box further.
constexpr Short UekBezLicznika[] = {6};
constexpr Relabel UekPola3b[] = {
    {5, "", -1, -1, 6},   {7, "", -1, -1, 8},   {8, "", -1, -1, 9},   {9, "", -1, -1, 10},
    {20, "", -1, -1, 11}, {21, "", -1, -1, 12}, {22, "", -1, -1, 13}, {23, "", -1, -1, 14},
};
constexpr HeaderItem UekDodane3b[] = {{4, 5, "Kwartał", Source::Quarter},
                                      {6, 7, "Ilość korekt", Source::CorrectionSheets}};

// The list contexts of the group and detail lists of C, D and E.
constexpr Long ListyUe3b[3][2] = {{218, 197}, {219, 198}, {220, 199}};
constexpr Long ListyUek3b[3][2] = {{214, 196}, {216, 200}, {217, 201}};
// The lists head the main form and each further sheet.
constexpr std::string_view NaglowkiUe3b[3] = {"VAT-UE/A ", "VAT-UE/B ", "VAT-UE/C "};

std::array<SectionDef, 3> sekcje3b(const SummaryVersion& v4, const Long (&listy)[3][2]) {
    const bool uek = v4.id.family == summary::Family::VatUek;
    std::array<SectionDef, 3> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = v4.sections[i];
        s[i].groupListId = listy[i][0];
        s[i].detailListId = listy[i][1];
        s[i].sheetRule.firstHeading = uek ? "VAT-UEK/1" : "VAT-UE";
        s[i].sheetRule.nextHeading = uek ? "VAT-UEK/" : NaglowkiUe3b[i];
        // The supplies list of both forms and the VAT-UE services list start descending.
        s[i].listsSorted = true;
        s[i].groupsDescending = s[i].code == 'C' || (!uek && s[i].code == 'E');
    }
    return s;
}

// What both forms of version 3B change against their version-4 records.
SummaryVersion wersja3b(const SummaryVersion& v4, std::span<const HeaderItem> naglowek,
                        std::span<const SectionDef> sekcje) {
    SummaryVersion v = v4;
    v.id.ponWersja = 5;
    v.features.printProcessesDecide = true;  // the print processes' answer is the print's again
    v.id.generation = "UE3B";
    v.header = naglowek;
    v.sections = sekcje;
    auto& r = v.period;
    r.firstYear = 2004;
    r.fileFirstYear = 2013;   // the form (3) namespace, which (3B) shares
    r.kind = summary::PeriodKind::QuarterOrMonth;
    r.quarterlyCompute = true;
    r.minWersja = r.maxWersja = 5;
    r.correctionWithoutQuarter = false;  // its period stands in both columns
    r.validity = summary::Validity::ClosedAfter2016;
    r.closedEffects = summary::ClosedComputeOff | summary::ClosedStatusRefused;
    v.rounding = summary::Rounding::None;
    // A new header whose insert the driver refuses with 40001 ends the form at once; only another
    // failed insert offers warning 25's Retry (version 4 the reverse).
    v.checks.numberingRetry = summary::NumberingRetry::Except40001;
    // A quarterly form: its own quarter, or the months of it, of the other kind.
    v.checks.periodConflict =
        "SELECT PON_GIDNumer, PON_TypPodatku, PON_Status FROM HYK.PodNag WHERE (PON_TypPodatku=? AND PON_Rok=? AND "
        "PON_Miesiac=?) OR (PON_TypPodatku=? AND PON_Rok=? AND PON_Miesiac BETWEEN ? AND ?)";
    v.checks.laterFrom = v.checks.laterTo = 5;
    v.checks.newerSummary = {};
    v.features.history = true;
    // A person's name without a comma is all first name, the surname empty.
    v.features.nameSplit = summary::NameSplit::CommaElseFirstName;
    return v;
}

SummaryVersion rekordUe3b() {
    static const auto naglowek = summary::deriveHeader<24>(wersjaUe4().header, {}, {}, UePola3b, Kwartal3b);
    static const std::array<SectionDef, 3> sekcje = sekcje3b(wersjaUe4(), ListyUe3b);
    SummaryVersion v = wersja3b(wersjaUe4(), naglowek.span(), sekcje);
    v.id.exportName = "VAT_UE_3B";
    v.id.procedureName = v.id.saveTransaction = v.id.pairTransaction = "VAT_UE_3b";
    v.id.procedureId = 8676;
    v.id.title = "Informacja VAT-UE (3)";
    v.id.window = "P1$WINDOW";
    v.id.objectText = "VAT-UE (3)";
    return v;
}

SummaryVersion rekordUek3b() {
    static const auto naglowek =
        summary::deriveHeader<24>(wersjaUek4().header, UekBezLicznika, {}, UekPola3b, UekDodane3b);
    static const std::array<SectionDef, 3> sekcje = sekcje3b(wersjaUek4(), ListyUek3b);
    SummaryVersion v = wersja3b(wersjaUek4(), naglowek.span(), sekcje);
    v.id.exportName = "VAT_UEK_3B";
    v.id.procedureName = v.id.saveTransaction = v.id.pairTransaction = "VAT_UEK_3b";
    v.id.procedureId = 8677;
    v.id.title = "Informacja VAT-UEK (3)";
    v.id.window = "P139$WINDOW";
    v.id.objectText = "VAT-UEK (3)";
    // A new correction or an accepted one of a closed period is not saved.
    v.period.closedEffects |= summary::ClosedSaveRefused;
    v.period.closedSaveText =
        "Zapisanie deklaracji VAT-UEK za okres %1.%2 nie jest możliwe. Z dniem 01.01.2017 r. zniesiono rozliczenia "
        "kwartalne dla podatników innych niż tzw. „małe” przedsiębiorstwa.";
    return v;
}

}  // namespace

const SummaryVersion& wersjaUe3b() {
    static const SummaryVersion v = rekordUe3b();
    return v;
}
const SummaryVersion& wersjaUek3b() {
    static const SummaryVersion v = rekordUek3b();
    return v;
}
const SummaryVersion& ue3b = wersjaUe3b();
const SummaryVersion& uek3b = wersjaUek3b();

namespace {
// The registry takes only records whose every variant the engine carries out.
const bool registeredUE3B = summary::registerVersion(wersjaUe3b()) && summary::registerVersion(wersjaUek3b());
}  // namespace

}  // namespace vatue
