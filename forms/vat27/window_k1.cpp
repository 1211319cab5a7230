// VAT-27K (1) on the summary form shell: the summary engine's model with the correction list of
// the VAT-27K form (sheet headings "VAT-27K/k" every 30 rows over the "Było"/"Jest" pairs), the
// 2015 floor of its period, the save that waits for a computation after a period change, and the
// export the dispatcher calls.
#include "forms/vat27/window.h"

#include <stdexcept>

#include "forms/okna/klawisze.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vat27 {

using host::db::buf;
using namespace summary::window;
namespace zd = zdarzenie;

namespace {

// The list number of the correction list (its layouts and reports).
constexpr Long ListaKorektK1 = 194;

}  // namespace

void Vat27KModel::bind(host::ui::Window& w) {
    using host::ui::UseVar;
    summary::window::wiazPola(w,
                              {&d.Nip, &d.UrzadTekst, &d.UrzadKod, &d.NazwaPelna, &d.Regon, &d.Nazwisko, &d.Imie,
                               &d.ImieSkladajacego, &d.NazwiskoSkladajacego, &d.Telefon, &d.StanWysylki, &d.RefId,
                               &d.DataRejestracjiTekst, &d.DataPotwierdzeniaTekst, &d.DataWypelnienia},
                              "?sKodUS");
    w.use("?RodzajPodatnika", UseVar(d.RodzajPodatnika));
    w.use("?sDataUrodzenia", UseVar(d.DataUrodzenia));
    auto& s = d.sekcja('C');
    w.use("?nDostawy", UseVar(s.jestN));
    w.use("?nDostawyBylo", UseVar(s.byloN));
    w.use("?nDostawyRoznica", UseVar(s.korektaN));
    // Box 7: the period's sheet count (this correction's when the period has no other), this
    // correction's own, and the period's.
    w.use("?IloscK", UseVar(d.ArkuszeOkresu));
    w.use("?IloscKorekt", UseVar(d.IloscKorekt));
    w.use("?lZalacznikow", UseVar(d.ArkuszeOkresu));
    w.bindList("?BrowseDostawy", std::make_shared<host::ui::QueueBinding<WierszKorekty>>(korekty, WierszKorekty::layout()));
    const Long lista = w.id("?BrowseDostawy");
    menuSekcji[0].Init(w, d.version().id.procedureId, lista, ListaKorektK1);
    for (Long k : okna::klawiszeFormy(d.version().id.procedureName).listyPozycji) w.alert(k, lista);
    // The caption, the period box and the period's range follow the kind.
    const bool q = d.kwartalna();
    const auto& t = host::OTLUMACZ();
    w.setText("?Prompt1", tytul(w));
    w.setText("?Prompt8", t.TlumaczTekst(q ? "5. Kwartał" : "4. Miesiąc"));
    for (auto c : {"?PON:Miesiac", "?PON:Miesiac:2"}) w.setRange(c, 1, q ? 4 : 12);
}

void Vat27KModel::podlogaOkresu(Short& rok, Short& okres) const {
    const auto& r = d.version().period;
    if (rok < r.firstYear) rok = r.firstYear;
    const Short najnizszy = d.kwartalna() ? r.floor.quarter : r.floor.month;
    if (rok <= r.floor.year && okres < najnizszy) okres = najnizszy;
}

Step Vat27KModel::przygotujNowa() {
    auto& p = buf<PodNag>();
    tylkoWzorNaglowka();
    if (p.Rok == 0) d.ProponujOkres(p.Rok, p.Miesiac);
    podlogaOkresu(p.Rok, p.Miesiac);
    return SummaryModel::przygotujNowa();
}

Step Vat27KModel::zmienOkres(bool edytowana) {
    // A stored correction keeps its period as every summary's does.
    if (!szukaOkresu(edytowana)) return SummaryModel::zmienOkres(edytowana);
    auto& p = buf<PodNag>();
    podlogaOkresu(p.Rok, p.Miesiac);
    // The period the new correction already has (a typed value lifted back to it) is searched for
    // no more: the search would take this window's own provisional header for a stored draft.
    // The rows stay those of the last computation, which may have been of another period.
    const Step s = p.Rok == d.Rok && p.Miesiac == d.Okres ? Step::GoOn : SummaryModel::zmienOkres(edytowana);
    if (s != Step::Leave) d.OkresZmieniony = true;
    return s;
}

