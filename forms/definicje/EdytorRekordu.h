#pragma once
// The skeleton shared by the record editors of the designer (definition, field, list column):
// the request protocol (0 taken as 6), the provisional row of an insert, the baseline copy and
// the row watch, the save of insert, change and view, the cancel with its question and the
// removal of an unsaved new row, the read-only switch, the pin loop and closing. An editor gives
// its window, its table and procedure, and overrides the hooks below.
//
// Every editor's window has "?Cli_Zapisz", "?Cli_Anuluj", "?ReadOnlyMode" and "?Pinezka".
#include <algorithm>
#include <string>
#include <vector>

#include "forms/definicje/Definicje.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/changed_record.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/events.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/hand_over.h"
#include "host/ui/toolbar_ribbon.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace definicje {

// The exchange with a list that started an editor on a thread of its own (the host's events and
// commands).
namespace przekazanie = host::przekazanie;

// The controls of an editor's window followed by the four every editor has.
inline std::vector<host::ui::ControlDef> zPrzyciskamiEdytora(std::vector<host::ui::ControlDef> c) {
    namespace ui = host::ui;
    c.push_back(ui::button("?Cli_Zapisz", "Zapisz zmiany"));
    c.push_back(ui::button("?Cli_Anuluj", "Anuluj"));
    c.push_back(ui::check("?ReadOnlyMode").icon("~zapisO20.ico").tip("Zablokuj możliwość zapisu zmian"));
    c.push_back(ui::check("?Pinezka").tip("Pozostaw okno na wierzchu"));
    return c;
}

template <class T>
class EdytorRekordu {
public:
    virtual ~EdytorRekordu() = default;

    void run() {
        // The request; a list that started the editor on a thread of its own left it in our record.
        const auto przejete = host::PrzejmijZadanie(nazwa_);
        zadanie_ = przejete.zadanie;
        zWatku_ = przejete.zInnegoWatku;
        pierwsze_ = zadanie_;
        odpowiedz_ = host::response::Cancelled;
        if (host::G_OTWARTEOKNOHYKERR) return zamknij();
        pm_.UstawInfoProcedury(nazwa_);
        pm_.PROCEDURAID = procedura_;
        if (!otworzTabele() || !pm_.Inicjalizacja()) return zamknij();
        if (zWatku_ && !wstawianie() && !host::GLOBALTHREADS().position.empty() &&
            !fm_.TryReGet(host::GLOBALTHREADS().position))
            return zamknij();
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = nazwa_;
        wm_.OPROCEDUREMGR = &pm_;
        if (!wm_.ProcedureSetup()) return zamknij();
        haki_.setProcedureId(procedura_);
        if (!haki_.Start()) return zamknij();
        if (!otworzOkno()) return zamknij();
        while (w_.next()) {
            if (obsluz()) break;
        }
        zamknij();
    }

    Long odpowiedz() const { return odpowiedz_; }

protected:
    EdytorRekordu(const host::ui::WindowDef& def, Long procedura, std::string nazwa)
        : w_(def), procedura_(procedura), nazwa_(std::move(nazwa)) {}

