// VAT-UE (5) and VAT-UEK (5) on the summary form shell: the model over the summary engine, the
// forms' own control dispatch and the exports the dispatcher calls.
#include "forms/vatue/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "forms/okna/klawisze.h"
#include "forms/vatue/callofstock/additions.h"
#include "forms/vatue/callofstock/editor.h"
#include "forms/vatue/callofstock/list.h"
#include "forms/vatue/callofstock/pair_editor.h"
#include "forms/vatue/v1.h"
#include "forms/vatue/v2.h"
#include "forms/vatue/v3.h"
#include "forms/vatue/v3b.h"
#include "forms/vatue/v4.h"
#include "forms/vatue/v5.h"
#include "forms/summary/window/upo.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/header_fields.h"
#include "host/svc/global_request.h"
#include "host/svc/history.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/rt/errors.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/ui/browse.h"
#include "host/ui/menu.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vatue {

using host::db::buf;
using namespace summary::window;
namespace zd = zdarzenie;
namespace KEY = host::KEY;

// ---- list rows ---------------------------------------------------------------------------------------

const host::Layout<WierszGrupy>& WierszGrupy::layoutUe() {
    using R = WierszGrupy;
    using host::fld;
    static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Poziom", &R::Poziom), fld("Nip", &R::Nip, 20),
                                    fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne, 1),
                                    fld("IkonaTroj", &R::IkonaTroj), fld("IdGrupy", &R::IdGrupy)}};
    return l;
}
const host::Layout<WierszGrupy>& WierszGrupy::layout() {
    using R = WierszGrupy;
    using host::fld;
    static const host::Layout<R> l{{fld("Deklaracja", &R::Deklaracja, 10), fld("Poziom", &R::Poziom),
                                    fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                    fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne, 1),
                                    fld("IkonaTroj", &R::IkonaTroj), fld("StatusWiersza", &R::StatusWiersza),
                                    fld("IdGrupy", &R::IdGrupy)}};
    return l;
}
const host::Layout<WierszSzczegolu>& WierszSzczegolu::layoutUe() {
    using R = WierszSzczegolu;
    using host::fld;
    static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20), fld("Akronim", &R::Akronim, 50),
                                    fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne, 1),
                                    fld("IkonaTroj", &R::IkonaTroj), fld("IdGrupa1", &R::IdGrupa1), fld("IdGrupa2", &R::IdGrupa2)}};
    return l;
}
// The supplies list holds the contractor's numbers after the shown fields: queue fields 7 to 9,
// list columns 6 to 8 of a user's layout.
const host::Layout<WierszSzczegolu>& WierszSzczegolu::layoutUeDostaw() {
    using R = WierszSzczegolu;
    using host::fld;
    static const host::Layout<R> l{{fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20), fld("Akronim", &R::Akronim, 50),
                                    fld("Wartosc", &R::Wartosc, 15, 2), fld("Trojstronne", &R::Trojstronne, 1),
                                    fld("IkonaTroj", &R::IkonaTroj), fld("KntNumer", &R::KntNumer),
                                    fld("KnaNumer", &R::KnaNumer), fld("KnaPierwotny", &R::KnaPierwotny),
                                    fld("IdGrupa1", &R::IdGrupa1), fld("IdGrupa2", &R::IdGrupa2)}};
    return l;
}
// A correction's contractor rows hold, after the shown fields, the side and the row status (queue
// fields 8 and 9), in supplies and acquisitions then the contractor's numbers (10 to 12); the
// services rows have no icon field, so their side and status are fields 7 and 8.
const host::Layout<WierszSzczegolu>& WierszSzczegolu::layout() {
    using R = WierszSzczegolu;
    using host::fld;
    static const host::Layout<R> l{{fld("Deklaracja", &R::Deklaracja, 10), fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                    fld("Akronim", &R::Akronim, 50), fld("Wartosc", &R::Wartosc, 15, 2),
                                    fld("Trojstronne", &R::Trojstronne, 1), fld("IkonaTroj", &R::IkonaTroj),
                                    fld("Jest", &R::Jest), fld("StatusWiersza", &R::StatusWiersza),
                                    fld("KntNumer", &R::KntNumer), fld("KnaNumer", &R::KnaNumer),
                                    fld("KnaPierwotny", &R::KnaPierwotny), fld("IdGrupa1", &R::IdGrupa1),
                                    fld("IdGrupa2", &R::IdGrupa2)}};
    return l;
}
const host::Layout<WierszSzczegolu>& WierszSzczegolu::layoutUslug() {
    using R = WierszSzczegolu;
    using host::fld;
    static const host::Layout<R> l{{fld("Deklaracja", &R::Deklaracja, 10), fld("Kraj", &R::Kraj, 20), fld("Nip", &R::Nip, 20),
                                    fld("Akronim", &R::Akronim, 50), fld("Wartosc", &R::Wartosc, 15, 2),
                                    fld("Trojstronne", &R::Trojstronne, 1), fld("Jest", &R::Jest),
                                    fld("StatusWiersza", &R::StatusWiersza), fld("IdGrupa1", &R::IdGrupa1),
                                    fld("IdGrupa2", &R::IdGrupa2)}};
    return l;
}
const host::Layout<WierszCoS>& WierszCoS::layout() {
    using R = WierszCoS;
    using host::fld;
    static const host::Layout<R> l{{LISTA_POLE(R, KodKraju, 3), fld("IkonaKraju", &R::IkonaKraju),
                                    LISTA_POLE(R, Nip, 20), LISTA_POLE(R, Akronim, 20), LISTA_POLE(R, NipZast, 20),
                                    LISTA_POLE(R, AkronimZast, 20), LISTA_POLE(R, Powrotne, 3),
                                    fld("IkonaPowrotne", &R::IkonaPowrotne),
                                    fld("GidLp", &R::GidLp), fld("GidTyp", &R::GidTyp), fld("GidNumer", &R::GidNumer),
                                    fld("Nazwa", &R::Nazwa, 256), fld("Opis", &R::Opis, 512), fld("KwotaM", &R::KwotaM, 5, 0),
                                    fld("KntNumer", &R::KntNumer), fld("KnaIdGrupy", &R::KnaIdGrupy),
                                    fld("KnaId", &R::KnaId), fld("Mark", &R::Mark), fld("CannotMark", &R::CannotMark),
                                    fld("IdentyfikatorSum", &R::IdentyfikatorSum, 60),
                                    fld("Position", &R::Position, 2048)}};
    return l;
}

const host::Layout<WierszParyCoS>& WierszParyCoS::layout() {
    using R = WierszParyCoS;
    using host::fld;
    static const host::Layout<R> l{{fld("Deklaracja", &R::Deklaracja, 4), fld("KodKraju", &R::KodKraju, 2),
                                    fld("Nip", &R::Nip, 20), fld("Akronim", &R::Akronim, 20),
                                    fld("NipZast", &R::NipZast, 20), fld("AkronimZast", &R::AkronimZast, 20),
                                    fld("Powrotne", &R::Powrotne), fld("GidLp", &R::GidLp)}};
    return l;
}

namespace {

// The triangular flag is a check box in its column: icon 2 ticked, icon 1 empty (no text).
constexpr Long IkonaPusta = 1, IkonaZaznaczona = 2;
Long ikonaTroj(Long t) { return t ? IkonaZaznaczona : IkonaPusta; }

}  // namespace

// ---- the model -------------------------------------------------------------------------------------------

SummaryModel::SummaryModel(const summary::SummaryVersion& v, Short typPodatku) : d(v, typPodatku) {}
SummaryModel::~SummaryModel() = default;

