// The summary form shell: request protocol, opening, event loop, status moves, save lock,
// completion between the extension hooks, the close question and the close.
#include "forms/summary/window/shell.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "engine/declarations/RejestrOdPrzeliczenia.h"
#include "engine/okna/urzad.h"
#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "engine/okna/okres_akceptacji.h"
#include "engine/okna/przyjeta_przez_urzad.h"
#include "forms/summary/header.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/lifecycle_steps.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/relation_manager.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/ui/buttons.h"
#include "host/ui/hand_over.h"

namespace summary::window {

using host::db::buf;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;
using vat7::StatusAnulowana;
using vat7::StatusBufor;
using vat7::StatusZaakceptowana;
using vat7::StatusZatwierdzona;

namespace {
constexpr Long OknoOtwarte = 0xFFE;
constexpr Long OdswiezWymuszoneZestawienia = 0x501;
constexpr Long Odswiez = 0x502;
// The save was refused because another user saved the declaration after this window read it.
constexpr Long WczytajZapisana = 0x503;
constexpr Long NotyfikacjaKoniec = 280;
// The host asks the form to enter its procedure in the ban list.
constexpr Long BlokadaProcedury = 0x50D;

}  // namespace

// ---- the window definition ----------------------------------------------------------------------

const host::ui::WindowDef& windowDefOf(const WindowDesc& d) {
    static std::mutex m;
    static std::map<const WindowDesc*, std::unique_ptr<host::ui::WindowDef>> defs;
    std::lock_guard lock(m);
    auto& def = defs[&d];
    if (!def) {
        auto controls = vat7::controlsOf(*d.layout);
        for (auto& c : controls)
            if (c.type == host::ui::ControlType::List) c.picture = vat7::listFormatOf(*d.layout, c.label);
        def = std::make_unique<host::ui::WindowDef>(std::string(d.title), std::string(d.procedureName), std::move(controls));
        def->iconName = std::string(vat7::iconOf(*d.layout));
    }
    return *def;
}

namespace {
// What the after-init hook hears of a new header's priming: its error code, 0 when it was made
// (one that failed without a database error still counts as failed: 1).
Long wynikPrzygotowania(Step s) {
    if (s == Step::GoOn) return 0;
    const Long kod = host::ERRORCODE();
    return kod ? kod : 1;
}
}  // namespace

Long declaredControls(const WindowDesc& d) {
    Long n = 0;
    for (const auto& c : windowDefOf(d).controls)
        if (c.type != host::ui::ControlType::End) ++n;
    return n;
}

void SummaryForm::Menedzer::UstawParametry() {
    PROCEDURAID = f_.desc.procedureId;
    SPRAWDZANIEPRAW = 1;
    OBSLUGAPOMOCY = 1;
    PLOCALREQUEST = &f_.zadanieWejsciowe;
}

// ---- construction ---------------------------------------------------------------------------------

// The ribbon tab's buttons, each mirroring a tool-bar control of the summary windows.
// The ribbon's group "Ogólne" mirrors these tool-bar buttons. Each copy takes its button's state
// when the tab is built and the host carries every later hiding and disabling to it, so the list
// navigation shows on the ribbon exactly when the tool bar's does (the captions pass through the
// translator, which gives the module's Polish texts back as they are).
constexpr vat7::RibbonItem WstegaZestawienia[] = {
    {"?PrintButton", "Wydruk", "~R_Drukuj.ico", "POPCLS2", 4, 0, 2},
    {"?MailButton", "Wysłanie wydruku pocztą", "~R_Wyslij.ico", "POPCLS4", 4, 0, 4},
    {"?SqlButton", "Wykonanie raportu", "~R_Wykonaj.ico", "6"},
    {"?Cli_GetPrev", "Poprzednia pozycja z listy", "~VCRrewind20.ico", "7"},
    {"?Cli_GetNext", "Następna pozycja z listy", "~VCRfastforward20.ico", "8"},
    {"?HelpButton", "Pomoc", "~R_Pomoc.ico", "9"},
};

SummaryForm::SummaryForm(const WindowDesc& d, Model& model)
    : desc(d), m(model), w(windowDefOf(d)),
      wstega({.okno = &w,
              .tlumacz = [this](std::string_view t) { return tlumacz(t); },
              .zamknij = [this] { postZamkniecie(); },
              .pozycje = [] { return std::vector<vat7::RibbonItem>(std::begin(WstegaZestawienia), std::end(WstegaZestawienia)); },
              .kontrolka = [this](std::string_view l) { return w.id(l); },
              .wydruk = &wydruk}) {
    using host::ui::UseVar;
    m.okno = &desc;
    w.useRecord<PodNag>();
    // The data tab's copies of the period show the header's period.
    w.use("?PON:Rok:2", UseVar::field<PodNag>("Rok"));
    w.use("?PON:Miesiac:2", UseVar::field<PodNag>("Miesiac"));
    w.use("?sStatus", UseVar(sStatus, 20));
    w.use("?sWprowadzil", UseVar(sWprowadzil, 20));
    w.use("?sZmodyfikowal", UseVar(sZmodyfikowal, 20));
    w.use("?sZatwierdzil", UseVar(sZatwierdzil, 20));
    w.use("?sUrzad", UseVar(sUrzad, 20));
    w.use("?ReadOnlyMode", UseVar(ReadOnlyMode));
    w.use("?Pinezka", UseVar(Pinezka));
    w.use("?WgKontrahentow", UseVar(WgKontrahentow));
    m.bind(w);
    sortowaniePar.ustawListy(m.listyPar(), m.listyWierszy());
}

SummaryForm::~SummaryForm() = default;

Gid SummaryForm::identyfikator() const {
    const auto& p = buf<PodNag>();
    return Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
}

bool SummaryForm::krok(Step s) {
    if (s == Step::Leave) return ZamknijOkno();
    return false;
}

Wynik SummaryForm::wynikKroku(Step s) {
    if (s == Step::Leave) {
        (void)ZamknijOkno();
        return Wynik::Wyjscie;
    }
    return s == Step::Refused ? Wynik::Cykl : Wynik::Dalej;
}

// ---- the procedure ---------------------------------------------------------------------------------

Short SummaryForm::run() {
    const std::string nazwa(desc.procedureName);
    const auto przejete = host::PrzejmijZadanie(nazwa);
    zInnegoWatku = przejete.zInnegoWatku;
    zadanie = przejete.zadanie;
    if (zInnegoWatku) {
        // The list's row; a new declaration starts from it only when the list asked to keep it
        // (the record's keep-buffer flag, as every form started by a list reads it; the navigation
        // flags say only which neighbours the list has).
        const auto& r = host::GLOBALTHREADS();
        // Started by a list on a thread of its own: the list's company and local folder hold here.
        kontekstWatku.emplace(r.company, r.localFolder);
        if (!r.position.empty() && r.position != host::db::POSITION<PodNag>())
            (void)host::db::REGET<PodNag>(r.position);
        if (zadanie == host::request::Insert && r.keepBuffer == 0) host::db::CLEAR<PodNag>();
    }
    odpowiedz = host::response::Cancelled;
    // While one of the host's message dialogs is open no form starts: it would open behind it.
    if (host::G_OTWARTEOKNOHYKERR.load() > 0) {
        (void)ZamknijOkno();
        return 0;
    }
    pm_.UstawInfoProcedury(nazwa);
    // The program's read-only mode: a change only shows; an insert or a delete writes nothing and
    // the form ends before its window opens.
    const bool odmowa = host::readOnlyProgramRefuses(zadanie);
    zadanieWejsciowe = zadanie;
    if (odmowa || !OtworzPlikiFormularza() || pm_.Inicjalizacja() == 0) {
        (void)ZamknijOkno();
        return 0;
    }
    idProcedury = pm_.PodajProceduraID();
    if (wm_.ProcedureSetup() == 0) {
        (void)ZamknijOkno();
        return 0;
    }
    // The right click that started the form (a list's row menu) is no key of the form's own.
    if (host::KEYCODE() == KEY::MouseRight) host::SETKEYCODE(0);
    haki.setProcedureId(idProcedury);
    if (!haki.Start()) {
        (void)ZamknijOkno();
        return 0;
    }
    if (OtworzOkno()) return wersjaOkresu;
    while (w.next()) {
        if (obsluzZdarzenie()) return wersjaOkresu;
        // A pair list the event refilled shows its pairs in the order the user chose again.
        sortowaniePar.ponow(w);
    }
    (void)ZamknijOkno();
    return wersjaOkresu;
}

bool SummaryForm::OtworzPlikiFormularza() {
    thread_local std::map<std::string, Long, std::less<>> uzytkownicy;
    for (auto t : desc.tables) {
        auto u = uzytkownicy.find(t);
        if (u == uzytkownicy.end()) u = uzytkownicy.emplace(std::string(t), 0).first;
        if (host::db::VTCHECKOPEN(host::LOKALNY_KATALOG(), t, u->second) != 0) return false;
    }
    return true;
}

bool SummaryForm::obsluzZdarzenie() {
    const Long ev = w.event();
    if (ev == EVENT::NewSelection && otwieranie) {
        w.cycle();
        return false;
    }
    // The extensions' hook, then the managed objects (print, mail and report buttons, the
    // attachments list and its "Dodaj" drop-down); either may take the event whole. A print may
    // have saved, or closed, the form.
    if (wm_.OfferAfterTakers(haki) == 1) {
        w.cycle();
        return zamkniete;
    }
    if (zamkniete) return true;
    if (ev == EVENT::Notify && host::NOTIFICATION() == NotyfikacjaKoniec) {
        w.breakLoop();
        return false;
    }
    // A window event the form handled goes on to the extensions' after-handling hook, as a control
    // event does; only a close that ends the loop, or a routine that ends the form, stops before it.
    const auto poObsludze = [this] {
        if (wm_.AfterHandling(haki, &wstega, &trzymajOtwarte) == 1) w.cycle();
        return false;
    };
    switch (ev) {
    case EVENT::OpenWindow:
        w.post(OknoOtwarte);
        wm_.WINDOWINITIALIZED = 1;
        PierwszaKontrolka();
        return poObsludze();
    case OknoOtwarte:
        otwieranie = false;
        // The customs countries, once the window is open; a table that broke off closes it.
        if (const auto* kraj = m.krajAdresu(); kraj && w.id("?Kraj") && kraje.Wypelnij(w, "?Kraj", *kraj)) postZamkniecie();
        return poObsludze();
    case EVENT::Sized:
        if (auto* r = wm_.resizer()) r->Resize(wm_.WIDTH, wm_.HEIGHT);
        return poObsludze();
    // The window manager's refresh (a full one reloads the managed lists, the attachments among
    // them), then the declaration shown again; the print and report buttons' tips are not set
    // again: the host's buttons have one fixed function each, so their tips never change.
    case OdswiezWymuszoneZestawienia:
    case Odswiez:
        wm_.RefreshWindow(ev == OdswiezWymuszoneZestawienia ? 1 : 0);
        m.pokaz(*this);
        UstawDostepnoscKontrolek();
        return poObsludze();
    case WczytajZapisana: return wczytajZapisana() || poObsludze();
    case BlokadaProcedury: (void)host::OBANPROCEDURESMANAGER().AddProcedure(idProcedury); return poObsludze();
    case host::przekazanie::Komunikat: {
        if (ObsluzKomunikatListy()) return true;
        trzymajOtwarte = 0;
        return stop ? ZamknijOkno() : poObsludze();
    }
    case EVENT::Completed:
        if (WywolajRozszerzenia()) return true;
        if (stop) return ZamknijOkno();
        return poObsludze();
    // The program closing down leaves the window through the same checks as its own close. A
    // refusal of it stays pending: the next close-down only uses it up, and so does the end of
    // the next event that runs its course (the ribbon does not get that event).
    case EVENT::CloseDown:
        if (trzymajOtwarte) {
            trzymajOtwarte = 0;
            w.cycle();
            return false;
        }
        if (AnulujFormularz()) return true;
        if (trzymajOtwarte) w.cycle();
        return false;
    case EVENT::CloseWindow:
        if (!zamykaFormularz && host::KEYCODE() == KEY::Esc) odpowiedz = host::response::Cancelled;
        zamykaFormularz = false;
        if (AnulujFormularz()) return true;
        if (trzymajOtwarte) {
            // A refused close: the extensions hear it, the window stays and the refusal is used up.
            trzymajOtwarte = 0;
            Byte odmowa = 1;
            (void)wm_.AfterHandling(haki, nullptr, &odmowa);
            w.cycle();
        }
        return false;
    default: break;
    }
    // A header click on a pair list sorts it by whole pairs, on a list of rows row by row.
    if (ev == EVENT::HeaderPressed && sortowaniePar.naglowek(w)) return false;
    switch (dyspozytor()) {
    case Wynik::Wyjscie: return true;
    case Wynik::Cykl: w.cycle(); return false;
    case Wynik::Dalej: break;
    }
    if (wm_.AfterHandling(haki, &wstega, &trzymajOtwarte) == 1) w.cycle();
    return false;
}

Wynik SummaryForm::dyspozytor() {
    const Long ev = w.event();
    Byte maska = 0;
    if (ev == EVENT::Accepted) maska = zdarzenie::Akceptacja;
    else if (ev == EVENT::NewSelection) maska = zdarzenie::NowyWybor;
    else maska = zdarzenie::Inne;
    const auto* c = w.find(w.field());
    if (!c) return Wynik::Dalej;
    if (ev == EVENT::Accepted) SprawdzPoleOkresu();
    if (zalaczniki) {
        const Wynik z = ZdarzenieZalacznikow(ev);
        if (z != Wynik::Dalej) return z;
    }
    const Row* wiersz = nullptr;
    for (const auto& r : desc.dispatch)
        if ((r.events & maska) && host::iequals(r.label, c->label)) {
            wiersz = &r;
            break;
        }
    if (ev == EVENT::Accepted && !wPrzebiegu() && !otwieranie && !(wiersz && wiersz->notStored)) {
        // The period entries are the period step's: it says what a new period changes. A value
        // typed as it was shown is no change.
        const bool okres = host::iequals(c->label, "?PON:Rok") || host::iequals(c->label, "?PON:Miesiac");
        const auto pokazana = pokazane.find(c->number);
        const bool bezZmiany = pokazana != pokazane.end() && pokazana->second == w.text(c->number);
        if (wartoscUzytkownika(*c) && !c->readOnly && !okres && !bezZmiany) edytowano = true;
    }
    if (wiersz) {
        if (wiersz->skipInPass && wPrzebiegu()) return Wynik::Dalej;
        return wiersz->handler(*this);
    }
    if (maska == zdarzenie::Inne) return Wynik::Dalej;
    return wspolne(*c, ev);
}

// The controls whose typed value is an edit of the declaration.
bool SummaryForm::wartoscUzytkownika(const host::ui::Control& c) const {
    using host::ui::ControlType;
    return c.type == ControlType::Entry || c.type == ControlType::Spin || c.type == ControlType::Option ||
           c.type == ControlType::Radio || c.type == ControlType::Text || c.type == ControlType::Combo ||
           // a country chosen from the address's list of customs countries
           (c.type == ControlType::DropList && m.krajAdresu() && host::iequals(c.label, "?Kraj"));
}

// What the values show once the declaration is loaded or saved: a value typed again as shown
// there is no edit.
void SummaryForm::zapamietajPokazane() {
    using host::ui::ControlType;
    pokazane.clear();
    // The typed ones: a radio's text is its caption, whichever is pressed.
    for (const Long n : w.numbers())
        if (const auto* c = w.find(n); c && wartoscUzytkownika(*c) && c->type != ControlType::Option && c->type != ControlType::Radio)
            pokazane.emplace(n, w.text(n));
}

// The period fields hold a period of the form: their spins' ranges are the form's periods (the
// months or quarters of its kind, its years). A value they no longer take, the kind having changed
// under it, is refused on every acceptance, in a save's pass too; the control's own step still runs.
void SummaryForm::SprawdzPoleOkresu() {
    const auto* c = w.find(w.field());
    bool okres = false;
    for (auto l : {"?PON:Rok", "?PON:Miesiac", "?PON:Rok:2", "?PON:Miesiac:2"}) okres = okres || host::iequals(c->label, l);
    const auto zakres = okres ? w.range(c->number) : std::nullopt;
    if (!zakres) return;
    const auto v = host::valueDecimal(w.value(c->number));
    if (!v || *v < zakres->first || *v > zakres->second) vat7::OdrzucPoleNaglowka(w, *c);
}

// The controls every summary window has, with the same meaning.
Wynik SummaryForm::wspolne(const host::ui::Control& c, Long ev) {
    const auto is = [&](std::string_view l) { return host::iequals(c.label, l); };
    if (ev != EVENT::Accepted) return Wynik::Dalej;
    if (is("?Cli_Zapisz")) {
        klawiszZapisu = host::KEYCODE();
        if (zadanieWejsciowe == host::request::Insert || zadanieWejsciowe == host::request::Change) w.selectAll();
        else w.post(EVENT::Completed);
        return Wynik::Dalej;
    }
    if (is("?HelpButton")) {
        using Pomoc = void(std::string, std::string);
        if (vat7::dostepna<Pomoc>("POKAZPOMOC", "pomoc"))
            host::bind<Pomoc>("POKAZPOMOC")(std::string(desc.helpTexts[0]), std::string(desc.helpTexts[1]));
        return Wynik::Dalej;
    }
    if (wPrzebiegu()) return Wynik::Dalej;
    if (is("?Cli_Anuluj")) {
        odpowiedz = host::response::Cancelled;
        postZamkniecie();
        return Wynik::Dalej;
    }
    if (is("?Cli_GetNext")) return PobierzSasiedni(host::przekazanie::Nastepny);
    if (is("?Cli_GetPrev")) return PobierzSasiedni(host::przekazanie::Poprzedni);
    if (is("?PrzeliczButton")) return Przelicz();
    if (is("?sStatus")) return ZmianaStatusu();
    if (is("?ReadOnlyMode")) return BlokujZapis();
    if (is("?USButton")) return WybierzUrzad();
    if (is("?sUrzad")) return UrzadZAkronimu();
    // A spin's arrows here accept the new value at once (no NewSelection comes first), so each
    // step of the period runs the period step and the compute button's rule.
    if (is("?PON:Rok") || is("?PON:Miesiac")) return ZmienOkres();
    // Not in the save's pass: it re-accepts the boxes' own values, so the layout they would set again
    // is the one shown.
    if (is("?Pinezka") || is("?WgKontrahentow")) {
        m.pokaz(*this);
        return Wynik::Dalej;
    }
    return Wynik::Dalej;
}

// ---- opening ------------------------------------------------------------------------------------------

// The user starts where the window was left, else in the form's first control; a prompt passes the
// focus on to the control after it that takes input, as the runtime does.
void SummaryForm::PierwszaKontrolka() {
    Long n = zapamietanaKontrolka ? zapamietanaKontrolka : w.id(std::string(desc.firstControl));
    using host::ui::ControlType;
    const auto wpis = [&](Long k) {
        const auto* c = w.find(k);
        if (!c || !w.enabled(k) || w.hidden(k)) return false;
        switch (c->type) {
        case ControlType::Entry: case ControlType::Spin: case ControlType::Text: case ControlType::Check:
        case ControlType::Option: case ControlType::DropList: case ControlType::Combo: case ControlType::List:
        case ControlType::Button: return true;
        default: return false;
        }
    };
    if (const auto* c = w.find(n); c && c->type == ControlType::Prompt) {
        for (Long k : w.numbers())
            if (k > n && wpis(k)) {
                n = k;
                break;
            }
    }
    if (w.find(n)) w.select(n);
}

bool SummaryForm::OtworzOkno() {
    wm_.BeforeWindowOpening();
    w.open();
    ZarejestrujKontrolki();
    if (!haki.Opened()) return ZamknijOkno();
    oknoOtwarte = true;
    wm_.SetWindowResizer(rozmiar);
    wm_.WINDOW = &w;
    wm_.SPROCEDURENAME = std::string(desc.procedureName);
    wm_.OPROCEDUREMGR = &pm_;
    wm_.OWINDOWSAVER->TOOLBAREXIST = 1;
    wm_.WINDOWMDICHILD = 1;
    zalaczniki = maZalaczniki();
    if (zalaczniki) UtworzStrzalkiZalacznikow();  // before the resizer's Init, which anchors them
    wm_.Init();
    // The managed objects each own their controls, so the order they are registered in decides
    // nothing: the pin, then the print and report buttons, then the attachments pane.
    wm_.ZarejestrujKontrolke(pinezka);
    UstawChrom();
    UstawZalaczniki();
    zapamietanaKontrolka = wm_.RestoreWindowPos();
    wm_.AfterWindowOpening();
    wm_.SetAlerts();
    UstawStanPrzyciskow();
    if (zadanie == host::request::Insert) {
        const bool haki = !m.wlasneHaki();
        // A pinned window's next new declaration starts from the header as the window got it (the
        // copy a later comparison would need is the row's watch, armed when the header is read).
        wzorNaglowka = host::db::OPODNAG().SaveBuffer();
        // The extensions are asked before the form primes its header: one order for every summary
        // form, whose priming may search its period and take over a stored declaration (the
        // VAT-ZD's own order primes first; its hook then sees the identity the list handed over).
        if (haki && host::CALLBACKBEFOREINIT(1, identyfikator(), idProcedury) == 0) return ZamknijOkno();
        const Step s = m.przygotujNowa();
        if (haki) host::CALLBACKAFTERINIT(1, identyfikator(), idProcedury, wynikPrzygotowania(s));
        if (s != Step::GoOn) return ZamknijOkno();
        // The period search may have taken over a stored declaration: then this is a change.
        nowa = identyfikator();
        nowaNiezapisana = !m.przejeta();
        if (m.przejeta()) zadanie = host::request::Change;
    } else if (zadanie == host::request::Delete) {
        // Asked once; the row goes with what it owns between the save hooks.
        const Gid id = identyfikator();
        bool usunieta = false;
        if (!vat7::cykl::UsunieciePozwolone()) return ZamknijOkno();
        if (host::HYKERR(31023, "deklarację") == host::ButtonYes) {
            // The question may have stood open while another user accepted the declaration.
            if (!vat7::cykl::UsunieciePozwolone()) return ZamknijOkno();
            if (host::CALLBACKBEFORESAVE(3, id, idProcedury) == 0) return ZamknijOkno();
            const Step s = m.usun();
            host::CALLBACKAFTERSAVE(3, id, idProcedury, m.wynikUsuniecia(s == Step::GoOn));
            usunieta = s == Step::GoOn;
            if (usunieta) odpowiedz = host::response::Completed;
        }
        if (!usunieta && m.zglaszaOdrzuconeUsuniecie()) host::CALLBACKAFTERCANCEL(3, id, idProcedury, host::ERRORCODE());
        return ZamknijOkno();
    } else {
        // A stored period or amount the form cannot hold is refused before anything reads it.
        if (!vatcalc::zapisana::doOtwarcia(buf<PodNag>())) return ZamknijOkno();
        // The extensions prepare a change, and every row a list hands over, a view's too.
        const bool przygotuj = zadanie == host::request::Change || (zadanie == host::request::View && zInnegoWatku);
        if (przygotuj && host::CALLBACKBEFOREINIT(zadanie, identyfikator(), idProcedury) == 0) return ZamknijOkno();
        if (krok(m.wczytaj(zadanie))) return true;
    }
    if (zadanie == host::request::View || !m.zapisywalna()) {
        tylkoOdczyt = true;
        ReadOnlyMode = 1;
        w.disable("?Cli_Zapisz");
        w.disable("?ReadOnlyMode");
        w.disable("?sStatus");
        w.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
        w.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
    }
    if (zadanie == host::request::Insert) {
        // A new declaration has no neighbours in the list, also when the list started the form.
        for (auto c : {"?ReadOnlyMode", "?Cli_GetPrev", "?Cli_GetNext"}) w.disable(c);
    } else if (!zInnegoWatku) {
        // Started by the list on a thread of its own the form may stay open for the next row.
        w.disable("?Pinezka");
    }
    // The title and the window's texts stay as declared: the module's texts are Polish and the
    // host's translator gives them back as they are.
    w.setTitle(m.tytul(w));
    UstawListeStatusow();
    m.pokaz(*this);
    UstawDostepnoscKontrolek();
    if (!m.pinezkaPoWczytaniu()) w.disable("?Pinezka");
    zapamietajPokazane();
    if (zalaczniki) listaZalacznikow.KolejkaZaladuj();
    return false;
}

// The summary forms show the attachment's description after the flags.
std::string SummaryForm::formatZalacznikow() const { return std::string(host::erp::FormatListyZalacznikow); }

void SummaryForm::UstawZalaczniki() {
    if (!zalaczniki) return;
    wm_.ZarejestrujKontrolke(listaZalacznikow);
    wm_.ZarejestrujKontrolke(podzialOkna);
    podzialOkna.Init(w.id("?SplitImage"), "X", desc.procedureName, "SplitRegion");
    podzialOkna.GetMinMax();
    wm_.ZarejestrujKontrolke(popupZalacznikow);
    // No variable for the arrow's check value: nothing of the pane reads the item it last held.
    popupZalacznikow.Init(w.id("?InsertImage"), w.id("?CheckImage"));
    if (w.tip("?ImageBrowseQueue") == "Przegląd danych binarnych") w.setTip("?ImageBrowseQueue", "Przegląd załączników");
}

// The pane's list and buttons; each button does nothing while it is disabled or hidden.
Wynik SummaryForm::ZdarzenieZalacznikow(Long ev) {
    const Long pole = w.field();
    if (pole == w.id("?ImageBrowseQueue")) {
        if (ev == EVENT::NewSelection) WybranoZalacznik();
        else if (ev == EVENT::AlertKey) KlawiszZalacznikow();
        return Wynik::Dalej;
    }
    if (ev != EVENT::Accepted || wPrzebiegu() || pole == 0) return Wynik::Dalej;
    if (pole == strzalkaGora || pole == strzalkaDol) {
        if (przyciskZalacznikow(w.find(pole)->label)) UstawKolejnoscZalacznikow(pole == strzalkaGora ? 1 : -1);
        return Wynik::Cykl;
    }
    const auto is = [&](std::string_view l) { return pole == w.id(l); };
    if (is("?ImportImage")) ImportZalacznika();
    else if (is("?ExportImage")) EksportZalacznika();
    else if (is("?RunImage")) UruchomZalacznik();
    else if (is("?ChangeImage")) ZmienUsunZalacznik(false);
    else if (is("?DeleteImage")) ZmienUsunZalacznik(true);
    else if (!is("?InsertImage") && !is("?CheckImage")) return Wynik::Dalej;
    return Wynik::Cykl;
}

void SummaryForm::ZarejestrujKontrolki() {
    std::vector<std::pair<std::string, Long>> q;
    const Long zadeklarowane = declaredControls(desc);
    for (Long n : w.numbers()) {
        if (n > zadeklarowane) break;
        host::DODAJKONTROLKEDOKOLEJKI(q, n, w.find(n)->label);
    }
    // The attachment arrows are created after the registry: their numbers are still 0 here. A
    // window without the attachments pane (the VAT-ZD notification) has no arrows to name.
    if (maZalaczniki()) {
        host::DODAJKONTROLKEDOKOLEJKI(q, 0, std::string(desc.arrowDown));
        host::DODAJKONTROLKEDOKOLEJKI(q, 0, std::string(desc.arrowUp));
    }
    haki.ControlIds(&q);
    host::SUBCLASSCONTROLS(q);
    if (host::LSUBCLASSUJ) w.setProp(Long(0), Long(31844), "0");
    host::POPUPWYPELNIJKOLEJKEKONTROLEK(idProcedury, q);
    w.setProp(Long(0), "Nazwa", "");
    w.setProp(Long(0), "NazwaProcedury", std::string(desc.procedureName));
    kolejkaKontrolek = std::move(q);
}

// ---- status ----------------------------------------------------------------------------------------------

void SummaryForm::wczytajOperatorow() {
    const auto& p = buf<PodNag>();
    sWprowadzil = vat7::operatorIdent(p.OpeWprNumer);
    sZmodyfikowal = vat7::operatorIdent(p.OpeModNumer);
    sZatwierdzil = vat7::operatorIdent(p.OpeZatNumer);
    // A declaration addressed to no office (or to one the table lost) shows no acronym: the one
    // shown before would be another declaration's.
    const auto u = okna::urzadONumerze(p.USNumer);
    sUrzad = u ? host::CLIP(u->Akronim) : std::string();
}

void SummaryForm::UstawListeStatusow() {
    PokazListeStatusow();
    statusWczytany = buf<PodNag>().Status;
    wczytajOperatorow();
}

void SummaryForm::PokazListeStatusow() {
    const Byte s = buf<PodNag>().Status;
    std::vector<std::string> lista;
    Long wybor = 1;
    switch (s) {
    case 2: lista = {tlumacz(StatusZatwierdzona), tlumacz(StatusAnulowana)}; break;
    case 3: lista = {tlumacz(StatusAnulowana)}; break;
    default:
        lista = {tlumacz(StatusBufor), tlumacz(StatusZaakceptowana), tlumacz(StatusZatwierdzona)};
        wybor = s == 1 ? 2 : 1;
        break;
    }
    w.setFrom("?sStatus", lista);
    w.setSelection("?sStatus", wybor);
    sStatus = lista[std::size_t(wybor - 1)];
    poprzedniStatusTekst = sStatus;
    poprzedniStatus = s;
    indeksStatusu = wybor;
    if (!host::Grupa_konfiguracji().ZmianaStatusu) w.disable("?sStatus");
}

bool SummaryForm::edytowalna() const { return buf<PodNag>().Status == 0 && !tylkoOdczyt && !m.wysylkaBlokuje(); }

void SummaryForm::UstawDostepnoscKontrolek() {
    const Byte s = buf<PodNag>().Status;
    // A view offers no computation, period or office even in "Bufor": nothing it changed could be
    // saved, and a computation would only put unsaved values on the screen.
    const bool bufor = edytowalna();
    bufor && m.obliczalna() ? w.enable("?PrzeliczButton") : w.disable("?PrzeliczButton");
    for (auto c : {"?PON:Rok", "?PON:Miesiac"}) bufor && m.okresZmienny() ? w.enable(c) : w.disable(c);
    for (auto c : {"?USButton", "?Kraj", "?RodzajPodatnika"}) bufor ? w.enable(c) : w.disable(c);
    // The acronym is an entry of the general tab: outside "Bufor" it is read-only with the others
    // (its text can still be selected and copied), not greyed out as the button beside it; only a
    // view, where no office is picked, disables it.
    tylkoOdczyt ? w.disable("?sUrzad") : w.enable("?sUrzad");
    if (tylkoOdczyt) w.disable("?sStatus");
    NaglowekWgStatusu(s == 0 && !m.wysylkaBlokuje());
    // The NIP is the company card's, never typed.
    w.disable("?NIP");
}

void SummaryForm::NaglowekWgStatusu(bool bufor) {
    using host::ui::ControlType;
    const auto& def = windowDefOf(desc);
    std::vector<Long> zakladki;
    for (auto t : DefaultRequiredTabs)
        if (const Long n = w.id(t)) zakladki.push_back(n);
    for (Long n : w.numbers()) {
        const auto* c = w.find(n);
        if (!c || (c->type != ControlType::Entry && c->type != ControlType::Spin)) continue;
        bool naZakladce = false;
        for (Long r = c->parent; r && !naZakladce; r = w.parent(r))
            naZakladce = std::find(zakladki.begin(), zakladki.end(), r) != zakladki.end();
        if (!naZakladce) continue;
        // A control the window declares read-only stays so; every other one follows the status
        // (one disabled now too, so that it is not left read-only once it is enabled in "Bufor").
        // The operators' names, the data tab's copies of the period and the sheet counts stay
        // display only in "Bufor" too: the program fills them (a period typed on the data tab
        // would pass by the period step: the search of a new declaration, the compute rule).
        const bool zawsze = std::any_of(def.controls.begin(), def.controls.end(), [&](const host::ui::ControlDef& d) {
            return d.startReadOnly && host::iequals(d.label, c->label);
        });
        if (!zawsze) w.setReadOnly(n, !bufor);
    }
}

bool SummaryForm::OkresZakonczony(Byte przed, const std::string& wybrany) {
    const auto& p = buf<PodNag>();
    return (przed != 0 && przed != 3) || okna::AkceptacjaOkresu(p.Rok, p.Miesiac, m.okresKwartalny(), wybrany);
}

Wynik SummaryForm::ZmianaStatusu() {
    auto& p = buf<PodNag>();
    const PodNag przedZmiana = p;
    const std::string wybrany = host::CLIP(sStatus);
    auto odmowa = [&](Long wpis) {
        w.setSelection("?sStatus", wpis);
        sStatus = w.from("?sStatus").at(std::size_t(wpis - 1));
        return Wynik::Cykl;
    };
    auto okresZakonczony = [&] { return OkresZakonczony(poprzedniStatus, wybrany); };
    // Leaving "Bufor" with figures computed before the period's register changed only on the
    // user's word.
    auto rejestrAktualny = [&] {
        return (poprzedniStatus != 0 && poprzedniStatus != 3) || deklaracje::akceptacjaWgRejestru(p, p.TStamp);
    };
    if (wybrany == tlumacz(StatusZaakceptowana)) {
        if (poprzedniStatus == 0 && (!SprawdzWymagane() || !m.sprawdzWymagane(*this))) return odmowa(1);
        if (!m.statusWOkresie()) return odmowa(indeksStatusu);
        if (!okresZakonczony() || !rejestrAktualny()) return odmowa(indeksStatusu);
        p.Status = 1;
        p.OpeZatTyp = 0, p.OpeZatFirma = 0, p.OpeZatNumer = 0, p.OpeZatLp = 0;
    } else if (wybrany == tlumacz(StatusZatwierdzona)) {
        if (poprzedniStatus == 0 && (!SprawdzWymagane() || !m.sprawdzWymagane(*this))) return odmowa(1);
        if (!m.statusWOkresie()) return odmowa(indeksStatusu);
        if (!okresZakonczony() || !rejestrAktualny()) return odmowa(indeksStatusu);
        p.Status = 2;
        if (poprzedniStatus <= 1) {
            const Gid g = host::Grupa_konfiguracji().Operator();
            std::tie(p.OpeZatTyp, p.OpeZatFirma, p.OpeZatNumer, p.OpeZatLp) = std::tie(g.Typ, g.Firma, g.Numer, g.Lp);
        }
    } else if (wybrany == tlumacz(StatusAnulowana)) {
        if (poprzedniStatus == 2 && !m.sprawdzKorekty(*this)) return odmowa(1);
        p.Status = 3;
        if (!m.anulowanaZZatwierdzajacym()) p.OpeZatTyp = 0, p.OpeZatFirma = 0, p.OpeZatNumer = 0, p.OpeZatLp = 0;
    } else {
        if (poprzedniStatus == 1 && !m.sprawdzKorekty(*this)) return odmowa(2);
        if (poprzedniStatus == 2 && !m.sprawdzKorekty(*this)) return odmowa(3);
        // The office keeps what it holds: back to "Bufor" only when the user says so.
        if (poprzedniStatus != 0 && !okna::PowrotDoBuforaPrzyjetej(p.GIDTyp, p.GIDNumer)) return odmowa(indeksStatusu);
        p.Status = 0;
        p.OpeZatTyp = 0, p.OpeZatFirma = 0, p.OpeZatNumer = 0, p.OpeZatLp = 0;
    }
    // A status saved at once is written with the whole header: nothing is left unsaved by it, so
    // closing the window afterwards asks nothing.
    if (m.statusOdRazu() && p.Status != przedZmiana.Status) {
        // Stored at once or not at all: under the save lock the list goes back to the status in
        // force, as after a refused save (the lock writes nothing).
        if (tylkoOdczyt || ReadOnlyMode != 0 || !m.zapisywalna()) {
            p = przedZmiana;
            return odmowa(indeksStatusu);
        }
        const Long przed = liczbaZapisow;
        m.zapisStatusu = true;
        const bool wyjscie = WywolajRozszerzenia();
        m.zapisStatusu = false;
        if (wyjscie) return Wynik::Wyjscie;
        if (liczbaZapisow == przed) {
            // Not written: the status in force stays, in the buffer and in the list.
            p = przedZmiana;
            return odmowa(indeksStatusu);
        }
    }
    // A cancelled declaration shows no approver, also where the stored one stays.
    sZatwierdzil = p.Status == 3 ? std::string() : vat7::operatorIdent(p.OpeZatNumer);
    poprzedniStatusTekst = sStatus;
    poprzedniStatus = p.Status;
    indeksStatusu = w.selection("?sStatus");
    m.pokaz(*this);
    UstawDostepnoscKontrolek();
    return Wynik::Dalej;
}

bool SummaryForm::SprawdzWymagane() {
    for (Long n : w.numbers()) {
        const auto* c = w.find(n);
        if (!c->required || !w.enabled(n)) continue;
        // On one of the header tabs?
        bool naZakladce = false;
        for (Long r = c->parent; r; r = w.parent(r)) {
            const auto* k = w.find(r);
            for (auto t : desc.requiredTabs)
                if (k && host::iequals(k->label, t)) naZakladce = true;
        }
        if (!naZakladce) continue;
        const bool pusty = c->type == host::ui::ControlType::Spin ? host::valueInt(w.value(n)) == 0
                                                                  : host::CLIP(w.text(n)).empty();
        if (pusty) {
            w.select(n);
            return false;
        }
    }
    return true;
}

Wynik SummaryForm::BlokujZapis() {
    if (ReadOnlyMode == 0) {
        w.enable("?Cli_Zapisz");
        w.setIcon("?ReadOnlyMode", "~zapisO20.ico");
        w.setTip("?ReadOnlyMode", "Zablokuj możliwość zapisu zmian");
        if (zalaczniki) PrzelaczBlokadeZalacznikow();
        // Unlocked, the header is read again as stored and watched from there on, and the
        // declaration shown as stored (what another user saved while saving was locked, its lists
        // read again from their first page), unless values typed meanwhile wait for a save, which
        // then goes over it knowingly.
        if (vat7::cykl::OdczytajNaglowekPonownie() && !zmieniona() && wczytajPokaz()) return Wynik::Wyjscie;
        w.post(OdswiezWymuszoneZestawienia);
        return Wynik::Dalej;
    }
    if (m.zapisanoPozaZapisem() || m.blokadaOdmawia() || zalacznikiNiezapisane ||
        (zmieniona() && !m.blokadaPorzucaZmiany())) {
        // The lock is refused while the form holds rows it wrote outside the save (which only a
        // save confirms), a computation or a file change not yet saved, and, in a form whose lock
        // drops no edit, unsaved changes.
        ReadOnlyMode = 0;
        host::STANDARDWARNING(102);
        return Wynik::Cykl;
    }
    if (zmieniona()) {
        // The edits go: the declaration is read again as stored and shown.
        edytowano = false;
        if (wczytajPokaz()) return Wynik::Wyjscie;
        w.post(OdswiezWymuszoneZestawienia);
    }
    w.disable("?Cli_Zapisz");
    w.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
    w.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
    if (zalaczniki) PrzelaczBlokadeZalacznikow();
    return Wynik::Dalej;
}

// A draft is computed in "Bufor" only, and never in a view nor while a sending holds it: a view
// writes nothing, and the computation of the forms with call-off stock stores its pairs at once
// (the button is off then as well).
Wynik SummaryForm::Przelicz() {
    if (!edytowalna()) return Wynik::Dalej;
    const Step s = m.oblicz();
    if (s == Step::Leave) {
        (void)ZamknijOkno();
        return Wynik::Wyjscie;
    }
    m.pokaz(*this);
    UstawDostepnoscKontrolek();
    return s == Step::Refused ? Wynik::Cykl : Wynik::Dalej;
}

Wynik SummaryForm::ZmienOkres() {
    if (tylkoOdczyt) return Wynik::Dalej;
    bool odmowa = false;
    if (PrzekazOkres(odmowa)) return Wynik::Wyjscie;
    if (odmowa) {
        w.display();
        return Wynik::Cykl;
    }
    const Step s = m.zmienOkres(zmieniona());
    if (s == Step::Leave) {
        nowaNiezapisana = false;  // the model removed what it made
        (void)ZamknijOkno();
        return Wynik::Wyjscie;
    }
    if (m.przejeta() && zadanie == host::request::Insert) {
        zadanie = host::request::Change;
        nowaNiezapisana = false;
    } else if (!m.przejeta() && (zadanie == host::request::Insert ||
                                 (zadanieWejsciowe == host::request::Insert && s == Step::GoOn))) {
        // Also an insert window's search that left the declaration it took over for a new one
        // of the new period.
        zadanie = host::request::Insert;
        nowaNiezapisana = true;
        nowa = identyfikator();
    }
    w.setTitle(m.tytul(w));
    UstawListeStatusow();
    m.pokaz(*this);
    UstawDostepnoscKontrolek();
    if (zalaczniki) listaZalacznikow.KolejkaZaladuj();
    return s == Step::Refused ? Wynik::Cykl : Wynik::Dalej;
}

// A new declaration takes the form version its typed period is filed with, as the VAT-7 family's
// does: a year before this version's first, or a period after its own, closes the window (the
// header it made goes) and hands the period and kind in the PodNag buffer to the caller, which
// opens a new declaration of that version (the list's dispatcher says so, 8325). Only a
// declaration this window has not saved is handed on (one it took over, unedited); a stored one
// keeps its form. Where that version cannot take it, the period is refused by name and put back.
bool SummaryForm::PrzekazOkres(bool& odmowa) {
    const auto o = m.okresFormularza();
    auto& p = buf<PodNag>();
    if (!o.wersja || zadanieWejsciowe != host::request::Insert || liczbaZapisow > 0 ||
        !(nowaNiezapisana || (m.przejeta() && !zmieniona())) || (p.Rok == o.rok && p.Miesiac == o.okres))
        return false;
    const auto inna = summary::wersjaOkresu(*o.wersja, o.typPodatku, p.Rok, p.Miesiac);
    if (!inna.odmowa.empty()) {
        host::HYKERR(2862, inna.odmowa, "Okres nie został zmieniony.");
        p.Rok = o.rok;
        p.Miesiac = o.okres;
        odmowa = true;
        return false;
    }
    if (!inna.wersja) return false;
    const Short rok = p.Rok, okres = p.Miesiac;
    const Long korekta = p.Korekta;
    (void)ZamknijOkno();
    host::db::CLEAR<PodNag>();
    p.Rok = rok;
    p.Miesiac = p.Kwartal = okres;
    p.TypPodatku = o.typPodatku;
    p.Korekta = korekta;
    wersjaOkresu = inna.wersja->id.ponWersja;
    return true;
}

// The office's reference, acronym, code and name move together, typed or picked (the rule's home
// says what a cancelled list leaves); a change is an edit of the header that the save must write.
Wynik SummaryForm::UrzadWybrany(bool wpisany) {
    const auto pola = m.polaUrzedu();
    const okna::PolaUrzedu f{sUrzad, pola.kod, pola.nazwa};
    const std::string lista(desc.officeList);
    const auto r = wpisany ? okna::urzadZAkronimu(lista, 1, buf<PodNag>(), f, pola.zasady)
                           : okna::wybierzUrzad(lista, 1, buf<PodNag>(), f, pola.zasady);
    if (r.wybor == okna::Wybor::BrakListy) return Wynik::Dalej;
    if (r.zmiana) edytowano = true;
    m.pokaz(*this);
    return Wynik::Dalej;
}

Wynik SummaryForm::WybierzUrzad() { return UrzadWybrany(false); }
Wynik SummaryForm::UrzadZAkronimu() { return UrzadWybrany(true); }

// ---- completion ----------------------------------------------------------------------------------------

bool SummaryForm::WywolajRozszerzenia() {
    stop = false;
    if (tylkoOdczyt || ReadOnlyMode || !m.zapisywalna()) {
        // Nothing is written in view or under the lock.
        if (Pinezka == 0) postZamkniecie();
        return false;
    }
    // The period's word comes first: an unchanged declaration is not let go without it.
    if (m.zapisOdmowiony()) return false;
    const bool wstawienie = zadanie == host::request::Insert;
    if (!wstawienie) {
        // A change with nothing changed writes nothing, unless an extension forces the save or
        // forbids leaving the declaration unsaved.
        const auto slowo = vat7::cykl::PobierzWymuszenieZapisu();
        const bool bezZmian = !zmieniona() && statusWczytany == buf<PodNag>().Status && !m.zapisanoPozaZapisem() &&
                              !m.czekaNaObliczenie();
        if (!slowo.wymus && bezZmian && slowo.pomijajNiezmienione) {
            if (Pinezka == 0 && !zapisPrzedWydrukiem && !m.zapisStatusu) postZamkniecie();
            return false;
        }
    }
    const Long akcja = wstawienie ? 1 : 2;
    w.disable("?Cli_Zapisz");
    // The extensions are asked before anything is written: the items and the header then go in
    // one transaction, so a refused save leaves the stored declaration as it was.
    const bool haki = !m.wlasneHaki();
    if (haki && host::CALLBACKBEFORESAVE(akcja, identyfikator(), idProcedury) == 0) {
        w.enable("?Cli_Zapisz");
        return false;
    }
    const Step s = m.zapisz();
    const bool zapisanaPrzezInnego =
        s == Step::Refused && host::db::POBIERZBLAD() == host::db::BladZmienionyPrzezInnego && !nowaNiezapisana;
    if (haki) host::CALLBACKAFTERSAVE(akcja, identyfikator(), idProcedury, s == Step::GoOn ? 1 : 0);
    w.enable("?Cli_Zapisz");
    if (s == Step::Leave) return ZamknijOkno();
    if (s != Step::GoOn) {
        // The model said why; the window keeps the edits, with the focus where the refusal put it
        // (the field at fault), not on the first field. Over another user's save it offers the
        // stored declaration, once every level of this save has unwound.
        if (zapisanaPrzezInnego) w.post(WczytajZapisana);
        return false;
    }
    ++liczbaZapisow;
    nowaNiezapisana = false;
    edytowano = zalacznikiNiezapisane = false;
    m.zapisana();
    if (zInnegoWatku && !m.zapisStatusu) {
        // The list shows what was saved: a new declaration by its position, a change by a refresh.
        const std::string pozycja = host::db::POSITION<PodNag>();
        if (wstawienie)
            (void)host::WyslijDoStartera(desc.procedureName, host::przekazanie::BiezacyWiersz, host::przekazanie::Komunikat,
                                         &pozycja);
        else (void)host::PowiadomStartera(desc.procedureName, host::przekazanie::Zapisano);
    }
    UstawListeStatusow();
    m.pokaz(*this);
    UstawDostepnoscKontrolek();
    zapamietajPokazane();
    const bool zostaje = zapisPrzedWydrukiem || zapisWNawigacji || m.zapisStatusu;
    zapisWNawigacji = false;
    if (zostaje) return false;
    if (Pinezka == 0) {
        // Only a save that closes the window lets it go without the close questions; a window
        // that stays (pinned, before a printout, on a status or in the list's navigation) asks
        // again about what is typed after the save. The caller hears of every save at the close.
        odpowiedz = host::response::Completed;
        postZamkniecie();
        return false;
    }
    // A pinned window stays: on the saved declaration after a change, on the next new one after
    // an insert.
    return wstawienie && PrzygotujNastepna();
}

bool SummaryForm::PrzygotujNastepna() {
    auto& fm = host::db::OPODNAG();
    auto& p = buf<PodNag>();
    if (vat7::cykl::ZapisKopiujacy(klawiszZapisu, desc.kopiaNastepnej)) {
        // The next declaration is a copy of the one just saved, and so is every later one.
        p.GIDNumer = 0;
        p.Numer = 0;
        p.Status = 0;
        fm.FreeBuffer(wzorNaglowka);
        wzorNaglowka = fm.SaveBuffer();
    } else {
        fm.RestoreBuffer(wzorNaglowka);
    }
    odpowiedz = host::response::Cancelled;
    const bool haki = !m.wlasneHaki();
    if (haki && host::CALLBACKBEFOREINIT(1, identyfikator(), idProcedury) == 0) return ZamknijOkno();
    const Step s = m.przygotujNastepna();
    // Here the hook hears whether the next header was made (1), as the priming answers; at the
    // opening it hears the priming's error code.
    if (haki) host::CALLBACKAFTERINIT(1, identyfikator(), idProcedury, s == Step::GoOn ? 1 : 0);
    if (s != Step::GoOn) return ZamknijOkno();
    // The period search may have taken over a stored declaration: then this is a change.
    zadanie = m.przejeta() ? host::request::Change : host::request::Insert;
    nowa = identyfikator();
    nowaNiezapisana = !m.przejeta();
    edytowano = zalacznikiNiezapisane = false;
    pokazDeklaracje();
    PierwszaKontrolka();
    return false;
}

// A declaration in "Bufor" is saved before it is printed when it holds anything unsaved; an
// unchanged stored one prints as stored (its save would write nothing new and only stamp the
// operator as the one who changed it).
bool SummaryForm::ZapiszPrzedWydrukiem() {
    const auto& p = buf<PodNag>();
    const bool mozeZapisac = !tylkoOdczyt && ReadOnlyMode == 0 && m.zapisywalna();
    if (p.Status != 0 || !mozeZapisac) return true;
    // A draft with nothing unsaved is stored as the window shows it, so the printout reads the
    // same declaration without a save; saving it would only stamp the printing operator as the
    // one who changed it. What its save would need first still holds it back.
    if (!(zmieniona() || nowaNiezapisana || m.zapisanoPozaZapisem())) return m.drukBezZapisu();
    const Long przed = liczbaZapisow;
    zapisPrzedWydrukiem = true;
    const bool wyjscie = WywolajRozszerzenia();
    zapisPrzedWydrukiem = false;
    return !wyjscie && liczbaZapisow != przed;
}

std::string SummaryForm::filtrDeklaracji() const {
    const auto& p = buf<PodNag>();
    return "PON_GIDTyp=" + std::to_string(p.GIDTyp) + " AND PON_GIDFirma=" + std::to_string(p.GIDFirma) +
           " AND PON_GIDNumer=" + std::to_string(p.GIDNumer);
}

void SummaryForm::Wydruk::AfterWindowOpening() {
    vat7::ustawPrzyciskiWydruku(*this, f_.w, f_.pm_, wartoscWydruku, wartoscPoczty);
    PrintButtonClass::AfterWindowOpening();
}

Byte SummaryForm::Wydruk::ObliczParametry() {
    const Byte r = PrintButtonClass::ObliczParametry();
    if (!r) return 0;
    auto& pm = *POPRINTMANAGER;
    pm.finalFlag = 0;
    GGID = f_.identyfikator();
    pm.filter1 = pm.filter2 = f_.filtrDeklaracji();
    pm.reportFormat = "@TXR";
    pm.options = {};
    pm.CzyscZmienneDynamiczne();
    // A form without a report variable hands the printout the filter alone.
    if (const auto zmienna = f_.m.zmiennaWydruku(); !zmienna.empty())
        pm.UstawZmiennaDynamiczna(zmienna, std::to_string(buf<PodNag>().GIDNumer));
    return r;
}

// A failed pre-print save prints nothing (the save said why): the printout reads the stored
// declaration, which would then not be the one on the screen.
Byte SummaryForm::Wydruk::PrzygotujWydruk() {
    POPRINTMANAGER->finalFlag = 0;
    const Byte r = PrintButtonClass::PrzygotujWydruk();
    if (!r || !f_.ZapiszPrzedWydrukiem()) return 0;
    // Parameters that cannot be computed print nothing: the printout would lack the declaration's
    // filter. They are computed after the save, so that they name the declaration as stored.
    if (!ObliczParametry()) return 0;
    POPRINTMANAGER->finalFlag = 0;
    return r;
}

Byte SummaryForm::Wydruk::WykonajProcesyPrzedWydrukiem(Long) {
    if (!PrintButtonClass::WykonajProcesyPrzedWydrukiem(0)) return 0;
    // Where the version lets them, the print processes of the procedure may stop the printout.
    const Long wynik = host::PROCESYDRUKOWANIE(f_.idProcedury);
    return !f_.m.procesyWydrukuRozstrzygaja() || wynik ? 1 : 0;
}

// The save's accept-all pass accepts the drop-down checks too: no print in the middle of a save.
Long SummaryForm::Wydruk::TakeControlEvent() { return f_.wPrzebiegu() ? 0 : PrintButtonClass::TakeControlEvent(); }
Long SummaryForm::Analiza::TakeControlEvent() { return f_.wPrzebiegu() ? 0 : SQLButtonClass::TakeControlEvent(); }

void SummaryForm::Analiza::AfterWindowOpening() {
    POPROCEDUREMANAGER = &f_.pm_;
    SQLBUTTONCONTROL = f_.w.id("?SqlButton");
    SQLButtonClass::AfterWindowOpening();
}

Byte SummaryForm::Analiza::ObliczParametry() {
    const Byte r = SQLButtonClass::ObliczParametry();
    if (!r) return 0;
    // Every summary form hands the report the declaration's whole identity, the VAT-ZD
    // notification too (whose own condition names the number alone): the number is the key, so
    // both select the same row, and one condition serves every form's reports.
    POSQLMANAGER->condition1 = f_.filtrDeklaracji();
    POSQLMANAGER->condition2 = "''";
    POSQLMANAGER->condition3 = "''";
    return r;
}

Byte SummaryForm::Analiza::PrzygotujRaport() {
    const Byte r = SQLButtonClass::PrzygotujRaport();
    if (r) (void)ObliczParametry();
    return r;
}

// The print, mail and report buttons; the ribbon tab in place of the tool bar (unless the host
// switched the ribbon off). The section lists are no window-manager objects: they are the window's
// bound queues, filled by the form's own display of the declaration (the model's `pokaz`).
void SummaryForm::UstawChrom() {
    wm_.ZarejestrujKontrolke(wydruk);
    wm_.ZarejestrujKontrolke(analiza);
    if (!desc.ribbonTab) {
        if (!host::G_DONTUSERIBBON || host::G_USEVTDOCKEDTOOLBAR) w.hide("?TOOLBAR1");
        return;
    }
    wstega.Init();
    if (!wstega.DISABLED) {
        wstega.BuildRibbon();
        if (wstega.wUzyciu()) w.hide("?TOOLBAR1");
    } else if (host::G_USEVTDOCKEDTOOLBAR) {
        // Without the ribbon the buttons go to the host's docked tool bar: the window's own goes.
        // This host draws no tool bars, so no button is handed over and no pop-up switch is made
        // for a plain tool bar: the window's buttons are pressed where they stand.
        w.hide("?TOOLBAR1");
    }
}

bool SummaryForm::AnulujFormularz() {
    // A save that closes the window, and a window whose save is locked, leave it without a
    // question or a hook (a new declaration made here is still taken away below).
    if (!nowaNiezapisana && (odpowiedz == host::response::Completed || tylkoOdczyt || ReadOnlyMode != 0)) {
        m.zamykane();
        return false;
    }
    {
        const auto slowo = vat7::cykl::PobierzWymuszenieZapisu();
        // Rows the form wrote outside the save (call-off stock positions) are no reason to hold
        // the window: they count as an edit, so closing asks to save, and "Nie" leaves them stored
        // (the response says so). A hard stop here would lock the user in a window whose save the
        // period check or an extension may refuse.
        if (!tylkoOdczyt && ReadOnlyMode == 0 && zadanie != host::request::Insert && !slowo.pomijajNiezmienione) {
            // An extension forbids leaving the stored declaration without a save.
            host::STANDARDWARNING(102);
            trzymajOtwarte = 1;
            return false;
        }
        if (!tylkoOdczyt && ReadOnlyMode == 0 &&
            (zmieniona() || m.zapisanoPozaZapisem() || statusWczytany != buf<PodNag>().Status || slowo.wymus)) {
            const Short a = desc.closeWarning ? host::STANDARDWARNING(desc.closeWarning) : host::OGE().Throw(1213);
            if (a == host::ButtonYes) {
                w.post(EVENT::Accepted, "?Cli_Zapisz");
                trzymajOtwarte = 1;
                zapisZlecony = true;
                return false;
            }
            if (a == host::ButtonCancel) {
                trzymajOtwarte = 1;
                return false;
            }
        }
    }
    const Gid id = identyfikator();
    if (host::CALLBACKBEFORECANCEL(zadanie, id, idProcedury) == 0) {
        trzymajOtwarte = 1;
        return false;
    }
    if (nowaNiezapisana) {
        // The declaration this window made and never saved goes, with all it owns; one that
        // cannot be removed is kept (then counted as saved) or the window stays, as the user says.
        switch (vat7::cykl::UsunPrzygotowana(id, idProcedury, [this] { return m.wynikUsuniecia(m.usunNowa() == Step::GoOn); },
                                              m.wynikUsuniecia(true))) {
        case vat7::cykl::Porzucenie::Zostawiona: ++liczbaZapisow; break;
        case vat7::cykl::Porzucenie::Zostan: trzymajOtwarte = 1; return false;
        case vat7::cykl::Porzucenie::Usunieta:
        case vat7::cykl::Porzucenie::Przerwana: break;
        }
        nowaNiezapisana = false;
    }
    // The declaration may be left (the window closes, or shows the list's next one).
    m.zamykane();
    return false;
}

// ---- closing -----------------------------------------------------------------------------------------------

bool SummaryForm::ZamknijOkno() {
    if (zamkniete) return true;
    zamkniete = true;
    // A new declaration still unsaved here was left by a path past the close question (a refusal
    // after its header was made, the next one of a pinned window that could not be shown): it goes
    // too, rather than staying as a header of no window until the list's clean-up.
    if (nowaNiezapisana) {
        (void)m.usunNowa();
        nowaNiezapisana = false;
    }
    m.zamykane();
    if (wzorNaglowka) host::db::OPODNAG().FreeBuffer(wzorNaglowka);
    wzorNaglowka = 0;
    haki.Return();
    // The ribbon tab goes with the window on every thread, the program's first one too: a form run
    // there would otherwise leave its tab in the ribbon after it closed.
    wstega.Usun();
    wm_.FinishWindow(oknoOtwarte && w.isOpen());
    if (oknoOtwarte) host::POPUPWYCZYSCKOLEJKEKONTROLEK(idProcedury);
    pm_.Zakonczenie();
    // A window that saved anything answers completed, a pinned one that went on to a new
    // declaration too: the list reads its rows again and shows what was saved.
    if (liczbaZapisow > 0) {
        odpowiedz = host::response::Completed;
        if (zInnegoWatku) (void)host::PowiadomStartera(desc.procedureName, host::przekazanie::Zapisano);
    }
    host::GLOBALRESPONSE() = odpowiedz ? odpowiedz : host::response::Cancelled;
    host::GLOBALREQUEST() = 0;
    if (zInnegoWatku) (void)host::PowiadomStartera(desc.procedureName, host::przekazanie::Zamknieto);
    host::OGLOBALTHREADS().DeleteRecord(desc.procedureName, Long(host::THREAD()));
    haki.Exit();
    return true;
}

// ---- navigation with the calling list --------------------------------------------------------------------

void SummaryForm::UstawStanPrzyciskow() {
    const Long flagi = zInnegoWatku ? host::GLOBALTHREADS().flags : 3;
    (flagi & 1) ? w.disable("?Cli_GetPrev") : w.enable("?Cli_GetPrev");
    (flagi & 2) ? w.disable("?Cli_GetNext") : w.enable("?Cli_GetNext");
}

Wynik SummaryForm::PobierzSasiedni(Long kierunek) {
    if (host::WyslijDoStartera(desc.procedureName, kierunek, host::przekazanie::Komunikat)) nawigacjaZOkna = true;
    return Wynik::Dalej;
}

// The list's answer. On another declaration the close checks run first: when they let the window
// go it shows that declaration; when they keep it, the list is told where the form stands (and a
// posted save remembers the list's position, sent back once the list reports the form's own row).
bool SummaryForm::ObsluzKomunikatListy() {
    stop = false;
    auto wlasny = host::OGLOBALTHREADS().peek(desc.procedureName, Long(host::THREAD()));
    if (!wlasny) return false;
    host::GLOBALTHREADS() = *wlasny;
    using namespace host::przekazanie;
    const auto wyslij = [&](const std::string& pozycja) {
        (void)host::WyslijDoStartera(desc.procedureName, BiezacyWiersz, Komunikat, &pozycja);
    };
    if (wlasny->code == BrakWiersza) {
        w.disable("?Cli_GetPrev");
        w.disable("?Cli_GetNext");
        return false;
    }
    if (wlasny->code != PokazWiersz) return false;
    const std::string biezaca = host::db::POSITION<PodNag>();
    if (wlasny->position == biezaca) {
        if (oczekujacaPozycja.empty()) {
            UstawStanPrzyciskow();
        } else {
            wyslij(oczekujacaPozycja);
            oczekujacaPozycja.clear();
        }
        return false;
    }
    trzymajOtwarte = 0;
    zapisZlecony = false;
    if (AnulujFormularz()) return true;
    if (trzymajOtwarte) {
        if (zapisZlecony) {
            oczekujacaPozycja = wlasny->position;
            zapisWNawigacji = true;
        }
        zapisZlecony = false;
        wyslij(biezaca);
        return false;
    }
    // The list's declaration, as the form opens a stored one.
    auto& fm = host::db::OPODNAG();
    const PodNag pokazany = buf<PodNag>();
    const auto miejsce = fm.SaveWatch();
    if (host::db::REGET<PodNag>(wlasny->position) != 0) {
        // The list's row is gone (another user deleted it): it cannot be watched, and as at the
        // opening the window closes, with the form's own message where it has one.
        if (desc.rereadFailedMessage != 0) host::HYKERR(desc.rereadFailedMessage, "", "", "", "");
        odpowiedz = liczbaZapisow > 0 ? host::response::Completed : host::response::Cancelled;
        return ZamknijOkno();
    }
    const Long nastepne = tylkoOdczyt ? host::request::View : host::request::Change;
    if (host::CALLBACKBEFOREINIT(nastepne, identyfikator(), idProcedury) == 0) {
        // An extension's refusal closes the window only while it opens: moving through the list,
        // the shown declaration stays, watched as before, and the list is told which row it is.
        buf<PodNag>() = pokazany;
        fm.RestoreWatch(miejsce);
        wyslij(biezaca);
        UstawStanPrzyciskow();
        return false;
    }
    zadanie = nastepne;
    // The list's row is one more declaration to leave through the close questions; the saves so
    // far still answer completed at the close.
    odpowiedz = host::response::Cancelled;
    nowaNiezapisana = false;
    edytowano = false;
    if (wczytajPokaz()) return true;
    if (nawigacjaZOkna) w.select("?Pinezka");
    nawigacjaZOkna = false;
    w.post(OdswiezWymuszoneZestawienia);
    return false;
}

// The declaration in the header buffer loaded by the model and shown: buttons, title, status list,
// values, availability and attachments. True: leave.
bool SummaryForm::wczytajPokaz() {
    if (!vatcalc::zapisana::doOtwarcia(buf<PodNag>())) return ZamknijOkno();
    zalacznikiNiezapisane = false;
    if (krok(m.wczytaj(zadanie))) return true;
    UstawStanPrzyciskow();
    pokazDeklaracje();
    return false;
}

void SummaryForm::pokazDeklaracje() {
    w.setTitle(m.tytul(w));
    UstawListeStatusow();
    m.pokaz(*this);
    UstawDostepnoscKontrolek();
    if (!m.pinezkaPoWczytaniu()) w.disable("?Pinezka");
    zapamietajPokazane();
    if (zalaczniki) {
        listaZalacznikow.wybrany.clear();
        listaZalacznikow.KolejkaZaladuj();
    }
}

// After a save refused over another user's save: on the user's word the stored declaration is
// read again by its key (the buffer holds the edits) and shown, watched from there on; otherwise the
// edits stay on the screen, unsaved.
bool SummaryForm::wczytajZapisana() {
    if (!vat7::cykl::OdczytajZapisanyPonownie()) return false;
    edytowano = false;
    if (wczytajPokaz()) return true;
    w.post(OdswiezWymuszoneZestawienia);
    return false;
}

void wiazPola(host::ui::Window& w, const PolaNaglowka& p, const std::string& etykietaKodu) {
    using host::ui::UseVar;
    w.use("?NIP", UseVar(*p.nip, 20));
    w.use("?UrzadSkarbowy", UseVar(*p.urzad, 255));
    w.use(etykietaKodu, UseVar(*p.kodUrzedu, 4));
    w.use("?NazwaPelna", UseVar(*p.nazwa, 128));
    w.use("?sRegon", UseVar(*p.regon, 19));
    w.use("?sNazwisko", UseVar(*p.nazwisko, 81));
    w.use("?sImie", UseVar(*p.imie, 30));
    w.use("?Imie", UseVar(*p.imiePodpis, 30));
    w.use("?Nazwisko", UseVar(*p.nazwiskoPodpis, 81));
    w.use("?TelefonKontaktowy", UseVar(*p.telefon, 20));
    w.use("?DataWypelnienia", UseVar(*p.dataWypelnienia));
    w.use("?sStatusUPO", UseVar(*p.stanWysylki, 100));
    w.use("?RefId", UseVar(*p.refId, 64));
    w.use("?dataWyslaniaUPO", UseVar(*p.dataRejestracji, 20));
    w.use("?dataOdebraniaUPO", UseVar(*p.dataPotwierdzenia, 20));
}

Long Model::wynikUsuniecia(bool usunieta) const {
    return usuwaPrzezIntegralnosc() ? host::WynikUsunieciaRI(usunieta) : Long(usunieta ? 1 : 0);
}

Step Model::usun() {
    if (host::db::ORMPODNAG() != 1) return Step::Refused;
    zapiszHistorie(13);
    return Step::GoOn;
}

Wynik Pokaz(SummaryForm& f) {
    f.m.pokaz(f);
    return Wynik::Dalej;
}

void PrzyciskWgKontrahentow(SummaryForm& f) {
    if (!f.w.id("?WgKontrahentow")) return;
    const Long t = f.w.selectedTab("?CurrentTab");
    bool sekcja = false;
    for (auto z : {"?DostawyTab", "?NabyciaTab", "?UslugiROTab", "?UslugiTab"})
        if (const Long n = f.w.id(z); n != 0 && n == t) sekcja = true;
    sekcja ? f.w.unhide("?WgKontrahentow") : f.w.hide("?WgKontrahentow");
}

void WidokWgKontrahentow(SummaryForm& f, std::span<const std::string> grupy, std::span<const std::string> szczegoly,
                         WysokosciWgKontrahentow wysokosci) {
    const bool zeSzczegolami = f.WgKontrahentow != 0;
    // The details go before the group lists grow into their room, and come after they made it.
    if (!zeSzczegolami)
        for (const auto& l : szczegoly) f.w.hide(l);
    const auto* arkusz = f.w.find("?CurrentTab");
    const Long zostaje = zeSzczegolami ? wysokosci.zeSzczegolami : wysokosci.bezSzczegolow;
    if (arkusz && arkusz->h > zostaje && zostaje > 0)
        for (const auto& l : grupy)
            if (auto* c = f.w.find(l)) c->h = arkusz->h - zostaje;
    if (zeSzczegolami)
        for (const auto& l : szczegoly) f.w.unhide(l);
}

Wynik ZmianaZakladki(SummaryForm& f) {
    PrzyciskWgKontrahentow(f);
    return Wynik::Dalej;
}

}  // namespace summary::window
