// The VAT-27 forms on the summary form shell: the model over the VAT-27 engine, the forms' own
// control dispatch and the four exports the dispatcher calls.
#include "forms/vat27/window.h"

#include "forms/okna/klawisze.h"
#include "forms/summary/header.h"

#include <algorithm>

#include "forms/vat7/window/form.h"
#include "forms/summary/window/upo.h"
#include "forms/vat7/window/header_fields.h"
#include "host/svc/config.h"
#include "host/ui/browse.h"
#include "host/ui/window_manager.h"

#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/table.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vat27 {

using host::db::buf;
using namespace summary::window;
namespace zd = zdarzenie;

// ---- list rows ----------------------------------------------------------------------------------------

namespace {

// The fields of a position row in the order the list's columns take them; `bylo` binds the "Było"
// column to the amount (plain form) or to its text (grouped forms).
template <class B>
host::Layout<WierszPozycji> ukladPozycji(B WierszPozycji::*bylo, int szerokosc) {
    using R = WierszPozycji;
    using host::fld;
    // A changed cell stays red when its row is selected; the backgrounds are the list's.
    auto kolory = [](std::vector<host::Field<R>>& f, Long R::*k, const char* n) {
        f.push_back(fld(std::string(n) + "FG", k));
        f.push_back(fld(std::string(n) + "BG", &R::brak));
        f.push_back(fld(std::string(n) + "SFG", k));
        f.push_back(fld(std::string(n) + "SBG", &R::brak));
    };
    std::vector<host::Field<R>> f;
    f.push_back(fld("Wiersz", &R::Wiersz, 20));
    kolory(f, &R::kolorWiersz, "Wiersz");
    f.push_back(fld("Poziom", &R::poziom));
    f.push_back(fld("Zmiana", &R::Zmiana, 1));
    f.push_back(fld("Ikona", &R::ikona));
    f.push_back(fld("Nazwa", &R::Nazwa, 300));
    kolory(f, &R::kolorNazwa, "Nazwa");
    f.push_back(fld("Nip", &R::Nip, 20));
    kolory(f, &R::kolorNip, "Nip");
    f.push_back(fld("Wartosc", &R::Wartosc, 15, 2));
    f.push_back(fld("Roznica", &R::Roznica, 15, 2));
    kolory(f, &R::kolorKwot, "Roznica");
    if constexpr (std::is_same_v<B, Decimal>) f.push_back(fld("Bylo", bylo, 15, 2));
    else f.push_back(fld("Bylo", bylo, szerokosc));
    kolory(f, &R::kolorKwot, "Bylo");
    f.push_back(fld("Jest", &R::Jest, 15, 2));
    kolory(f, &R::kolorKwot, "Jest");
    f.push_back(fld("IdGrupyNip", &R::IdGrupyNip));
    return host::Layout<R>{std::move(f)};
}

}  // namespace

const host::Layout<WierszPozycji>& WierszPozycji::layout() {
    static const auto l = ukladPozycji(&WierszPozycji::Bylo, 0);
    return l;
}
const host::Layout<WierszPozycji>& WierszPozycji::layoutGrupy() {
    static const auto l = ukladPozycji(&WierszPozycji::ByloTekst, 40);
    return l;
}
// A detail row carries its groups and its contractor's address, by which the user's columns of
// the supplies' list are read.
const host::Layout<WierszSzczegolu27>& WierszSzczegolu27::layout() {
    using R = WierszSzczegolu27;
    using host::fld;
    static const host::Layout<R> l{{LISTA_POLE(R, ByloJest, 9), LISTA_POLE(R, Nip, 20), LISTA_POLE(R, Nazwa, 199),
                                    LISTA_POLE(R, Wartosc, 15, 2), fld("IdGrupa1", &R::IdGrupa1),
                                    fld("IdGrupa2", &R::IdGrupa2), fld("KnaNumer", &R::KnaNumer)}};
    return l;
}