void SummaryModel::bind(host::ui::Window& w) {
    using host::ui::UseVar;
    const bool uek = d.correction();
    const auto& uklad = *okno->layout;
    const auto& listy = okno->sectionLists;
    summary::window::wiazPola(w,
                              {&d.Nip, &d.UrzadTekst, &d.UrzadKod, &d.NazwaPelna, &d.Regon, &d.Nazwisko, &d.Imie,
                               &d.ImieSkladajacego, &d.NazwiskoSkladajacego, &d.Telefon, &d.StanWysylki, &d.RefId,
                               &d.DataRejestracjiTekst, &d.DataPotwierdzeniaTekst, &d.DataWypelnienia},
                              vat7::labelOf(uklad, "?sKodUrzedu"));
    w.use("?RodzajPodatnika", UseVar(d.RodzajPodatnika));
    w.use("?sDataUrodzenia", UseVar(d.DataUrodzenia));
    // The PESEL and the address of the forms that write them.
    static constexpr const char* adres[summary::AddressParts] = {"?Kraj",   "?Wojewodztwo", "?Powiat",      "?Gmina",
                                                                 "?Ulica",  "?NrDomu",      "?NrLokalu",    "?Miejscowosc",
                                                                 "?KodPocztowy", "?Poczta"};
    if (w.id("?sPesel")) w.use("?sPesel", UseVar(d.Pesel));
    for (std::size_t i = 0; i < summary::AddressParts; ++i)
        if (w.id(adres[i])) w.use(adres[i], UseVar(d.Adres[i]));
    if (const auto* k = w.find("?Kraj"); k && k->type == host::ui::ControlType::DropList) wczytajKrajeCelne(w);
    static constexpr std::string_view nazwy[3] = {"Dostawy", "Nabycia", "UslugiRO"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto& s = d.sekcje[i];
        const std::string n(nazwy[i]);
        if (uek) {
            w.use("?n" + n, UseVar(s.jestN));
            w.use("?n" + n + "Bylo", UseVar(s.byloN));
            w.use("?n" + n + "Roznica", UseVar(Roznica[i][0]));
            w.use("?n" + n + "Troj", UseVar(s.jestT));
            w.use("?n" + n + "TrojBylo", UseVar(s.byloT));
            w.use("?n" + n + "TrojRoznica", UseVar(Roznica[i][1]));
        } else {
            w.use("?n" + n, UseVar(s.sumaN));
            w.use("?n" + n + "Troj", UseVar(s.sumaT));
        }
        const auto& l = listy[i];
        w.bindList(vat7::labelOf(uklad, l.groups),
                   std::make_shared<host::ui::QueueBinding<WierszGrupy>>(grupy[i], uek ? WierszGrupy::layout() : WierszGrupy::layoutUe()));
        w.bindList(vat7::labelOf(uklad, l.details),
                   std::make_shared<host::ui::QueueBinding<WierszSzczegolu>>(
                       szczegoly[i], uek      ? (i == 2 ? WierszSzczegolu::layoutUslug() : WierszSzczegolu::layout())
                                     : i == 0 ? WierszSzczegolu::layoutUeDostaw()
                                              : WierszSzczegolu::layoutUe()));
        // Icon names are not case-sensitive: the one spelling serves every list, also the services
        // list of VAT-UEK (2), which names the first "~check020.ICO".
        for (const auto lista : {l.groups, l.details})
            if (auto* c = w.find(vat7::labelOf(uklad, lista))) c->icons = {"~check020.ico", "~check120.ico"};
    }
    // Each list with a number of its own keeps its layouts and reports under it.
    for (std::size_t i = 0; i < 3 && i < d.version().sections.size(); ++i) {
        const auto& sekcja = d.version().sections[i];
        if (!sekcja.groupListId) continue;
        const auto& l = listy[i];
        for (std::size_t j = 0; j < 2; ++j) {
            const Long lista = w.id(vat7::labelOf(uklad, j ? l.details : l.groups));
            if (lista == 0) continue;  // a window without the section's detail list
            menuSekcji[2 * i + j].Init(w, d.version().id.procedureId, lista, j ? sekcja.detailListId : sekcja.groupListId);
            for (Long k : okna::klawiszeFormy(d.version().id.procedureName).listyPozycji) w.alert(k, lista);
        }
    }
    if (d.version().period.kind == summary::PeriodKind::QuarterOrMonth) {
        // A form of quarters and months names its period by its kind.
        const bool q = d.kwartalna();
        const auto& t = host::OTLUMACZ();
        w.setText("?Prompt1", t.TlumaczTekst(std::string(okno->periodCaption) + (uek ? " VAT-UEK za " : " VAT-UE za ") +
                                             (q ? "kwartał" : "miesiąc")) + ":");
        w.setText("?Prompt8", (q ? "5. " : "4. ") + t.TlumaczTekst(q ? "Kwartał" : "Miesiąc"));
        for (auto c : {"?PON:Miesiac", "?PON:Miesiac:2"}) w.setRange(c, 1, q ? 4 : 12);
    }
    // The sheet counts of the forms that show them (each section's count under its header item).
    static constexpr std::pair<const char*, summary::Source> liczniki[] = {
        {"?VATUEA", summary::Source::SheetsA}, {"?VATUEB", summary::Source::SheetsB}, {"?VATUEC", summary::Source::SheetsC}};
    for (const auto& [kontrolka, zrodlo] : liczniki)
        for (auto& s : d.sekcje)
            if (s.def && s.def->sheetSource == zrodlo && w.id(kontrolka)) w.use(kontrolka, UseVar(s.arkusze));
    // "Ilość deklaracji": the sheets of the period's corrections (this one's while there are none);
    // beside it this correction's own sheets and the period's count they make up.
    w.use("?IloscK", UseVar(d.ArkuszeOkresu));
    w.use("?IloscKorekt", UseVar(d.IloscKorekt));
    w.use("?lZalacznikow", UseVar(d.ArkuszeOkresu));
    if (!d.version().features.callOffStock) return;
    if (uek) {
        w.bindList("?BrowseQueue:2", paryCoS);
        // The pair list is a list of the form's own, with the section lists' tip, not VAT-UE's
        // reserved position field it is declared over.
        w.setTip("?BrowseQueue:2", "Przegląd danych");
        return;
    }
    w.bindList("?List", cos);
    listaCoS = std::make_unique<cos::ListaCoS>(
        w, cos,
        cos::ListaCoS::Haki{.poWczytaniu = [this] { if (forma) przyciskiCoS(*forma); },
                            .nacisnij = [&w](const char* przycisk) { (void)w.press(przycisk); }});
}

// The customs countries by name, each with its code: the country of the address is one of them
// (a stored name the table lacks stays shown as stored). An unreadable table leaves the list empty.
void SummaryModel::wczytajKrajeCelne(host::ui::Window& w) {
    std::vector<std::string> nazwy;
    if (host::db::runSqlParams("SELECT KPC_NazwaPL FROM HYK.KrajeCelne ORDER BY KPC_NazwaPL", {},
                               [&](const std::vector<host::Value>& r) {
                                   nazwy.push_back(host::cut(host::CLIP(host::valueText(r[0])), 51));
                               }) != 0) {
        host::STANDARDWARNING(36);
        nazwy.clear();
    }
    w.setFrom("?Kraj", nazwy);
    (void)w.setFormat("?Kraj", "100L(2)~Nazwa PL~@s21@17L(2)|~Kod~@s3@");
}

// The recent-objects entry of a stored declaration the window opened: "VAT-UE (3) 02/2016" and the like.
// Every stored declaration the window loads enters it, one the list's arrows brought in too: the
// recent objects name what the user last worked on, not only the first of a walk through the list.
void SummaryModel::zglosOstatniObiekt() const {
    if (!d.version().features.recentObject) return;
    const auto& p = buf<PodNag>();
    host::ZglosIstotnyObiekt(fmt::format("{}:{}:0:{}:R_Deklaracje.ico", p.GIDTyp, p.GIDNumer,
                                         host::CLIP(fmt::format("{} {:02}/{:04}", d.version().id.objectText, p.Miesiac, p.Rok))),
                             d.version().id.procedureName);
}

// A header handed over as a stored declaration (the list's new declaration from the current one)
// is only a template: a new declaration is a new row of this window's version in the proposed
// period, never that row, its period or its version.
void SummaryModel::tylkoWzorNaglowka() {
    auto& p = buf<PodNag>();
    if (p.GIDNumer == 0) return;
    p.GIDNumer = 0;
    p.Wersja = 0;
    p.Rok = p.Miesiac = 0;
}

