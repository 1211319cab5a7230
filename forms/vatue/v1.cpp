// VAT-UE (1) and VAT-UEK (1): the records of version 2 with the changes of the oldest form. Both
// serve quarters only (a monthly declaration of one of the quarter's months still blocks the
// quarter), hold two sections, supplies from 1001 and acquisitions from 2001 (the service's
// services are not taken), write neither a REGON nor a PESEL, box every header item under its own
// number, leave items 161-164 unlabelled, split a person's name at its first blank, take nothing
// from a receipt (the download stores it) and delete on saving only the rows they write, so that
// the receipt details the e-sending services keep under the declaration stay. The summary heads
// 53 positions a sheet after the main form's twelve supplies (nine acquisitions) and lists them by
// country code; the correction pairs over version 1 only, twelve list rows a sheet, and stamps its
// header as the summary does.
#include "forms/vatue/v1.h"

#include <array>

#include "forms/summary/derive.h"
#include "forms/summary/registry.h"
#include "forms/vatue/v2.h"

namespace vatue {
namespace {

using summary::HeaderItem;
using summary::SectionDef;
using summary::SummaryVersion;

// The month, the REGON, the PESEL and the third sheet count are not on the oldest forms.
constexpr Short UsunieteUe1[] = {59, 56, 57, 58};
constexpr Short UsunieteUek1[] = {58, 56, 57};

// The boxes of the oldest forms are their item numbers.
template <std::size_t Cap>
constexpr vat7::Table<HeaderItem, Cap> boksyJakPozycje(vat7::Table<HeaderItem, Cap> t) {
    for (std::size_t i = 0; i < t.n; ++i) t.rows[i].ordinal = t.rows[i].item;
    return t;
}

// The list contexts of the two section lists.
constexpr Long ListyUe1[2] = {64, 5};
constexpr Long ListyUek1[2] = {65, 7};

std::array<SectionDef, 2> sekcje1(const SummaryVersion& v2, const Long (&listy)[2]) {
    const bool uek = v2.id.family == summary::Family::VatUek;
    // The main form holds twelve supplies and nine acquisitions, each further sheet 53.
    static constexpr Short naFormularzu[2] = {12, 9};
    std::array<SectionDef, 2> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = v2.sections[i];
        s[i].groupListId = listy[i];
        if (uek) {
            // Twelve list rows (six pairs) a sheet, the first sheet under "VAT-UEK/1" even when empty.
            s[i].sheetRule = {13, 1, 12, 2, true, "VAT-UEK/1", "VAT-UEK/"};
        } else {
            s[i].sheetRule.threshold = Short(naFormularzu[i] + 1);
            s[i].sheetRule.perSheet = 53;
            // The summary lists its positions by country code, supplies descending and
            // acquisitions ascending, and the save numbers them as listed.
            s[i].listsSorted = s[i].storedAsListed = true;
            s[i].groupsDescending = s[i].code == 'C';
        }
    }
    return s;
}

// What both forms of version 1 change against their version-2 records.
SummaryVersion wersja1(const SummaryVersion& v2, std::span<const HeaderItem> naglowek,
                       std::span<const SectionDef> sekcje) {
    SummaryVersion v = v2;
    v.id.ponWersja = 1;
    v.id.generation = "UE1";
    v.id.window = "P1$WINDOW";
    v.header = naglowek;
    v.sections = sekcje;
    auto& r = v.period;
    r.kind = summary::PeriodKind::Quarterly;
    r.minWersja = r.maxWersja = 1;
    v.checks.laterFrom = v.checks.laterTo = 1;
    // Only an insert the driver refuses with 40001 (a duplicate number) offers warning 25's Retry;
    // any other failed insert ends the form at once, as in version 4 (2 to 3B the reverse).
    v.checks.numberingRetry = summary::NumberingRetry::Only40001;
    auto& f = v.features;
    f.personName = summary::PersonName::Date;
    f.receiptApproval = summary::ReceiptApproval::None;
    f.nameSplit = summary::NameSplit::FirstBlank;
    f.saveScope = summary::SaveScope::OwnItems;
    f.sendingLabels = false;
    f.correctionStampsEverySave = false;
    return v;
}

SummaryVersion rekordUe1() {
    static const auto naglowek =
        boksyJakPozycje(summary::deriveHeader<32>(wersjaUe2().header, UsunieteUe1, {}, {}));
    static const std::array<SectionDef, 2> sekcje = sekcje1(wersjaUe2(), ListyUe1);
    SummaryVersion v = wersja1(wersjaUe2(), naglowek.span(), sekcje);
    v.id.exportName = v.id.procedureName = v.id.saveTransaction = v.id.pairTransaction = "VAT_UE";
    v.id.procedureId = 8631;
    v.id.title = "Informacja VAT-UE (1)";
    v.id.objectText = "VAT-UE (1)";
    return v;
}

SummaryVersion rekordUek1() {
    static const auto naglowek =
        boksyJakPozycje(summary::deriveHeader<32>(wersjaUek2().header, UsunieteUek1, {}, {}));
    static const std::array<SectionDef, 2> sekcje = sekcje1(wersjaUek2(), ListyUek1);
    SummaryVersion v = wersja1(wersjaUek2(), naglowek.span(), sekcje);
    v.id.exportName = v.id.procedureName = v.id.saveTransaction = v.id.pairTransaction = "VAT_UEK";
    v.id.procedureId = 8634;
    // The oldest correction takes only the company's name; a person's name parts the user types.
    v.features.personFromCompany = false;
    v.id.title = "Informacja VAT-UEK (1)";
    v.id.objectText = "VAT-UEK (1)";
    return v;
}

}  // namespace

const SummaryVersion& wersjaUe1() {
    static const SummaryVersion v = rekordUe1();
    return v;
}
const SummaryVersion& wersjaUek1() {
    static const SummaryVersion v = rekordUek1();
    return v;
}
const SummaryVersion& ue1 = wersjaUe1();
const SummaryVersion& uek1 = wersjaUek1();

namespace {
// The registry takes only records whose every variant the engine carries out.
const bool registeredUE1 = summary::registerVersion(wersjaUe1()) && summary::registerVersion(wersjaUek1());
}  // namespace

}  // namespace vatue
