// VAT-7 (17), edition 2018B: VAT-7 (17) that also shows and stores how far a correction's boxes
// differ from the declaration it corrects, and pays an accepted correction from those differences.
// Its own identity and lists, a posting button opened by a posting scheme and pre-postings, the
// pre-postings' accounts in the default colours, the VAT-ZD annex alone written before its
// positions are generated, annexes stamped as the declaration at every save, the count of VAT-ZD
// attachments closed with box 68 under an accepted VAT-ZD annex, and the VAT-ZD tab's
// presentation options, which change nothing; a ratio typed by hand is marked at 100 % and 0 %
// whatever the period's indicator. No dispatcher row leads here: its declarations (PON_Wersja 18)
// open in VAT-7 (17).
#include "forms/vat7/engine/correction.h"
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_17.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

extern const WindowData G17_2018BWindow;  // window_17_edycje.cpp

namespace {

constexpr FormVersion V17_2018B = [] {
    FormVersion v = V17;
    v.id.exportName = "VAT_7_17_2018B";
    v.id.procedureName = "VAT_7_17_2018b";
    v.id.title = "Deklaracja VAT-7 (17) 2018b";
    v.kindData.zdCreditorTabByBox195 = false;  // the creditor tab always open
    v.id.transactions = {"VAT_7_17_2018b_1", "VAT_7_17_2018b_2", "VAT_7_17_2018b_3"};
    v.id.listPayments = 283;
    v.id.listPrePostings = 284;
    v.id.listZdSums = 282;
    v.id.listZdPositions = 281;
    v.generation = &G17E;
    v.features.differences = true;
    v.policies.ratioMarkedByEstimate = true;
    v.hooks.paymentLines = &correction::GenerujPlatnosciRoznic;
    v.window = &G17_2018BWindow;
    v.policies.availabilityPostingGate = PostingGate::Scheme;
    v.features.vatZd = VatZdMode::GeneratedInertOptions;
    v.features.zdSavedBeforeGenerating = ZdSaveBeforeGenerating::AnnexOnly;
    v.kindData.createdAccountColours = false;
    v.kindData.annexTakesMainStamp = true;
    v.kindData.zdAmountTextsTranslated = false;  // the edition's amount messages stand as written
    v.kindData.refreshWord = RefreshWord::Plain;  // and its settlements' failed refresh the fixed context
    v.kindData.zdLogTitle = "Generacja pozycji VAT-ZD";  // without VAT-7 (17)'s semicolon
    v.kindData.zdLockDisablesBox196 = true;
    v.features.operationHistory = false;  // the edition's saves keep no history
    v.kindData.computationStamps = true;  // the lists show a computation's time as "Data obliczenia"
    v.kindData.unreadItemsTrace = true;
    return v;
}();
static_assert(engineSupports(V17_2018B), "VAT-7 (17) 2018B uses a variant the engine does not carry out");

}  // namespace

const FormVersion v17_2018b = V17_2018B;

namespace {
const bool registered17_2018b = registerUndispatched(v17_2018b);
}  // namespace

}  // namespace vat7

Short VAT_7_17_2018B(Short& rok, Short& miesiac) { vat7::Vat7Form f{vat7::v17_2018b, rok, miesiac}; return f.run(); }
HOST_EXPORT(VAT_7_17_2018B, "rok", "miesiac")
