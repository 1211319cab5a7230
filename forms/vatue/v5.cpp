// VAT-UE (5) and VAT-UEK (5): the two records of the summary engine, the VAT-UEK one as the
// VAT-UE one plus a patch, and their entries in the form-version directory.
#include "forms/vatue/v5.h"

#include "forms/summary/registry.h"

#include "forms/summary/derive.h"

#include "host/rt/form_versions.h"

namespace vatue {
namespace {

using summary::HeaderItem;
using summary::Only;
using summary::Source;

// The header items of the paper form in the order a save writes them.
constexpr HeaderItem UeHeader[] = {
    {1, 1, "Nip", Source::Nip, Only::Always, 20},
    {59, 4, "Miesiąc", Source::Month},
    {5, 5, "Rok", Source::Year},
    {6, 6, "Urzad Skarbowy", Source::OfficeText, Only::Always, 255},
    {55, 55, "Kod Urzędu Skarbowego", Source::OfficeCode, Only::Always, 4},
    {7, 7, "Rodzaj podatnika", Source::TaxpayerKind},
    {56, 56, "REGON", Source::Regon, Only::Kind1, 20},
    {8, 8, "Nazwa pełna", Source::FullName, Only::Kinds12, 255},
    {52, 52, "Nazwisko", Source::Surname, Only::Kind2, 81},
    {53, 53, "Imie Pierwsze", Source::FirstName, Only::Kind2, 30},
    {54, 54, "Data Urodzenia", Source::BirthDate, Only::Kind2},
    {19, 17, "VAT-UE/A", Source::SheetsA},
    {20, 18, "VAT-UE/B", Source::SheetsB},
    {58, 19, "VAT-UE/C", Source::SheetsC},
    {21, 9, "Imię", Source::FilerFirstName, Only::Always, 30},
    {22, 10, "Nazwisko", Source::FilerSurname, Only::Always, 81},
    {23, 11, "Telefon kontaktowy", Source::Phone, Only::Always, 20},
    {24, 12, "Data wypełnienia", Source::FillDate},
};

// The group lists sort on their country code after every reload: the supplies and the services
// descending, the acquisitions ascending (the saved positions keep the computation's order).
// Every part counts its sheets from the rows past the twelfth the main form holds: part C as D
// and E, where the older form took 7 off its row count (nothing in the official sheet backs that).
constexpr summary::SectionDef UeSections[] = {
    {'C', 1001, 6000, true, 309, 310, {13, 0, 59, 1}, Source::SheetsA, false, {}, true, true},
    {'D', 6001, 11000, true, 311, 312, {13, 0, 59, 1}, Source::SheetsB, false, {}, true, false},
    {'E', 11001, 16000, false, 313, 314, {13, 0, 54, 1}, Source::SheetsC, false, {}, true, true},
};

// VAT-UEK: no sheet items; the items from the office on move one up; the sheet counter of the
// correction is read from item 6.
constexpr Short UekRemoved[] = {19, 20, 58};
constexpr summary::Renumber UekRenumbered[] = {{59, 58}, {6, 7}, {7, 8}, {8, 9}, {21, 20}, {22, 21}, {23, 22}, {24, 23}};
constexpr summary::Relabel UekRelabelled[] = {{7, "Urząd Skarbowy"}, {21, "", 30}};
constexpr HeaderItem UekAdded[] = {{6, 6, "", Source::SheetCounter, Only::Always, 0, false}};
constexpr auto UekHeader = summary::deriveHeader<24>(UeHeader, UekRemoved, UekRenumbered, UekRelabelled, UekAdded);

constexpr summary::SectionDef UekSections[] = {
    {'C', 1001, 6000, true, 0, 0, {7, 1, 6, 2}, Source::Nip},
    {'D', 6001, 11000, true, 0, 0, {7, 1, 6, 2}, Source::Nip},
    {'E', 11001, 16000, false, 0, 0, {7, 1, 6, 2}, Source::Nip},
};

// A new header whose insert the driver refuses with 40001 ends the form at once; another failed
// insert offers warning 25's Retry.
constexpr summary::Checks Checks{
    .maxNumber =
        "SELECT MAX(PON_Numer) FROM HYK.PodNag WITH (NOLOCK) WHERE  PON_TypPodatku=? AND PON_Rok=? AND PON_Miesiac=?",
    .periodConflict =
        "SELECT PON_GIDNumer, PON_TypPodatku, PON_Status FROM HYK.PodNag WHERE (PON_TypPodatku=? AND PON_Rok=? AND "
        "PON_Miesiac=?) OR (PON_TypPodatku=? AND PON_Rok=? AND PON_Miesiac=?)",
    .numberingRetry = summary::NumberingRetry::Except40001,
};

constexpr summary::CallOffStockDef CallOffStock{16001, 21000, {2, 20, 20, 20}, {2, 20, 20, 15, 15, 15, 20}};

}  // namespace

constexpr summary::SummaryVersion ue5v{
    {summary::Family::VatUe, "VAT_UE_5", "VAT_UE_5", 8685, "Informacja VAT-UE (5)", "P164$WINDOW", 7686, 7, 17, 11,
     "VAT_UE_4", "VAT_UE_4", "PONGIDNumer", "VAT-UE (5)", {}, "UE5"},
    {.firstYear = 2017, .quarterlyCompute = false, .minWersja = 6, .fileFirstYear = 2020},
    UeHeader,
    UeSections,
    CallOffStock,
    summary::GroupKey::CountryNipTriangular,
    summary::Rounding::WholeUnlessSwitch,
    summary::Correction::None,
    summary::Adapter::VatUe201601,
    Checks,
    // A stored declaration opened to change or view enters the operator's recent objects; the print
    // processes run before a print, whatever they answer. Its load writes no debug-log line per
    // row (the older form's diagnostics: nothing reads them, and a declaration may hold thousands).
    {.callOffStock = true, .perContractorView = true, .receipt = true, .attachments = true, .recentObject = true,
     .printProcessesDecide = false},
};

constexpr summary::SummaryVersion uek5v{
    {summary::Family::VatUek, "VAT_UEK_5", "VAT_UEK_5", 8686, "Informacja VAT-UEK (5)", "P1$WINDOW", 7689, 7, 18, 14,
     "VAT_UEK_4", "VAT_UEK_5", "paramGIDNumer", "VAT-UEK (5)", {}, "UE5"},
    ue5v.period,
    UekHeader.span(),
    UekSections,
    CallOffStock,
    ue5v.groupKey,
    ue5v.rounding,
    summary::Correction::SeparatePairs,
    ue5v.adapter,
    Checks,
    // A correction opened to change keeps its period (the older versions derived from it too).
    {.callOffStock = true, .perContractorView = false, .receipt = true, .attachments = true, .periodLockedOnceStored = true,
     .recentObject = true, .printProcessesDecide = false},
};

static_assert(summary::engineSupports(ue5v) && summary::engineSupports(uek5v));

const summary::SummaryVersion& ue5 = ue5v;
const summary::SummaryVersion& uek5 = uek5v;


namespace {
const bool registeredUE5 = summary::registerVersion(ue5v) && summary::registerVersion(uek5v);
}  // namespace

}  // namespace vatue