namespace {

Step krok(Krok k) { return k == Krok::Dalej ? Step::GoOn : k == Krok::Odmowa ? Step::Refused : Step::Leave; }

void wypelnij(host::Queue<WierszPozycji>& q, const std::vector<WierszListy>& v) {
    q.free();
    for (const auto& w : v) {
        WierszPozycji r{};  // value-initialised: g++ 12 otherwise takes the copied colours below for uninitialised reads
        r.Wiersz = w.Kraj;
        r.kolorWiersz = w.kolorKraj;
        r.poziom = w.poziom;
        r.ikona = w.ikona;
        r.Nazwa = w.Nazwa;
        r.kolorNazwa = w.kolorNazwa;
        r.Nip = w.Nip;
        r.kolorNip = w.kolorNip;
        r.Wartosc = w.Wartosc;
        r.Roznica = w.Roznica;
        r.Bylo = w.Bylo;
        r.ByloTekst = w.ByloTekst;
        r.Jest = w.Jest;
        r.kolorKwot = w.kolorKwot;
        r.IdGrupyNip = w.IdGrupyNip;
        q.add(std::move(r));
    }
}

// The totals line under a list, over its rows `wiersze` (1-based); a list the window lacks has none.
void sumyListy(host::ui::Window& w, const char* lista, const std::vector<std::size_t>& wiersze) {
    if (const Long n = w.id(lista)) host::PokazSumyListy(w, n, wiersze);
}
std::vector<std::size_t> wszystkie(std::size_t n) {
    std::vector<std::size_t> v(n);
    for (std::size_t r = 0; r < n; ++r) v[r] = r + 1;
    return v;
}

}  // namespace

// ---- the model -------------------------------------------------------------------------------------------

// The captions that follow the kind and the purpose: the period prompt names a quarter or a month
// (the forms that serve both kinds name the period box of the data tab too), and the totals of a
// correction read "Jest:".
void Vat27Model::podpisy(SummaryForm& s, bool kor) const {
    const bool kwartal = f.TypPodatku == KindQuarterly;
    s.w.setText("?Prompt1", f.tekst(std::string(kor ? "Informacja VAT-27 KOR za " : "Informacja VAT-27 za ") +
                                    (kwartal ? "kwartał" : "miesiąc")) + ":");
    if (f.rec.period.validity == summary::Validity::ClosedAfter2016)
        s.w.setText("?Prompt8", kwartal ? "4. Kwartał" : "4. Miesiąc");
    s.w.setText("?DostawyPrompt", f.tekst(kor ? "Jest" : "Dostawy") + ":");
    s.w.setText("?UslugiPrompt", f.tekst(kor ? "Jest" : "Usługi") + ":");
}

void Vat27Model::bind(host::ui::Window& w) {
    using host::ui::UseVar;
    auto& d = f.dane;
    summary::window::wiazPola(w, {&d.NIP, &d.UrzadSkarbowy, &d.sKodUrzedu, &d.NazwaPelna, &d.sRegon, &d.sNazwisko, &d.sImie,
                                  &d.Imie, &d.Nazwisko, &d.TelefonKontaktowy, &d.StanWysylki, &d.RefId, &d.DataRejestracjiTekst,
                                  &d.DataPotwierdzeniaTekst, &d.DataWypelnienia});
    w.use("?RodzajPodatnika", UseVar(d.RodzajPodatnika));
    w.use("?sDataUrodzenia", UseVar(d.sDataUrodzenia, 10));
    w.useField<PodNag>("?CelZlozeniaFormularza:2", "Korekta");
    w.use("?nDostawy", UseVar(f.sumy.dostawy.jest));
    w.use("?nDostawyBylo", UseVar(f.sumy.dostawy.bylo));
    w.use("?nDostawyRoznica", UseVar(f.sumy.dostawy.roznica));
    w.use("?nUslugi", UseVar(f.sumy.uslugi.jest));
    w.use("?nUslugiBylo", UseVar(f.sumy.uslugi.bylo));
    w.use("?nUslugiRoznica", UseVar(f.sumy.uslugi.roznica));
    const auto& uklad = f.grupowany() ? WierszPozycji::layoutGrupy() : WierszPozycji::layout();
    w.bindList("?BrowseDostawy", std::make_shared<host::ui::QueueBinding<WierszPozycji>>(dostawy, uklad));
    w.bindList("?BrowseUslugi", std::make_shared<host::ui::QueueBinding<WierszPozycji>>(uslugi, uklad));
    // The change column's icons: 1 unchanged, 2 changed against the previous declaration.
    for (auto l : {"?BrowseDostawy", "?BrowseUslugi"})
        if (auto* c = w.find(l)) c->icons = {"~check020.ico", "~check120.ico"};
    if (f.grupowany()) {
        // The detail lists take columns of the user's own, declared over the row as it stands and
        // read over the contractors' addresses.
        const std::pair<const char*, Long> det[] = {{"?BrowseDostawyDet", sekcjaDostaw(f.rec).detailListId},
                                                    {"?BrowseQueue:UslugiRODet", sekcjaUslug(f.rec).detailListId}};
        for (std::size_t i = 0; i < 2; ++i) {
            auto& k = kolumnyDet[i];
            k.Init(f.rec.id.procedureId, 1, det[i].second);
            std::vector<host::ui::ListTableRef> zrodlo;
            if (auto* t = host::db::findTable("KntAdresy")) zrodlo.push_back({t, "A", host::ui::ListTableRef::Join::Base, {}});
            k.SetSource(std::move(zrodlo), "HYK.KntAdresy A");
            k.AddColumnsToQueue("", "BEGIN");
            for (const auto& pole : WierszSzczegolu27::layout().fields) k.AddColumnsToQueue(pole.name);
            (void)k.GenerateQueue();
            w.bindList(det[i].first, std::make_shared<host::CustomColumnsBinding<WierszSzczegolu27>>(
                                         i ? uslugiDet : dostawyDet, k, &WierszSzczegolu27::KolumnyUzytkownika));
        }
    }
    // Each list keeps its column layouts and reports under its own number.
    const std::pair<const char*, Long> listy[] = {{"?BrowseDostawy", sekcjaDostaw(f.rec).groupListId},
                                                  {"?BrowseUslugi", sekcjaUslug(f.rec).groupListId},
                                                  {"?BrowseDostawyDet", sekcjaDostaw(f.rec).detailListId},
                                                  {"?BrowseQueue:UslugiRODet", sekcjaUslug(f.rec).detailListId}};
    for (std::size_t i = 0; i < menuList.size(); ++i) {
        const Long lista = w.id(listy[i].first);
        if (lista == 0 || listy[i].second == 0) continue;
        menuList[i].Init(w, f.rec.id.procedureId, lista, listy[i].second);
        for (Long k : okna::klawiszeFormy(f.rec.id.procedureName).listyPozycji) w.alert(k, lista);
    }
    if (f.grupowany())
        for (std::size_t i = 0; i < 2; ++i)
            if (kolumnyDet[i].IsCustomDefinition()) {
                const char* det = i ? "?BrowseQueue:UslugiRODet" : "?BrowseDostawyDet";
                (void)w.setFormat(det, host::formatWithCustomColumns(w.format(det), WierszSzczegolu27::layout().fields.size(),
                                                                      kolumnyDet[i]));
            }
}

