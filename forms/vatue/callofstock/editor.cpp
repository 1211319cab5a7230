// VATUEEDYCJAPOZ: one call-off stock position of a VAT-UE (5) declaration (see editor.h).
#include "forms/vatue/callofstock/editor.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "forms/summary/callofstock_text.h"
#include "forms/vatue/callofstock/contractors.h"
#include "forms/vatue/v5.h"
#include "host/db/connection.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/relation_manager.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/contractor_api.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/hand_over.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatue::cos {

bool MenedzerEdytora::start(const char* nazwa, Long& id, host::WindowHooks& haki) {
    if (host::G_OTWARTEOKNOHYKERR.load() > 0) return false;
    UstawInfoProcedury(nazwa);
    if (Inicjalizacja() == 0) return false;
    id = PodajProceduraID();
    haki.setProcedureId(id);
    return haki.Start();
}

namespace {

using host::db::buf;
using host::CLIP;
using host::LEFT;
namespace ui = host::ui;
namespace EVENT = host::EVENT;
using host::request::Change;
using host::request::Delete;
using host::request::Insert;
using host::request::View;
constexpr Long BlokadaProcedury = 0x50D;  // the host's event that bans the procedure

bool takieSame(const PodElem& a, const PodElem& b) { return host::db::detail::values(a) == host::db::detail::values(b); }

const ui::WindowDef& oknoPozycji() {
    using namespace ui;
    // Controls in the order of their numbers; the toolbar's buttons follow the tab.
    static const WindowDef def(
        "Pozycja VAT-UE", NazwaEdytora,
        {toolbar("?TOOLBAR1"), end(), sheet("?CurrentTab"), tab("?Tab1", "Ogólne"), prompt("?Prpt", "Kod kraju:"),
         entry("?KNTG:Kod:2", "@s2").readOnly(), button("?BtnKnt", "Kontrahent"),
         button("?BtnKntZastapiony", "Kontrahent zastąpiony"), entry("?KNTG:Kod", "@s2").readOnly(),
         entry("?KNTG:NIP", "@s20").readOnly(), entry("?KNTG:KnaAkronim", "@s20").readOnly(),
         entry("?KNTZ:Kod", "@s2").readOnly(), entry("?KNTZ:NIP", "@s20").readOnly(), entry("?KNTZ:Akronim", "@s20"),
         check("?POE:KwotaM", "Powrotne przemieszczenie"), button("?BtnKntAdres", "Adres"), entry("?KNTG:Akronim", "@s20"),
         button("?BtnKntZastAdres", "Adres"), entry("?KNTZ:KnaAkronim", "@s20").readOnly(), end(), end(),
         button("?Cli_GetPrev").tip("Poprzednia pozycja z listy"), button("?Cli_GetNext").tip("Następna pozycja z listy"),
         button("?Cli_Zapisz").tip("Zapisz zmiany"), button("?Cli_Anuluj").tip("Anuluj"),
         check("?ReadOnlyMode").tip("Zablokuj możliwość zapisu zmian").icon("~zapisO20.ico"),
         check("?Pinezka").tip("Pozostaw okno na wierzchu")});
    return def;
}

class Edytor {
public:
    Edytor() : w(oknoPozycji()) {
        using ui::UseVar;
        w.use("?KNTG:Kod:2", UseVar(kntg.Kod, 2));
        w.use("?KNTG:Kod", UseVar(kntg.Kod, 2));
        w.use("?KNTG:NIP", UseVar(kntg.Nip, 20));
        w.use("?KNTG:KnaAkronim", UseVar(kntg.KnaAkronim, 20));
        w.use("?KNTG:Akronim", UseVar(kntg.Akronim, 20));
        w.use("?KNTZ:Kod", UseVar(kntz.Kod, 2));
        w.use("?KNTZ:NIP", UseVar(kntz.Nip, 20));
        w.use("?KNTZ:Akronim", UseVar(kntz.Akronim, 20));
        w.use("?KNTZ:KnaAkronim", UseVar(kntz.KnaAkronim, 20));
        w.use("?POE:KwotaM", UseVar(powrotne));
        w.use("?ReadOnlyMode", UseVar(ReadOnlyMode));
        w.use("?Pinezka", UseVar(Pinezka));
    }
    void run();

private:
    ui::Window w;
    Long id = 0;
    Long zadanie = 0, zadanieWejsciowe = 0, odpowiedz = host::response::Cancelled;
    MenedzerEdytora pm{zadanie};
    PodElem kopia, szablon;
    Kontrahent kntg, kntz;
    Byte powrotne = 0, ReadOnlyMode = 0, Pinezka = 0;
    bool zamknijPoZapisie = true, zamykanieWlasne = false, okno = false;
    host::WindowHooks haki{HakiEdytorow, 0};
    Long liczbaZapisow = 0;
    std::string pozycja;  // the row's position when it was last read with a watch
    // Started by a list on a thread of its own: rows come and go through the registry.
    bool zListy = false;
    std::optional<host::KontekstWatku> kontekst;  // the starting list's company and folder
    bool zapiszNajpierw = false;  // the user answered "save" to leaving a changed row
    std::string oczekujaca;       // the row the list offered while that save runs