    // ---- hooks ------------------------------------------------------------------------------
    virtual bool otworzTabele() { return true; }
    // Binds the controls and fills the pickers (before anything is shown).
    virtual void przygotujOkno() { w_.useRecord<T>(); }
    // Prepares the buffer of a new row (numbering); false ends the window.
    virtual bool przygotujNowy() = 0;
    // Writes the provisional row; false ends the window.
    virtual bool wstawNowy() { return fm_.InsertPrime() != 0; }
    // A new record prepared, written between the init hooks and watched; false ends the window.
    virtual bool nowyRekord() {
        if (!przygotujNowy()) return false;
        if (!host::CALLBACKBEFOREINIT(1, {}, procedura_)) return false;
        const bool ok = wstawNowy();
        host::CALLBACKAFTERINIT(1, {}, procedura_, ok ? 1 : 0);
        return ok && obserwuj();
    }
    // The row in the buffer is gone or cannot be read again (its watch failed).
    virtual void bladObserwacji() {}
    // A delete that did not happen: the user said no, or the row could not be removed.
    virtual void usuniecieOdrzucone() {}
    // Removes the row in the buffer (the provisional one, or the one to delete); true when gone.
    virtual bool usunWiersz() { return host::db::DELETE<T>() == 0; }
    // What the extensions hear of that removal: the relation manager's 1 when done, 0 when not.
    virtual Long wynikUsuniecia(bool usunieta) const { return usunieta ? 1 : 0; }
    // Refuses a delete before its question (a link): true lets it go on.
    virtual bool moznaUsunac() { return true; }
    // What the delete question names ("Czy na pewno usunąć ...?").
    virtual std::string coUsuwa() const = 0;
    // Shows the record: control states by its values.
    virtual void pokaz() {}
    // A reason to refuse the save ("" saves): reported with 2861, the window stays.
    virtual std::string bladZapisu() { return {}; }
    // The control the refusal of bladZapisu concerns, set by it, which takes the focus ("": the
    // focus stays).
    const char* poleBledu_ = "";
    Long poleBleduZapisu() const { return poleBledu_[0] ? w_.id(poleBledu_) : 0; }
    // Writes the row; true when written (the host's last error tells 89 apart).
    virtual bool zapiszWiersz() { return fm_.TryUpdate() != 0; }
    // After every completed save or delete of this window.
    virtual void poZmianie() {}
    // Columns every save sets (before the change test).
    virtual void przedZapisem() {}
    // The editor's own controls; true when the event was handled (the extensions hear it after
    // its handling either way, unless the handler cycled the window).
    virtual bool zdarzenie() { return false; }
    // The ribbon tab that stands in for the window's tool bar "?TOOLBAR1" (none: the tool bar stays).
    virtual host::ToolbarRibbonClass* wstega() { return nullptr; }
    // The window has opened (its first event): the field to start in.
    virtual void poOtwarciu() {}
    // The window is about to close: what it keeps for the next opening.
    virtual void przedZamknieciem() {}
    // The question before a cancel of a changed record: 2 save, 64 stay, other answers go on.
    virtual Short pytanieZmian() { return host::OGE().Throw(1213); }
    // The record differs from the baseline.
    virtual bool zmieniony() { return fm_.EqualBuffer(wzorzec_) == 0; }
    // The control the user starts in once the window has opened (0: the window's own choice).
    virtual Long pierwszePole() { return 0; }
    // The saved state of the window (its main sheet's tab) where the editor keeps one.
    virtual host::WindowStateSaverClass* zapisStanu() { return nullptr; }

    // ---- state ------------------------------------------------------------------------------
    host::ui::Window w_;
    host::HYKWindowManagerClass wm_;
    host::VTProcedureManagerClass pm_;
    host::db::VTFileManager<T> fm_;
    Long procedura_;
    std::string nazwa_;
    Long zadanie_ = 0, pierwsze_ = 0, odpowiedz_ = host::response::Cancelled;
    Byte tylkoOdczyt_ = 0, pinezka_ = 0;
    bool zamknijPoZapisie_ = true;
    // A pinned insert saved with Ctrl makes the saved record the template of every further new
    // record (false: only of the next one; later ones start from the caller's record again).
    bool szablonZZapisu_ = true;
    Long zapisane_ = 0;
    Long wzorzec_ = 0;    // the baseline copy
    Long otwarcie_ = 0;   // the record as the window opened, before the defaults of an insert
    Byte stop_ = 0;       // 1 stay, 2 stay until saved
    // Every editor's procedure calls every window hook of the host.
    host::WindowHooks haki_{host::AllWindowHooks, 0};
    bool oknoOtwarte_ = false, otwarte_ = false;
    bool zWatku_ = false;          // started by a list on another thread through our record
    bool zaznaczPinezke_ = false;  // a move asked for: the pin takes the focus after it
    bool bladZgloszony_ = false;   // the editor's write reported its own failure
    std::string oczekujaca_;       // a row the list offered while a save came first
    bool koniecNaPowiadomienie_ = false;  // the host's notification 280 ends the window
    // The extensions' word on this thread, as last asked (before every save and close): a forced
    // save, and whether the window may be left without one.
    Byte wymusZapis_ = 0, moznaBezZapisu_ = 1;
    void pobierzWymuszenieZapisu() {
        host::OVTAKTYWNEPROCEDURY().GetCallbackForceSave(Long(host::THREAD()), wymusZapis_, moznaBezZapisu_);
    }

