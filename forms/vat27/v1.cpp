// VAT-27 (1): the plain version-2 record with the older form's box numbers and period rule, which
// the grouped version-1 record already carries (its header patch and its period), its own
// sections (the lists' numbers, a heading over every sheet) and its status saved at once.
#include "forms/summary/registry.h"
#include "forms/vat27/record.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v5.h"

namespace vat27 {
namespace {

using Z = summary::Source;

// The lists head each sheet, and one more after a full last sheet (INT(N / S) + 1 headings); the
// supplies are listed by their row number descending and the services ascending, as in the
// version-2 forms (the same list setting), and stored in their row order.
constexpr summary::SectionDef SekcjeV1Zwykle[] = {
    {'C', 1001, 15999, false, 154, 0, {0, 0, 30, 1, true}, Z::Nip, true, {}, true, true},
    {'D', 16001, 32767, false, 195, 0, {0, 0, 10, 1, true}, Z::Nip, true, {}, true, false},
};

Record wersja1Zwykla(Record r) {
    r.id.exportName = r.id.procedureName = r.id.saveTransaction = "VAT_27_1";
    r.id.procedureId = 8671;
    r.id.title = "Informacja VAT-27 (1)";
    r.id.titleCorrection = "Informacja VAT-27 KOR (1)";
    r.id.ponWersja = 1;
    r.id.generation = v1grp.id.generation;
    r.id.printVariable = v1grp.id.printVariable;
    r.header = v1grp.header;
    r.period = v1grp.period;
    r.sections = SekcjeV1Zwykle;
    // A closed period takes no new declaration and no accepted or approved one; a declaration in
    // "Bufor" that is changed is still saved, of a quarter too. The status list neither accepts
    // nor approves one of a closed period, without a word: the list shows the status it had.
    r.period.closedEffects = summary::ClosedSaveRefused | summary::ClosedStatusRefused;
    r.period.closedQuarterOnly = 0;
    r.features.history = false;
    return r;
}

const Record Vat27V1 = wersja1Zwykla(v2);
const bool zarejestrowaneV1 = summary::registerVersion(Vat27V1);

// VAT-27K (1), the separate correction of VAT-27 (1): a form of its own box numbers, the supplies
// only, as odd/even pairs by contractor against the accepted VAT-27 (1) of the period overlaid by
// the earlier corrections' "Jest" rows; a stored sheet every 60 rows while its list heads one
// every 30; the VAT-27 (1) period floor without its closed periods.
using summary::HeaderItem;
using summary::Only;

constexpr HeaderItem NaglowekK1[] = {
    {1, 1, "Nip", Z::Nip, Only::Always, 20},
    {58, 4, "Miesiąc", Z::Month},
    {4, 5, "Kwartał", Z::Month},
    {5, 6, "Rok", Z::Year},
    // Its own sheet count as text and amount (what the period's other corrections sum), the
    // period's as count.
    {6, 7, "Ilość korekt", Z::CorrectionSheets},
    {7, 8, "Urząd Skarbowy", Z::OfficeText, Only::Always, 255},
    {55, 55, "Kod Urzędu Skarbowego", Z::OfficeCode, Only::Always, 4},
    {8, 9, "Rodzaj podatnika", Z::TaxpayerKind},
    {56, 56, "REGON", Z::Regon, Only::Kind1, 20},
    {9, 10, "Nazwa pełna", Z::FullName, Only::Kind1, 255},
    {52, 52, "Nazwisko", Z::Surname, Only::Kind2, 81},
    {53, 53, "Imie Pierwsze", Z::FirstName, Only::Kind2, 30},
    {54, 54, "Data Urodzenia", Z::BirthDate, Only::Kind2},
    {9, 10, "Nazwa pełna", Z::FullName, Only::Kind2, 255},
    {20, 11, "Imię", Z::FilerFirstName, Only::Always, 30},
    {21, 12, "Nazwisko", Z::FilerSurname, Only::Always, 30},
    {22, 13, "Telefon kontaktowy", Z::Phone, Only::Always, 20},
    {23, 14, "Data wypełnienia", Z::FillDate},
};

// The NIP as label, the name as value, the contractor; list 194.
constexpr summary::SectionDef SekcjeK1[] = {
    {'C', 1001, 15999, false, 194, 0, {0, 0, 30, 1, true}, Z::Nip, true,
     {summary::LabelValue::NipName, false, true, false, false, 60}},
};

Record korekta1(Record r) {
    r.id.family = summary::Family::Vat27K;
    r.office = summary::urzadRodziny(r.id.family);
    r.id.exportName = r.id.procedureName = r.id.saveTransaction = "VAT_27K_1";
    r.id.procedureId = 8672;
    r.id.title = "Informacja VAT-27K (1)";
    r.id.titleCorrection = {};
    r.id.titleQuarterly = "Informacja VAT-27K za kwartał:";
    r.id.titleMonthly = "Informacja VAT-27K za miesiąc:";
    r.id.gidTyp = GidTypK;
    r.id.monthlyKind = KindMonthlyK;
    r.id.quarterlyKind = KindQuarterlyK;
    r.header = NaglowekK1;
    r.sections = SekcjeK1;
    r.correction = summary::Correction::OddEvenPairs;
    r.pairs = summary::pairColumn(summary::PairColumn::ContractorOnly);
    // The previous state: the VAT-27 (1) of the kind corrected and the VAT-27K of its own kind.
    r.period.minWersja = r.period.maxWersja = 1;
    r.period.summaryKind = KindMonthly;
    r.period.correctionKind = KindMonthlyK;
    r.period.summaryKindQuarterly = KindQuarterly;
    r.period.correctionKindQuarterly = KindQuarterlyK;
    r.period.validity = summary::Validity::FromFirstYear;
    r.period.closedEffects = r.period.closedQuarterOnly = 0;
    r.period.closedSaveText = {};
    // A quarterly (25) or a monthly (27) correction, its period number in PON_Miesiac.
    r.period.kind = summary::PeriodKind::QuarterOrMonth;
    r.features.periodLockedOnceStored = true;
    // A natural person has no REGON: its entry is off with the full name's.
    r.features.regonFollowsKind = true;
    // A number as a VAT-UEK's; the periodicity conflict as a VAT-UEK's of quarters and months (the
    // quarter and the months in it); later corrections of its own version.
    r.checks = {vatue::uek5.checks.maxNumber, vatue::wersjaUek3b().checks.periodConflict, 1, 1};
    // Its new header is added once, when the window opens: a failed insert closes the window
    // without warning 25.
    r.checks.numberingRetry = summary::NumberingRetry::Never;
    r.features.statusAtOnce = false;
    // Its receipt approves and saves at once, as the VAT-UEK (3) window it runs on.
    r.features.receiptApproval = summary::ReceiptApproval::AndSave;
    return r;
}

const Record Vat27KV1 = korekta1(Vat27V1);
const bool zarejestrowaneK1 = summary::registerVersion(Vat27KV1);

}  // namespace

const Record& v1 = Vat27V1;
const Record& k1 = Vat27KV1;

}  // namespace vat27
