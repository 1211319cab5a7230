#pragma once
// VAT-7D (8): the quarterly return with advance payments, form version 8 (PON_Wersja 8), on
// generation G17 with the rows of the VAT-7D kind. Its differences from VAT-7 (20) are the data
// below: the period kinds, the policy values, the labels and the two hooks of the advances. The
// record is a constant here so that the older VAT-7D versions can be written as "VAT-7D (8) +
// changes".
#include "forms/vat7/engine/form_version.h"
#include "forms/vat7/engine/kind_vat7d.h"
#include "forms/vat7/gen/g17.h"

namespace vat7 {

// Boxes after box 54 move by the six rows of the overpayment block, and from box 74 by one more.
inline constexpr vat7d::OrdinalShift ShiftsD8[] = {{55, 67, 6}, {68, 74, 7}};
inline constexpr vat7d::Layout LayoutD8{.overpaymentBlock = 55, .box74After = 134, .box74 = 74, .regon = 180, .shifts = ShiftsD8,
                                  .sendingExtra = vat7d::NetBySettingRow};
inline constexpr auto CatalogueD8 = vat7d::catalogue<140>(G17.catalogue, LayoutD8);

inline constexpr Generation G17D8 = [] {
    Generation g = G17;
    g.name = "G17";
    g.catalogue = CatalogueD8.span();
    g.itemsFromText = vat7d::ItemsFromText;
    g.eSending = vat7d::ESending;
    // Typed amounts are not rounded on their own: the recalculation rounds what it needs.
    g.roundedOnTyping = {};
    g.rowsCompany = 125;
    g.rowsPerson = 128;
    g.rowsOther = 123;
    return g;
}();

// Labels of the VAT-7D form that differ from G17's, byte for byte (typos and repeats kept).
inline constexpr LabelPatch LabelsD8[] = {
    {84, "Korekta podatku naliczonego, o której mowa w art. 89b ust. 1 ustawy"},
    {111, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Netto"},
    {112, "Dostawa towarów oraz świadczenie usług na terytorium kraju, opodatkowana stawką 3%, Podatek"},
    {116, "Kwota podatku należnego od towaów i usług objętych spisem z natury, o którym mowa w art. 15 ust.5 ustawy"},
    {122, "Podatek należny od wewnątrzwspólnotowego nabycia środków transportu"},
    {130, "Paliwa silnikowe"},
    {231, "<TSWyslania>"},
};

inline constexpr FormVersion D8{
    .id = {.exportName = "VAT_7D_8",
           .procedureName = "VAT_7D_8",
           .title = "Deklaracja VAT-7D (8)",
           .procedureId = 8682,
           .gidTyp = 7712,
           .taxKind = 16,
           .ponWersja = 8,
           .shownVersion = 8,
           .ruleLevel = 17,
           .transactions = {"VAT_7D_8_1", "VAT_7D_8_2", "VAT_7D_8_3"},
           .listPayments = 235,
           .listPrePostings = 236,
           .listZdSums = 237,
           .listZdPositions = 238,
           .ordZuVersion = 3,
           .vatZdVersion = 1,
           .eSendingBase = 181},
    .kind = FormKind::Vat7D,
    .period = PeriodKind::Quarterly,
    .generation = &G17D8,
    .policies = {.rounding = RoundingPolicy::W257,
                 .boxes25and26 = OutsideWholeMode::Truncate,
                 .ratio = RatioRule::PreviousYearSwitch,
                 .predecessor = PredecessorRule::Quarterly,
                 .carry7D = true,
                 .surplus = SurplusRule::Zwn,
                 .refund = RefundRule::R3,
                 .statusList = StatusList::T20,
                 .postingGate = PostingGate::Scheme,
                 .backToBuffer = BackToBuffer::DeleteThenReset,
                 .lifeCycle = LifeCycle::Modern,
                 .nameSplit = NameSplit::FirstComma,
                 .activityFlags = ActivityFlags::Six,
                 .validity = Validity::ClosedFrom2017,
                 .drillRefusal = DrillRefusal::Marker,
                 .taxedSalesFlagCountsItem124 = false,
                 // The availability alone sets the posting controls (the window has no step of its
                 // posting tab): "Nowy" and the delete group follow only the posted flag, "Księguj"
                 // wants a scheme and pre-postings too.
                 .availabilityPostingGate = PostingGate::Scheme,
                 .ratioSpinStep = true},
    .features = {.payments = true,
                 .afw = true,
                 .drill = true,
                 .files = true,
                 .advances = true,
                 .differences = false,
                 .addressSection = false,
                 .nieKsieguj = false,
                 .nadZp = true,
                 .ordZu = true,
                 .vatZd = VatZdMode::Generated,
                 .zzZt = ZzZtMode::Written,
                 .receipt = ReceiptMode::GroupAndApproval,
                 .eSending = true,
                 // "Generuj pozycje" writes the VAT-ZD annex alone; the declaration's own edits
                 // wait for its save.
                 .zdSavedBeforeGenerating = ZdSaveBeforeGenerating::AnnexOnly,
                 .ksiegujDeklFlags = {0, 0, 0}},
    .labels = LabelsD8,
    .hooks = {.afterCompute = vat7d::obliczZaliczki,
              .afterRecalculation = vat7d::przeliczZaliczki,
              .paymentLines = vat7d::liniePlatnosci},
    .kindData = {.shortName = "VAT-7D",
                 .translatedTexts = true,
                 .zdLogTitle = "Generacja pozycji VAT-ZD;",   // the form's own spelling
                 // "Generuj pozycje" passes no positions date: the whole quarter is searched.
                 .zdWholeSideDated = false,
                 .annexNumberingTrace = false,
                 .annexTakesMainStamp = true,
                 // The compute action stamps PON_TStamp, the calculation time the declaration lists
                 // show; the save keeps it.
                 .computationStamps = true,
                 .vatZzVersion = 5,
                 .vatZtVersion = 5,
                 .nadZpVersion = 2,
                 .availabilityRunsPostingStep = false,
                 // The taxpayer kind switches the "PESEL" label with the person's boxes.
                 .personStepTogglesPesel = true,
                 // An accepted VAT-ZD annex closes the count of its sheets with the notice, as on
                 // the monthly forms of the same years.
                 .zdLockDisablesBox196 = true,
                 .messageContext = "VAT_7D_8",
                 .prePostingList = "BRW7",
                 .settlementContext = "VAT_7D_8",
                 // A full settlement with a cash or bank entry passes 0, 0, 1.
                 .settlementFlags = {0, 0, 1},
                 .refreshWord = RefreshWord::TranslatedInCompensation,
                 .printZdVariable = "VatZDGIDNumer",
                 .printZdVariableFlag = 1,
                 .compensationAlwaysListed = true,
                 .zdCountWhateverTheRegister = true,
                 .zdExistingNamedByOne = true,
                 .postingTabStep = false},
};
}  // namespace vat7