    // A write that failed without saying why: the host's error slots and standard warning 15.
    void zglosBladZapisu() {
        if (bladZgloszony_) return;
        host::OGE().SetErrors();
        host::STANDARDWARNING(15, T::table().name);
    }
    bool wstawianie() const { return zadanie_ == host::request::Insert; }
    bool zmiana() const { return zadanie_ == host::request::Change; }
    void ustawWzorzec() {
        if (wzorzec_) fm_.FreeBuffer(wzorzec_);
        wzorzec_ = fm_.SaveBuffer();
    }
    // Watches the row in the buffer; false when it is not there to read.
    bool obserwuj() {
        if (fm_.ArmWatch() != 0) return true;
        bladObserwacji();
        return false;
    }

private:
    bool otworzOkno() {
        wm_.BeforeWindowOpening();
        przygotujOkno();
        w_.use("?ReadOnlyMode", tylkoOdczyt_);
        w_.use("?Pinezka", pinezka_);
        host::ZarejestrujKontrolkiOkna(w_, haki_, nazwa_);
        oknoOtwarte_ = true;
        if (!haki_.Opened()) return false;
        wm_.Init();
        wm_.RestoreWindowPos();
        wm_.AfterWindowOpening();
        // Moves to the previous and next row need a list on another thread.
        if (zWatku_ && !wstawianie()) {
            ustawNawigacje(host::GLOBALTHREADS().flags);
        } else {
            w_.disable("?Cli_GetPrev");
            w_.disable("?Cli_GetNext");
        }
        if (!wstawianie()) {
            if (!zWatku_) w_.disable("?Pinezka");
            if (fm_.ArmWatch() == 0) {
                bladObserwacji();
                return false;
            }
        }
        otwarcie_ = fm_.SaveBuffer();
        ustawWzorzec();
        if (wstawianie()) {
            if (!nowyRekord()) return false;
            ustawWzorzec();
        } else if (zadanie_ == host::request::Delete) {
            usun();
            return false;
        } else if (zmiana() && !host::CALLBACKBEFOREINIT(2, {}, procedura_)) {
            return false;
        }
        if (wstawianie()) w_.disable("?ReadOnlyMode");
        if (zadanie_ == host::request::View) {
            w_.disable("?Cli_Zapisz");
            tylkoOdczyt_ = 1;
            w_.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
            w_.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
            w_.disable("?ReadOnlyMode");
            w_.setTitle(w_.title() + " - do podglądu");
        }
        pokaz();
        if (auto* z = zapisStanu()) {
            z->Init(w_, nazwa_);
            z->Restore();
        }
        if (auto* r = wstega()) r->Pokaz("?TOOLBAR1");
        w_.open();
        wm_.SetAlerts();
        return true;
    }

    void usun() {
        if (!moznaUsunac()) return;
        if (host::HYKERR(31023, coUsuwa()) != host::ButtonYes) return usuniecieOdrzucone();
        if (!host::CALLBACKBEFORESAVE(3, {}, procedura_)) return;
        const bool ok = usunWiersz();
        host::CALLBACKAFTERSAVE(3, {}, procedura_, wynikUsuniecia(ok));
        if (!ok) return usuniecieOdrzucone();
        odpowiedz_ = host::response::Completed;
        poZmianie();
    }