// The position lists' layout managers set up again: they put back the layout the user keeps for
// the list (the amount columns then follow the purpose, kolumnyKwot).
void Vat27Model::InicjujFormatyList(host::ui::Window& w) {
    const std::pair<const char*, Long> listy[] = {{"?BrowseDostawy", sekcjaDostaw(f.rec).groupListId},
                                                  {"?BrowseUslugi", sekcjaUslug(f.rec).groupListId}};
    for (std::size_t i = 0; i < 2; ++i) {
        const Long lista = w.id(listy[i].first);
        if (lista != 0 && listy[i].second != 0) menuList[i].Init(w, f.rec.id.procedureId, lista, listy[i].second);
    }
}

Step Vat27Model::przygotujNowa() {
    f.Zadanie = 1;
    const Step s = krok(f.PrzygotujRekord());
    if (s != Step::GoOn) return s;
    if (f.OdpowiedzFormularza != 1) return Step::Leave;
    f.DaneFirmy();
    f.dane.DataWypelnienia = host::TODAY();
    f.UstawStatusWysylki();
    return Step::GoOn;
}

// The next new declaration of a pinned window holds nothing of the one just saved: its positions,
// groups, contractor rows, totals and sending data go before the new header is primed (saved as
// it stands, it would store the saved declaration's positions under its own period).
Step Vat27Model::przygotujNastepna() {
    f.WyczyscPozycje();
    bezSzczegolow();
    return przygotujNowa();
}

void Vat27Model::bezSzczegolow() {
    wybranaGrupa = {};
    dostawyDet.free();
    uslugiDet.free();
}

Step Vat27Model::wczytaj(Long zadanie) {
    auto& p = buf<PodNag>();
    if (p.GIDNumer != 0) {
        // Read by its key and watched from here on: a save over another station's change is
        // refused (1012).
        // One that cannot be read again (deleted by another user) is said so and the window
        // closes; a view reads nothing again and shows the row as the caller gave it.
        const PodNag podany = p;
        if (host::db::GET<PodNag>() != 0) {
            p = podany;
            if (zadanie != host::request::View) {
                host::HYKERR(1024);
                return Step::Leave;
            }
        } else {
            (void)host::db::OPODNAG().ArmWatch();
        }
    }
    f.Zadanie = Short(zadanie);
    bezSzczegolow();
    f.StatusPrzyOtwarciu = f.PoprzedniStatus = p.Status;
    f.DaneFirmy();
    const Step s = krok(f.WczytajElementy());
    if (s != Step::GoOn) return s;
    f.SprawdzUrzad();
    f.Sumuj();
    f.UstawStatusWysylki();
    formatyPoWczytaniu = true;
    return Step::GoOn;
}