Step SummaryModel::przygotujNowa() {
    auto& p = buf<PodNag>();
    tylkoWzorNaglowka();
    // A new declaration is proposed for the current month or quarter (the period search then
    // takes over a declaration of it in "Bufor").
    if (p.Rok == 0) d.ProponujOkres(p.Rok, p.Miesiac);
    d.ZadanieWejsciowe = d.Zadanie = 1;
    d.NowaDeklaracja = true;
    d.OkresZmieniony = false;
    const Step s = d.UstawStatus();
    if (s == Step::GoOn) wczytajCoS();
    // A stored draft the opening took over is opened for a change: it enters the recent objects.
    if (s == Step::GoOn && przejeta() && !nastepna_) zglosOstatniObiekt();
    return nowaZawartosc(s);
}

// The positions, sums, call-off stock pairs and sending state of the declaration just saved are
// no part of the next one; the taxpayer's data are read again with its header.
Step SummaryModel::przygotujNastepna() {
    for (auto& s : d.sekcje) {
        for (auto* q : {&s.wyniki, &s.poprzedni, &s.detale}) q->free();
        s.grupy.free();
        s.pary.free();
        s.listaPar.clear();
        s.arkusze = 0;
        s.sumaN = s.sumaT = s.byloN = s.byloT = s.jestN = s.jestT = s.korektaN = s.korektaT = Decimal{};
    }
    d.paryCoS.free();
    d.paryCoSPrzeniesione.free();
    d.wyczyscWysylke();
    d.Niezmieniony = true;
    d.ZapisanoPozaZapisem = false;
    nastepna_ = true;
    const Step s = przygotujNowa();
    nastepna_ = false;
    return s;
}

Step SummaryModel::wczytaj(Long zadanie) {
    d.ZadanieWejsciowe = d.Zadanie = Short(zadanie);
    d.NowaDeklaracja = false;
    d.OkresZmieniony = false;
    d.OkresZablokowany = true;
    if (!zapisywalna()) {
        // A monthly form: a quarterly kind is only shown.
        host::HYKERR(2861, fmt::format("Informacja {} jest składana za miesiąc.", d.version().id.objectText),
                     "Deklaracja zostanie otwarta tylko do podglądu.");
        d.Zadanie = 6;
    }
    const Step s = d.UstawStatus();
    if (s == Step::GoOn) {
        (void)d.UstawStatusWysylki();
        wczytajCoS();
        zglosOstatniObiekt();
    }
    return nowaZawartosc(s);
}

Step SummaryModel::zmienOkres(bool edytowana) {
    auto& p = buf<PodNag>();
    if (!d.NowaDeklaracja) {
        // The period search is the search of a window opened for a new declaration, in every
        // version (the oldest form's opening arms it for an insert only, the later ones run it
        // while the window is an insert's): a declaration that such a window's search took over is
        // left for the search of the new period, unless it holds edits not yet saved, which the
        // search would drop. A declaration opened to change is not searched: the entries edit its
        // own period, the period check of its save and computation refuses a second declaration
        // there, and its rows, the old period's, wait for a computation in the new one before it
        // is saved; where the form locks a stored period (the corrections), the entries are
        // disabled instead.
        if (szukaOkresu(edytowana)) {
            d.NowaDeklaracja = true;
            d.Zadanie = 1;
        } else if (d.ZadanieWejsciowe != 1 && okresZmienny()) {
            if (p.Rok == d.Rok && p.Miesiac == d.Okres) return Step::GoOn;
            d.Rok = p.Rok;
            d.Okres = p.Miesiac;
            d.OkresZmieniony = true;
            d.Niezmieniony = false;
            return Step::GoOn;
        } else {
            const bool przesunieta = p.Rok != d.Rok || p.Miesiac != d.Okres;
            p.Rok = d.Rok;
            p.Miesiac = d.Okres;
            if (!przesunieta) return Step::GoOn;
            if (edytowana)
                host::HYKERR(2861, fmt::format("Deklaracja {} za okres {:02}/{:04} ma niezapisane zmiany.",
                                               d.version().id.objectText, d.Okres, d.Rok),
                             "Zapisz je lub anuluj, zanim wybierzesz inny okres.");
            return Step::Refused;
        }
    }
    d.Rok = p.Rok;
    d.Okres = p.Miesiac;
    const Step s = d.WczytajFormularz();
    if (s == Step::GoOn) wczytajCoS();
    return nowaZawartosc(s);
}

// Decision: "Przelicz" takes the company card as it is now (name, NIP, office), where the form
// loads the card and then its stored boxes, which win: a draft made before the card changed would
// be filed with the old data. The VAT-7 family's and the JPK's computation take it too.
Step SummaryModel::oblicz() {
    if (stops(d.WczytajOddzialyFirmy(true))) return Step::Refused;
    return nowaZawartosc(d.ObliczFormularz());
}

// The shell asks the save hook before this writes anything (header and rows in one unit): a
// refusal leaves the stored declaration as it was, where writing first would have stored its rows.
Step SummaryModel::zapisz() { return d.ZapiszFormularz(); }

Step SummaryModel::usunNowa() { return d.UsunNaglowek(); }

bool SummaryModel::sprawdzKorekty(SummaryForm&) {
    const auto& p = buf<PodNag>();
    const bool uek = d.correction();
    // A correction counts the later ones of its own kind; a summary those of its kind's correction.
    const Short kind = uek ? p.TypPodatku : p.TypPodatku == d.version().id.quarterlyKind ? Short(14) : Short(18);
    std::string sql =
        "SELECT MIN(PON_Numer) FROM HYK.PodNag WHERE PON_TypPodatku= ? AND PON_Rok= ? AND PON_Miesiac= ?";
    std::vector<host::Value> par{std::int64_t{kind}, std::int64_t{p.Rok}, std::int64_t{p.Miesiac}};
    if (uek) {
        sql += " AND PON_Numer > ?";
        par.push_back(std::int64_t{p.Numer});
    }
    // The versions that correct this one.
    sql += " AND PON_Wersja BETWEEN ? AND ? AND PON_Status<> 3";
    const auto [od, doWersji] = d.wersjePozniejszychKorekt();
    par.push_back(std::int64_t{od});
    par.push_back(std::int64_t{doWersji});
    Long numer = 0;
    bool jest = false;
    const int rc = host::db::runSqlParams(sql, par, [&](const std::vector<host::Value>& r) {
        if (!host::valueIsNull(r[0])) {
            jest = true;
            numer = Long(host::valueInt(r[0]));
        }
    });
    if (rc != 0) {
        // A check that cannot run refuses the move.
        host::HYKERR(120, "PodNag", "SprawdzKorekty", host::db::POBIERZBLADADO());
        return false;
    }
    if (jest) {
        (void)numer;
        host::HYKERR(8451);
        return false;
    }
    return true;
}

summary::window::Model::PolaUrzedu SummaryModel::polaUrzedu() {
    return {&d.UrzadKod, &d.UrzadTekst, d.version().office};
}

std::vector<std::string> SummaryModel::listyPar() const {
    std::vector<std::string> l;
    if (!d.correction()) return l;
    for (const auto& s : okno->sectionLists) l.push_back(vat7::labelOf(*okno->layout, s.groups));
    return l;
}

// The section lists of the first VAT-UE form: the user may re-sort them (their stored positions
// keep the numbering by country code).
std::vector<std::string> SummaryModel::listyWierszy() const {
    std::vector<std::string> l;
    if (d.correction() || d.version().id.ponWersja != 1) return l;
    for (const auto& s : okno->sectionLists) l.push_back(vat7::labelOf(*okno->layout, s.groups));
    return l;
}

Long SummaryModel::kontekst(const host::ui::Window& w) const {
    const Long t = w.selectedTab("?CurrentTab");
    if (t == 0) return 1;  // (a tab the window lacks has number 0 too)
    if (t == w.id("?DaneTab")) return 2;
    if (t == w.id("?DostawyTab")) return 3;
    if (t == w.id("?NabyciaTab")) return 4;
    if (t == w.id("?UslugiROTab")) return 5;
    // The statement tab follows the services tab where the window has one.
    if (t == w.id("?OswiadczenieTab")) return w.id("?UslugiROTab") ? 6 : 5;
    return 1;
}