    // True when the window procedure must end now.
    bool obsluz() {
        const Long ev = w_.event(), f = w_.field();
        if (ev == host::EVENT::NewSelection && !otwarte_) {
            w_.cycle();
            return false;
        }
        if (ev == host::EVENT::Accepted && f != 0 && !tylkoOdczyt_ && f != w_.id("?Cli_Anuluj") &&
            !w_.enabled("?Cli_Zapisz") && zadanie_ != host::request::View)
            w_.enable("?Cli_Zapisz");
        if (wm_.OfferEvent(haki_)) {
            w_.cycle();
            return false;
        }
        // The host closing its windows (notification 280): the window ends at once, without the
        // cancel questions; a new row never saved goes with it, so no unsigned half-made row stays.
        if (koniecNaPowiadomienie_ && ev == host::EVENT::Notify && host::NOTIFICATION() == 280) {
            if (pierwsze_ == host::request::Insert && zapisane_ == 0 && odpowiedz_ != host::response::Completed)
                (void)usunWiersz();
            return true;
        }
        obsluzZdarzenie(ev, f);
        // Every event the window handled reaches the extensions after its handling, unless the
        // window kept it (a close that stays).
        if (!w_.cycled() && wm_.AfterHandling(haki_, wstega())) w_.cycle();
        return false;
    }

    // The window's own handling of one event that no extension took.
    void obsluzZdarzenie(Long ev, Long f) {
        switch (ev) {
        case host::EVENT::OpenWindow:
            otwarte_ = true;
            poOtwarciu();
            if (const Long p = pierwszePole()) w_.select(p);
            return;
        case przekazanie::Komunikat: przejdzDoWiersza(); return;
        case ZdarzenieBlokadyProcedury: (void)host::OBANPROCEDURESMANAGER().AddProcedure(procedura_); return;
        case host::EVENT::Rejected: return;  // the window keeps the focus on the refused control
        case host::EVENT::Completed: zapisz(); return;
        case host::EVENT::CloseWindow:
        case host::EVENT::CloseDown:
            if (stop_) {
                stop_ = 0;
                w_.cycle();
                return;
            }
            if (w_.current().key == host::KEY::Esc) odpowiedz_ = host::response::Cancelled;
            anuluj();
            if (stop_) {
                stop_ = stop_ == 2 ? 2 : 0;
                w_.cycle();
            }
            return;
        default: break;
        }
        if (f && ev == host::EVENT::Accepted) {
            if (f == w_.id("?Cli_Zapisz")) {
                if (wstawianie() || zmiana()) w_.selectAll();
                else w_.post(host::EVENT::Completed);
                return;
            }
            if (f == w_.id("?Cli_Anuluj")) {
                odpowiedz_ = host::response::Cancelled;
                w_.post(host::EVENT::CloseWindow);
                return;
            }
            if (f == w_.id("?ReadOnlyMode") && !w_.acceptAllRunning()) return przelaczTylkoOdczyt();
            if (f == w_.id("?Pinezka") && !w_.acceptAllRunning()) {
                zamknijPoZapisie_ = !pinezka_;
                return;
            }
            if (f == w_.id("?Cli_GetPrev") || f == w_.id("?Cli_GetNext")) {
                if (wyslijDoListy(f == w_.id("?Cli_GetNext") ? przekazanie::Nastepny : przekazanie::Poprzedni))
                    zaznaczPinezke_ = true;
                return;
            }
        }
        if (f) (void)zdarzenie();
    }