    Gid gid() const {
        const auto& e = buf<PodElem>();
        return Gid{e.GIDTyp, e.GIDFirma, e.GIDNumer, e.GIDLp};
    }
    void zamknij() {
        zamykanieWlasne = true;
        w.post(EVENT::CloseWindow);
    }
    [[nodiscard]] bool OtworzOkno();
    void ZamknijOkno();
    [[nodiscard]] bool PrzygotujNowaPozycje();
    [[nodiscard]] bool PobierzPonownie();
    void WczytajKontrahentow();
    void ZlozKontrahentow();
    // Another call-off position of the declaration with the row's key (country and number of the
    // main contractor, and the replaced contractor's number or the return flag): refused with a
    // message, true. The office takes one position per key.
    [[nodiscard]] bool PozycjaPowtorzona() const;
    void UstawDostepnosc();
    void ZapiszPozycje();
    // After a failed write: a row another user changed is shown fresh (the user decides again),
    // any other failure keeps the user's values; the window stays open.
    void poBledzieZapisu(bool zmienionyPrzezInnego, const PodElem& wartosci);
    [[nodiscard]] bool AnulujPozycje();
    void BlokujZapis();
    void PrzejdzDoSasiedniej(Long kierunek);
    void ObsluzNawigacje();
    [[nodiscard]] bool WczytajBiezacaPozycje(bool przyOtwarciu);
    // An insert the list started: the row starts empty (only its declaration) unless the list asked
    // to keep the row it stands on as the template.
    [[nodiscard]] bool NowaPozycjaListy(bool zostawWiersz);
    void UstawStanPrzyciskow(Long flagi);
    void powiadomListe(Long zdarzenie) {
        if (zListy) (void)host::PowiadomStartera(NazwaEdytora, zdarzenie);
    }
    void odswiez() { w.post(0x502); }
    void zdarzenie();
    void obsluz(const std::string& c);
    // Contractor choice of the main (true) or the replaced contractor.
    GrupaKontrahenta grupa(bool glowny);
    void WybierzKontrahenta(bool glowny);
    void SprawdzAkronim(bool glowny);
    void WybierzAdres(bool glowny);
    void WyczyscKontrahenta(bool glowny);
};

// ---- the procedure -----------------------------------------------------------------------------------

void Edytor::run() {
    const auto z = host::PrzejmijZadanie(NazwaEdytora);
    zadanie = z.zadanie;
    zListy = z.zInnegoWatku;
    // Started by a list on a thread of its own: the list's company and local folder hold here.
    if (zListy) kontekst.emplace(host::GLOBALTHREADS().company, host::GLOBALTHREADS().localFolder);
    odpowiedz = host::response::Cancelled;
    // The program's read-only mode: a change only shows; an insert or a delete writes nothing.
    const bool odmowa = host::readOnlyProgramRefuses(zadanie);
    zadanieWejsciowe = zadanie;
    if (odmowa || !host::db::checkOpenAll({"KntAdresy", "KntKarty", "PodElem", "PodNag"}) ||
        !pm.start(NazwaEdytora, id, haki) || !OtworzOkno())
        return ZamknijOkno();
    host::RunEventLoop(w, haki, [this] { zdarzenie(); });
    ZamknijOkno();
}

void Edytor::zdarzenie() {
    const Long ev = w.event();
    if (ev == EVENT::Notify && host::NOTIFICATION() == 280) return w.breakLoop();
    if (ev == EVENT::Completed) return ZapiszPozycje();
    if (ev == EVENT::CloseWindow) {
        const bool wlasne = zamykanieWlasne;
        zamykanieWlasne = false;
        if (!wlasne || odpowiedz != host::response::Completed) {
            if (!AnulujPozycje()) w.cycle();
        }
        return;
    }
    if (ev == host::przekazanie::Komunikat) return ObsluzNawigacje();
    if (ev == BlokadaProcedury) return (void)host::OBANPROCEDURESMANAGER().AddProcedure(id);
    if (ev == 0x501 || ev == 0x502) {
        if (!w.acceptAllRunning()) UstawDostepnosc();
        return;
    }
    if (ev != EVENT::Accepted) return;
    const auto* c = w.find(w.field());
    if (!c) return;
    // Any accepted control re-enables a disabled save while saving is allowed.
    if (!ReadOnlyMode && zadanie != View) w.enable("?Cli_Zapisz");
    obsluz(c->label);
}

void Edytor::obsluz(const std::string& c) {
    // The accept-all pass before a save only walks the controls: nothing is looked up or re-read.
    if (w.acceptAllRunning()) return;
    if (c == "?Cli_Zapisz") {
        if (zadanieWejsciowe == Insert || zadanieWejsciowe == Change) w.selectAll();
        else w.post(EVENT::Completed);
    } else if (c == "?Cli_Anuluj") {
        odpowiedz = host::response::Cancelled;
        w.post(EVENT::CloseWindow);
    } else if (c == "?Cli_GetNext" || c == "?Cli_GetPrev") {
        PrzejdzDoSasiedniej(c == "?Cli_GetNext" ? host::przekazanie::Nastepny : host::przekazanie::Poprzedni);
    } else if (c == "?Pinezka") {
        zamknijPoZapisie = !Pinezka;
    } else if (c == "?ReadOnlyMode") {
        BlokujZapis();
    } else if (c == "?BtnKnt" || c == "?BtnKntZastapiony") {
        WybierzKontrahenta(c == "?BtnKnt");
    } else if (c == "?BtnKntAdres" || c == "?BtnKntZastAdres") {
        WybierzAdres(c == "?BtnKntAdres");
    } else if (c == "?KNTG:Akronim" || c == "?KNTZ:Akronim") {
        SprawdzAkronim(c == "?KNTG:Akronim");
    } else if (c == "?POE:KwotaM") {
        buf<PodElem>().KwotaM = Decimal(powrotne ? 1 : 0);
        if (powrotne) WyczyscKontrahenta(false);
        UstawDostepnosc();
    }
}

bool Edytor::OtworzOkno() {
    w.open();
    okno = true;
    host::ZarejestrujKontrolkiOkna(w, haki, NazwaEdytora);
    if (!haki.Opened()) return false;
    if (zListy) {
        if (!WczytajBiezacaPozycje(true)) return false;
    } else {
        // Called directly: no list to move along.
        w.disable("?Cli_GetPrev");
        w.disable("?Cli_GetNext");
        if (zadanie != Insert) {
            w.disable("?Pinezka");
            if (!PobierzPonownie()) return false;
        }
    }
    kopia = szablon = buf<PodElem>();
    if (zadanie == Insert) {
        if (!PrzygotujNowaPozycje()) return false;
    } else if (zadanie == Delete) {
        if (host::HYKERR(31023, "pozycję call-off stock") == host::ButtonYes) {
            if (host::CALLBACKBEFORESAVE(3, gid(), id) == 0) return false;
            const Long rc = host::db::RIDELETE_PODELEM();
            host::CALLBACKAFTERSAVE(3, gid(), id, rc);
            if (rc == 0) odpowiedz = host::response::Completed;
            else host::CALLBACKAFTERCANCEL(3, gid(), id);
        } else {
            host::CALLBACKAFTERCANCEL(3, gid(), id);
        }
        return false;
    } else if (zadanie == Change && !zListy) {
        if (host::CALLBACKBEFOREINIT(2, gid(), id) == 0) return false;
    }
    if (zadanie == Insert) {
        w.disable("?ReadOnlyMode");
        w.disable("?Cli_GetPrev");
        w.disable("?Cli_GetNext");
    }
    // A view locks the save for good; the contractor entries and pickers still work (nothing they
    // change can be stored, and closing asks nothing), as in a change with its save locked.
    if (zadanie == View) {
        ReadOnlyMode = 1;
        w.disable("?Cli_Zapisz");
        w.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
        w.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
        w.disable("?ReadOnlyMode");
    }
    WczytajKontrahentow();
    return true;
}

void Edytor::ZamknijOkno() {
    haki.Return();
    if (okno) w.close();
    pm.Zakonczenie();
    powiadomListe(host::przekazanie::Zamknieto);
    host::GLOBALRESPONSE() = odpowiedz;
    host::GLOBALREQUEST() = 0;
    host::OGLOBALTHREADS().DeleteRecord(NazwaEdytora, Long(host::THREAD()));
    haki.Exit();
}

// ---- the row -----------------------------------------------------------------------------------------

bool Edytor::PobierzPonownie() {
    if (zadanie == View) return true;
    auto& e = buf<PodElem>();
    const PodElem wzor = e;
    if (host::db::GET<PodElem>("PrimaryNoType") != 0 || host::db::OPODELEM().ArmWatch() == 0) {
        e = wzor;
        host::HYKERR(1024);
        return false;
    }
    pozycja = host::db::OPODELEM().Position();
    return true;
}

bool Edytor::PrzygotujNowaPozycje() {
    if (host::CALLBACKBEFOREINIT(1, gid(), id) == 0) {
        odpowiedz = host::response::Cancelled;
        return false;
    }
    const auto& def = ue5.callOffStock;
    const auto& p = buf<PodNag>();
    auto& e = buf<PodElem>();
    e = szablon;
    e.GIDFirma = host::Grupa_konfiguracji().Firma;
    kopia = e;
    for (;;) {
        // The highest number is read and the row added under one write lock.
        host::db::Transaction tx(NazwaEdytora);
        Long max = 0;
        bool odczyt = false;
        if (tx.begun()) {
            odczyt = host::db::runSqlParams(
                         "SELECT MAX(POE_GIDLp) FROM HYK.PodElem WHERE POE_GIDTyp=? AND POE_GIDNumer=? AND POE_GIDLp >= ? "
                         "AND POE_GIDLp <= ?",
                         {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{def.firstItem},
                          std::int64_t{def.lastItem}},
                         [&](const std::vector<host::Value>& r) {
                             if (!r.empty() && !host::valueIsNull(r[0])) max = Long(host::valueInt(r[0]));
                         }) == 0;
        }
        // A failed read or a full section says so, as the list's additions do, instead of
        // closing the insert without a word.
        if (!odczyt) {
            tx.rollback();
            host::HYKERR(2861, "Podczas odczytu z tabeli PodElem wystąpił błąd.");
            odpowiedz = host::response::Cancelled;
            return false;
        }
        if (max >= def.lastItem) {
            tx.rollback();
            host::HYKERR(2861, "Osiągnięto maksymalną liczbę pozycji w seksji. Nie można dodać kolejnej pozycji.");
            odpowiedz = host::response::Cancelled;
            return false;
        }
        const Short numer = Short(std::max<Long>(max, def.firstItem - 1) + 1);
        e = kopia;
        e.GIDTyp = p.GIDTyp;
        e.GIDNumer = p.GIDNumer;
        e.GIDLp = numer;
        e.Pozycja = numer;
        e.SubPozycja = 1;
        e.TypPodatku = 17;
        e.Rok = p.Rok;
        e.Miesiac = p.Miesiac;
        kopia = e;
        if (host::db::ADD<PodElem>() == 0 && tx.commit()) {
            if (!PobierzPonownie()) {
                odpowiedz = host::response::Cancelled;
                return false;
            }
            e = kopia;
            host::CALLBACKAFTERINIT(1, gid(), id, 0);
            odpowiedz = host::response::Cancelled;
            return true;
        }
        // Under the transaction's write lock no other station can take the number meanwhile, so a
        // failed add is no collision to retry silently: the user is asked at once.
        tx.rollback();
        e = kopia;
        if (host::STANDARDWARNING(25, "PodElem") != host::ButtonRetry) {
            odpowiedz = host::response::Cancelled;
            return false;
        }
    }
}

void Edytor::WczytajKontrahentow() {
    if (zadanie == Insert) {
        WyczyscKontrahenta(true);
        WyczyscKontrahenta(false);
    }
    const auto& e = buf<PodElem>();
    const auto& def = ue5.callOffStock;
    summary::CallOffStockText t;
    t.unpackMain(e.Nazwa, def);
    t.unpackReplaced(e.Opis, def);
    if (zadanie != Insert || !CLIP(e.Nazwa).empty()) stronaZTekstu(t, e.KntNumer, e.KNAIdGrupy, e.KNAId, kntg, kntz);
    powrotne = e.KwotaM > Decimal(0) ? 1 : 0;
    UstawDostepnosc();
}

void Edytor::ZlozKontrahentow() {
    auto& e = buf<PodElem>();
    const auto& def = ue5.callOffStock;
    const summary::CallOffStockText t = tekstStrony(kntg, kntz);
    e.Nazwa = t.packMain(def);
    e.Opis = t.packReplaced(def);
    e.KntNumer = kntg.GidNumer;
    e.KNAIdGrupy = kntg.KnaIdGrupy;
    e.KNAId = kntg.KnaId;
    e.KwotaM = Decimal(powrotne ? 1 : 0);
}

bool Edytor::PozycjaPowtorzona() const {
    const auto& e = buf<PodElem>();
    summary::CallOffStockText t;
    t.unpackMain(e.Nazwa, ue5.callOffStock);
    t.unpackReplaced(e.Opis, ue5.callOffStock);
    return PozycjaCoSPowtorzona(ue5.callOffStock, t, powrotne != 0, e.GIDTyp, e.GIDNumer, StronaCoS::Kazda, {e.GIDLp});
}

void Edytor::UstawDostepnosc() {
    const auto przelacz = [&](const char* c, bool on) { on ? w.enable(c) : w.disable(c); };
    if (powrotne) {
        for (auto c : {"?BtnKntZastapiony", "?BtnKntZastAdres", "?KNTZ:Akronim", "?KNTZ:KnaAkronim"}) w.disable(c);
    } else {
        w.enable("?BtnKntZastapiony");
        w.enable("?KNTZ:Akronim");
        // The replaced contractor's address shows enabled while there is one, as its button.
        const bool zast = !CLIP(kntz.Akronim).empty();
        przelacz("?BtnKntZastAdres", zast);
        przelacz("?KNTZ:KnaAkronim", zast);
    }
    const bool glowny = !CLIP(kntg.Akronim).empty();
    przelacz("?BtnKntAdres", glowny);
    przelacz("?POE:KwotaM", glowny);
}

// ---- contractors --------------------------------------------------------------------------------------

GrupaKontrahenta Edytor::grupa(bool glowny) {
    return glowny ? GrupaKontrahenta{kntg, kntz, "?KNTG:Akronim"} : GrupaKontrahenta{kntz, kntg, "?KNTZ:Akronim"};
}

void Edytor::WyczyscKontrahenta(bool glowny) {
    (glowny ? kntg : kntz) = Kontrahent{};
    if (glowny) {
        powrotne = 0;
        buf<PodElem>().KwotaM = Decimal(0);
    }
}

void Edytor::WybierzKontrahenta(bool glowny) {
    cos::WybierzKontrahenta(w, grupa(glowny));
    UstawDostepnosc();
    odswiez();
}

void Edytor::SprawdzAkronim(bool glowny) {
    if (!cos::SprawdzAkronim(w, grupa(glowny))) WyczyscKontrahenta(glowny);
    UstawDostepnosc();
    odswiez();
}

void Edytor::WybierzAdres(bool glowny) {
    cos::WybierzAdres(w, grupa(glowny));
    UstawDostepnosc();
    odswiez();
}

// ---- save, cancel, lock ---------------------------------------------------------------------------------

void Edytor::ZapiszPozycje() {
    ZlozKontrahentow();
    if ((zadanie == Insert || zadanie == Change) && !ReadOnlyMode && PozycjaPowtorzona()) return;
    auto& e = buf<PodElem>();
    if (zadanie == Insert) {
        w.disable("?Cli_Zapisz");
        if (host::CALLBACKBEFORESAVE(1, gid(), id) == 0) {
            w.enable("?Cli_Zapisz");
            return;
        }
        const PodElem wartosci = e;
        const int rc = host::db::PUT<PodElem>();
        if (rc != 0 && rc != host::ErrDuplicateKey) host::STANDARDWARNING(15, "PodElem");
        host::CALLBACKAFTERSAVE(1, gid(), id, rc);
        if (rc == 0) {
            ++liczbaZapisow;
            odpowiedz = host::response::Completed;
            if (zListy) {
                const std::string zapisana = host::db::POSITION<PodElem>();
                (void)host::WyslijDoStartera(NazwaEdytora, host::przekazanie::BiezacyWiersz,
                                             host::przekazanie::Komunikat, &zapisana);
            }
            if (zamknijPoZapisie) return zamknij();
            // Pinned: the next row is prepared at once; saved with Ctrl held (Ctrl with the left
            // button, 513, or Ctrl alone, which stands here for the runtime's 529) it starts as a
            // copy of the row just saved.
            const Long k = host::KEYCODE();
            if (k == (host::KEY::Ctrl | host::KEY::MouseLeft) || k == host::KEY::Ctrl) szablon = e;
            // The rows saved so far stay: the form is told so (completed) and shows them.
            if (!PrzygotujNowaPozycje()) {
                odpowiedz = host::response::Completed;
                return zamknij();
            }
            WczytajKontrahentow();
            w.enable("?Cli_Zapisz");
            w.select("?KNTG:Akronim");
            return;
        }
        if (rc == host::ErrDuplicateKey) {
            if (host::STANDARDWARNING(24, "POE:Primary") == 0) host::CALLBACKAFTERCANCEL(1, gid(), id);
            w.enable("?Cli_Zapisz");
            return;
        }
        // Another user's row: cancelling no longer removes it.
        if (rc == host::ErrChangedByOther) zadanieWejsciowe = Change;
        return poBledzieZapisu(rc == host::ErrChangedByOther, wartosci);
    }
    if (zadanie == Change) {
        Byte wymus = 0, mozeOpuscic = 1;
        host::OVTAKTYWNEPROCEDURY().GetCallbackForceSave(Long(host::THREAD()), wymus, mozeOpuscic);
        const bool zmieniony = !takieSame(e, kopia);
        if ((ReadOnlyMode || (!zmieniony && mozeOpuscic)) && !wymus) {
            if (zamknijPoZapisie) zamknij();
            return;
        }
        w.disable("?Cli_Zapisz");
        if (host::CALLBACKBEFORESAVE(2, gid(), id) == 0) {
            w.enable("?Cli_Zapisz");
            return;
        }
        const PodElem wartosci = e;
        const Long rc = host::db::RIUPDATE_PODELEM();
        host::CALLBACKAFTERSAVE(2, gid(), id, rc);
        if (rc == 0) {
            ++liczbaZapisow;
            powiadomListe(host::przekazanie::Zapisano);
            if (zamknijPoZapisie) {
                odpowiedz = host::response::Completed;
                return zamknij();
            }
            kopia = e;
            if (!PobierzPonownie()) return zamknij();
            w.enable("?Cli_Zapisz");
            return;
        }
        if (rc == host::db::BladZmienionego) host::STANDARDWARNING(15, "PodElem");
        return poBledzieZapisu(rc == host::db::BladZmienionego, wartosci);
    }
    if (zamknijPoZapisie) zamknij();
}

void Edytor::poBledzieZapisu(bool zmienionyPrzezInnego, const PodElem& wartosci) {
    auto& e = buf<PodElem>();
    if (zmienionyPrzezInnego) {
        (void)host::db::REGET<PodElem>(pozycja);
        if (!PobierzPonownie()) return zamknij();
        kopia = e;
        WczytajKontrahentow();
    } else {
        if (!PobierzPonownie()) return zamknij();
        e = wartosci;
    }
    w.enable("?Cli_Zapisz");
}

bool Edytor::AnulujPozycje() {
    if (odpowiedz == host::response::Completed || ReadOnlyMode) return true;
    auto& e = buf<PodElem>();
    const bool zmieniony = (zadanie == Insert || zadanie == Change) && !takieSame(e, kopia);
    Byte wymus = 0, mozeOpuscic = 1;
    host::OVTAKTYWNEPROCEDURY().GetCallbackForceSave(Long(host::THREAD()), wymus, mozeOpuscic);
    if (!mozeOpuscic && zadanie != Insert) {
        host::STANDARDWARNING(102);
        return false;
    }
    if (zmieniony || wymus) {
        const Short o = host::STANDARDWARNING(33);
        if (o == host::ButtonYes) {
            zapiszNajpierw = true;
            w.post(EVENT::Accepted, "?Cli_Zapisz");
            return false;
        }
        if (o != host::ButtonNo) return false;
    }
    if (host::CALLBACKBEFORECANCEL(zadanie, gid(), id) == 0) return false;
    if (zadanieWejsciowe == Insert) {
        // The row prepared for this insert goes.
        for (;;) {
            const Long rc = host::db::RIDELETE_PODELEM();
            host::CALLBACKAFTERCANCEL(1, gid(), id, rc);
            if (rc == 0) break;
            const Short o = host::STANDARDWARNING(18);
            if (o == host::ButtonYes) continue;
            if (o == host::ButtonNo) {
                ++liczbaZapisow;
                break;
            }
            return false;
        }
    }
    odpowiedz = liczbaZapisow > 0 ? host::response::Completed : host::response::Cancelled;
    if (liczbaZapisow > 0) powiadomListe(host::przekazanie::Zapisano);
    return true;
}

void Edytor::BlokujZapis() {
    auto& e = buf<PodElem>();
    if (ReadOnlyMode) {
        w.disable("?Cli_Zapisz");
        w.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
        w.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
        if (!takieSame(e, kopia)) {
            e = kopia;
            WczytajKontrahentow();
        }
    } else {
        w.enable("?Cli_Zapisz");
        w.setIcon("?ReadOnlyMode", "~zapisO20.ico");
        w.setTip("?ReadOnlyMode", "Zablokuj możliwość zapisu zmian");
        if (PobierzPonownie()) {
            kopia = e;
            WczytajKontrahentow();
        }
    }
    odswiez();
}

// ---- moves through the list of another thread ---------------------------------------------------------

void Edytor::UstawStanPrzyciskow(Long flagi) {
    (flagi & 1) ? w.disable("?Cli_GetPrev") : w.enable("?Cli_GetPrev");
    (flagi & 2) ? w.disable("?Cli_GetNext") : w.enable("?Cli_GetNext");
}

void Edytor::PrzejdzDoSasiedniej(Long kierunek) {
    if (zListy) (void)host::WyslijDoStartera(NazwaEdytora, kierunek, host::przekazanie::Komunikat);
}

bool Edytor::WczytajBiezacaPozycje(bool przyOtwarciu) {
    if (przyOtwarciu && host::OGLOBALTHREADS().GetRecord(NazwaEdytora, Long(host::THREAD())) !=
                            host::VTGlobalThreadsClass::Found)
        return false;
    const host::VTGTBufferType r = host::GLOBALTHREADS();
    const std::string p = CLIP(r.position);
    if (!p.empty() && p != host::db::POSITION<PodElem>() && host::db::REGET<PodElem>(p) != 0) {
        host::HYKERR(1024);
        return false;
    }
    if (zadanie == Insert && !NowaPozycjaListy(r.keepBuffer != 0)) return false;
    if (host::CALLBACKBEFOREINIT(zadanie, gid(), id) == 0) return !przyOtwarciu;
    if (zadanie == Insert) return true;
    UstawStanPrzyciskow(r.flags);
    return PobierzPonownie();
}

bool Edytor::NowaPozycjaListy(bool zostawWiersz) {
    auto& e = buf<PodElem>();
    if (!zostawWiersz) {
        const PodElem d = e;
        e = PodElem{};
        e.GIDTyp = d.GIDTyp;
        e.GIDNumer = d.GIDNumer;
    }
    // A list on another thread cannot fill this thread's header buffer: the new row belongs to the
    // declaration of the row the list stands on.
    auto& p = buf<PodNag>();
    if (e.GIDNumer == 0 || (p.GIDTyp == e.GIDTyp && p.GIDNumer == e.GIDNumer)) return true;
    p = PodNag{};
    p.GIDTyp = e.GIDTyp;
    p.GIDNumer = e.GIDNumer;
    if (host::db::GET<PodNag>("PrimaryNoType") == 0) return true;
    host::HYKERR(1024);
    return false;
}

void Edytor::ObsluzNawigacje() {
    if (!zListy ||
        host::OGLOBALTHREADS().GetRecord(NazwaEdytora, Long(host::THREAD())) != host::VTGlobalThreadsClass::Found)
        return;
    const host::VTGTBufferType r = host::GLOBALTHREADS();
    if (r.code == host::przekazanie::BrakWiersza) {
        w.disable("?Cli_GetPrev");
        w.disable("?Cli_GetNext");
        return;
    }
    if (r.code != host::przekazanie::PokazWiersz) return;
    const std::string biezaca = host::db::POSITION<PodElem>();
    if (CLIP(r.position) == biezaca) {
        if (oczekujaca.empty()) return UstawStanPrzyciskow(r.flags);
        // Saved first: now the list is asked again for the row it offered.
        (void)host::WyslijDoStartera(NazwaEdytora, host::przekazanie::BiezacyWiersz, host::przekazanie::Komunikat,
                                     &oczekujaca);
        oczekujaca.clear();
        zamknijPoZapisie = !Pinezka;
        return;
    }
    // The shown row is let go as a cancel would let it go; otherwise the list returns to it.
    zamknijPoZapisie = false;
    zapiszNajpierw = false;
    if (AnulujPozycje()) {
        odpowiedz = host::response::Cancelled;
        zamknijPoZapisie = !Pinezka;
        if (!WczytajBiezacaPozycje(false)) {
            odpowiedz = liczbaZapisow > 0 ? host::response::Completed : host::response::Cancelled;
            return zamknij();
        }
        kopia = buf<PodElem>();
        WczytajKontrahentow();
        odswiez();
        return;
    }
    if (zapiszNajpierw) oczekujaca = CLIP(r.position);
    else zamknijPoZapisie = !Pinezka;
    zapiszNajpierw = false;
    (void)host::WyslijDoStartera(NazwaEdytora, host::przekazanie::BiezacyWiersz, host::przekazanie::Komunikat,
                                 &biezaca);
}

}  // namespace
}  // namespace vatue::cos

void VATUEEDYCJAPOZ() {
    vatue::cos::Edytor e;
    e.run();
}

HOST_EXPORT(VATUEEDYCJAPOZ)