// A stored declaration moved to another period is renumbered in it and must be computed again
// before it is saved, as a new one: the save's checks then test the period it is stored under.
Step Vat27Model::zmienOkres(bool) { return krok(f.ZmienOkres()); }

Step Vat27Model::oblicz() {
    if (!f.okresObliczalny()) return Step::Refused;
    // The company card as it is now, as every summary's "Przelicz" takes it (SummaryModel::oblicz).
    if (buf<PodNag>().Status == 0) f.DaneFirmy(true);
    return krok(f.Przelicz());
}

// A closed period of the older forms takes no new declaration and no accepted or approved one (the
// record says what else).
bool Vat27Model::zapisOdmowiony() {
    if (!summary::zapisWOkresieZamknietym(f.rec, f.TypPodatku, buf<PodNag>(), f.Zadanie == 1)) return false;
    odmowaOkresu();
    return true;
}

Step Vat27Model::zapisz() {
    const auto& p = buf<PodNag>();
    if (zapisOdmowiony()) return Step::Refused;
    f.sStatus = host::CLIP(p.Status == 0 ? f.tekst("Bufor") : f.sStatus);
    const Step s = krok(f.ZapiszFormularz());
    if (s == Step::GoOn) f.HistoriaZapisu(zapisStatusu);
    return s;
}

void Vat27Model::odmowaOkresu() const {
    const auto& p = buf<PodNag>();
    host::HYKERR(2862, host::svc::substitute(f.rec.period.closedSaveText, {std::to_string(p.Miesiac), std::to_string(p.Rok)}));
}

Step Vat27Model::usunNowa() { return f.UsunNowyNaglowek() ? Step::GoOn : Step::Refused; }

bool Vat27Model::sprawdzWymagane(SummaryForm&) {
    // The older forms refuse a declaration of a period they do not serve leaving "Bufor" without
    // a word (statusWOkresie); a record without that rule names the period here. The version-2
    // forms accept every period.
    const auto& r = f.rec.period;
    if (r.validity != summary::Validity::ClosedAfter2016 || (r.closedEffects & summary::ClosedStatusRefused) ||
        f.okresObliczalny())
        return f.PozycjeMajaNip(true);
    odmowaOkresu();
    return false;
}

// By the tax kind the form was called with and the header's period, from any status.
bool Vat27Model::statusWOkresie() const {
    return !summary::okresZamkniety(f.rec, f.TypPodatku, buf<PodNag>(), summary::ClosedStatusRefused);
}

bool Vat27Model::sprawdzKorekty(SummaryForm&) { return f.SprawdzPozniejszaKorekte() == Krok::Dalej; }

std::string Vat27Model::tytul(const host::ui::Window&) const {
    // The grouped window keeps its own title ("... Grp (2)"), so that the two forms of version 2 are
    // told apart, and a quarterly declaration names itself VAT-27K (its period prompt a quarter).
    std::string t(f.korekta() ? f.rec.id.titleCorrection : f.rec.id.title);
    if (f.TypPodatku == KindQuarterly) {
        const auto i = t.find("VAT-27");
        if (i != std::string::npos) t.insert(i + 6, "K");
    }
    return f.tekst(t);
}

summary::window::Model::PolaUrzedu Vat27Model::polaUrzedu() {
    return {&f.dane.sKodUrzedu, &f.dane.UrzadSkarbowy, f.rec.office};
}

Long Vat27Model::kontekst(const host::ui::Window& w) const {
    const Long t = w.selectedTab("?CurrentTab");
    if (t == w.id("?DaneTab")) return 2;
    if (t == w.id("?DostawyTab")) return 3;
    if (t == w.id("?OswiadczenieTab")) return 6;
    return 1;
}

void Vat27Model::wybierzGrupe(SummaryForm& s, bool usl) {
    const auto& lista = usl ? uslugi : dostawy;
    const Long wiersz = s.w.selection(usl ? "?BrowseUslugi" : "?BrowseDostawy");
    // A sheet heading belongs to no group.
    wybranaGrupa[usl ? 1 : 0] = wiersz >= 1 && wiersz <= Long(lista.records()) ? lista[std::size_t(wiersz - 1)].IdGrupyNip : 0;
    pokazSzczegoly(s, usl);
}

