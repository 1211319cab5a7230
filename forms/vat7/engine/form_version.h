#pragma once
// The record of one VAT-7 family form version: identity, generation of boxes, policies as enum
// values, feature switches, label patches and the rare hook. The dispatcher (through the
// form-version directory) and the form read the record; what the XML file of a version holds is
// the XML writer's own record (engine/vatxml/wersje), found by type code and PON_Wersja. A
// difference found in an older version becomes a new enum value or switch here; only a behaviour
// that no table can say becomes a hook. Values the engine does not carry out yet are refused at
// compile time by `engineSupports` (static_assert in each version's file), never taken as a
// silent default.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/vat7/engine/correction.h"
#include "forms/vat7/engine/payment_line.h"
#include "engine/okna/urzad_rekord.h"
#include "forms/vat7/gen/generation.h"
#include "host/rt/hook.h"
#include "host/rt/types.h"

namespace vat7 {

class FormData;
struct WindowData;  // forms/vat7/window/window_data.h

enum class FormKind : Byte { Vat7, Vat7K, Vat7D };
// Monthly: PON_Miesiac is the month. Quarterly: PON_Miesiac holds the quarter (VAT-7K, VAT-7D).
enum class PeriodKind : Byte { Monthly, Quarterly };

// Rounding of amounts (see the rounding policies of the family): T truncation everywhere; W whole
// units from December 2005 (quarterly forms from 2006), truncation before; W257 W with company
// 257 keeping cents; S W plus the switches 171 (keep cents), 172 (net by ratio), 173 (ratio kept).
enum class RoundingPolicy : Byte { T, W, W257, S };
// Boxes 25/26 (items 148/149) outside the whole-unit mode: cents kept, or truncated (D1-D4, D6-D8).
enum class OutsideWholeMode : Byte { KeepCents, Truncate };
// Sales-structure ratio: six-month pairs in the form; previous year with fixed limits; previous
// year with limits only under the dated indicator; PYI rounded up unless switch 173; the dated
// indicator's limits on the ratio as it stands (the service rounds what it computes, a typed
// estimate is used as typed), the limited value not written back. PreviousYear: the fixed limits
// (> 98 -> 100, < 2 -> 0) on the ratio as it stands.
enum class RatioRule : Byte { SixMonths, PreviousYear, PreviousYearIndicator, PreviousYearSwitch, PreviousYearIndicatorAsIs };
// The ratio rules under which the form neither rounds the ratio up nor writes the limited value
// back (the service rounds what it computes; a typed estimate is used as typed).
constexpr bool ratioAsItStands(RatioRule r) {
    return r == RatioRule::PreviousYearIndicatorAsIs || r == RatioRule::PreviousYear;
}
// What a period change of a new declaration recomputes beside the dated indicator: the structure
// of the previous year at every change, or only when the year changes.
enum class PeriodChangeRatio : Byte { EveryChange, YearChange };
// Carried amount into item 29: the previous month (at a quarter's first month also the previous
// quarter's quarterly form); the previous quarter (or the last month before it); MonthlyOnly: the
// last VAT-7 before the month, used only when it is of exactly the previous month; V8: that one,
// with the carried item chosen by its tax (70) and corrections (132 + 133); L6, L4: the legacy module.
enum class PredecessorRule : Byte { Monthly, Quarterly, MonthlyOnly, V8, L6, L4 };
// Surplus (item 97) and the cash-register refund (item 96); NoCash: box 96 is only typed, the
// recalculation never enables or disables it.
enum class SurplusRule : Byte { S20, S19, S18, S18K, Zwn, NoCash };
// Refund split of item 98. R9, R8: the parts of the generation's refund caps, each capped by what
// 98 leaves of it, while each entry may be typed up to 98 itself.
enum class RefundRule : Byte { R20, R18, R3, R9, R8, Legacy };
// The refund rules without a refund kind to choose, whose parts the user types while there is a
// surplus: R3 checks that they add up to box 98, R9 and R8 cap each of them within it.
constexpr bool refundPartsTyped(RefundRule r) { return r == RefundRule::R3 || r == RefundRule::R9 || r == RefundRule::R8; }
// The typing limits a recalculation leaves the refund parts' entries, each from 0: Cumulative, a
// part up to what the parts before it in the capping order leave of box 98 (R3 as R20 and R18);
// EachTo98, each part up to box 98 itself, the cap keeping their sum within it; None, the refund
// of the oldest forms has no parts to limit.
enum class RefundTypingLimits : Byte { Cumulative, EachTo98, None };
constexpr RefundTypingLimits refundTypingLimits(RefundRule r) {
    if (r == RefundRule::R9 || r == RefundRule::R8) return RefundTypingLimits::EachTo98;
    return r == RefundRule::Legacy ? RefundTypingLimits::None : RefundTypingLimits::Cumulative;
}
enum class StatusList : Byte { T20, T19, TnoZD, None };
enum class PostingGate : Byte { Journal, Loose, Scheme, SchemeLock, SchemeLoaded };
enum class BackToBuffer : Byte { ResetThenDelete, DeleteThenReset, DeleteOnly };
enum class LifeCycle : Byte { Modern, CreateOnOpen, OpenExisting };
enum class NameSplit : Byte { FirstComma, FirstBlank };
// Item 141: six digits; five with a hidden first; five plain.
enum class ActivityFlags : Byte { Six, FiveHiddenFirst, FivePlain };
// Period validity: none; from 2017 compute off, Za/Zt silently back to B, save of new/Za/Zt
// refused (D8); every save refused after 2016 (D7); the period's first declaration decides the
// version (V4-V7).
enum class Validity : Byte { None, ClosedFrom2017, SaveRefusedAfter2016, FirstDeclarationDecides };
// A cash entry with the marker refuses the register drill: never; with the marker; with the marker
// while configuration bit 0x100 is clear.
enum class DrillRefusal : Byte { None, Marker, MarkerAndBit100 };
// Whether the settlements tab refuses to open a cash entry with this marker, under the rights word
// of the configuration group.
constexpr bool refusesDrill(DrillRefusal r, Byte marker, Long rightsWord) {
    return marker == 1 &&
           (r == DrillRefusal::Marker || (r == DrillRefusal::MarkerAndBit100 && (rightsWord & 0x100) == 0));
}

// Where the settlement routines pass the word "aktualizuj" of a failed payment refresh through the
// translator: nowhere, in the settlement and the compensation, in the compensation only.
enum class RefreshWord : Byte { Plain, Translated, TranslatedInCompensation };

// Annex and side-form modes.
enum class VatZdMode : Byte { None, Generated, GeneratedInertOptions, Edited };
enum class ZzZtMode : Byte { None, ReadOnly, Written };
// What is saved before the VAT-ZD positions of a side are generated: nothing, the whole
// declaration (with its VAT-ZD annex), the VAT-ZD annex alone, or the declaration through the
// window's save and then the VAT-ZD annex alone.
enum class ZdSaveBeforeGenerating : Byte { None, Declaration, AnnexOnly, DeclarationThenAnnex };
enum class ReceiptMode : Byte { None, GroupAndApproval, Reread, NoReread };
// How a box the form locks refuses typing: its control disabled, or shown read-only.
enum class LockStyle : Byte { Disabled, ReadOnly };

struct Identity {
    std::string_view exportName;      // "VAT_7_20"
    std::string_view procedureName;   // the name the procedure manager and the window register under
    std::string_view title;           // "Deklaracja VAT-7 (20)"
    Long procedureId;
    Short gidTyp;                     // PON_GIDTyp
    Short taxKind;                    // PON_TypPodatku
    Short ponWersja;                  // PON_Wersja
    Short shownVersion;               // the number in the form's name
    Byte ruleLevel;                   // OBLICZVAT7's rule level
    std::array<std::string_view, 3> transactions;  // save, annexes, VAT-ZD positions
    Long listPayments, listPrePostings, listZdSums, listZdPositions;
    Short ordZuVersion;               // PON_Wersja of an ORD-ZU child (0: none written)
    Short vatZdVersion;               // PON_Wersja of a VAT-ZD child (0: none written)
    Short eSendingBase;               // first e-sending item (161; 181 on VAT-7D)
};

// Help contexts of the tabs.
struct Contexts {
    Long other = 1, ordZu = 2, vatZz = 3, vatZt = 4, vatZd = 6;
    Long nadZp = 5;  // the NAD-ZP tab, where the window has one
};

struct Policies {
    RoundingPolicy rounding;
    OutsideWholeMode boxes25and26;
    RatioRule ratio;
    PredecessorRule predecessor;
    bool carry7D;                     // a VAT-7D predecessor sets item 172 from its 175
    SurplusRule surplus;
    RefundRule refund;
    StatusList statusList;
    PostingGate postingGate;
    BackToBuffer backToBuffer;
    LifeCycle lifeCycle;
    NameSplit nameSplit;
    ActivityFlags activityFlags;
    Validity validity;
    DrillRefusal drillRefusal;
    bool taxedSalesFlagCountsItem124; // the taxed-sales flag counts a loaded item 124
    // The gate by which the availability's posting rows open the posting button, where it does not
    // end with the posting-tab step (none: its row uses the posting-tab gate, the save lock aside).
    // A version built on one with a gate takes `std::optional<PostingGate>{}`: `= std::nullopt`
    // (a reset) leaves the copied versions an uninitialised value, which clang refuses in a
    // constant expression.
    std::optional<PostingGate> availabilityPostingGate = std::nullopt;
    PeriodChangeRatio periodChangeRatio = PeriodChangeRatio::EveryChange;  // structure on a period change
    // The recalculation writes the ratio it applied (rounded up, limited) back where it came from:
    // into the typed estimate or the computed ratio. Else the applied ratio is a value of its own,
    // and the estimate stays as typed, so a later change of the indicator limits what was typed,
    // not what an earlier recalculation made of it. A ratio taken as it stands is never written back.
    bool appliedRatioWrittenBack = true;
    // The open-existing life cycle: the declaration of the period loaded once the window is open
    // (else before it, so that a period sent elsewhere shows no window); the company card read
    // before the stored values; a period change reloading only a period other than the one loaded;
    // the period in one box, box 4 as "MM-YYYY" (else box 4 the month, box 109 the year); the
    // stored values loaded over the boxes as they stand (an amount the declaration has no row for
    // keeps what the previous declaration put there; else every amount but box 29 starts at 0).
    struct OpenExistingSteps {
        bool loadAfterWindow = false;
        bool companyCardFirst = false;
        bool reloadOnlyOnChange = false;
        bool periodInOneBox = false;
        bool loadOverBoxes = false;
    } openExisting = {};
    // A typed ratio's spin steps past what the 2%/98% indicator turns back into 100 or 0: down
    // from 100 by 2, up from 0 by 3.
    bool ratioSpinStep = false;
    // The typed ratio is marked at 100 % and 0 % whenever it is an estimate typed by hand, whether
    // or not the period's 2%/98% indicator applies (else only while the indicator applies).
    bool ratioMarkedByEstimate = false;
};

struct Features {
    bool payments, afw, drill, files, advances, differences, addressSection, nieKsieguj, nadZp;
    bool ordZu;                       // ORD-ZU child written for a correction
    VatZdMode vatZd;
    ZzZtMode zzZt;
    ReceiptMode receipt;
    bool eSending;
    ZdSaveBeforeGenerating zdSavedBeforeGenerating;
    std::array<Byte, 3> ksiegujDeklFlags;
    // Loading recalculates the declaration (items 212 and 214 are not read but worked out again);
    // the change snapshot is taken after it, so opening and closing asks nothing.
    bool recalculateOnLoad = false;
    // Saves and deletions write the host's operation history (11 added, 12 changed, 13 deleted):
    // only the forms that keep one say so (VAT-7 (20) and the forms built on it down to VAT-7 (17)
    // and VAT-7K (11)); the others never wrote it.
    bool operationHistory = false;
    // The address section's country is picked from the customs countries and required before
    // acceptance (8458); else it is a free text like the other address boxes.
    bool countryList = true;
};

// A label that differs from the generation's catalogue, byte for byte.
struct LabelPatch {
    Short item;
    std::string_view label;
};

// The number a form shows beside a box where it is not the stored ordinal.
struct Caption {
    Short item;
    Short shown;
};

// The few behaviours no table can say. Each is optional; the engine calls it at its point.
struct Hooks {
    void (*afterLoad)(FormData&) = nullptr;        // end of WczytajElementy, before the snapshot
    void (*afterCompute)(FormData&) = nullptr;     // end of the box table, before SumujKwotyVat
    void (*afterRecalculation)(FormData&) = nullptr;  // end of PrzeliczFormularz
    void (*extraItems)(FormData&) = nullptr;       // after the catalogue rows of a save (own codes)
    // The payment lines of an accepted declaration in place of the family's (tax due, refund terms).
    std::vector<LiniaPlatnosci> (*paymentLines)(const FormData&, Short rok, Short okres) = nullptr;
    // The recalculation of a form whose settlement no table says: PrzeliczFormularz runs the
    // generation's totals and then this in place of its ratio, purchase, tax-due, surplus and
    // refund steps (the taxed-sales flag and the whole-unit rounding of boxes are the hook's too);
    // the boxes are kept in cents and afterRecalculation runs after it as after the family's steps.
    void (*recalculation)(FormData&) = nullptr;
};

// A refund payment line: the refund box it takes its amount from and its due date in days after
// the base term (the 25th of the month after the period).
struct RefundTerm {
    Short item;
    Short days;
};
// The family's refund lines: to the VAT account and within 25 days on the base term, within 60
// and 180 days on the 60th and 180th day of the month after the period.
inline constexpr RefundTerm FamilyRefundTerms[] = {{151, 0}, {150, 0}, {147, 35}, {140, 155}};
// The same without the VAT-account line: the forms whose refund has no VAT account (box 151 is not
// theirs, so a value stored there by another form or program is no refund of theirs).
inline constexpr RefundTerm RefundTermsWithoutVatAccount[] = {{150, 0}, {147, 35}, {140, 155}};
// One refund line of the whole box 98, due 60 days after the base term.
inline constexpr RefundTerm RefundOf98In60Days[] = {{98, 60}};

// The year the VAT-ZD register picker is opened with: the declaration's, or 0.
enum class ZdRegisterYear : Byte { PeriodYear, Zero };

// ---- Data of the quarterly kinds (VAT-7K, VAT-7D) -------------------------------------------
// Differences of the quarterly forms that are data of their records; the monthly defaults are
// what VAT-7 (20) does.
struct KindData {
    std::string_view shortName = "VAT-7";  // the form's name in the recent-objects text ("VAT-7K")
    Short zdStatusWidth = 15;              // characters of the VAT-ZD status text
    bool translatedTexts = false;          // the annex messages (1010 "PodNag - ..."), the VAT-ZD log titles,
                                           // the VAT-ZD existing-corrections message and the "Różnica"
                                           // caption pass through the translator
    std::string_view zdLogTitle = "Generacja pozycji VAT-ZD";  // the log of a generation for marked payments
    // "Generuj pozycje" (the whole side) hands the service the side's positions date, so that it
    // takes the payments due by that day; without it (date 0) the service takes the whole period.
    bool zdWholeSideDated = true;
    bool zdAmountTextsTranslated = false;  // the messages of a VAT-ZD amount edited in place pass the translator
    bool annexNumberingTrace = true;       // a failed numbering of an annex writes a diagnostic line
    bool annexTakesMainStamp = false;      // an annex row takes the main row's PON_TStamp at every save
    // PON_TStamp, the time the declaration lists show: every save stamps it (else only a header
    // still without one), and a computation that OBLICZVAT7 answered stamps it too.
    bool stampEverySave = false;
    bool computationStamps = false;
    Short vatZzVersion = 0, vatZtVersion = 0, nadZpVersion = 0;  // PON_Wersja of the annexes written
    // Steps of the window that differ:
    bool viewDisablesStatus = true;        // a view disables ?sStatus (else it stays as the availability set it)
    bool availabilityRunsPostingStep = true;  // the whole availability ends with the posting-tab step
    bool personStepTogglesPesel = false;   // the taxpayer-kind step also switches the "PESEL" label ?String100
    bool zdLockDisablesBox195 = true;      // an accepted VAT-ZD status on "Bufor" disables box 195's option
                                           // group too, not only its two radios
    bool zdLockDisablesBox196 = false;     // and the count of attachments (box 196 and its group) too
    bool zdCountClosedWithoutNotice = false;  // the VAT-ZD availability closes the count's group (box 196) on
                                              // "Bufor" without the notice of box 195 (for the window's life:
                                              // nothing opens it again), and with box 196 on "Anulowana"
    bool zdCollectiveCorrectionClosed = true;  // "Generuj korektę VAT" stays closed while the side's correction
                                               // type is "Zbiorczo" (else it opens there until that side has
                                               // its collective correction)
    bool taxIdTyped = false;  // box 1 (the tax id) stays open for typing, and accepting it finds the company
                              // by it (else the window keeps it disabled)
    bool activityBoxesFollowStatus = false;  // the activity check boxes are disabled out of "Bufor" like the
                                             // other boxes of the pages (else they stay as they are)
    // Box 29 while the previous declaration supplies it (from the search that found it to the next
    // search, in every status): its control disabled or read-only.
    LockStyle carriedAmountLock = LockStyle::Disabled;
    bool periodChangeHeldBySaveLock = false;  // a period typed while saving is locked changes nothing of the
                                              // form (its period, boxes 4 and 5, number, ratio, rounding)
    // Texts and switches of the tabs (payments, pre-postings, print) that differ:
    std::string_view messageContext = "VAT_7_8";      // the form's routines: "<context> - DodajKaz",
                                                      // "<context> - LupaRoz" and the drill-down's 1002
                                                      // (the settlements list's: paymentListContext)
    // The settlements list's messages of the declaration's own payment: the 1002 of its side and the
    // 120 of its settling cash entry ("<context> - Get"); the other side's texts keep "VAT_7_8".
    std::string_view paymentListContext = "VAT_7_8";
    std::string_view drillContext = {};               // the drill-down's "<context> - LupaRoz" and its 1002 of an
                                                      // unknown type, where the form names itself there (empty:
                                                      // messageContext)
    std::string_view prePostingList = "BRW13";        // the pre-posting list's name ("<name>::Sort1:Save:...",
                                                      // "<name>:" in its paging error)
    // A failed refresh of a payment before a settlement: "<context> - DodajKaz - aktualizuj KwotaSys";
    // a failed read of it in the compensation: "<context> - DodajKaz".
    std::string_view settlementContext = "MenEdycja";
    // The three last values a full settlement with a cash or bank entry passes to "Rozliczaj".
    std::array<Long, 3> settlementFlags = {0, 1, 0};
    RefreshWord refreshWord = RefreshWord::Plain;
    // The BYTE the payment editor gets when a posted declaration's own payment opens for view (1:
    // read-only; 0 as the change mode passes it).
    Byte paymentViewFlag = 0;
    std::string_view printZdVariable = "VATZDGIDNumer";  // the print variable of the VAT-ZD annex id
    Byte printZdVariableFlag = 0;                     // and the flag it is passed with
    bool widthFixed = false;                          // the window cannot be made wider than it opened
    bool analysisTextsQuoted = true;                  // the SQL analysis gets "''" as its second and third
                                                      // texts (false: both empty)
    bool row2aWithinExport = false;                   // box 119 (row 2a) takes only values between 0 and
                                                      // box 59 as the last recalculation left it
    bool itemWriteBox = false;                        // a failed item write shows the host's plain box "put"
                                                      // (update) or "add" (insert) before its message
    // The control selected when the window opens, after a next declaration was primed and after a
    // failed save: the save button, or box 1.
    std::string_view focusControl = "?Cli_Zapisz";
    bool companyCardSetsKind = true;                  // the company card's taxpayer kind goes into box 6 with
                                                      // its names (false: the option stays as typed)
    bool sendingStateAsItStands = false;              // the e-sending state texts ("Nie wysłano", ...) are shown
                                                      // as they stand, not through the translator
    bool compensationAlwaysListed = false;            // the settlements popup lists "KOMPCZ" also without
                                                      // partial settlements (then disabled)
    bool zdCountWhateverTheRegister = false;          // box 76 is recounted also when the VAT register window
                                                      // opened from the VAT-ZD tab was cancelled
    bool zdExistingNamedByOne = false;                // the VAT-ZD existing-corrections message names a side
                                                      // whose count is exactly 1 (else: above 0)
    bool zdCreditorTabByBox195 = true;                // the creditor tab of VAT-ZD opens only with box 195 = 1
                                                      // (else it is always enabled)
    bool zdStatusAnyNonZeroAccepted = false;          // any non-zero VAT-ZD status reads "Zaakceptowana"
                                                      // (else only 1)
    bool recalcOpensBox55 = true;                     // under Zwn a recalculation opens box 55 (item 96) again
                                                      // while box 51 - box 41 is 0 or more (else it only closes
                                                      // it; the availability opens it)
    bool zdRegisterClearedFirst = true;               // the VAT-ZD register choice is emptied before the
                                                      // side's register is looked for in the list
    bool zdRoundedTotalsFollowAmounts = true;         // the VAT-ZD totals "(zaokrąglone)" keep cents where the
                                                      // declaration's amounts keep them (else always whole units)
    bool zdListsStriped = true;                       // the two VAT-ZD lists take the stripes of their lists'
                                                      // settings (else every row is painted plain)
    bool refreshListBeforeAvailability = false;       // the window's refresh brings the pre-posting list up to
                                                      // date before the availability (else after it, so that
                                                      // the list's posting-tab step has the last word)
    bool zdCorrectionsMarkUnsaved = true;             // generated VAT-ZD correction documents clear unchanged
                                                      // since save (the window then asks for a save first)
    bool statusTextsTranslated = true;                // the status literals ("Bufor", "Zaakceptowana", ...) shown,
                                                      // compared and stored, and the form's own messages, pass
                                                      // through the translator (else they are used as written)
    bool createdAccountColours = true;                // a pre-posting's account to be created shows green
                                                      // (else its account columns keep the default colours)
    bool postingTabStep = true;                       // the posting tab's own step sets the posting controls
                                                      // (else only the availability's posting rows do)
    ZdRegisterYear zdRegisterYear = ZdRegisterYear::PeriodYear;  // the year of the VAT-ZD register picker
    bool printVariables = true;                       // a print passes the form's variables (else filters only)
    bool printNamesDeclaration = true;                // the print button's object (GGID) is the declaration
                                                      // (else the button's object is left as the host has it)
    bool printProcessesDecide = true;                 // the answer of the host's print processes ends a print
                                                      // when 0 (else it is not used)
    bool unknownCountryEmptied = false;               // a stored country the customs countries do not name is
                                                      // emptied when the window opens (acceptance then asks for one)
    bool copiesJournals = true;                       // the journal drop list is filled from the host's journals
                                                      // (else it stays empty)
    bool thirdPageChecked = false;                    // the status's read-only switch and the required-entries check
                                                      // cover page 3 (?Tab3) too, not only pages 1 and 2
    bool taxDueTrace = false;                         // the computation writes box 20 (item 58) and the output tax
                                                      // held so far (item 211) to the host's debug log
    bool stepTraces = false;                          // the computation and the required-entries check write their
                                                      // progress to the host's debug log (changes no value)
    bool unreadItemsTrace = false;                    // the load writes every item above 200 it has no field for
                                                      // (the differences, 212, 214) to the host's debug log
    bool generalTabChecked = true;                    // the required-entries check covers "&Ogólne" (?OgolneTab)
                                                      // too, not only the box pages
    bool countryAfterEmptyEntry = false;              // an empty required entry is followed by the country check
                                                      // all the same (so a blank country also shows 8458 and ends
                                                      // with the focus on the country)
};
// ---- slots first needed by VAT-7 (19) -----------------------------------------------------------
// The list-format managers of the form's four lists: their format numbers (0: the form gives
// none) and the value every one of them is initialised with.
struct ListFormats {
    Long payments = 0, zdPositions = 0, zdSums = 0, prePostings = 0;
    Long value = 0;
};
// ---- end of the VAT-7 (19) slots -----------------------------------------------------------------

struct FormVersion {
    Identity id;
    FormKind kind;
    PeriodKind period;
    const Generation* generation;
    Policies policies;
    Features features;
    std::span<const LabelPatch> labels = {};
    std::span<const Caption> captions = {};
    Contexts contexts = {};
    Hooks hooks = {};
    KindData kindData = {};
    // VAT-7 (19) slots.
    ListFormats listFormats = {};
    // The refund lines an accepted declaration makes when no tax is due, in this order.
    std::span<const RefundTerm> refundTerms = FamilyRefundTerms;