    void zapisz() {
        const bool ctrl = host::KEY::modifiers(host::KEYCODE()) & host::KEY::Ctrl;
        if (zadanie_ == host::request::View) {
            odpowiedz_ = host::response::Cancelled;
            if (zamknijPoZapisie_) w_.post(host::EVENT::CloseWindow);
            return;
        }
        przedZapisem();
        if (zmiana()) pobierzWymuszenieZapisu();
        if (zmiana() && (tylkoOdczyt_ || (!zmieniony() && moznaBezZapisu_)) && !wymusZapis_) {
            odpowiedz_ = host::response::Cancelled;
            if (zamknijPoZapisie_) w_.post(host::EVENT::CloseWindow);
            return;
        }
        if (const std::string blad = bladZapisu(); !blad.empty()) {
            host::HYKERR(2861, blad);
            stop_ = 1;
            if (const Long p = poleBleduZapisu()) w_.select(p);
            return;
        }
        w_.disable("?Cli_Zapisz");
        const Long akcja = wstawianie() ? 1 : 2;
        if (!host::CALLBACKBEFORESAVE(akcja, {}, procedura_)) {
            stop_ = 1;
            w_.enable("?Cli_Zapisz");
            return;
        }
        bladZgloszony_ = false;
        const bool ok = zapiszWiersz();
        const Long blad = ok ? 0 : host::db::POBIERZBLAD();
        if (!ok) zglosBladZapisu();
        host::CALLBACKAFTERSAVE(akcja, {}, procedura_, ok ? 1 : 0);
        w_.enable("?Cli_Zapisz");
        if (!ok) {
            const T edytowany = host::db::buf<T>();
            if (blad == host::db::BladZmienionyPrzezInnego) {
                zapisanyPrzezInnego(edytowany);
            } else {
                // The edits stay, unsaved, over the row as stored, which is watched again.
                if (fm_.TryReGet(fm_.Position())) fm_.ArmWatch();
                host::db::buf<T>() = edytowany;
            }
            // The window stays (no close was asked); the next close asks about the kept edits.
            stop_ = 0;
            pokaz();
            w_.display();
            w_.select(w_.numbers().empty() ? 0 : w_.numbers().front());
            return;
        }
        ++zapisane_;
        poZmianie();
        if (zWatku_) {
            // The list shows a new row by its position; a change only needs a refresh.
            if (wstawianie()) {
                const std::string pozycja = fm_.Position();
                (void)wyslijDoListy(przekazanie::BiezacyWiersz, &pozycja);
            } else {
                powiadomListe(przekazanie::Zapisano);
            }
        }
        if (zamknijPoZapisie_) {
            odpowiedz_ = host::response::Completed;
            stop_ = 0;   // a refusal before this save no longer holds the window open
            w_.post(host::EVENT::CloseWindow);
            return;
        }
        if (wstawianie()) {
            // Pinned: a further new record, from the opening values, or with Ctrl from the saved
            // ones, which then stay the template of the records after it (for an editor whose
            // template follows the saves).
            if (!ctrl) fm_.RestoreBuffer(otwarcie_);
            else if (szablonZZapisu_) {
                fm_.FreeBuffer(otwarcie_);
                otwarcie_ = fm_.SaveBuffer();
            }
            odpowiedz_ = host::response::Cancelled;
            if (!nowyRekord()) return (void)w_.post(host::EVENT::CloseWindow);
        }
        ustawWzorzec();
        pokaz();
        if (wstawianie()) poOtwarciu();
    }

    void anuluj() {
        if (odpowiedz_ == host::response::Completed || tylkoOdczyt_) return;
        const bool zmienione = (wstawianie() || zmiana()) && zmieniony();
        // An extension that did not let the window be left without a save keeps it open.
        if (!moznaBezZapisu_ && !wstawianie()) {
            host::STANDARDWARNING(102);
            stop_ = 1;
            return;
        }
        pobierzWymuszenieZapisu();
        if (zmienione || wymusZapis_) {
            const Short a = pytanieZmian();
            if (a == host::ButtonYes) {
                w_.press("?Cli_Zapisz");
                stop_ = 2;
                return;
            }
            if (a == host::ButtonCancel) {
                stop_ = 1;
                return;
            }
        }
        if (!host::CALLBACKBEFORECANCEL(zadanie_, {}, procedura_)) {
            stop_ = 1;
            return;
        }
        if (pierwsze_ == host::request::Insert && odpowiedz_ == host::response::Cancelled) {
            for (;;) {
                const bool ok = usunWiersz();
                host::CALLBACKAFTERCANCEL(1, {}, procedura_, wynikUsuniecia(ok));
                if (ok) break;
                const Short a = host::STANDARDWARNING(18, T::table().name);
                if (a == host::ButtonYes) continue;
                if (a == host::ButtonNo) ++zapisane_;
                if (a == host::ButtonCancel) stop_ = 1;
                break;
            }
        }
        if (zapisane_) {
            odpowiedz_ = host::response::Completed;
            if (zWatku_) powiadomListe(przekazanie::Zapisano);
        }
    }