// The rows of the side's group, read from the contractor rows as they are now; a new computation
// or load leaves the list as it is until the user selects again.
void Vat27Model::pokazSzczegoly(SummaryForm& s, bool usl) {
    auto& q = usl ? uslugiDet : dostawyDet;
    const char* det = usl ? "?BrowseQueue:UslugiRODet" : "?BrowseDostawyDet";
    q.free();
    const Short grupa = wybranaGrupa[usl ? 1 : 0];
    if (!f.grupowany() || grupa <= 0) {
        sumyListy(s.w, det, {});
        return;
    }
    const bool kor = f.korekta();
    for (const auto& r : (usl ? f.GUslugi : f.GDostawy).szczegoly) {
        if (r.IdGrupa1 != grupa && r.IdGrupa2 != grupa) continue;
        WierszSzczegolu27 w;
        w.ByloJest = kor ? (r.Jest ? "JEST" : "BYŁO") : "";
        w.Nip = r.Nip;
        w.Nazwa = r.Nazwa;
        w.Wartosc = r.Wartosc;
        w.IdGrupa1 = r.IdGrupa1;
        w.IdGrupa2 = r.IdGrupa2;
        // A supplies row is named by its address; a services row names none (its identifier is
        // the constant "1"), so the user's columns there stay empty.
        if (!usl) w.KnaNumer = r.KnaNumer;
        const auto& k = kolumnyDet[usl ? 1 : 0];
        if (k.IsCustomDefinition())
            w.KolumnyUzytkownika = k.FillNewQueueFields(usl ? std::string("1=0") : "KNA_GIDNumer=" + std::to_string(r.KnaNumer));
        q.add(std::move(w));
    }
    const auto& o = sortowanieDet[usl ? 1 : 0];
    sortujSzczegoly(s, usl, o.kolumna, o.malejaco);
    // The group's contractors are totalled as the position lists are.
    sumyListy(s.w, det, wszystkie(q.records()));
}

void Vat27Model::sortujSzczegoly(SummaryForm& s, bool usl, Long kolumna) {
    auto& o = sortowanieDet[usl ? 1 : 0];
    o.malejaco = o.kolumna == kolumna && !o.malejaco;
    o.kolumna = kolumna;
    sortujSzczegoly(s, usl, o.kolumna, o.malejaco);
}

// Sorted (stably) on the column's field, then the stripes counted from the new first row.
void Vat27Model::sortujSzczegoly(SummaryForm& s, bool usl, Long kolumna, bool malejaco) {
    const char* det = usl ? "?BrowseQueue:UslugiRODet" : "?BrowseDostawyDet";
    auto* l = s.w.list(det);
    const auto format = s.w.listFormat(det);
    const int pole = format ? format->valueField(int(kolumna)) : -1;
    if (l && pole >= 0 && std::size_t(pole) < l->fields()) l->sort({{pole, malejaco}});
    const Zebra& z = zebry[usl ? 1 : 0];
    host::ui::PomalujZebre(usl ? uslugiDet : dostawyDet, z.wlaczona, z.kolor1, z.kolor2);
}

// The operator's stripes of the two detail lists, under their list numbers, once the window is open.
void Vat27Model::ustawZebry(SummaryForm& s) {
    if (zebryUstawione || !f.grupowany() || !s.oknoOtwarte) return;
    zebryUstawione = true;
    const Long op = host::Grupa_konfiguracji().OperatorNumer;
    const std::pair<const summary::SectionDef&, const char*> listy[] = {{sekcjaDostaw(f.rec), "?BrowseDostawyDet"},
                                                                        {sekcjaUslug(f.rec), "?BrowseQueue:UslugiRODet"}};
    for (std::size_t i = 0; i < 2; ++i) {
        Zebra& z = zebry[i];
        host::USTAWLISTE(s.idProcedury, listy[i].first.detailListId, op, s.w.id(listy[i].second), &z.wlaczona, &z.kolor1,
                         &z.kolor2);
    }
}

