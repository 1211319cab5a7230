// The three VAT-27 records: version 2, version 2 grouped by contractor, and version 1 grouped
// (version 2 grouped with the box numbers of the older form).
#include "forms/okna/pozniejsza_korekta.h"
#include "forms/summary/checks.h"
#include "forms/summary/registry.h"
#include "forms/vat7/gen/patch.h"
#include "forms/vat27/record.h"

namespace vat27 {
namespace {

using summary::HeaderItem;
using summary::Only;
using Z = summary::Source;

// The header items of the version-2 form, in the order the save writes them. The full name is
// the company's for kind 1 and "surname first-name birth-date" for kind 2.
constexpr HeaderItem NaglowekV2[] = {
    {1, 1, "Nip", Z::Nip, Only::Always, 20},
    {59, 4, "Miesiąc", Z::Month},
    {4, 5, "Rok", Z::Year},
    {6, 6, "Urzad Skarbowy", Z::OfficeText, Only::Always, 255},
    {55, 55, "Kod Urzędu Skarbowego", Z::OfficeCode, Only::Always, 4},
    {7, 7, "Cel złożenia formularza", Z::Purpose},
    {8, 8, "Rodzaj podatnika", Z::TaxpayerKind},
    {56, 56, "REGON", Z::Regon, Only::Kind1, 19},
    {9, 9, "Nazwa pełna", Z::FullName, Only::Kind1, 255},
    {52, 52, "Nazwisko", Z::Surname, Only::Kind2, 81},
    {53, 53, "Imie Pierwsze", Z::FirstName, Only::Kind2, 30},
    {54, 54, "Data Urodzenia", Z::BirthDate, Only::Kind2, 20},
    {9, 9, "Nazwa pełna", Z::FullName, Only::Kind2, 255},
    {11, 10, "Suma dostaw", Z::SumSupplies},
    {12, 11, "Suma usług", Z::SumServices},
    {21, 12, "Imię", Z::FilerFirstName, Only::Always, 30},
    {22, 13, "Nazwisko", Z::FilerSurname, Only::Always, 81},
    {23, 14, "Telefon kontaktowy", Z::Phone, Only::Always, 20},
    {24, 15, "Data wypełnienia", Z::FillDate},
};

// Version 1: the period label covers quarters, "Ilość korekt" is box 6 and every box from the
// tax office on is one higher.
constexpr auto NaglowekV1 = vat7::patch<HeaderItem, 24>(
    NaglowekV2, {},
    {{{59, 4, "Miesiąc/Kwartał", Z::Month}},
     {{5, 6, "Ilość korekt", Z::CorrectionCount}, 4},
     {{6, 7, "Urzad Skarbowy", Z::OfficeText, Only::Always, 255}},
     {{7, 8, "Cel złożenia formularza", Z::Purpose}},
     {{8, 9, "Rodzaj podatnika", Z::TaxpayerKind}},
     {{9, 10, "Nazwa pełna", Z::FullName, Only::Kind1, 255}},
     {{9, 10, "Nazwa pełna", Z::FullName, Only::Kind2, 255}},
     {{11, 11, "Suma dostaw", Z::SumSupplies}},
     {{12, 12, "Suma usług", Z::SumServices}},
     {{21, 13, "Imię", Z::FilerFirstName, Only::Always, 30}},
     {{22, 14, "Nazwisko", Z::FilerSurname, Only::Always, 81}},
     {{23, 15, "Telefon kontaktowy", Z::Phone, Only::Always, 20}},
     {{24, 16, "Data wypełnienia", Z::FillDate}}});

// Supplies from item 1001 (30 on a sheet) below the services from 16001 (10 on a sheet), up to the
// item column's limit; the list contexts of each form.
// The window lists the supplies by their row numbers descending, the services ascending.
constexpr summary::SectionDef SekcjeV2[] = {
    {'C', 1001, 15999, false, 239, 0, {1, 0, 30, 1}, Z::Nip, true, {}, true, true},
    {'D', 16001, 32767, false, 240, 0, {1, 0, 10, 1}, Z::Nip, true, {}, true, false},
};
constexpr summary::SectionDef SekcjeV2Grp[] = {
    {'C', 1001, 15999, false, 259, 260, {1, 0, 30, 1}, Z::Nip, true, {}, true, true},
    {'D', 16001, 32767, false, 261, 262, {1, 0, 10, 1}, Z::Nip, true, {}, true, false},
};
// The older form heads every sheet of its lists with the sheet's number.
constexpr summary::SectionDef SekcjeV1[] = {
    {'C', 1001, 15999, false, 264, 265, {1, 0, 30, 1, true}, Z::Nip, true, {}, true, true},
    {'D', 16001, 32767, false, 266, 267, {1, 0, 10, 1, true}, Z::Nip, true, {}, true, false},
};

// The period checks, bound as the routines of forms/summary/checks.cpp say: the declarations of a
// quarter and the months in it (or of a month and its quarter), both kinds, with what names a
// refusing one (its kind, period and version).
constexpr std::string_view SqlDeklaracjeOkresu =
    "SELECT PON_GIDNumer, PON_Korekta, PON_Numer, PON_Status, PON_TypPodatku, PON_Miesiac, PON_Wersja FROM HYK.PodNag "
    "WHERE (PON_TypPodatku = ? AND PON_Rok = ? "
    "AND PON_Miesiac = ?) OR (PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac BETWEEN ? AND ?)";
// A correction without base: an earlier correction of the period still in "Bufor", an accepted
// filing of the other kind over the period, or no accepted filing of the period of this version.
constexpr std::string_view SqlPodstawaKorekty =
    "if exists(select 1 from hyk.PodNag where PON_Rok = ? and PON_GIDNumer <> ? and (PON_Miesiac = ? and PON_Numer < ? "
    "and PON_Status = 0 and PON_TypPodatku = ? and PON_Korekta > 0 or PON_Status in (1,2) and PON_TypPodatku = ? and "
    "PON_Miesiac between ? and ?) and PON_Wersja = ?) or not exists(select 1 from hyk.PodNag where PON_Rok = ? and "
    "PON_Miesiac = ? and PON_GIDNumer <> ? and PON_TypPodatku = ? and PON_Korekta = 0 and PON_Status in (1,2) and "
    "PON_Wersja = ?) select 1 else select 0";
constexpr std::string_view SqlPozniejszaDeklaracja =
    "if exists(select 1 from hyk.PodNag where PON_Rok = ? and PON_Miesiac = ? and PON_GIDNumer <> ? and "
    "(PON_Numer > ? and PON_TypPodatku = ? and (PON_Korekta > 0 or PON_Korekta = 0 and PON_Status in (1,2)))) "
    "select 1 else select 0";
constexpr std::string_view SqlPozniejszaKorekta =
    "SELECT MIN(PON_Numer) FROM HYK.PodNag WHERE PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac = ? AND "
    "PON_Wersja = ? AND PON_Korekta > 0 AND PON_Status <> 3 AND PON_Numer > ?";

constexpr summary::SummaryVersion V2{
    .id = {summary::Family::Vat27, "VAT_27_2", "VAT_27_2", 8684, "Informacja VAT-27 (2)", "", GidTyp, 3, KindMonthly,
           KindQuarterly, "VAT_27_2", "", "", "", "Informacja VAT-27 KOR (2)", "VAT27_2"},
    // A new declaration is proposed in today's quarter or month by the kind, from July 2015 (the
    // third quarter) on, whatever the form's first year.
    .period = {.firstYear = 2017, .quarterlyCompute = false, .minWersja = 0, .proposalByKind = true,
               .proposalFloor = {2015, 3, 7}, .fileFirstYear = 2017},
    .header = NaglowekV2,
    .sections = SekcjeV2,
    .callOffStock = {},
    .groupKey = summary::GroupKey::AsComputed,
    .rounding = summary::Rounding::None,
    .correction = summary::Correction::ChangeBits,
    .adapter = summary::Adapter::Vat27,
    .checks = {.maxNumber = "SELECT MAX(PON_Numer) FROM HYK.PodNag WHERE PON_TypPodatku = ? AND PON_Rok = ? AND PON_Miesiac = ?",
               .periodConflict = "",
               .periodDeclarations = SqlDeklaracjeOkresu,
               .correctionBase = SqlPodstawaKorekty,
               .laterDeclaration = SqlPozniejszaDeklaracja,
               .laterCorrection = SqlPozniejszaKorekta,
               .noBaseText = "W {} brak zatwierdzonej lub zaakceptowanej deklaracji podsumowującej VAT-27 lub korekty "
                             "deklaracji podsumowujacej VAT-27.",
               .noBaseHint = "Aby obliczyć deklarację korygującą VAT-27 należy wystawić deklarację VAT-27 lub zaakceptować "
                             "korektę deklaracji podsumowującej VAT-27.",
               .laterCorrectionText = okna::TekstPozniejszejKorekty,
               // A new declaration whose insert the driver refuses with 40001 is cancelled
               // without a question; another failed insert offers warning 25's Retry.
               .numberingRetry = summary::NumberingRetry::Except40001},
    // The status chosen in the list is saved at once; insert, change and delete are in the history.
    // A confirmed receipt approves in the form only: the next save stores it.
    .features = {.callOffStock = false, .perContractorView = false, .receipt = true, .attachments = true,
                 .history = true, .statusAtOnce = true, .receiptApproval = summary::ReceiptApproval::InForm},
};

constexpr summary::SummaryVersion withGrouping(summary::SummaryVersion r) {
    r.id.exportName = "VAT_27_2GRP";
    r.id.procedureName = r.id.saveTransaction = "VAT_27_2Grp";
    r.id.title = "Informacja VAT-27 Grp (2)";
    r.id.titleCorrection = "Informacja VAT-27 KOR (2)";
    r.id.procedureId = 8688;
    r.id.ponWersja = 4;
    r.sections = SekcjeV2Grp;
    r.groupKey = summary::GroupKey::Nip;
    r.correction = summary::Correction::GroupedPairs;
    r.adapter = summary::Adapter::Vat27Grp;
    r.features.perContractorView = true;
    r.features.translation = true;
    // The grouped forms' printouts also get the declaration's number as a report variable.
    r.id.printVariable = "PONGIDNumer";
    return r;
}
constexpr summary::SummaryVersion V2Grp = withGrouping(V2);

constexpr summary::SummaryVersion withVersion1(summary::SummaryVersion r) {
    r.id.exportName = "VAT_27_1GRP";
    r.id.procedureName = r.id.saveTransaction = "VAT_27_1Grp";
    r.id.title = "Informacja VAT-27 Grp (1)";
    r.id.titleCorrection = "Informacja VAT-27 Grp KOR (1)";
    r.id.procedureId = 8687;
    r.id.ponWersja = 2;
    r.id.generation = "VAT27_1";
    r.header = NaglowekV1.span();
    r.sections = SekcjeV1;
    r.period.firstYear = r.period.fileFirstYear = 2015;
    r.period.validity = summary::Validity::ClosedAfter2016;
    r.period.floor = {2015, 3, 7};
    r.period.monthlyStoresQuarter = true;
    // A closed period takes no new declaration and no accepted or approved one, and a quarter not
    // even one in "Bufor"; the status list neither accepts nor approves one, silently.
    r.period.closedEffects = summary::ClosedSaveRefused | summary::ClosedChangeRefused | summary::ClosedStatusRefused;
    r.period.closedQuarterOnly = summary::ClosedChangeRefused;
    r.period.closedSaveText = "Zapisanie deklaracji VAT-27 za okres %1.%2 nie jest możliwe.";
    r.features.translation = false;
    r.features.history = false;
    return r;
}
constexpr summary::SummaryVersion V1Grp = withVersion1(V2Grp);

static_assert(summary::engineSupports(V2) && summary::engineSupports(V2Grp) && summary::engineSupports(V1Grp));

const bool zarejestrowane = summary::registerVersion(V2) && summary::registerVersion(V2Grp) && summary::registerVersion(V1Grp);

}  // namespace

const Record& v2 = V2;
const Record& v2grp = V2Grp;
const Record& v1grp = V1Grp;

}  // namespace vat27