namespace {

// The rows of a section list laid out on the sheets of the paper form: a heading above the first
// position and one before each further sheet, at the rows the record's sheet rule gives (a
// VAT-UEK pair is one position of two lines). A rule without headings leaves the rows as they are.
std::vector<WierszGrupy> naArkusze(const summary::SheetRule& r, std::vector<std::vector<WierszGrupy>> pozycje, bool uek) {
    std::vector<WierszGrupy> out;
    const auto naglowki = summary::naglowkiArkuszy(r, Long(pozycje.size()));
    std::size_t h = 0;
    Long wiersz = 0;  // the list row, heading rows counted, a position one row
    auto naglowek = [&] {
        while (h < naglowki.size() && naglowki[h].wiersz == wiersz + 1) {
            WierszGrupy w;
            (uek ? w.Deklaracja : w.Kraj) = naglowki[h++].tekst;
            w.Poziom = 1;
            out.push_back(std::move(w));
            ++wiersz;
        }
    };
    for (auto& p : pozycje) {
        naglowek();
        out.insert(out.end(), p.begin(), p.end());
        ++wiersz;
    }
    return out;
}

}  // namespace

// The section lists are the model's queues bound to the window's list controls (bind), filled here
// and by pokazSzczegoly for every version alike, not a list class of each list.
void SummaryModel::wypelnijListy() {
    const bool uek = d.correction();
    for (std::size_t i = 0; i < 3; ++i) {
        auto& s = d.sekcje[i];
        auto& g = grupy[i];
        g.free();
        std::vector<std::vector<WierszGrupy>> pozycje;
        if (d.paryParzyste()) {
            // The pairs as built and stored, "Było" over "Jest", each line a list row of the sheets.
            for (std::size_t k = 0; k < s.detale.records(); ++k) {
                const auto& r = s.detale[k];
                pozycje.push_back({WierszGrupy{r.Jest == 1 ? "Jest" : "Było", r.Kraj, PoziomGrupy, r.Nip, r.Wartosc,
                                               {}, ikonaTroj(r.Trojstronne), Short(k / 2 + 1), Byte(r.CzyscKnt)}});
            }
            Roznica[i][0] = s.korektaN;
            Roznica[i][1] = s.korektaT;
        } else if (uek) {
            for (const auto& para : s.pary) {
                // A pair shows when its sides differ in country code, VAT number or amount, as the
                // correction's totals count it; its row statuses are those of its first position only.
                if (para.KrajB == para.KrajJ && para.NipB == para.NipJ && para.WartoscB == para.WartoscJ) continue;
                pozycje.push_back({WierszGrupy{"Było", para.KrajB, PoziomGrupy, para.NipB, para.WartoscB,
                                               {}, ikonaTroj(para.TrojstronneB), para.IdGrupyNip, para.StatusWierszaB},
                                   WierszGrupy{"Jest", para.KrajJ, PoziomGrupy, para.NipJ, para.WartoscJ,
                                               {}, ikonaTroj(para.TrojstronneJ), para.IdGrupyNip, para.StatusWierszaJ}});
            }
            Roznica[i][0] = s.korektaN;
            Roznica[i][1] = s.korektaT;
        } else {
            for (const auto& r : s.grupy)
                pozycje.push_back({WierszGrupy{{}, r.Kraj, PoziomGrupy, r.Nip, r.Wartosc, {},
                                               ikonaTroj(r.Trojstronne), r.IdGrupyNip}});
        }
        if (!s.def) continue;
        // A VAT-UE group list sorts on its country code; a correction's first column is the same
        // "Było" over every pair, which leaves the pairs as built.
        if (s.def->listsSorted && !uek)
            std::stable_sort(pozycje.begin(), pozycje.end(), [def = s.def](const auto& a, const auto& b) {
                return def->listedBefore(a.front().Kraj, b.front().Kraj);
            });
        for (auto& w : naArkusze(s.def->sheetRule, std::move(pozycje), uek)) g.add(std::move(w));
    }
}

void SummaryModel::wybierzGrupe(SummaryForm& f, std::size_t i) {
    const Long wiersz = f.w.selection(vat7::labelOf(*okno->layout, okno->sectionLists[i].groups));
    // The chosen row becomes the group list's current row.
    grupaWybrana[i] = wiersz >= 1 && grupy[i].get(std::size_t(wiersz)) ? grupy[i].buf.IdGrupy : Short(0);
    pokazSzczegoly(i);
    pokazSumy(f.w, i);
}

// A summary's section lists show their totals line as the host's lists total the rows their reload
// adds: the amounts of the positions (a sheet heading adds nothing) and of the chosen position's
// contractors. A correction's lists hold a "Było" and a "Jest" line of every position, which one
// total would add together: its totals are the "Jest", "Było" and "Różnica" entries under them.
void SummaryModel::pokazSumy(host::ui::Window& w, std::size_t i) const {
    if (d.correction()) return;
    const auto& l = okno->sectionLists[i];
    for (const bool lGrup : {true, false}) {
        const Long lista = w.id(vat7::labelOf(*okno->layout, lGrup ? l.groups : l.details));
        if (lista == 0) continue;
        std::vector<std::size_t> wiersze;
        const std::size_t n = lGrup ? grupy[i].records() : szczegoly[i].records();
        for (std::size_t r = 1; r <= n; ++r)
            if (!lGrup || grupy[i][r - 1].Poziom != 1) wiersze.push_back(r);
        host::PokazSumyListy(w, lista, wiersze);
    }
}

void SummaryModel::pokazSzczegoly(std::size_t i) {
    const bool uek = d.correction();
    auto& q = szczegoly[i];
    q.free();
    const Short grupa = grupaWybrana[i];
    // A first-level row of the tree stands for no group of its own. No group chosen (after a
    // load or a compute) lists no position: matching group 0 would list the positions that have
    // no second group, which belong to no row the user chose.
    if (grupa <= 0 || grupy[i].pointer() == 0 || grupy[i].buf.Poziom == 1) return;
    std::vector<WierszSzczegolu> wiersze;
    for (const auto& r : d.sekcje[i].detale) {
        if (r.IdGrupa1 != grupa && r.IdGrupa2 != grupa) continue;
        // The country code and the VAT number are shown whole in every section: a narrower list
        // field would cut a number that the group row and the stored position show in full. In a
        // correction a position without a VAT number (the empty side of a new or withdrawn
        // contractor) names no contractor.
        const bool bezNipu = host::CLIP(host::LEFT(r.Nip)).empty();
        WierszSzczegolu w{uek ? (r.Jest == 1 ? "Jest" : "Było") : "", r.Kraj, r.Nip,
                          uek && bezNipu ? std::string{} : r.Akronim, r.Wartosc, {}, ikonaTroj(r.Trojstronne)};
        // The contractor's numbers: VAT-UE supplies, VAT-UEK supplies and acquisitions.
        if (uek ? i < 2 : i == 0) w.KntNumer = r.KntNumer, w.KnaNumer = r.KnaNumer, w.KnaPierwotny = r.KnaPierwotny;
        if (uek) w.Jest = Byte(r.Jest), w.StatusWiersza = Byte(r.CzyscKnt);
        w.IdGrupa1 = r.IdGrupa1;
        w.IdGrupa2 = r.IdGrupa2;
        wiersze.push_back(std::move(w));
    }
    // A correction whose lists are sorted sorts its detail list on the first column too: "Było"
    // before "Jest", equal labels in the order of the positions. A VAT-UE's contractors of one
    // group share its country code, so they stay in the order the computation gave them.
    if (uek && d.sekcje[i].def && d.sekcje[i].def->listsSorted)
        std::stable_sort(wiersze.begin(), wiersze.end(),
                         [](const WierszSzczegolu& a, const WierszSzczegolu& b) { return a.Deklaracja < b.Deklaracja; });
    for (auto& w : wiersze) q.add(std::move(w));
}

