#pragma once
// The record of one summary form version (VAT-UE, VAT-UEK, VAT-27): identity, the header
// catalogue, the service items, the sections, the call-off stock section, grouping, rounding,
// correction and sheet rules, the computation adapter, the SQL check texts, feature switches and
// the rare hook. The engine, the dispatcher (through the form-version directory) and the XML
// export read the same record; a version is data, never a copied form. This header includes
// nothing beyond host/rt so that the engine library may read the same tables.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/okna/urzad_rekord.h"
#include "forms/okna/upo.h"
#include "forms/summary/pairs.h"
#include "host/rt/hook.h"
#include "host/rt/types.h"

namespace summary {

class SummaryData;

enum class Family : Byte { VatUe, VatUek, Vat27, Vat27K };

// Which taxpayer kind a header row is written for (item 8 is written for kinds 1 and 2 only).
enum class Only : Byte { Always, Kind1, Kind2, Kinds12 };

// Where a header row's value text comes from in the form's data.
enum class Source : Byte {
    Nip, Month, Year, OfficeText, OfficeCode, TaxpayerKind, Regon, FullName, Surname, FirstName, BirthDate,
    SheetsA, SheetsB, SheetsC, FilerFirstName, FilerSurname, Phone, FillDate,
    SheetCounter,  // read back only (UEK item 6): the correction's sheet counter
    Purpose,          // VAT-27: PON_Korekta, the purpose of the filing
    CorrectionCount,  // VAT-27 (1) item 5: the period's correction count, as count (the text 0)
    // VAT-UEK item 6 where it is written: the text and the amount the correction's own sheet
    // count, the count (POE_KwotaM) the period's one.
    CorrectionSheets,
    SumSupplies, SumServices,  // VAT-27: the totals of the two sections, as amounts
    Quarter,          // PON_Kwartal (the period number the header holds in both columns)
    Pesel,            // a person's PESEL
    // The taxpayer's address, in the order of the paper form.
    AddrCountry, AddrVoivodeship, AddrDistrict, AddrCommune, AddrStreet, AddrHouse, AddrFlat, AddrTown,
    AddrPostcode, AddrPostOffice,
};
// The address sources in order (index into SummaryData::Adres).
inline constexpr Source FirstAddressSource = Source::AddrCountry;
inline constexpr std::size_t AddressParts = 10;
constexpr bool isAddress(Source s) {
    return Byte(s) >= Byte(FirstAddressSource) && Byte(s) < Byte(FirstAddressSource) + AddressParts;
}

// What follows a person's surname and first name in "Nazwa pełna": the birth date, or the birth
// date and the PESEL.
enum class PersonName : Byte { Date, DatePesel };

struct HeaderItem {
    Short item;              // POE_GIDLp
    Long ordinal;            // POE_Pozycja: the box of the paper form
    std::string_view label;  // POE_Nazwa, byte for byte
    Source source;
    Only only = Only::Always;
    Short width = 0;         // characters kept of the value text (0: as it is)
    bool written = true;     // false: read by the load, never written by a save
};

// Sheet rule of a section list with N rows: `below` when N < threshold, else
// (N - threshold) div perSheet + first. `headings`: the list heads every sheet with its number.
struct SheetRule {
    Short threshold, below, perSheet, first;
    bool headings = false;
    // Heading rows of the section list: `firstHeading` above the first row, then one before every
    // further sheet, `nextHeading` followed by the sheet's number (empty: no heading rows).
    std::string_view firstHeading = {}, nextHeading = {};
    constexpr Long sheets(Long n) const { return n < threshold ? below : (n - threshold) / perSheet + first; }
    // The list row (from 1, heading rows counted) of the heading of sheet k (k from `first`), and its text number.
    constexpr Long headingRow(Long k) const { return (perSheet + 1) * (k - first) + threshold + 1; }
};

// Which texts a stored position row holds in POE_Nazwa and POE_Opis.
enum class LabelValue : Byte { CountryNip, NipName };

// The columns of a stored position row besides its item and amount.
struct StoredColumns {
    LabelValue labelValue = LabelValue::CountryNip;
    bool triangular = true;   // POE_KwotaM: the triangular flag (else 0)
    bool contractor = true;   // POE_KntNumer
    bool address = true;      // POE_KNAIdGrupy, POE_KNAId
    bool rowStatus = true;    // POE_StatusWiersza: a correction's row status or clearing byte
    Short sheetRows = 0;      // with the sheet column: rows of a stored sheet (0: the sheet rule's)
    Short labelWidth = 0;     // characters of POE_Nazwa kept (0: as it is)
};

struct SectionDef {
    char code;               // 'C', 'D', 'E'
    Short firstItem, lastItem;
    bool triangular;         // the section is summed apart by the triangular flag
    Long groupListId, detailListId;  // list contexts
    SheetRule sheetRule;
    Source sheetSource;      // header item that stores its sheet count (Nip when none)
    bool sheetColumn = false;  // each position stores its sheet number (POE_SubPozycja)
    StoredColumns stored = {};
    // The window sorts the section's group list on its first column after every reload (before
    // the sheet headings go in), descending where `groupsDescending` says so, else ascending;
    // equal keys keep their order. False: the positions in the order they were built in.
    bool listsSorted = false;
    bool groupsDescending = false;
    // The save numbers the positions in the list's order (a form whose positions are its list
    // rows), not in the order they were built in.
    bool storedAsListed = false;