    void przelaczTylkoOdczyt() {
        if (tylkoOdczyt_) {
            w_.disable("?Cli_Zapisz");
            w_.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
            w_.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
            if (zmieniony()) {
                fm_.RestoreBuffer(wzorzec_);
                ustawWzorzec();
                pokaz();
            }
        } else {
            w_.enable("?Cli_Zapisz");
            w_.setIcon("?ReadOnlyMode", "~zapisO20.ico");
            w_.setTip("?ReadOnlyMode", "Zablokuj możliwość zapisu zmian");
            if (fm_.TryReGet(fm_.Position())) ustawWzorzec();
            fm_.ArmWatch();
            pokaz();
        }
    }

    // Another user saved the row after this window read it: their change is never written over
    // unseen. The question names the columns they changed; read again, the stored row is shown,
    // watched and the baseline (the edits go); otherwise the edits stay, unsaved, and the watch
    // stays on the row as this window read it, so that its save stays refused until it is read.
    void zapisanyPrzezInnego(const T& edytowany) {
        const auto miejsce = fm_.SaveWatch();
        if (!fm_.TryReGet(fm_.Position())) {
            host::db::buf<T>() = edytowany;
            return;
        }
        const T zapisany = host::db::buf<T>();
        fm_.RestoreBuffer(wzorzec_);
        const auto przed = host::db::detail::values(host::db::buf<T>()), teraz = host::db::detail::values(zapisany);
        // The changed fields by what the window calls them (a column's control is "?PFX:Name");
        // a column no control shows (a signature, an internal number) is not the user's to compare.
        std::vector<std::string> opisy;
        bool ukryte = false;
        for (std::size_t i = 0; i < T::table().columns.size() && i < przed.size(); ++i) {
            if (przed[i] == teraz[i]) continue;
            std::string etykieta = "?" + T::table().columns[i].column;
            if (const auto p = etykieta.find('_'); p != std::string::npos) etykieta[p] = ':';
            std::string opis = w_.id(etykieta) ? host::CLIP(w_.promptOf(etykieta)) : std::string();
            while (!opis.empty() && (opis.back() == ':' || opis.back() == ' ')) opis.pop_back();
            if (opis.empty()) ukryte = true;
            else if (std::find(opisy.begin(), opisy.end(), opis) == opisy.end()) opisy.push_back(std::move(opis));
        }
        std::string pola;
        for (const auto& o : opisy) pola += (pola.empty() ? "" : ", ") + o;
        const std::string pytanie = host::svc::pytanieOZmienionym(
            !pola.empty() ? " (zmienione pola: " + pola + ")"
            : ukryte      ? std::string(" (zmienione dane, których okno nie pokazuje)")
                          : std::string());
        if (host::HYKERR(30468, pytanie) == host::ButtonYes) {
            host::db::buf<T>() = zapisany;
            fm_.ArmWatch();
            ustawWzorzec();
            if (pierwsze_ == host::request::Insert) pierwsze_ = host::request::Change;
            return;
        }
        fm_.RestoreWatch(miejsce);
        host::db::buf<T>() = edytowany;
    }

    // ---- moves through the list of another thread ---------------------------------------------

    // Record flags: 1 no previous row, 2 no next row.
    void ustawNawigacje(Long flagi) {
        (flagi & 1) ? w_.disable("?Cli_GetPrev") : w_.enable("?Cli_GetPrev");
        (flagi & 2) ? w_.disable("?Cli_GetNext") : w_.enable("?Cli_GetNext");
        if (auto* r = wstega()) r->OdswiezStany();
    }