void SummaryModel::pokaz(SummaryForm& f) {
    wypelnijListy();
    const bool uek = d.correction();
    for (std::size_t i = 0; i < 3; ++i) {
        pokazSzczegoly(i);
        pokazSumy(f.w, i);
    }
    // The detail lists show with "Wg kontrahentów", the group lists making room for them.
    std::vector<std::string> listyGrup, listySzczegolow;
    for (const auto& s : okno->sectionLists) {
        listyGrup.push_back(vat7::labelOf(*okno->layout, s.groups));
        listySzczegolow.push_back(vat7::labelOf(*okno->layout, s.details));
    }
    WidokWgKontrahentow(f, listyGrup, listySzczegolow, okno->wgKontrahentow);
    // Taxpayer kind 2 is a person: surname, first name and birth date instead of the full name,
    // each field with its prompt.
    const bool osoba = d.RodzajPodatnika == 2;
    // Named as the version-5 VAT-UE window names them; the version's layout maps them to its own
    // (the correction's window numbers the person's prompts two lower).
    const auto wlacz = [&](const char* c, bool tak) {
        const std::string l = vat7::labelOf(*okno->layout, c);
        tak ? f.w.enable(l) : f.w.disable(l);
    };
    for (auto c : {"?sNazwisko", "?sImie", "?sDataUrodzenia", "?Prompt40", "?Prompt41", "?Prompt42"}) wlacz(c, osoba);
    for (auto c : {"?NazwaPelna", "?Prompt14", "?PromptRegon"}) wlacz(c, !osoba);
    // The windows with a PESEL entry of its own (version 2) open it to a person only.
    if (f.w.id(vat7::labelOf(*okno->layout, "?sPesel")))
        for (auto c : {"?sPesel", "?PromptPesel"}) wlacz(c, osoba);
    if (d.version().features.regonFollowsKind && f.w.id(vat7::labelOf(*okno->layout, "?sRegon"))) wlacz("?sRegon", !osoba);
    // A receipt can be asked for once the declaration left "Bufor" with a reference number, and
    // not after it was cancelled.
    const Byte status = buf<PodNag>().Status;
    const bool odbior = status != 0 && status != 3 && !host::CLIP(d.RefId).empty();
    odbior ? f.w.enable("?PobierzUPO") : f.w.disable("?PobierzUPO");
    PrzyciskWgKontrahentow(f);
    forma = &f;
    if (uek) pokazParyCoS();
    przyciskiCoS(f);
}

void SummaryModel::przyciskiCoS(SummaryForm& f) {
    if (!d.version().features.callOffStock) return;
    const bool uek = d.correction();
    const bool bufor = f.edytowalna();
    const bool wiersze = (uek ? d.paryCoS.records() : cos.records()) > 0;
    const auto przelacz = [&](const char* c, bool on) { on ? f.w.enable(c) : f.w.disable(c); };
    if (uek) {
        przelacz("?BtnCoSInsert", bufor);
        przelacz("?BtnCoSChange", wiersze);
        przelacz("?BtnCoSDelete", wiersze && bufor);
    } else {
        // The insert button stays: outside "Bufor" it opens the editor for viewing, as the change
        // does; the additions menu works only in "Bufor". The delete is off outside "Bufor" and on
        // a form opened for viewing too: there the editor would only show the row.
        for (auto c : {"?PopupButton", "?PopupCheck"}) przelacz(c, bufor);
        for (auto c : {"?Change", "?PopupButton:3", "?PopupCheck:3"}) przelacz(c, wiersze);
        przelacz("?Delete", wiersze && bufor);
    }
}

void SummaryModel::pokazParyCoS() {
    // Both lines of a pair carry its "Było" item: the change and the delete find the pair by it,
    // whichever line is highlighted (nothing reads the "Jest" item from the list).
    paryCoS.free();
    for (const auto& p : d.paryCoS)
        for (const auto* s : {&p.B, &p.J})
            paryCoS.add(WierszParyCoS{s == &p.B ? "Było" : "Jest", s->tekst.kraj, s->tekst.nip, s->tekst.knaAkronim,
                                      s->tekst.zNip, s->tekst.zKnaAkronim, s->PowrotnePrzem, p.B.GidLp});
}

void SummaryModel::wczytajCoS() {
    if (!listaCoS) return;
    const auto& p = buf<PodNag>();
    listaCoS->Zaladuj(p.GIDTyp, p.GIDNumer);
}

// ---- the forms' own controls -------------------------------------------------------------------------------