void Vat27Model::pokaz(SummaryForm& s) {
    if (formatyPoWczytaniu) {
        formatyPoWczytaniu = false;
        InicjujFormatyList(s.w);
    }
    const bool kor = f.korekta();
    // The sheet rows are worded by the purpose the lists were built for.
    const bool korList = f.KorektaList != 0;
    if (f.grupowany()) {
        wypelnij(dostawy, wierszeListy(f.GDostawy.grupy, false, f.rec, f.TypPodatku, korList));
        wypelnij(uslugi, wierszeListy(f.GUslugi.grupy, true, f.rec, f.TypPodatku, korList));
    } else {
        wypelnij(dostawy, wierszeListy(f.QDostawy, false, f.rec, f.TypPodatku, korList));
        wypelnij(uslugi, wierszeListy(f.QUslugi, true, f.rec, f.TypPodatku, korList));
    }
    for (auto l : {"?BrowseDostawy", "?BrowseUslugi"})
        if (s.w.selection(l) == 0 && s.w.list(l) && s.w.list(l)->rows() > 0) s.w.setSelection(l, 1);
    // Each position list totals its amount columns under it, as the host's lists total the rows
    // their reload adds: the positions, not the sheet headings.
    for (const auto& [l, q] : {std::pair{"?BrowseDostawy", &dostawy}, std::pair{"?BrowseUslugi", &uslugi}}) {
        std::vector<std::size_t> wiersze;
        for (std::size_t r = 1; r <= q->records(); ++r)
            if ((*q)[r - 1].poziom != 1) wiersze.push_back(r);
        sumyListy(s.w, l, wiersze);
    }
    // A load or a computation leaves the detail lists as they are (empty after a load).
    if (f.grupowany())
        for (const auto& [l, q] :
             {std::pair{"?BrowseDostawyDet", &dostawyDet}, std::pair{"?BrowseQueue:UslugiRODet", &uslugiDet}})
            sumyListy(s.w, l, wszystkie(q->records()));
    ustawZebry(s);
    // A filing shows no "Było" or "Różnica".
    for (auto c : {"?PromptDostawyBylo", "?nDostawyBylo", "?PromptDostawyRoznica", "?nDostawyRoznica", "?PromptUslugiBylo",
                   "?nUslugiBylo", "?PromptUslugiRoznica", "?nUslugiRoznica"})
        kor ? s.w.unhide(c) : s.w.hide(c);
    kolumnyKwot(s.w, "?BrowseDostawy", szerokosciDostaw);
    kolumnyKwot(s.w, "?BrowseUslugi", szerokosciUslug);
    if (!f.grupowany()) {
        // The totals below the lists take two more rows in a correction ("Było", "Różnica").
        if (const auto* arkusz = s.w.find("?CurrentTab"); arkusz && arkusz->h > 70)
            for (auto l : {"?BrowseDostawy", "?BrowseUslugi"})
                if (auto* c = s.w.find(l)) c->h = arkusz->h - (kor ? 70 : 50);
    } else {
        // A correction's totals show "Było" and "Różnica" too: its lists keep more of the sheet free.
        static const std::string grupy[] = {"?BrowseDostawy", "?BrowseUslugi"};
        static const std::string szczegoly[] = {"?BrowseDostawyDet", "?BrowseQueue:UslugiRODet"};
        WidokWgKontrahentow(s, grupy, szczegoly, kor ? summary::window::WysokosciWgKontrahentow{160, 75}
                                                     : summary::window::WysokosciWgKontrahentow{140, 55});
        PrzyciskWgKontrahentow(s);
    }
    // The name fields that fit the taxpayer kind, each with its prompt.
    const bool osoba = f.dane.RodzajPodatnika == 2;
    for (auto c : {"?sNazwisko", "?sImie", "?sDataUrodzenia", "?Prompt40", "?Prompt41", "?Prompt42"})
        osoba ? s.w.enable(c) : s.w.disable(c);
    for (auto c : {"?NazwaPelna", "?sRegon", "?PromptRegon"}) osoba ? s.w.disable(c) : s.w.enable(c);
    // The purpose of an accepted declaration cannot be changed (the header tabs follow the status
    // and the NIP stays disabled through the shell's availability).
    const bool bufor = s.edytowalna();
    for (auto c : {"?PON:Korekta", "?CelZlozeniaFormularza:2", "?RodzajPodatnika"}) bufor ? s.w.enable(c) : s.w.disable(c);
    podpisy(s, kor);
    // The period spins take the quarters of the quarterly kind, the months of the monthly one, from
    // the first period the form serves in the header's year.
    for (auto c : {"?PON:Miesiac", "?PON:Miesiac:2"}) s.w.setRange(c, f.NajnizszyOkres(), f.TypPodatku == KindQuarterly ? 4 : 12);
    s.w.setTitle(tytul(s.w));
    // A receipt can be asked for once the declaration left "Bufor" with a reference number, not
    // after it was cancelled, and not in a form opened for viewing.
    const Byte status = buf<PodNag>().Status;
    const bool odbior = status != 0 && status != 3 && !s.tylkoOdczyt && !host::CLIP(f.dane.RefId).empty();
    odbior ? s.w.enable("?PobierzUPO") : s.w.disable("?PobierzUPO");
}

// The amount columns of a position list by the purpose: a filing shows the single amount (column
// 5), a correction "Różnica", "Było" and "Jest" (6 to 8); a purpose neither shows all four. A
// hidden column has width 0 and leaves its width behind, which it takes again when shown; a
// shown column keeps the width it has (a designed column is not narrowed to the default 50).
void Vat27Model::kolumnyKwot(host::ui::Window& w, const char* lista, std::array<Long, 4>& szerokosci) const {
    auto format = w.listFormat(lista);
    if (!format || format->columns.size() < 8) return;
    const auto korekta = buf<PodNag>().Korekta;
    for (std::size_t i = 0; i < 4; ++i) {
        auto& k = format->columns[4 + i];
        const bool ukryta = i == 0 ? korekta == 1 : korekta == 0;
        if (ukryta) {
            if (k.width > 0) szerokosci[i] = k.width;
            k.width = 0;
        } else if (k.width == 0) {
            k.width = int(szerokosci[i]);
        }
    }
    (void)w.setFormat(lista, format->text());
}

