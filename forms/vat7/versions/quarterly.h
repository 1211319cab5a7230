#pragma once
// The quarterly return of form version 14, written as VAT-7 (20) plus the quarterly kind, its
// identity, six labels of the catalogue and the quarterly form's policies. The older quarterly
// versions are written as this record plus their changes, and their windows as its window plus
// theirs; the window patch pieces are named here so that a version on another base window can
// take the ones that apply to it.
#include <span>

#include "forms/vat7/versions/vat7_20.h"

namespace vat7 {
struct WindowData;
struct LayoutPatch;
struct DispatchPatch;
struct ListFormat;
struct RibbonItem;
enum class WindowObject : Byte;
}  // namespace vat7

namespace vat7k {

// The catalogue of G20 with these labels (typos kept as the form stores them).
inline constexpr vat7::LabelPatch QuarterlyLabels[] = {
    {111, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto"},
    {112, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Podatek"},
    {116, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy"},
    {130, "Nabycie paliw silnikowych"},
    {150, "Kwota do zwrotu w terminie 25 dni"},
    {231, "<TSWyslania>"},
};

// VAT-7 (20) with the quarterly kind, the quarterly identity, these labels and the quarterly
// form's posting gate, way back to "Bufor" and drill-down refusal.
inline constexpr vat7::FormVersion V14 = [] {
    using namespace vat7;
    FormVersion v = V20;
    v.id.exportName = v.id.procedureName = "VAT_7K_14";
    v.id.title = "Deklaracja VAT-7K (14)";
    v.id.procedureId = 30825;
    v.id.gidTyp = 7696;
    v.id.taxKind = 15;
    v.id.ponWersja = v.id.shownVersion = 14;
    // Rule level of the quarterly forms: a constant, not the version minus one.
    v.id.ruleLevel = 17;
    v.id.transactions = {"VAT_7K_12_1", "VAT_7K_12_2", "VAT_7K_12_3"};
    v.id.listPayments = 301;
    v.id.listPrePostings = 302;
    v.id.listZdPositions = 303;
    v.id.listZdSums = 304;
    v.kind = FormKind::Vat7K;
    v.period = PeriodKind::Quarterly;
    v.policies.predecessor = PredecessorRule::Quarterly;
    v.policies.postingGate = PostingGate::Loose;
    // The availability ends without the posting-tab step: its own posting rows open "Księguj" only
    // with a journal chosen and pre-postings in the list.
    v.policies.availabilityPostingGate = PostingGate::Journal;
    v.policies.backToBuffer = BackToBuffer::DeleteThenReset;
    v.policies.drillRefusal = DrillRefusal::Marker;
    v.labels = QuarterlyLabels;
    v.kindData = {.shortName = "VAT-7K",
                  .zdStatusWidth = 20,
                  .translatedTexts = true,
                  .annexNumberingTrace = false,
                  .computationStamps = true,  // as the monthly form's computation does
                  .viewDisablesStatus = false,
                  .availabilityRunsPostingStep = false,
                  .personStepTogglesPesel = true,
                  .zdLockDisablesBox195 = false,
                  .messageContext = "VAT_7K_3",
                  .prePostingList = "BRW7",
                  .refreshWord = RefreshWord::Translated,
                  .printZdVariable = "VatZDGIDNumer",
                  .printZdVariableFlag = 1,
                  .compensationAlwaysListed = true,
                  .zdRoundedTotalsFollowAmounts = false,
                  .refreshListBeforeAvailability = true,
                  .zdCorrectionsMarkUnsaved = false};
    // The quarterly form's own register step would keep the last register chosen when the side's
    // default is not in the list; the register list is emptied first here too, so that the other
    // side's register (a sales register for the debtor, a purchase one for the creditor) never stays
    // chosen for the corrections of this side (zdRegisterClearedFirst keeps its default).
    return v;
}();

// The quarterly window: the G20 window with the patches below.
extern const vat7::WindowData K14Window;

namespace quarterly {
extern const std::span<const vat7::LayoutPatch> commonLayout;    // every quarterly window's names and moves
extern const std::span<const vat7::LayoutPatch> layout;          // those and version 14's own
extern const std::span<const vat7::DispatchPatch> commonDispatch;  // every quarterly window's rows
extern const std::span<const vat7::DispatchPatch> dispatch;      // against the monthly dispatch (common + 14's)
extern const std::span<const vat7::ListFormat> listFormats;      // the pre-posting list's columns
extern const std::span<const vat7::RibbonItem> ribbon;           // print and mail as the tool bar names them
extern const std::span<const vat7::WindowObject> objects;        // the window objects in their registration order
}  // namespace quarterly

}  // namespace vat7k