namespace {

SummaryModel& model(SummaryForm& f) { return static_cast<SummaryModel&>(f.m); }

// The menu of a section list (VAT-UE): the right button on the list or Shift+F10. It is the list's
// own row of the form's dispatch, after the extensions' event hook has had the event: the reports
// and layouts of a list are one menu here, not objects that take the window's events first.
template <std::size_t N>
Wynik menuListySekcji(SummaryForm& f) {
    auto& m = model(f);
    const auto* s = m.d.sekcje[N / 2].def;
    if (!s || !s->groupListId) return Wynik::Dalej;
    const Long ev = f.w.event(), k = host::KEYCODE();
    const bool prawy = ev == host::EVENT::NewSelection && k == host::KEY::MouseRight;
    const bool klawisz = ev == host::EVENT::AlertKey && k == host::KEY::Shift + host::KEY::F10;
    if (prawy || klawisz) m.menuSekcji[N].Pokaz();
    return Wynik::Dalej;
}

template <std::size_t I>
Wynik wybranaGrupa(SummaryForm& f) {
    model(f).wybierzGrupe(f, I);
    return menuListySekcji<2 * I>(f);
}

Wynik nip(SummaryForm& f) {
    (void)model(f).d.WczytajOddzialyFirmy();
    model(f).pokaz(f);
    return Wynik::Dalej;
}

// After call-off stock rows reached the database: the form counts the write (the list then
// shows them).
void poZapisieCoS(SummaryForm& f) {
    auto& m = model(f);
    ++f.liczbaZapisow;
    m.d.Niezmieniony = false;
    m.d.ZapisanoPozaZapisem = true;
}

// The call-off stock actions: the position editor on the selected row (a new row starts from the
// declaration, or from the selected row as a template when the insert came with Ctrl); a
// declaration not in "Bufor", or a form opened for viewing, opens it for viewing. The editor and
// the contractor changes read the row by its key themselves, so no action works on a stale copy
// of the page.
Wynik edytujCoS(SummaryForm& f, Long akcja) {
    auto& m = model(f);
    const auto& p = buf<PodNag>();
    auto& e = buf<PodElem>();
    const WierszCoS* r = m.listaCoS->wybrany();
    if (akcja != host::request::Insert && !r) return Wynik::Dalej;
    e = PodElem{};
    const Long k = host::KEYCODE();
    const bool zCtrl = KEY::modifiers(k) == KEY::Ctrl && (KEY::code(k) == KEY::Insert || KEY::code(k) == KEY::MouseLeft ||
                                                         KEY::code(k) == KEY::CtrlKey);
    if (akcja != host::request::Insert || (zCtrl && r)) m.listaCoS->naBufor(e);
    e.GIDTyp = p.GIDTyp;
    e.GIDNumer = p.GIDNumer;
    if (akcja == host::request::Insert) e.GIDLp = 0;
    const Short lp = e.GIDLp;
    static constexpr Long Akcje[] = {0, 5, 6, 7};
    const char* przycisk = akcja == host::request::Insert ? "?Insert" : akcja == host::request::Change ? "?Change" : "?Delete";
    host::OHEATMAPLOGGER().ZALOGUJAKCJE(Akcje[akcja], f.w.id(przycisk));
    const bool podglad = !f.edytowalna();
    host::GLOBALREQUEST() = podglad ? host::request::View : akcja;
    VATUEEDYCJAPOZ();
    if (host::GLOBALRESPONSE() == host::response::Completed) {
        poZapisieCoS(f);
        if (akcja == host::request::Delete) m.listaCoS->Usunieto(lp);
        else m.listaCoS->NaWierszu(e.GIDLp);
    }
    m.pokaz(f);
    return Wynik::Dalej;
}

// The additions and changes menus beside the list. Items the row does not allow are shown
// disabled; each item's text is followed by eight blanks. Both menus are this one routine over the
// two buttons (each button runs its menu's first item, its arrow opens the menu), not two popup
// button objects: the items, their availability and what they run are all the user meets.
Wynik menuCoS(SummaryForm& f, bool zmiany) {
    auto& m = model(f);
    const WierszCoS* r = m.listaCoS->wybrany();
    const bool bufor = f.edytowalna();
    const bool zastapiony = r && !host::CLIP(r->AkronimZast).empty();
    const auto pozycja = [](const char* tekst, bool dostepna) { return std::string(dostepna ? "" : "~") + tekst + "        "; };
    const std::string menu =
        zmiany ? pozycja("Zmień pozycję", r) + "|" + pozycja("Zmień kontrahenta", r && bufor) + "|" +
                     pozycja("Zmień kontrahenta zastąpionego", r && bufor && zastapiony)
               : pozycja("Dodaj pozycje", true) + "|" + pozycja("Dodaj listę kontrahentów", true) + "|" +
                     pozycja("Dodaj kontrahenta zastąpionego", r && !zastapiony);
    // The button itself runs the menu's first item (its default: "Dodaj pozycje", "Zmień pozycję")
    // when that is enabled; the arrow beside it opens the menu.
    const bool przycisk = f.w.field() == f.w.id(zmiany ? "?PopupButton:3" : "?PopupButton");
    const Long wybor = przycisk && (zmiany ? r != nullptr : true) ? 1 : host::POPUP(menu);
    if (wybor == 0) return Wynik::Dalej;
    if (wybor == 1) return edytujCoS(f, zmiany ? host::request::Change : host::request::Insert);
    const auto& p = buf<PodNag>();
    if (!zmiany && wybor == 2) {
        const auto karty = cos::WybierzKontrahentow();
        if (karty.empty()) return Wynik::Dalej;
        const auto w = cos::DodajPozycjeKontrahentow(p, karty);
        if (w.dodanych > 0) poZapisieCoS(f);
        // Whatever was added, a confirmed choice ends on the list's last page with its last row
        // selected (the new rows come last) and the list takes the focus.
        m.listaCoS->OdKonca();
        f.w.select("?List");
        m.pokaz(f);
        return Wynik::Dalej;
    }
    // A contractor of the selected row: the main one (changes, item 2) or the replaced one.
    if (!r) return Wynik::Dalej;
    const bool naZastapiony = !(zmiany && wybor == 2);
    const Short lp = r->GidLp;
    const Long karta = cos::WybierzKontrahenta(naZastapiony);
    if (karta == 0) return Wynik::Dalej;
    if (cos::ZmienKontrahentaPozycji(p, lp, karta, naZastapiony)) {
        poZapisieCoS(f);
        m.listaCoS->Odswiez();
    }
    m.pokaz(f);
    return Wynik::Dalej;
}
// The list's own events: keys, scrolling, the sort header; and its new selections.
Wynik zdarzenieListyCoS(SummaryForm& f) {
    model(f).listaCoS->Zdarzenie(f.w.event());
    return Wynik::Dalej;
}
Wynik wyborListyCoS(SummaryForm& f) {
    model(f).listaCoS->NowyWybor();
    return Wynik::Dalej;
}
Wynik dodawanieCoS(SummaryForm& f) { return menuCoS(f, false); }
Wynik zmianyCoS(SummaryForm& f) { return menuCoS(f, true); }
// The receipt download (forms/okna/upo.h): the record says whether a confirmed receipt of an
// accepted declaration approves it in the form, approves and saves it, or approves nothing (the
// oldest forms: the service stores the receipt and the form reads it back).
Wynik pobierzUpo(SummaryForm& f) {
    auto& d = model(f).d;
    d.sStatus = f.sStatus;
    d.BlokadaZapisu = f.ReadOnlyMode != 0;
    summary::SummaryData::Odbior o{d, f.idProcedury};
    const okna::Wynik w = summary::window::PobierzUPO(f, o);
    if (w == okna::Wynik::Koniec || stops(o.krok())) return f.wynikKroku(o.krok());
    return Wynik::Dalej;
}

// The VAT-UEK pairs: the pair editor on the selected pair (a new pair starts empty); a declaration
// not in "Bufor", or a form opened for viewing, shows the pair. Deleting asks and removes both rows
// in one transaction.
const summary::QTParyCoS* wybranaPara(SummaryForm& f) {
    auto& m = model(f);
    const Long wiersz = f.w.selection("?BrowseQueue:2");
    if (wiersz < 1 || wiersz > Long(m.paryCoS.records())) return nullptr;
    const Short lp = m.paryCoS[std::size_t(wiersz - 1)].GidLp;
    for (const auto& p : m.d.paryCoS)
        if (p.B.GidLp == lp) return &p;
    return nullptr;
}

// After a pair reached the database: the form counts the write and shows the stored pairs.
void poZapisiePary(SummaryForm& f, Short lpB) {
    auto& m = model(f);
    ++f.liczbaZapisow;
    m.d.Niezmieniony = false;
    m.d.ZapisanoPozaZapisem = true;
    (void)m.d.WczytajPozycjeCoS();
    m.pokaz(f);
    Long nowy = std::min<Long>(f.w.selection("?BrowseQueue:2"), Long(m.paryCoS.records()));
    for (std::size_t i = 0; i < m.paryCoS.records(); ++i)
        if (m.paryCoS[i].GidLp == lpB) {
            nowy = Long(i + 1);
            break;
        }
    f.w.setSelection("?BrowseQueue:2", nowy);
}

Wynik edytujPare(SummaryForm& f, Long akcja) {
    auto& m = model(f);
    const auto& p = buf<PodNag>();
    vatue::cos::PozycjaVATUEK poz;
    poz.GidNumer = p.GIDNumer;
    if (akcja == host::request::Insert) {
        Long najwyzsza = 0;
        for (const auto& q : m.d.paryCoS) najwyzsza = std::max(najwyzsza, q.Pozycja);
        poz.para.Pozycja = najwyzsza + 1;
        poz.para.B.SubPozycja = 1;
        poz.para.J.SubPozycja = 2;
    } else {
        const auto* para = wybranaPara(f);
        if (!para) return Wynik::Dalej;
        poz.para = *para;
    }
    const bool podglad = !f.edytowalna();
    host::GLOBALREQUEST() = podglad ? host::request::View : akcja;
    vatue::cos::VATUEKEdycjaPoz(poz);
    host::GLOBALREQUEST() = 0;
    if (host::GLOBALRESPONSE() == host::response::Completed) {
        // A new pair is found by its "Jest" row (the editor numbers it; the "Było" row is one below).
        poZapisiePary(f, akcja == host::request::Insert ? Short(poz.para.J.GidLp - 1) : poz.para.B.GidLp);
    }
    return Wynik::Dalej;
}

Wynik wstawPare(SummaryForm& f) { return edytujPare(f, host::request::Insert); }
Wynik zmienPare(SummaryForm& f) { return edytujPare(f, host::request::Change); }
// A double click on a pair opens it as its change button would.
Wynik dwuklikPary(SummaryForm& f) {
    if (host::KEY::code(host::KEYCODE()) != host::KEY::MouseLeft2) return Wynik::Dalej;
    return zmienPare(f);
}

Wynik usunPare(SummaryForm& f) {
    if (host::HYKERR(30468, "Czy chcesz usunąć podświetlony rekord?") != host::ButtonYes) return Wynik::Dalej;
    const auto* para = wybranaPara(f);
    if (!para) return Wynik::Dalej;
    const auto& p = buf<PodNag>();
    host::db::BufferGuard<PodElem> zachowaj;
    host::db::Transaction tx("VAT_UEK_5");
    if (!tx.begun()) {
        host::HYKERR(1014, "PodElem", host::FERROR());
        return Wynik::Dalej;
    }
    // (item, name in messages); a side never stored has no row to remove.
    const std::pair<Short, const char*> strony[] = {{para->B.GidLp, "PodElem-BYŁO"}, {para->J.GidLp, "PodElem-JEST"}};
    for (const auto& [lp, nazwa] : strony) {
        if (lp == 0) continue;
        auto& e = buf<PodElem>();
        e = PodElem{};
        e.GIDTyp = p.GIDTyp;
        e.GIDNumer = p.GIDNumer;
        e.GIDLp = lp;
        if (host::db::GET<PodElem>("PrimaryNoType") != 0) {
            host::HYKERR(1012, nazwa, host::FERROR());
            return Wynik::Dalej;
        }
        if (host::db::DELETE<PodElem>() != 0) {
            host::HYKERR(1013, nazwa, host::FERROR());
            return Wynik::Dalej;
        }
    }
    if (!tx.commit()) return Wynik::Dalej;
    poZapisiePary(f, 0);
    return Wynik::Dalej;
}

Wynik wstawCoS(SummaryForm& f) { return edytujCoS(f, host::request::Insert); }
Wynik zmienCoS(SummaryForm& f) { return edytujCoS(f, host::request::Change); }
Wynik usunCoS(SummaryForm& f) { return edytujCoS(f, host::request::Delete); }

// VAT-UE: the call-off stock list and its buttons, then what every version has.
constexpr Row UeCoSRows[] = {
    {"?Insert", zd::Akceptacja, true, wstawCoS},
    {"?Change", zd::Akceptacja, true, zmienCoS},
    {"?Delete", zd::Akceptacja, true, usunCoS},
    {"?PopupButton", zd::Akceptacja, true, dodawanieCoS},
    {"?PopupCheck", zd::Akceptacja, true, dodawanieCoS},
    {"?PopupButton:3", zd::Akceptacja, true, zmianyCoS},
    {"?PopupCheck:3", zd::Akceptacja, true, zmianyCoS},
    {"?List", zd::NowyWybor, false, wyborListyCoS},
    {"?List", zd::Inne, false, zdarzenieListyCoS},
};
constexpr Row UeCommonRows[] = {
    {"?CurrentTab", zd::NowyWybor, false, ZmianaZakladki},
    {"?BrowseDostawy", zd::NowyWybor, false, wybranaGrupa<0>},
    {"?BrowseNabycia", zd::NowyWybor, false, wybranaGrupa<1>},
    {"?BrowseQueue", zd::NowyWybor, false, wybranaGrupa<2>},
    {"?BrowseDostawy", zd::Inne, false, menuListySekcji<0>},
    {"?BrowseQueue:DostawyDet", zd::NowyWybor | zd::Inne, false, menuListySekcji<1>},
    {"?BrowseNabycia", zd::Inne, false, menuListySekcji<2>},
    {"?BrowseQueue:NabyciaDet", zd::NowyWybor | zd::Inne, false, menuListySekcji<3>},
    {"?BrowseQueue", zd::Inne, false, menuListySekcji<4>},
    {"?BrowseQueue:UslugiRODet", zd::NowyWybor | zd::Inne, false, menuListySekcji<5>},
    {"?RodzajPodatnika", zd::Akceptacja, false, summary::window::Pokaz},
    {"?NIP", zd::Akceptacja, true, nip},
    {"?PobierzUPO", zd::Akceptacja, true, pobierzUpo},
};
constexpr auto UeRows = vat7::polacz(UeCoSRows, UeCommonRows);

// VAT-UEK: the call-off stock pairs, then what every version has; version 4 keeps the layouts and
// reports of its section lists.
constexpr Row UekCoSRows[] = {
    {"?BtnCoSInsert", zd::Akceptacja, true, wstawPare},
    {"?BtnCoSChange", zd::Akceptacja, true, zmienPare},
    {"?BtnCoSDelete", zd::Akceptacja, true, usunPare},
    {"?BrowseQueue:2", zd::Akceptacja, true, dwuklikPary},
};
constexpr Row UekCommonRows[] = {
    {"?CurrentTab", zd::NowyWybor, false, ZmianaZakladki},
    {"?BrowseDostawy", zd::NowyWybor, false, wybranaGrupa<0>},
    {"?BrowseNabycia", zd::NowyWybor, false, wybranaGrupa<1>},
    {"?BrowseUslugiRO", zd::NowyWybor, false, wybranaGrupa<2>},
    {"?RodzajPodatnika", zd::Akceptacja, false, summary::window::Pokaz},
    {"?NIP", zd::Akceptacja, true, nip},
    {"?PobierzUPO", zd::Akceptacja, true, pobierzUpo},
};
constexpr Row UekListMenuRows[] = {
    {"?BrowseDostawy", zd::Inne, false, menuListySekcji<0>},
    {"?BrowseQueue:DostawyDet", zd::NowyWybor | zd::Inne, false, menuListySekcji<1>},
    {"?BrowseNabycia", zd::Inne, false, menuListySekcji<2>},
    {"?BrowseQueue:NabyciaDet", zd::NowyWybor | zd::Inne, false, menuListySekcji<3>},
    {"?BrowseUslugiRO", zd::Inne, false, menuListySekcji<4>},
    {"?BrowseQueue:UslugiDet", zd::NowyWybor | zd::Inne, false, menuListySekcji<5>},
};
constexpr auto UekRows = vat7::polacz(UekCoSRows, UekCommonRows);
constexpr auto Uek4Rows = vat7::polacz(UekCommonRows, UekListMenuRows);

// The resizer's codes of both windows, by the VAT-UE window's names (the VAT-UEK window renames
// some; the was and difference totals are its own). They are registered by code, not in the order
// of the window: each control follows the edges by its own code, so the order moves nothing.
const vat7::Kotwica KotwiceUE[] = {
    {64, {"?CurrentTab", "?BrowseDostawy", "?BrowseNabycia", "?BrowseQueue", "?List"}},
    {2, {"?RazemDostawyGroup", "?DostawyPrompt", "?nDostawy", "?DostawyTrojPrompt", "?nDostawyTroj", "?String1",
         "?String2", "?String3", "?nDostawyBylo", "?nDostawyRoznica", "?nDostawyTrojBylo", "?nDostawyTrojRoznica",
         "?RazemNabyciaGroup", "?NabyciaPrompt", "?nNabycia", "?NabyciaTrojPrompt", "?nNabyciaTroj", "?String4",
         "?String5", "?String6", "?nNabyciaBylo", "?nNabyciaRoznica", "?nNabyciaTrojBylo", "?nNabyciaTrojRoznica",
         "?GroupUslugiRO", "?UslugiROPrompt", "?nUslugiRO", "?String7", "?String8", "?String9", "?nUslugiROBylo",
         "?nUslugiRORoznica"}},
    {18, {"?BrowseQueue:DostawyDet", "?BrowseQueue:NabyciaDet", "?BrowseQueue:UslugiRODet"}},
    {4, {"?Insert", "?Change", "?Delete", "?PopupButton", "?PopupCheck", "?PopupButton:3", "?PopupCheck:3"}},
    {1, {"?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?PobierzUPO"}},
    {4, {"?ReadOnlyMode", "?Pinezka", "?WgKontrahentow"}},
};

// The list controls of the sections C, D and E, as the VAT-UE window names them.
constexpr summary::window::SectionLists ListySekcji[] = {
    {"?BrowseDostawy", "?BrowseQueue:DostawyDet"},
    {"?BrowseNabycia", "?BrowseQueue:NabyciaDet"},
    {"?BrowseQueue", "?BrowseQueue:UslugiRODet"},
};

// The tables each form opens before its window (the correction reads no contractor cards and no
// country list).
constexpr std::string_view TabeleUe5[] = {"Firma", "KntAdresy", "KntKarty", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"};
constexpr std::string_view TabeleUek5[] = {"Firma", "KntAdresy", "OpeKarty", "PodElem", "PodNag", "Urzedy"};
// Version 3B reads no contractor cards (its correction opens the tables of version 5's); version
// 3 no contractor addresses either, its correction no country list.
constexpr std::string_view TabeleUe3b[] = {"Firma", "KntAdresy", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"};
constexpr std::string_view TabeleUe3[] = {"Firma", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"};
constexpr std::string_view TabeleUek3[] = {"Firma", "OpeKarty", "PodElem", "PodNag", "Urzedy"};
// What the sheet keeps beside the group lists under "Wg kontrahentów" (details shown, hidden):
// the correction's lists of pairs leave its detail lists less room.
constexpr summary::window::WysokosciWgKontrahentow MiejsceUe{186, 64}, MiejsceUek{163, 68};

}  // namespace

const summary::window::WindowDesc Ue5Desc{.title = "Informacja VAT-UE (5)", .procedureName = "VAT_UE_5", .procedureId = 8685,
                                          .layout = &Ue5Window, .dispatch = UeRows, .anchors = KotwiceUE,
                                          .sectionLists = ListySekcji, .tables = TabeleUe5, .wgKontrahentow = MiejsceUe};
const summary::window::WindowDesc Uek5Desc{.title = "Informacja VAT-UEK (5)", .procedureName = "VAT_UEK_5", .procedureId = 8686,
                                           .layout = &Uek5Window, .dispatch = UekRows, .anchors = KotwiceUE,
                                           .sectionLists = ListySekcji, .tables = TabeleUek5, .wgKontrahentow = MiejsceUek};
// Version 4 opens in the period too, or where the window was left; it opens the tables of version
// 3B's forms first.
const summary::window::WindowDesc Ue4Desc{.title = "Informacja VAT-UE (4)", .procedureName = "VAT_UE_4", .procedureId = 8685,
                                          .layout = &Ue4Window, .dispatch = UeCommonRows, .anchors = KotwiceUE,
                                          .sectionLists = ListySekcji, .tables = TabeleUe3b, .wgKontrahentow = MiejsceUe};
const summary::window::WindowDesc Uek4Desc{.title = "Informacja VAT-UEK (4)", .procedureName = "VAT_UEK_4", .procedureId = 8686,
                                           .layout = &Uek4Window, .dispatch = Uek4Rows, .anchors = KotwiceUE,
                                           .sectionLists = ListySekcji, .tables = TabeleUek5, .wgKontrahentow = MiejsceUek};

// Version 3B starts in the period as version 5 does; its pinned window starts the next new
// declaration from the saved one after a plain click on the save.
const summary::window::WindowDesc Ue3bDesc{.title = "Informacja VAT-UE (3)", .procedureName = "VAT_UE_3b",
                                           .procedureId = 8676, .layout = &Ue3bWindow, .dispatch = UeCommonRows,
                                           .anchors = KotwiceUE, .sectionLists = ListySekcji, .tables = TabeleUe3b,
                                           .kopiaNastepnej = vat7::cykl::KopiaNastepnej::KlikniecieMyszy,
                                           .wgKontrahentow = MiejsceUe};
const summary::window::WindowDesc Uek3bDesc{.title = "Informacja VAT-UEK (3)", .procedureName = "VAT_UEK_3b",
                                            .procedureId = 8677, .layout = &Uek3bWindow, .dispatch = Uek4Rows,
                                            .anchors = KotwiceUE, .sectionLists = ListySekcji, .tables = TabeleUek5,
                                            .kopiaNastepnej = vat7::cykl::KopiaNastepnej::KlikniecieMyszy,
                                            .wgKontrahentow = MiejsceUek};

// The forms of version 3 pass their help the texts 0 and 1 (the others 1 and 0).
const summary::window::WindowDesc Ue3Desc{.title = "Informacja VAT-UE (3)", .procedureName = "VAT_UE_3",
                                          .procedureId = 8669, .layout = &Ue3Window, .dispatch = UeCommonRows,
                                          .anchors = KotwiceUE, .sectionLists = ListySekcji,
                                          .helpTexts = {"0", "1"}, .tables = TabeleUe3};
const summary::window::WindowDesc Uek3Desc{.title = "Informacja VAT-UEK (3)", .procedureName = "VAT_UEK_3",
                                           .procedureId = 8670, .layout = &Uek3Window, .dispatch = Uek4Rows,
                                           .anchors = KotwiceUE, .sectionLists = ListySekcji,
                                           .helpTexts = {"0", "1"}, .tables = TabeleUek3};

// VAT-UE (2) opens the tables of version 3, and the user starts in the year unless the window
// remembers another control.
const summary::window::WindowDesc Ue2Desc{.title = "Informacja VAT-UE (2)", .procedureName = "VAT_UE_2",
                                          .procedureId = 8657, .layout = &Ue2Window, .dispatch = UeCommonRows,
                                          .anchors = KotwiceUE, .sectionLists = ListySekcji,
                                          .periodCaption = "Deklaracja", .tables = TabeleUe3,
                                          .firstControl = "?PON:Rok"};
const summary::window::WindowDesc Uek2Desc{.title = "Informacja VAT-UEK (2)", .procedureName = "VAT_UEK_2",
                                           .procedureId = 8658, .layout = &Uek2Window, .dispatch = Uek4Rows,
                                           .anchors = KotwiceUE, .sectionLists = ListySekcji,
                                           .periodCaption = "Deklaracja"};
// The oldest windows number their attachment arrows one lower; both open the tables of version 3's
// VAT-UE.
const summary::window::WindowDesc Ue1Desc{.title = "Informacja VAT-UE (1)", .procedureName = "VAT_UE",
                                          .procedureId = 8631, .layout = &Ue1Window, .dispatch = UeCommonRows,
                                          .officeList = "LISTAURZEDOW", .arrowDown = "DownButtonDaneBinarneFEQ:15",
                                          .arrowUp = "UpButtonDaneBinarneFEQ:15", .anchors = KotwiceUE,
                                          .sectionLists = ListySekcji, .tables = TabeleUe3};
const summary::window::WindowDesc Uek1Desc{.title = "Informacja VAT-UEK (1)", .procedureName = "VAT_UEK",
                                           .procedureId = 8634, .layout = &Uek1Window, .dispatch = Uek4Rows,
                                           .arrowDown = "DownButtonDaneBinarneFEQ:15",
                                           .arrowUp = "UpButtonDaneBinarneFEQ:15", .anchors = KotwiceUE,
                                           .sectionLists = ListySekcji, .tables = TabeleUe3};

const summary::window::WindowDesc& opisOkna(const summary::SummaryVersion& v) {
    static const std::pair<const summary::SummaryVersion*, const summary::window::WindowDesc*> okna[] = {
        {&ue5, &Ue5Desc}, {&uek5, &Uek5Desc}, {&ue4, &Ue4Desc}, {&uek4, &Uek4Desc}, {&ue3b, &Ue3bDesc},
        {&uek3b, &Uek3bDesc}, {&ue3, &Ue3Desc}, {&uek3, &Uek3Desc}, {&ue2, &Ue2Desc},
        {&uek2, &Uek2Desc}, {&ue1, &Ue1Desc}, {&uek1, &Uek1Desc}};
    for (const auto& [r, o] : okna)
        if (r == &v) return *o;
    return v.id.family == summary::Family::VatUek ? Uek5Desc : Ue5Desc;
}

}  // namespace vatue

namespace {
// The window of a record, as its description names it; the outcome is the global response.
Short oknoWersji(const summary::SummaryVersion& v, Short typ) {
    return summary::window::uruchom<vatue::SummaryModel>(vatue::opisOkna(v), v, typ);
}
}  // namespace

// The dispatcher calls the forms with the tax kind.
Short VAT_UE_5(Short t) { return oknoWersji(vatue::ue5, t); }
Short VAT_UEK_5(Short t) { return oknoWersji(vatue::uek5, t); }
Short VAT_UE_4(Short t) { return oknoWersji(vatue::ue4, t); }
Short VAT_UEK_4(Short t) { return oknoWersji(vatue::uek4, t); }
Short VAT_UE_3B(Short t) { return oknoWersji(vatue::ue3b, t); }
Short VAT_UEK_3B(Short t) { return oknoWersji(vatue::uek3b, t); }
Short VAT_UE_3(Short t) { return oknoWersji(vatue::ue3, t); }
Short VAT_UEK_3(Short t) { return oknoWersji(vatue::uek3, t); }
Short VAT_UE_2(Short t) { return oknoWersji(vatue::ue2, t); }
Short VAT_UEK_2(Short t) { return oknoWersji(vatue::uek2, t); }
// The oldest forms take no argument: they serve the quarterly kinds only.
Short VAT_UE() { return oknoWersji(vatue::ue1, vatue::ue1.id.quarterlyKind); }
Short VAT_UEK() { return oknoWersji(vatue::uek1, vatue::uek1.id.quarterlyKind); }
HOST_EXPORT(VAT_UE_5, "typPodatku")
HOST_EXPORT(VAT_UEK_5, "typPodatku")
HOST_EXPORT(VAT_UE_4, "typPodatku")
HOST_EXPORT(VAT_UEK_4, "typPodatku")
HOST_EXPORT(VAT_UE_3B, "typPodatku")
HOST_EXPORT(VAT_UEK_3B, "typPodatku")
HOST_EXPORT(VAT_UE_3, "typPodatku")
HOST_EXPORT(VAT_UEK_3, "typPodatku")
HOST_EXPORT(VAT_UE_2, "typPodatku")
HOST_EXPORT(VAT_UEK_2, "typPodatku")
HOST_EXPORT(VAT_UE)
HOST_EXPORT(VAT_UEK)
