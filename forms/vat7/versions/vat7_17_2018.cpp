// VAT-7 (17), edition 2018: the differences of a correction as edition 2018B has them, with a
// smaller window: no "Nie księguj" switch (a stored flag is still honoured) and no posting-tab step
// (the journal and pre-postings open the posting button), VAT-ZD positions only shown and edited
// (creditor side), no operation history, and the status texts and the form's messages used as
// written; its annexes take the declaration's stamp and an accepted VAT-ZD annex closes box 69, as
// in VAT-7 (17), and a ratio typed by hand is marked at 100 % and 0 % as in edition 2018B. Only the
// older list's "Korekta" button calls it, with the declaration's id as a third argument that is
// never read.
#include "forms/vat7/engine/correction.h"
#include "forms/vat7/gen/g17.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vat7/versions/vat7_17.h"
#include "forms/vat7/window/form.h"
#include "host/rt/exports.h"

namespace vat7 {

extern const WindowData G17_2018Window;  // window_17_edycje.cpp

namespace {

constexpr FormVersion V17_2018 = [] {
    FormVersion v = V17;
    v.id.exportName = v.id.procedureName = "VAT_7_17_2018";
    v.id.title = "Deklaracja VAT-7 (17)2018";
    v.id.transactions = {"VAT_7_17_2018_1", "VAT_7_17_2018_2", ""};  // no VAT-ZD positions generated
    v.id.listPayments = 272;
    v.id.listPrePostings = 273;
    v.id.listZdSums = 275;
    v.id.listZdPositions = 274;
    v.generation = &G17E;
    v.features.differences = true;
    v.policies.ratioMarkedByEstimate = true;
    v.hooks.paymentLines = &correction::GenerujPlatnosciRoznic;
    v.window = &G17_2018Window;
    v.features.nieKsieguj = false;
    v.features.vatZd = VatZdMode::Edited;
    v.features.zdSavedBeforeGenerating = ZdSaveBeforeGenerating::None;
    v.features.operationHistory = false;
    v.kindData.translatedTexts = false;
    v.kindData.zdAmountTextsTranslated = false;
    v.kindData.refreshWord = RefreshWord::Plain;  // the edition's settlements give the fixed context
    v.kindData.statusTextsTranslated = false;
    v.kindData.postingTabStep = false;
    v.kindData.zdCreditorTabByBox195 = true;
    v.kindData.stepTraces = true;
    v.kindData.computationStamps = true;  // computed as edition 2018B
    v.kindData.unreadItemsTrace = true;  // loaded as edition 2018B
    return v;
}();
static_assert(engineSupports(V17_2018), "VAT-7 (17) 2018 uses a variant the engine does not carry out");

}  // namespace

const FormVersion v17_2018 = V17_2018;

namespace {
const bool registered17_2018 = registerUndispatched(v17_2018);
}  // namespace

}  // namespace vat7

Short VAT_7_17_2018(Short& rok, Short& miesiac, Long /*gidNumer: the caller's row, never read*/) {
    vat7::Vat7Form f{vat7::v17_2018, rok, miesiac};
    return f.run();
}
HOST_EXPORT(VAT_7_17_2018, "rok", "miesiac", "gidNumer=0")
