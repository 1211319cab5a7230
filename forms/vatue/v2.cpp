// VAT-UE (2) and VAT-UEK (2): the records of version 3 with the changes of the older form. Both
// are computed by the oldest service (its rows the positions, services kept), store a position's
// country, VAT number, amount and triangular flag only, write the taxpayer's address and a
// person's PESEL (also after the birth date in "Nazwa pełna"), choose the address country from the
// customs countries, know no closed periods and keep no history. The summary heads 53 positions a
// sheet after the main form's six (services: five), listed by country code as version 3; the
// correction pairs by country, VAT number and triangular flag over version 2 only, eight list rows
// a sheet, and saves a receipt at once.
#include "forms/vatue/v2.h"

#include <array>

#include "forms/summary/derive.h"
#include "forms/summary/registry.h"
#include "forms/vatue/v3.h"

namespace vatue {
namespace {

using summary::HeaderItem;
using summary::Only;
using summary::Relabel;
using summary::SectionDef;
using summary::Source;
using summary::SummaryVersion;

// The address of the taxpayer, items 9-18 (VAT-UEK: 10-19) from box `pierwsza`, and the PESEL.
template <Short item, Long pierwsza>
constexpr std::array<HeaderItem, 11> adresIPesel{{
    {item, pierwsza, "Kraj", Source::AddrCountry, Only::Always, 30},
    {item + 1, pierwsza + 1, "Województwo", Source::AddrVoivodeship, Only::Always, 30},
    {item + 2, pierwsza + 2, "Powiat", Source::AddrDistrict, Only::Always, 30},
    {item + 3, pierwsza + 3, "Gmina", Source::AddrCommune, Only::Always, 30},
    {item + 4, pierwsza + 4, "Ulica", Source::AddrStreet, Only::Always, 50},
    {item + 5, pierwsza + 5, "Nr domu", Source::AddrHouse, Only::Always, 20},
    {item + 6, pierwsza + 6, "Nr lokalu", Source::AddrFlat, Only::Always, 20},
    {item + 7, pierwsza + 7, "Miejscowość", Source::AddrTown, Only::Always, 40},
    {item + 8, pierwsza + 8, "Kod pocztowy", Source::AddrPostcode, Only::Always, 20},
    {item + 9, pierwsza + 9, "Poczta", Source::AddrPostOffice, Only::Always, 40},
    {57, 57, "PESEL", Source::Pesel, Only::Kind2, 20},
}};

// VAT-UE: the sheet counts and the signature ten boxes further, after the address.
constexpr Relabel UePola2[] = {
    {19, "", -1, -1, 20}, {20, "", -1, -1, 21}, {58, "", -1, -1, 22}, {21, "", -1, -1, 23},
    {22, "", -1, -1, 24}, {23, "", -1, -1, 25}, {24, "", -1, -1, 26},
};
constexpr auto UeDodane2 = adresIPesel<9, 10>;
// VAT-UEK: the signature ten boxes further.
constexpr Relabel UekPola2[] = {
    {20, "", -1, -1, 21}, {21, "", -1, -1, 22}, {22, "", -1, -1, 23}, {23, "", -1, -1, 24},
};
constexpr auto UekDodane2 = adresIPesel<10, 11>;

// The list contexts of the three section lists.
constexpr Long ListyUe2[3] = {25, 26, 27};
constexpr Long ListyUek2[3] = {81, 29, 82};

std::array<SectionDef, 3> sekcje2(const SummaryVersion& v3, const Long (&listy)[3]) {
    const bool uek = v3.id.family == summary::Family::VatUek;
    std::array<SectionDef, 3> s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = v3.sections[i];
        s[i].groupListId = listy[i];
        s[i].stored.contractor = false;
        s[i].stored.rowStatus = false;
        if (uek) {
            // The correction's pairs stay as built: a sort on the first column ("Było" or "Jest")
            // would split each pair, which the save numbers odd and even in list order.
            s[i].listsSorted = s[i].groupsDescending = s[i].storedAsListed = false;
            s[i].stored.labelWidth = 10;
            // Eight list rows (four pairs) a sheet, the first sheet under "VAT-UEK/1" even when empty.
            s[i].sheetRule = {9, 1, 8, 2, true, "VAT-UEK/1", "VAT-UEK/"};
        } else {
            // As version 3, the lists sort on the country code (supplies and services descending,
            // acquisitions ascending) and the save numbers the positions as listed.
            // The main form holds six supplies or acquisitions and five services, each sheet 53.
            s[i].sheetRule.threshold = i == 2 ? 6 : 7;
            s[i].sheetRule.below = 0;
            s[i].sheetRule.perSheet = 53;
            s[i].sheetRule.first = 1;
        }
    }
    return s;
}

// What both forms of version 2 change against their version-3 records.
SummaryVersion wersja2(const SummaryVersion& v3, std::span<const HeaderItem> naglowek,
                       std::span<const SectionDef> sekcje) {
    SummaryVersion v = v3;
    v.id.ponWersja = 2;
    v.id.alsoOpens = 0;
    v.id.generation = "UE2";
    v.header = naglowek;
    v.sections = sekcje;
    v.adapter = summary::Adapter::VatUe;
    auto& r = v.period;
    r.minWersja = r.maxWersja = 2;
    r.fileFirstYear = 2007;
    r.validity = summary::Validity::FromFirstYear;
    r.closedEffects = r.closedQuarterOnly = 0;
    r.closedSaveText = {};
    v.checks.laterFrom = v.checks.laterTo = 2;
    v.checks.laterOfWorkingVersion = false;
    v.features.history = false;
    v.features.personName = summary::PersonName::DatePesel;
    // A person's name without a comma is the first name.
    v.features.nameSplit = summary::NameSplit::CommaElseFirstName;
    v.features.customsCountries = true;
    v.hooks.workingVersion = nullptr;
    return v;
}

SummaryVersion rekordUe2() {
    static const auto naglowek = summary::deriveHeader<32>(wersjaUe3().header, {}, {}, UePola2, UeDodane2);
    static const std::array<SectionDef, 3> sekcje = sekcje2(wersjaUe3(), ListyUe2);
    SummaryVersion v = wersja2(wersjaUe3(), naglowek.span(), sekcje);
    v.id.exportName = v.id.procedureName = v.id.pairTransaction = "VAT_UE_2";
    v.id.saveTransaction = "VAT_UE_2_1";
    v.id.procedureId = 8657;
    v.id.title = "Informacja VAT-UE (2)";
    v.id.objectText = "VAT-UE (2)";
    return v;
}

SummaryVersion rekordUek2() {
    static const auto naglowek = summary::deriveHeader<32>(wersjaUek3().header, {}, {}, UekPola2, UekDodane2);
    static const std::array<SectionDef, 3> sekcje = sekcje2(wersjaUek3(), ListyUek2);
    SummaryVersion v = wersja2(wersjaUek3(), naglowek.span(), sekcje);
    v.id.exportName = v.id.procedureName = v.id.saveTransaction = v.id.pairTransaction = "VAT_UEK_2";
    v.id.procedureId = 8658;
    v.id.title = "Informacja VAT-UEK (2)";
    v.id.objectText = "VAT-UEK (2)";
    v.pairs = summary::pairColumn(summary::PairColumn::CountryNip);
    return v;
}

}  // namespace

const SummaryVersion& wersjaUe2() {
    static const SummaryVersion v = rekordUe2();
    return v;
}
const SummaryVersion& wersjaUek2() {
    static const SummaryVersion v = rekordUek2();
    return v;
}
const SummaryVersion& ue2 = wersjaUe2();
const SummaryVersion& uek2 = wersjaUek2();

namespace {
// The registry takes only records whose every variant the engine carries out.
const bool registeredUE2 = summary::registerVersion(wersjaUe2()) && summary::registerVersion(wersjaUek2());
}  // namespace

}  // namespace vatue