void Vat27Model::zmienCel(SummaryForm& s) {
    // A correction needs an accepted filing of its period (the check says why not) and takes the
    // next number of the period when it may be one; else it goes back to a filing.
    if (f.korekta() && (f.SprawdzPodstaweKorekty() != Krok::Dalej || f.UstalNumerKorekty() != Krok::Dalej))
        buf<PodNag>().Korekta = 0;
    f.Zmieniony = true;
    InicjujFormatyList(s.w);
    pokaz(s);
}

// ---- the forms' own controls -------------------------------------------------------------------------------

namespace {

Vat27Model& model(SummaryForm& s) { return static_cast<Vat27Model&>(s.m); }

Wynik cel(SummaryForm& s) {
    model(s).zmienCel(s);
    return Wynik::Dalej;
}
// The menu of a list (its reports, then its column layouts): the right button or Shift+F10.
template <std::size_t N>
Wynik menuListy(SummaryForm& s) {
    const Long ev = s.w.event(), k = host::KEYCODE();
    const bool prawy = ev == host::EVENT::NewSelection && k == host::KEY::MouseRight;
    const bool klawisz = ev == host::EVENT::AlertKey && k == host::KEY::Shift + host::KEY::F10;
    auto& m = model(s);
    if (!(prawy || klawisz) || !m.menuList[N].formaty.LISTNUMBER) return Wynik::Dalej;
    m.menuList[N].Pokaz();
    // A layout put back or restored shows the amount columns of the purpose again.
    if constexpr (N == 0) m.kolumnyKwot(s.w, "?BrowseDostawy", m.szerokosciDostaw);
    if constexpr (N == 1) m.kolumnyKwot(s.w, "?BrowseUslugi", m.szerokosciUslug);
    return Wynik::Dalej;
}
Wynik dostawySzczegoly(SummaryForm& s) {
    model(s).wybierzGrupe(s, false);
    return menuListy<0>(s);
}
Wynik uslugiSzczegoly(SummaryForm& s) {
    model(s).wybierzGrupe(s, true);
    return menuListy<1>(s);
}
// A detail list: a header click sorts it, else its menu.
template <std::size_t N>
Wynik listaSzczegolow(SummaryForm& s) {
    if (s.w.event() != host::EVENT::HeaderPressed) return menuListy<N>(s);
    const auto* c = s.w.find(s.w.field());
    if (c && c->mouseColumn > 0) model(s).sortujSzczegoly(s, N == 3, c->mouseColumn);
    return Wynik::Dalej;
}
// The receipt download (forms/okna/upo.h): an accepted declaration whose sending was processed
// becomes approved in the form, and the next save stores it (the record says so).
Wynik pobierzUpo(SummaryForm& s) {
    auto& f = model(s).f;
    f.sStatus = s.sStatus;
    f.PoprzedniStatus = s.poprzedniStatus;
    vat27::Formularz::Odbior o{f};
    return summary::window::PobierzUPO(s, o) == okna::Wynik::Koniec ? Wynik::Wyjscie : Wynik::Dalej;
}

constexpr Row Vat27Rows[] = {
    {"?PobierzUPO", zd::Akceptacja, true, pobierzUpo},
    {"?PON:Korekta", zd::Akceptacja, true, cel},
    // The data tab's copy of the purpose is the header's purpose itself and runs the same step: a
    // copy that could show a correction while the declaration stays a filing would mislead.
    {"?CelZlozeniaFormularza:2", zd::Akceptacja, true, cel},
    {"?BrowseDostawy", zd::NowyWybor, false, dostawySzczegoly},
    {"?BrowseUslugi", zd::NowyWybor, false, uslugiSzczegoly},
    {"?BrowseDostawy", zd::Inne, false, menuListy<0>},
    {"?BrowseUslugi", zd::Inne, false, menuListy<1>},
    {"?BrowseDostawyDet", zd::NowyWybor | zd::Inne, false, listaSzczegolow<2>},
    {"?BrowseQueue:UslugiRODet", zd::NowyWybor | zd::Inne, false, listaSzczegolow<3>},
    {"?RodzajPodatnika", zd::Akceptacja, false, summary::window::Pokaz},
    {"?CurrentTab", zd::NowyWybor, false, ZmianaZakladki},
};

}  // namespace