    // ---- the window of the form shell (forms/vat7/window) ------------------------------------
    // Layout, control dispatch and list formats of the version's window; null: the version has no
    // window yet (its export is not registered).
    const WindowData* window = nullptr;
    // The tax office: code in box 155, name in box 6 (text 5); a cancelled list leaves the office,
    // its code and its name as they were (engine/okna/urzad.h).
    okna::ZasadyUrzedu office = {};
};

// The variants the engine carries out today; a version record using another is refused by a
// static_assert in its own file.
constexpr bool engineSupports(const FormVersion& v) {
    const auto& p = v.policies;
    const auto& f = v.features;
    const bool okres = (v.kind == FormKind::Vat7 && v.period == PeriodKind::Monthly &&
                        (p.predecessor == PredecessorRule::Monthly || p.predecessor == PredecessorRule::MonthlyOnly ||
                         p.predecessor == PredecessorRule::V8 || p.predecessor == PredecessorRule::L6 ||
                         p.predecessor == PredecessorRule::L4) &&
                        !p.carry7D) ||
                       ((v.kind == FormKind::Vat7K || v.kind == FormKind::Vat7D) && v.period == PeriodKind::Quarterly &&
                        p.predecessor == PredecessorRule::Quarterly && p.carry7D == (v.kind == FormKind::Vat7D));
    // The rounding families: the switches of items 171-173 (S); whole units alone (W); or cents for
    // company 257 (W257), with boxes 25/26 kept or truncated outside the whole-unit mode; truncation
    // in every period (T).
    const bool zaokraglenie =
        p.rounding == RoundingPolicy::T ||
        ((p.rounding == RoundingPolicy::S || p.rounding == RoundingPolicy::W) && p.boxes25and26 == OutsideWholeMode::KeepCents) ||
        (p.rounding == RoundingPolicy::W && p.boxes25and26 == OutsideWholeMode::Truncate) ||
        (p.rounding == RoundingPolicy::W257 && p.boxes25and26 == OutsideWholeMode::KeepCents) ||
        (p.rounding == RoundingPolicy::W257 && p.boxes25and26 == OutsideWholeMode::Truncate && !v.features.nieKsieguj);
    // The ratio of the previous year, rounded up under switch 173 or always (the dated indicator), or
    // taken as it stands under the dated indicator or with the fixed limits.
    const bool wspolczynnik = p.ratio == RatioRule::PreviousYear || p.ratio == RatioRule::PreviousYearSwitch || p.ratio == RatioRule::PreviousYearIndicator ||
                              p.ratio == RatioRule::PreviousYearIndicatorAsIs ||
                              // the six-month pair, applied only by a record's own recalculation
                              (p.ratio == RatioRule::SixMonths && host::hookSet(v.hooks.recalculation));
    const bool rozliczenie = ((p.surplus == SurplusRule::S20 || p.surplus == SurplusRule::S19) && p.refund == RefundRule::R20) ||
                             (p.surplus == SurplusRule::Zwn && (p.refund == RefundRule::R3 || p.refund == RefundRule::R18)) ||
                             (p.surplus == SurplusRule::NoCash && (p.refund == RefundRule::R9 || p.refund == RefundRule::R8)) ||
                             // the oldest forms: surplus and refund settled by the record's own recalculation
                             (p.surplus == SurplusRule::NoCash && p.refund == RefundRule::Legacy && host::hookSet(v.hooks.recalculation));
    // The advances come with the VAT-7D kind, and NAD-ZP only with it (its oldest form computes and
    // stores box 136 but writes no annex); the refund annexes written from the boxes with the R3 or
    // R18 refund; the period limits of 2017 are the VAT-7D ones.
    const bool rodzaj = f.advances == (v.kind == FormKind::Vat7D) && (!f.nadZp || v.kind == FormKind::Vat7D) &&
                        (f.zzZt == ZzZtMode::ReadOnly || f.zzZt == ZzZtMode::None ||
                         (f.zzZt == ZzZtMode::Written && (p.refund == RefundRule::R3 || p.refund == RefundRule::R18))) &&
                        (p.validity == Validity::None ||
                         ((p.validity == Validity::ClosedFrom2017 || p.validity == Validity::SaveRefusedAfter2016) &&
                          v.kind == FormKind::Vat7D) ||
                         (p.validity == Validity::FirstDeclarationDecides &&
                          (p.lifeCycle == LifeCycle::OpenExisting || p.lifeCycle == LifeCycle::CreateOnOpen)));
    // The differences of a correction: a monthly VAT-7 whose generation stores them and whose
    // payment lines are made from them.
    const bool roznice = !f.differences || (v.kind == FormKind::Vat7 && correction::maRoznice(*v.generation) &&
                                            host::hookIs(v.hooks.paymentLines, &correction::GenerujPlatnosciRoznic));
    // A form without VAT-ZD has no VAT-ZD child, lists nor positions transaction.
    const bool vatZd = f.vatZd != VatZdMode::None ||
                       (v.id.vatZdVersion == 0 && v.id.listZdSums == 0 && v.id.listZdPositions == 0 &&
                        v.id.transactions[2].empty());
    // The address section (country list, its availability and the country check) comes with a
    // generation that stores the country as a text, and only with one.
    const bool adres = f.addressSection == (countryItem(*v.generation) != 0);
    // A form without the annexes names no version of them.
    const bool zalaczniki = (f.ordZu || v.id.ordZuVersion == 0) &&
                            (f.zzZt != ZzZtMode::None || (v.kindData.vatZzVersion == 0 && v.kindData.vatZtVersion == 0)) &&
                            (f.nadZp || v.kindData.nadZpVersion == 0);
    // The receipt: downloaded into the receipt group and followed by the approval (a generation with
    // the receipt's items), or stored by the download and read back from the e-sending items, or
    // none; a form that is never sent has no receipt and stores no sending items.
    const auto& g = *v.generation;
    const bool odbior = (f.receipt == ReceiptMode::None ||
                         (f.eSending && f.receipt == ReceiptMode::GroupAndApproval && !g.receipt.empty()) ||
                         (f.eSending && f.receipt == ReceiptMode::Reread && g.eSending.size() >= 4)) &&
                        (f.eSending || g.eSending.empty());
    // A form without statuses is never accepted, so it has no payments (nor settlements,
    // pre-postings and posting); every form with statuses has them.
    const bool statusy = f.payments == (p.statusList != StatusList::None);
    // Item 141 as the generation stores it: six digits, or five with the first one shown by no
    // check box, or five each with its box; no box shows a digit the form does not store.
    bool flagi = v.generation->activityDigits == (p.activityFlags == ActivityFlags::Six ? 6 : 5);
    for (const auto& b : v.generation->activityBoxes)
        flagi = flagi && b.digit >= 1 && b.digit <= v.generation->activityDigits &&
                !(p.activityFlags == ActivityFlags::FiveHiddenFirst && b.digit == 1);
    // The open-existing life cycle: a monthly VAT-7 whose period's first declaration decides the
    // form, found when the form opens (a legacy predecessor rule), settled by the record's own
    // recalculation; it shows the stored values as loaded; it is never accepted, sent nor posted
    // and has no annexes, files nor VAT-ZD.
    const bool cykl =
        p.lifeCycle == LifeCycle::Modern ||
        (p.lifeCycle == LifeCycle::OpenExisting && v.kind == FormKind::Vat7 && p.validity == Validity::FirstDeclarationDecides &&
         (p.predecessor == PredecessorRule::L6 || p.predecessor == PredecessorRule::L4) && host::hookSet(v.hooks.recalculation) && p.statusList == StatusList::None &&
         !f.payments && !f.eSending && !f.files && f.receipt == ReceiptMode::None && !f.ordZu && f.zzZt == ZzZtMode::None &&
         f.vatZd == VatZdMode::None && !f.afw && !f.differences && !f.recalculateOnLoad) ||
        // The life cycle that creates the header when the window opens: the period's first
        // declaration decides the version, and the legacy module finds the previous declaration
        // (the starting values of a new one).
        (p.lifeCycle == LifeCycle::CreateOnOpen && p.validity == Validity::FirstDeclarationDecides &&
         (p.predecessor == PredecessorRule::L6 || p.predecessor == PredecessorRule::L4));
    return okres && zaokraglenie && rozliczenie && rodzaj && wspolczynnik && adres && flagi && zalaczniki && odbior && statusy &&
           cykl && vatZd && roznice;
}

// The official box number a version shows for a catalogue row.
constexpr Long shownNumber(const FormVersion& v, const CatalogRow& r) {
    for (auto& c : v.captions)
        if (c.item == r.item) return c.shown;
    return r.ordinal;
}

// The label a version stores for a catalogue row.
constexpr std::string_view labelOf(const FormVersion& v, const CatalogRow& r) {
    for (auto& p : v.labels)
        if (p.item == r.item) return p.label;
    return r.label;
}

}  // namespace vat7