    // Writes the command (and a row position) into the list's record and posts it the event.
    bool wyslijDoListy(Long kod, const std::string* pozycja = nullptr) {
        return host::WyslijDoStartera(nazwa_, kod, przekazanie::Komunikat, pozycja);
    }
    // Posts the list an event (saved, closed) at its notify control.
    void powiadomListe(Long zdarzenie) { (void)host::PowiadomStartera(nazwa_, zdarzenie); }

    // The list's answer: another row to show, or no further row.
    void przejdzDoWiersza() {
        auto wlasny = host::OGLOBALTHREADS().peek(nazwa_, Long(host::THREAD()));
        if (!wlasny) return;
        host::GLOBALTHREADS() = *wlasny;
        if (wlasny->code == przekazanie::BrakWiersza) {
            w_.disable("?Cli_GetPrev");
            w_.disable("?Cli_GetNext");
            if (auto* r = wstega()) r->OdswiezStany();
            return;
        }
        if (wlasny->code != przekazanie::PokazWiersz) return;
        const std::string biezaca = fm_.Position();
        if (wlasny->position == biezaca) {
            if (oczekujaca_.empty()) {
                ustawNawigacje(wlasny->flags);
            } else {
                (void)wyslijDoListy(przekazanie::BiezacyWiersz, &oczekujaca_);
                oczekujaca_.clear();
                zamknijPoZapisie_ = !pinezka_;
            }
            return;
        }
        // The current row is let go as a cancel would let it go; otherwise the list keeps it.
        zamknijPoZapisie_ = false;
        anuluj();
        if (stop_ == 0) {
            odpowiedz_ = host::response::Cancelled;
            zamknijPoZapisie_ = !pinezka_;
            const T pokazany = host::db::buf<T>();
            const auto miejsce = fm_.SaveWatch();
            if (!fm_.TryReGet(wlasny->position)) return (void)w_.post(host::EVENT::CloseWindow);
            if (!host::CALLBACKBEFOREINIT(zadanie_, {}, procedura_)) {
                // An extension's refusal closes the window only while it opens: moving on, the
                // shown row stays, watched as before, and the list is told which it is.
                host::db::buf<T>() = pokazany;
                fm_.RestoreWatch(miejsce);
                if (zapisane_) odpowiedz_ = host::response::Completed;
                (void)wyslijDoListy(przekazanie::BiezacyWiersz, &biezaca);
                return;
            }
            fm_.ArmWatch();
            ustawWzorzec();
            ustawNawigacje(wlasny->flags);
            pokaz();
            if (zaznaczPinezke_) w_.select("?Pinezka");
            zaznaczPinezke_ = false;
            w_.display();
            return;
        }
        if (stop_ == 1) zamknijPoZapisie_ = !pinezka_;
        else oczekujaca_ = wlasny->position;   // saved first, then the list is asked again
        stop_ = 0;
        (void)wyslijDoListy(przekazanie::BiezacyWiersz, &biezaca);
    }

    void zamknij() {
        haki_.Return();
        if (auto* z = zapisStanu(); z && oknoOtwarte_) z->Save();
        if (auto* r = wstega()) {
            r->ReleaseControls();
            r->RemoveRibbonTab();
        }
        if (oknoOtwarte_) przedZamknieciem();
        wm_.FinishWindow(oknoOtwarte_);
        pm_.Zakonczenie();
        if (wzorzec_) fm_.FreeBuffer(wzorzec_);
        if (otwarcie_) fm_.FreeBuffer(otwarcie_);
        if (zWatku_) powiadomListe(przekazanie::Zamknieto);
        host::GLOBALRESPONSE() = odpowiedz_ ? odpowiedz_ : host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(nazwa_, Long(host::THREAD()));
        haki_.Exit();
    }
};

}  // namespace definicje