    // Whether a position of country code `a` stands above one of `b` in the sorted list.
    bool listedBefore(std::string_view a, std::string_view b) const { return groupsDescending ? b < a : a < b; }
};

// Fixed-width texts of a call-off stock row: the main contractor in POE_Nazwa and the replaced
// one in POE_Opis, as slice widths in order.
struct CallOffStockDef {
    Short firstItem, lastItem;
    std::array<Short, 4> mainText;       // country, NIP, acronym, address acronym
    std::array<Short, 7> replacedText;   // country, NIP, acronym, card id, address group, address id, address acronym
};

// Which periods a form serves: months only (a quarterly kind is shown, never saved); the quarter
// or the month by the form's kind (the kind's period number in PON_Miesiac); or quarters only (a
// monthly declaration of one of its months still counts in the period checks).
enum class PeriodKind : Byte { Monthly, QuarterOrMonth, Quarterly };

// Grouping key of the section positions: country, VAT number and triangular flag; each computed
// row a position; or the VAT number (the grouped VAT-27 forms).
enum class GroupKey : Byte { CountryNipTriangular, AsComputed, Nip };
// Rounding of group sums and totals: whole units, half away from zero, unless item 171 is set;
// or none (amounts as the service delivers them).
enum class Rounding : Byte { WholeUnlessSwitch, None };
// None: one state (VAT-UE). SeparatePairs: was/is pairs with row statuses 1-5 against the
// previous state of the period (VAT-UEK). ChangeBits: the filing's rows with their previous
// amount and change bits (VAT-27). GroupedPairs: was/is pairs by contractor and address, grouped
// by VAT number (the grouped VAT-27 forms). OddEvenPairs: a was and an is row per changed
// position, stored in build order on odd and even items, with the record's pair options.
enum class Correction : Byte { None, SeparatePairs, ChangeBits, GroupedPairs, OddEvenPairs };
// Which computation service fills the sections, each with its queue type.
enum class Adapter : Byte { VatUe, VatUe201520, VatUe201601, Vat27, Vat27Grp };

struct Identity {
    Family family;
    std::string_view exportName;     // "VAT_UE_5"
    std::string_view procedureName;  // registry key of the procedure manager
    Long procedureId;
    std::string_view title;          // "Informacja VAT-UE (5)"
    std::string_view window;         // "P164$WINDOW"
    Short gidTyp;                    // PON_GIDTyp
    Short ponWersja;                 // PON_Wersja
    Short monthlyKind, quarterlyKind;  // PON_TypPodatku
    std::string_view saveTransaction;  // "VAT_UE_4"
    std::string_view pairTransaction;  // call-off stock writes outside the save
    std::string_view printVariable;    // "PONGIDNumer"
    std::string_view objectText;       // important-object text: "VAT-UE (5)"
    std::string_view titleCorrection = {};  // window title of a correction, when it has its own
    std::string_view generation = {};       // generation name in the form-version directory
    Short alsoOpens = 0;                    // an older PON_Wersja the form opens as its own (0: none)
    // The window titles of a quarterly and a monthly declaration, where the window names its
    // periodicity in its title as in its header prompt (empty: the title above).
    std::string_view titleQuarterly = {}, titleMonthly = {};
};

// Which periods a form may compute (and accept): from its first year on, or those of the older
// forms, quarters up to 2016 and months up to June 2017.
enum class Validity : Byte { FromFirstYear, ClosedAfter2016 };
// What a closed period refuses (a set of these bits): the computation, a move from "Bufor" to
// "Zaakceptowana" or "Zatwierdzona", the save of an insert or of an accepted or approved
// declaration (with the record's 2862 text), and with that also the save of a declaration in
// "Bufor" that is changed.
inline constexpr Byte ClosedComputeOff = 1, ClosedStatusRefused = 2, ClosedSaveRefused = 4, ClosedChangeRefused = 8;

// The lowest period of a year up to `year` (0: none), a quarter or a month by the kind.
struct PeriodFloor {
    Short year = 0, quarter = 0, month = 0;
};

struct PeriodRule {
    Short firstYear;         // a new declaration's year is lifted to it
    bool quarterlyCompute;   // the computation's quarterly flag
    // Previous state of a correction: declarations of PON_Wersja minWersja..maxWersja, of the
    // summary kind and the correction kind, in both passes (the found flag and the rows).
    Short minWersja;
    Short maxWersja = 7;
    // The kinds read: those of a monthly correction, and those of a quarterly one.
    Short summaryKind = 17, correctionKind = 18;
    Short summaryKindQuarterly = 11, correctionKindQuarterly = 14;
    Validity validity = Validity::FromFirstYear;
    PeriodFloor floor = {};
    // The new-period proposal: the period being filed (the month before today), or its quarter for
    // the quarterly kind where the form serves quarters or `proposalByKind` says so; lifted to
    // `proposalFloor` (a proposal in an earlier year takes the floor's year and lowest period, one
    // in its year at least that period; none: the proposed period as it is).
    bool proposalByKind = false;
    PeriodFloor proposalFloor = {};
    bool monthlyStoresQuarter = false;  // PON_Kwartal of a monthly declaration holds its quarter
    // A new correction's header carries its period in PON_Miesiac only (PON_Kwartal 0).
    bool correctionWithoutQuarter = false;
    PeriodKind kind = PeriodKind::Monthly;
    Byte closedEffects = 0;             // Closed* bits, for Validity::ClosedAfter2016
    Byte closedQuarterOnly = 0;         // those of the Closed* bits a closed month does not have
    // The 2862 text of a refused save: %1 the month, %2 the year.
    std::string_view closedSaveText = {};
    // The first year the form version's file takes (its export writes no file for an earlier
    // one): a save of an earlier period is refused. 0: none.
    Short fileFirstYear = 0;
};

// The failed inserts of a new header that offer warning 25's Retry: every one but the driver's
// 40001, only that one, or none. 40001 is the host database driver's refusal of a duplicate key;
// this host's driver reports a duplicate key as such (error 40), which counts as 40001 too.
enum class NumberingRetry : Byte { Except40001, Only40001, Never };

// The SQL texts of the checks; numbers are bound (the `?` in order).
struct Checks {
    std::string_view maxNumber;       // kind, year, period
    std::string_view periodConflict;  // year, quarter, year, period
    // Before an accepted or approved declaration goes back to "Bufor" (or is cancelled): its
    // period's corrections of PON_Wersja laterFrom..laterTo refuse the move.
    Short laterFrom = 7, laterTo = 7;
    bool laterOfWorkingVersion = false;  // instead: the corrections of the form's working version
    // A new correction of a period that a summary of a newer version already serves is refused
    // (newer version, year, month); empty: no such check.
    std::string_view newerSummary = {};
    // The checks of the forms that file a period's declarations and corrections in one form
    // (VAT-27); empty: the record has none. Each routine of checks.cpp names its bound numbers.
    std::string_view periodDeclarations = {};  // the live declarations of the period of both kinds
    std::string_view correctionBase = {};      // 1 when a correction has no base or an open earlier one
    std::string_view laterDeclaration = {};    // 1 when a later correction or filing of the period exists
    std::string_view laterCorrection = {};     // the lowest later correction's number
    // Their messages: a correction without a base (`{}` the period: "kwartale 2017/2") and the
    // hint beside it; a status move refused by a later correction.
    std::string_view noBaseText = {}, noBaseHint = {}, laterCorrectionText = {};
    // Which failed inserts of a new header offer warning 25 "PodNag" (Retry reads the highest
    // number again); the others end the numbering at once, as a highest number that cannot be read
    // always does.
    NumberingRetry numberingRetry = NumberingRetry::Except40001;
};

// What a receipt of status 200 does to an accepted declaration: approves it and saves at once,
// approves it in the form only (the next save stores it), or nothing (the receipt download
// stores its items itself and the form reads them back). The rule is forms/okna/upo.h.
using ReceiptApproval = okna::ReceiptApproval;

// How a person's name on the company card splits into surname and first names: at the first
// comma ("Surname, First"), or at the first blank ("Surname First"). A name without a comma is all
// surname by `Comma` and all first name by `CommaElseFirstName`.
enum class NameSplit : Byte { Comma, FirstBlank, CommaElseFirstName };

// Which rows the save deletes and writes again: every row of the declaration (below the call-off
// stock pairs, which keep their own writes); or only its own ones (the header catalogue, 161-164
// and the sections), so that the receipt details and the sending time that the e-sending
// services store under the declaration (220-233) stay as they are.
enum class SaveScope : Byte { AllRows, OwnItems };

struct Features {
    bool callOffStock, perContractorView, receipt, attachments;
    bool translation = false;  // fixed texts pass through the translator
    bool history = false;      // operation history entries (11 added, 12 changed, 13 deleted)
    bool statusAtOnce = false; // a status chosen in the window is saved at once (refused: put back)
    PersonName personName = PersonName::Date;
    ReceiptApproval receiptApproval = ReceiptApproval::AndSave;
    // A stored declaration opened to change keeps its period: the entries are disabled (a
    // correction's previous state is that period's). Without it the period typed moves the
    // declaration, which then waits for a computation in the new period before its save.
    bool periodLockedOnceStored = false;
    bool positionDebugLog = false;        // the load writes a debug-log line per position
    bool recentObject = false;            // a stored declaration opened enters the recent objects
    NameSplit nameSplit = NameSplit::Comma;
    SaveScope saveScope = SaveScope::AllRows;
    bool sendingLabels = true;            // items 161-164 carry their labels ("RefId" ...), else none
    // A correction's save stamps PON_TStamp every time; false: as the summary, only when it has none.
    bool correctionStampsEverySave = true;
    // The address country is chosen in the window from the customs countries (Greece listed as "EL").
    bool customsCountries = false;
    // A cancelled declaration keeps, stored, the operator who approved it (the save clears the
    // approver only in "Bufor"); false: cancelling clears it as going back to "Bufor" does.
    bool cancelledKeepsApprover = false;
    // A natural person's REGON entry is disabled with the full name (the REGON belongs to a company).
    bool regonFollowsKind = false;
    // The answer of the host's print processes ends a print when 0; false: the answer is not used.
    bool printProcessesDecide = true;
    // A natural person's surname, first name and birth date come from the company card; false:
    // the user types them (the company's name stays the full name).
    bool personFromCompany = true;
};

struct Hooks {
    void (*afterLoad)(SummaryData&) = nullptr;     // end of WczytajElementy
    void (*afterCompute)(SummaryData&) = nullptr;  // end of ObliczFormularz, before the sums
    // A correction of declarations of several versions (minWersja..maxWersja) works in the
    // version of what it corrects: called when a declaration is opened and after every
    // previous-state read, it sets the working version (SummaryData::Wersja) that the computation
    // asks for and the save writes, and may point the form to its pair options. A new correction
    // starts in the record's version, a stored one in its own. Null: the working version is the
    // record's, set again by each computation.
    void (*workingVersion)(SummaryData&) = nullptr;
};

// The tax office of each family: code of 4 characters, name of 255. The VAT-UE and VAT-UEK name it
// with its second line; the VAT-27 forms by its name alone (the company's data by its full name),
// VAT-27K by its full name.
constexpr okna::ZasadyUrzedu urzadRodziny(Family f) {
    using okna::NazwaUrzedu;
    switch (f) {
    case Family::VatUe: return {NazwaUrzedu::NazwaIDrugaLinia, 4, 255};
    case Family::VatUek: return {NazwaUrzedu::NazwaIDrugaLinia, 4, 255};
    case Family::Vat27: return {NazwaUrzedu::Nazwa, 4, 255, false, true};
    case Family::Vat27K: return {NazwaUrzedu::NazwaIDrugaLinia, 4, 255};
    }
    return {};
}

struct SummaryVersion {
    Identity id;
    PeriodRule period;
    std::span<const HeaderItem> header;
    std::span<const SectionDef> sections;
    CallOffStockDef callOffStock;
    GroupKey groupKey;
    Rounding rounding;
    Correction correction;
    Adapter adapter;
    Checks checks;
    Features features;
    Hooks hooks = {};
    const PairOptions* pairs = nullptr;  // OddEvenPairs: the column of the pair options
    // The tax office: its code (item 55) and its name as the family keeps them.
    okna::ZasadyUrzedu office = urzadRodziny(id.family);
};

// The summary kind and the correction kind a correction of a tax kind reads its previous state from.
struct KindPair {
    Short summary, correction;
};
constexpr KindPair previousKinds(const SummaryVersion& v, Short kind) {
    return kind == v.id.quarterlyKind ? KindPair{v.period.summaryKindQuarterly, v.period.correctionKindQuarterly}
                                      : KindPair{v.period.summaryKind, v.period.correctionKind};
}

// The variants the engine carries out today; a record using another is refused by a
// static_assert in its own file. The VAT-27 forms run on their own form class (forms/vat27)
// over the same record until its parts move here.
constexpr bool engineSupports(const SummaryVersion& v) {
    // A closed period's effects need the older forms' validity, a refused save its text, and a
    // refused change the refused save it widens.
    const auto& r = v.period;
    if ((r.closedEffects != 0 && r.validity != Validity::ClosedAfter2016) ||
        ((r.closedEffects & ClosedSaveRefused) && r.closedSaveText.empty()) ||
        ((r.closedEffects & ClosedChangeRefused) && !(r.closedEffects & ClosedSaveRefused)))
        return false;
    if (v.id.family == Family::Vat27)
        return v.rounding == Rounding::None &&
               ((v.adapter == Adapter::Vat27 && v.groupKey == GroupKey::AsComputed && v.correction == Correction::ChangeBits) ||
                (v.adapter == Adapter::Vat27Grp && v.groupKey == GroupKey::Nip && v.correction == Correction::GroupedPairs));
    if (v.correction == Correction::OddEvenPairs) {
        if (v.pairs == nullptr || (v.id.family != Family::VatUek && v.id.family != Family::Vat27K)) return false;
        // A position keyed by its contractor needs the contractor stored.
        for (const auto& s : v.sections)
            if (v.pairs->key != PairKey::CountryNipTriangular && !s.stored.contractor) return false;
    }
    // The VAT-27 correction: the VAT-27 service's rows, each a position, as pairs.
    if (v.id.family == Family::Vat27K)
        return v.adapter == Adapter::Vat27 && v.groupKey == GroupKey::AsComputed && v.rounding == Rounding::None &&
               v.correction == Correction::OddEvenPairs;
    const bool rows = (v.adapter == Adapter::VatUe201601 && v.groupKey == GroupKey::CountryNipTriangular) ||
                      ((v.adapter == Adapter::VatUe201520 || v.adapter == Adapter::VatUe) &&
                       v.groupKey == GroupKey::AsComputed && v.rounding == Rounding::None);
    // A save confined to its own rows has no call-off stock pairs to keep apart.
    if (v.features.saveScope == SaveScope::OwnItems && v.features.callOffStock) return false;
    return rows &&
           (v.correction == Correction::None || v.correction == Correction::SeparatePairs ||
            v.correction == Correction::OddEvenPairs) &&
           (!host::hookSet(v.hooks.workingVersion) || v.correction != Correction::None);
}

// Whether a header row is written for a taxpayer kind.
constexpr bool forKind(const HeaderItem& h, Short kind) {
    switch (h.only) {
    case Only::Always: return true;
    case Only::Kind1: return kind == 1;
    case Only::Kind2: return kind == 2;
    case Only::Kinds12: return kind == 1 || kind == 2;
    }
    return false;
}
// Row identity for catalogue patches: an item may have a row per taxpayer kind.
constexpr bool sameRow(const HeaderItem& a, const HeaderItem& b) { return a.item == b.item && a.only == b.only; }

// The header row of an item, or nullptr.
constexpr const HeaderItem* headerItem(const SummaryVersion& v, Short item) {
    for (auto& h : v.header)
        if (h.item == item) return &h;
    return nullptr;
}
// The header row that holds a source, or nullptr.
constexpr const HeaderItem* headerOf(const SummaryVersion& v, Source s) {
    for (auto& h : v.header)
        if (h.source == s) return &h;
    return nullptr;
}

// ---- fixed item numbers of the summary layout -----------------------------------------------
inline constexpr Short ItemRefId = 161, ItemStatus = 162, ItemStatusText = 163, ItemUpo = 164;
inline constexpr Short ItemNoRounding = 171, ItemNoRoundingWas = 172;
inline constexpr Short ItemReceiptFirst = 220, ItemReceiptLast = 233, ItemSendingStamp = 231;
// A section with more positions than its item range holds cannot be stored (its range is the record's).
inline constexpr std::string_view TekstPelnejSekcji =
    "Osiągnięto maksymalną liczbę pozycji w seksji. Nie można dodać kolejnej pozycji.";
// The save of a declaration whose period was changed after its last computation.
inline constexpr std::string_view TekstZmienionegoOkresu = "Zmieniono okres - przelicz ponownie deklarację.";
inline constexpr std::string_view LabelNoRounding = "Nie zaokrąglaj kwot na deklaracjach VAT-7, VAT-UE";
inline constexpr std::string_view LabelNoRoundingWas = "Nie zaokrąglaj kwot na deklaracjach VAT-7, VAT-UE - BYŁO";

// Receipt tags of items 220 to 233 in item order (231 holds the sending time stamp as amount).
inline constexpr std::array<std::string_view, 14> ReceiptTags{
    "NazwaPodmiotuPrzyjmujacego", "SkrotDokumentu", "SkrotZlozonejStruktury", "NazwaStrukturyLogicznej",
    "DataWplyniecia", "StempelCzasu", "NIP1", "NIP2", "Przyjeto", "SigningTime", "Blad", "TSWyslania",
    "KodUrzedu", "KodFormularza"};

}  // namespace summary