// The VAT-27 forms call the office list by its other name.
namespace {

// The controls that follow the window's edges, in the window's order: the sheet and the position
// lists stretch, the totals under each list move down (the grouped forms' detail lists move down and
// stretch in width), the buttons move right, the check boxes with the bottom-right corner.
const vat7::Kotwica Kotwice[] = {
    {64, {"?CurrentTab", "?BrowseDostawy"}},
    {2, {"?RazemDostawyGroup", "?DostawyPrompt", "?nDostawy", "?PromptDostawyBylo", "?nDostawyBylo",
         "?PromptDostawyRoznica", "?nDostawyRoznica"}},
    {64, {"?BrowseUslugi"}},
    {2, {"?RazemUslugiGroup", "?UslugiPrompt", "?nUslugi", "?PromptUslugiBylo", "?nUslugiBylo", "?PromptUslugiRoznica",
         "?nUslugiRoznica"}},
    {1, {"?PrzeliczButton", "?PobierzUPO", "?Cli_Zapisz", "?Cli_Anuluj"}},
    {4, {"?ReadOnlyMode", "?Pinezka"}},
};
const vat7::Kotwica KotwiceGrupowane[] = {
    Kotwice[0], Kotwice[1], {18, {"?BrowseDostawyDet"}},
    Kotwice[2], Kotwice[3], {18, {"?BrowseQueue:UslugiRODet"}},
    Kotwice[4], {4, {"?ReadOnlyMode", "?Pinezka", "?WgKontrahentow"}},
};

// The tables the forms open before their window.
constexpr std::string_view Tabele[] = {"Firma", "KrajeCelne", "OpeKarty", "PodElem", "PodNag", "Urzedy"};
// A close of a changed declaration asks the host's standard warning 33 (the older plain form asks
// the error manager's save question).
constexpr Long PytanieZamkniecia = 33;

}  // namespace

const summary::window::WindowDesc Vat27Desc{.title = "Informacja VAT-27 (2)", .procedureName = "VAT_27_2", .procedureId = 8684,
                                            .layout = &Vat27Window, .dispatch = Vat27Rows, .officeList = "LISTAURZEDOW",
                                            .anchors = Kotwice, .rereadFailedMessage = 1024,
                                            .tables = Tabele, .closeWarning = PytanieZamkniecia};
const summary::window::WindowDesc Vat27GrpDesc{.title = "Informacja VAT-27 Grp (2)", .procedureName = "VAT_27_2Grp",
                                               .procedureId = 8688, .layout = &Vat27GrpWindow, .dispatch = Vat27Rows,
                                               .officeList = "LISTAURZEDOW", .anchors = KotwiceGrupowane,
                                               .rereadFailedMessage = 1024, .tables = Tabele,
                                               .closeWarning = PytanieZamkniecia};
const summary::window::WindowDesc Vat27Plain1Desc{.title = "Informacja VAT-27 (1)", .procedureName = "VAT_27_1",
                                                  .procedureId = 8671, .layout = &Vat27Plain1Window, .dispatch = Vat27Rows,
                                                  .officeList = "LISTAURZEDOW", .anchors = Kotwice,
                                                  .helpTexts = {"0", "1"}};
const summary::window::WindowDesc Vat27V1Desc{.title = "Informacja VAT-27 Grp (1)", .procedureName = "VAT_27_1Grp",
                                              .procedureId = 8687, .layout = &Vat27V1Window, .dispatch = Vat27Rows,
                                              .officeList = "LISTAURZEDOW", .anchors = KotwiceGrupowane,
                                              .rereadFailedMessage = 1024, .tables = Tabele,
                                              .closeWarning = PytanieZamkniecia};

}  // namespace vat27

// The dispatcher calls the three forms with the tax kind; the outcome is the global response.
Short VAT_27_2(Short t) { return summary::window::uruchom<vat27::Vat27Model>(vat27::Vat27Desc, vat27::v2, t); }
Short VAT_27_2GRP(Short t) { return summary::window::uruchom<vat27::Vat27Model>(vat27::Vat27GrpDesc, vat27::v2grp, t); }
Short VAT_27_1GRP(Short t) { return summary::window::uruchom<vat27::Vat27Model>(vat27::Vat27V1Desc, vat27::v1grp, t); }
Short VAT_27_1(Short t) { return summary::window::uruchom<vat27::Vat27Model>(vat27::Vat27Plain1Desc, vat27::v1, t); }
HOST_EXPORT(VAT_27_2, "typPodatku")
HOST_EXPORT(VAT_27_2GRP, "typPodatku")
HOST_EXPORT(VAT_27_1GRP, "typPodatku")
HOST_EXPORT(VAT_27_1, "typPodatku")