// The window names its periodicity in its title as in its header prompt.
std::string Vat27KModel::tytul(const host::ui::Window&) const {
    const auto& id = d.version().id;
    return host::OTLUMACZ().TlumaczTekst(d.kwartalna() ? id.titleQuarterly : id.titleMonthly);
}

// A computation answers the period change whatever its outcome: a refused one (nothing to
// correct, a conflict) leaves the save to say so itself.
Step Vat27KModel::oblicz() {
    d.OkresZmieniony = false;
    return SummaryModel::oblicz();
}

Step Vat27KModel::zapisz() {
    // Before the period checks: the rows of another period are not checked in this one.
    if (d.OkresZmieniony) {
        host::HYKERR(2862, std::string(summary::TekstZmienionegoOkresu));
        return Step::Refused;
    }
    return SummaryModel::zapisz();
}

void Vat27KModel::pokaz(SummaryForm& f) {
    SummaryModel::pokaz(f);
    korekty.free();
    const auto& s = d.sekcja('C');
    for (auto& w : wierszeKorekty(s.detale, s.def->sheetRule)) korekty.add(std::move(w));
    if (f.w.selection("?BrowseDostawy") == 0 && korekty.records() > 0) f.w.setSelection("?BrowseDostawy", 1);
}

// The report and help context of each tab: the signature tab keeps the sixth, though the window
// has no services tab before it.
Long Vat27KModel::kontekst(const host::ui::Window& w) const {
    const Long t = w.selectedTab("?CurrentTab");
    if (t != 0 && t == w.id("?OswiadczenieTab")) return 6;
    return SummaryModel::kontekst(w);
}

namespace {

// The correction list's menu, the tax number's company data and the receipt download are the
// summary model's, as the VAT-UEK (3) window binds them (its handlers take this form's model as
// the summary model it is).
Row wierszUek3(std::string_view label, Byte zdarzenia) {
    for (const Row& r : vatue::Uek3Desc.dispatch)
        if (r.label == label && (r.events & zdarzenia)) return r;
    throw std::logic_error("no VAT-UEK (3) row " + std::string(label));
}
Row menuKorektK1() {
    Row r = wierszUek3("?BrowseDostawy", zd::Inne);
    r.events = zd::NowyWybor | zd::Inne;  // the right button is a new selection
    return r;
}

const Row K1Rows[] = {
    menuKorektK1(),
    {"?RodzajPodatnika", zd::Akceptacja, false, summary::window::Pokaz},
    wierszUek3("?NIP", zd::Akceptacja),
    wierszUek3("?PobierzUPO", zd::Akceptacja),
};

// The controls that follow the window's edges.
const vat7::Kotwica K1Kotwice[] = {
    {64, {"?CurrentTab", "?BrowseDostawy"}},
    {2, {"?RazemDostawyGroup", "?String1", "?String2", "?String3", "?DostawyPrompt", "?nDostawy", "?nDostawyBylo",
         "?nDostawyRoznica"}},
    {1, {"?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?PobierzUPO"}},
    {4, {"?ReadOnlyMode", "?Pinezka"}},
};

}  // namespace

const summary::window::WindowDesc Vat27K1Desc{.title = "Informacja VAT-27K (1)", .procedureName = "VAT_27K_1",
                                              .procedureId = 8672, .layout = &Vat27K1Window, .dispatch = K1Rows,
                                              .anchors = K1Kotwice, .helpTexts = {"0", "1"}};

}  // namespace vat27

// The dispatcher calls the correction with its kind (25 quarterly, 27 monthly).
Short VAT_27K_1(Short t) { return summary::window::uruchom<vat27::Vat27KModel>(vat27::Vat27K1Desc, vat27::k1, t); }
HOST_EXPORT(VAT_27K_1, "typPodatku")
