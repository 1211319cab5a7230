// Save, cancel and close of the declaration editor, and its moves through the rows of a list that
// started it on a thread of its own. The header and the engine's values are
// written in one transaction: a failure of either rolls both back, is reported, keeps the window
// open and gives no response 1.
#include "engine/declarations/PonEdycja.h"
#include "engine/vatxml/Eksport.h"
#include "host/db/connection.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/db/transaction.h"
#include "host/erp/posting.h"
#include "host/rt/date.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/changed_record.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/porzucenie.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/hand_over.h"

using namespace host;
using host::db::buf;

namespace deklaracje {

bool EdytorDeklaracji::NaglowekRozni() const {
    const PodNag& n = buf<PodNag>();
    const auto& l = PodNag::table().layout;
    for (const auto& f : l.fields)
        if (ui::compareValues(f.get(n), f.get(KopiaNaglowka)) != 0) return true;
    return false;
}

// The header row and, with `zPozycjami`, the engine's values, inside the caller's transaction.
bool EdytorDeklaracji::ZapiszWTransakcji(bool zPozycjami) {
    PodNag& n = buf<PodNag>();
    if (db::PUT<PodNag>() != 0) {
        ZapisanaPrzezInnego = db::POBIERZBLAD() == db::BladZmienionyPrzezInnego;
        if (ZapisanaPrzezInnego) HYKERR(1012, "PodNag", ERROR());
        else HYKERR(120, "PodNag", std::to_string(n.GIDNumer), "Update " + FERROR());
        return false;
    }
    // An ORD-ZU attachment states the justification of the correction it belongs to; its editor,
    // as every attachment's, has no "Ogólne" tab, so it carries the one typed on the correction.
    if (n.Glowna == 0)
        try {
            db::execParams("UPDATE HYK.PodNag SET PON_TrescUzasadnienia = ? WHERE PON_GIDTyp = ? AND PON_Glowna = ? AND "
                           "PON_TypPodatku = ? AND PON_TrescUzasadnienia <> ?",
                           {n.TrescUzasadnienia, std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer},
                            std::int64_t{vatxml::TypPodatkuORDZU}, n.TrescUzasadnienia});
        } catch (const db::DbError& e) {
            HYKERR(120, "PodNag", std::to_string(n.GIDNumer), std::string("Update ") + e.what());
            return false;
        }
    if (!zPozycjami) return true;
    Silnik.UstawKodUrzedu(KodUrzeduOkna);
    return Silnik.Zapis() == 1;
}

// The JPK options into the header, and what a JPK file is never written without: a JPK_WB its
// bank register, and every file the computation of the parameters it is stored with.
bool EdytorDeklaracji::OpcjeJPKDoZapisu() {
    ZapiszOpcjeJPK();
    if (buf<PodNag>().TypPodatku == 605 && Opcje.Rejestr == 0) {
        Okno.select("?sRejestrBankowy");
        return false;
    }
    if (Silnik.ZmienionoParametryGeneracji()) {
        HYKERR(2861, "Aby zastosować zmiany parametrów generacji, należy ponownie przeliczyć plik.");
        return false;
    }
    return true;
}

void EdytorDeklaracji::ZapiszDeklaracje() {
    PodNag& n = buf<PodNag>();
    ZamknijTeraz = 0;
    // A save as a side step never moves the status (a status moves only in ZmienStatus, which
    // builds the status list again itself).
    const bool wBoku = ZapisBezZamykania != 0;
    ZapisBezZamykania = 0;
    if (Silnik.PodajZmienionoWartosc()) BezZmian = 0;
    if (JPK()) {
        if (!OpcjeJPKDoZapisu()) {
            PozostanWOknie = 1;
            return;
        }
        if (!PotwierdzUsuniecie()) {
            PozostanWOknie = 1;
            return;
        }
    } else if (!SprawdzNaglowek()) {
        Okno.select("?sUrzad");
        PozostanWOknie = 1;
        return;
    }
    if (Zadanie == request::View) {
        Odpowiedz = response::Cancelled;
        if (ZamknijPoZapisie) Okno.post(EVENT::CloseWindow);
        return;
    }
    // Nothing is written when nothing changed (or saving is locked), unless an extension asks for
    // the save.
    if (Zadanie == request::Change) {
        NaglowekZmieniony = NaglowekRozni();
        PobierzFlagiZapisu();
        if ((TylkoOdczyt == 1 || (!NaglowekZmieniony && BezZmian == 1 && MoznaZamknac == 1)) && WymusZapis == 0) {
            // It closes as a saved declaration does: nothing is cancelled, so the cancel's hooks are
            // not asked, and the answer is 1 when anything was written before.
            if (ZamknijPoZapisie && !wBoku) {
                Odpowiedz = LiczbaZapisow > 0 ? response::Completed : response::Cancelled;
                ZamknijTeraz = 1;
            }
            return;
        }
    }
    // The save button stays enabled: the save runs to its end before the next event, and every way
    // out of it leaves the button as it was.
    if (!CALLBACKBEFORESAVE(Zadanie, GidDeklaracji(), ProceduraEdycji)) {
        PozostanWOknie = 1;
        return;
    }
    // The stamps of the write: set only now, so that a refused save leaves the header as it was.
    const PodNag przed = n;
    if (!JPK()) n.TStamp = TIMESTAMP();
    const Gid o = Grupa_konfiguracji().Operator();
    n.OpeModTyp = o.Typ, n.OpeModFirma = o.Firma, n.OpeModNumer = o.Numer, n.OpeModLp = o.Lp;
    if (n.Status == 0 || n.Status == 1 || n.Status == 3) {
        n.OpeZatTyp = 0, n.OpeZatFirma = 0, n.OpeZatNumer = 0, n.OpeZatLp = 0;
    } else if (n.Status == 2 && (StatusZapisany == 0 || StatusZapisany == 1)) {
        n.OpeZatTyp = o.Typ, n.OpeZatFirma = o.Firma, n.OpeZatNumer = o.Numer, n.OpeZatLp = o.Lp;
    }
    bool ok = false;
    // The pre-postings a scheme made follow the values, in the save's transaction.
    erp::UzgodnieniePredekretow predekrety;
    {
        db::Transaction t("PonEdycja.Zapis");
        ok = ZapisRozpoczety(t) && ZapiszWTransakcji(true) &&
             (!StatusDoZapisu || (KasujPlatnosci() && UstawStatusZalacznikow())) &&
             (predekrety = erp::uzgodnijPredekrety(GidDeklaracji())).stan != erp::UzgodnieniePredekretow::Blad &&
             ZapisZatwierdzony(t);
    }
    CALLBACKAFTERSAVE(Zadanie, GidDeklaracji(), ProceduraEdycji, ok ? 1 : 0);
    if (!ok) {
        n = przed;
        Okno.enable("?Cli_Zapisz");
        // The window stays on its save button, where it opened (over another user's save the
        // offer to read the stored declaration comes instead).
        if (!ZapisanaPrzezInnego) Okno.select("?Cli_Zapisz");
        PozostanWOknie = 1;
        // Over another user's save: once this event has unwound, the stored declaration is offered.
        if (ZapisanaPrzezInnego) Okno.post(WczytajZapisanaZdarzenie);
        ZapisanaPrzezInnego = false;
        return;
    }
    if (predekrety.stan == erp::UzgodnieniePredekretow::Przeliczone) WczytajPredekrety();
    else if (predekrety.stan == erp::UzgodnieniePredekretow::Reczne)
        HYKERR(2861, "Nie utworzono ponownie predekretów deklaracji:", erp::niezgodnePredekrety(predekrety.linie));
    BezZmian = 1;
    StatusOdRazu = 0;
    StatusDoZapisu = 0;
    ++LiczbaZapisow;
    KopiaNaglowka = n;
    StatusZapisany = n.Status;
    if (ZWatku && !wBoku) {
        // The list shows a new row by its position; a change only needs a refresh.
        if (Zadanie == request::Insert) {
            const std::string pozycja = db::POSITION<PodNag>();
            (void)WyslijDoStartera(NazwaEdycji, przekazanie::BiezacyWiersz, przekazanie::Komunikat, &pozycja);
        } else {
            (void)PowiadomStartera(NazwaEdycji, przekazanie::Zapisano);
        }
    }
    if (ZamknijPoZapisie && !wBoku) {
        Odpowiedz = response::Completed;
        ZamknijTeraz = 1;
        return;
    }
    if (Zadanie == request::Insert && !wBoku && !NastepnaNowa()) {
        ZamknijTeraz = 1;
        return;
    }
    Okno.enable("?Cli_Zapisz");
}

// The next row starts from the one just saved when the save was clicked with Ctrl held, else from
// what the window was opened with; it counts as saved only once the user saves it.
bool EdytorDeklaracji::NastepnaNowa() {
    const Long k = KEYCODE();
    if (k != (KEY::MouseLeft | KEY::Ctrl) && k != 529) buf<PodNag>() = KopiaPoczatkowa;
    KopiaPoczatkowa = buf<PodNag>();
    ZapisyPrzedNowa = LiczbaZapisow;
    if (!PrzygotujNowa()) return false;
    PilnujNaglowka();
    BezZmian = 1;
    WczytajDeklaracje();
    if (ZamknijTeraz) return false;
    KopiaNaglowka = buf<PodNag>();
    OdswiezOkno();
    // The next declaration starts as a new window does: on the save button.
    Okno.select("?Cli_Zapisz");
    return true;
}

void EdytorDeklaracji::PilnujNaglowka() {
    // By its key: the table's place may be another row read meanwhile (an attachment's). The buffer
    // keeps what the user sees.
    const PodNag widziany = buf<PodNag>();
    if (db::GET<PodNag>() == 0) (void)db::OPODNAG().ArmWatch();
    buf<PodNag>() = widziany;
}

// On the user's word the stored declaration is read by its key (the buffer holds the edits),
// watched anew and shown as the loading shows it; otherwise the edits stay, unsaved.
void EdytorDeklaracji::WczytajZapisana() {
    // A declaration another user deleted is not there to read: the editor keeps the edits.
    const PodNag edytowany = buf<PodNag>();
    if (db::GET<PodNag>() != 0) return;
    buf<PodNag>() = edytowany;
    if (!svc::odczytacPonownieZmieniony()) return;
    if (db::GET<PodNag>() != 0) {
        HYKERR(1010, "PodNag", ERROR());
        return;
    }
    if (WczytajPilnowana()) OdswiezOkno();
}

bool EdytorDeklaracji::WczytajPilnowana() {
    PilnujNaglowka();
    BezZmian = 1;
    WczytajDeklaracje();
    if (ZamknijTeraz) return false;
    // What the loading filled in is no change of the user's.
    KopiaNaglowka = buf<PodNag>();
    return true;
}

void EdytorDeklaracji::PobierzFlagiZapisu() {
    OVTAKTYWNEPROCEDURY().GetCallbackForceSave(Long(THREAD()), WymusZapis, MoznaZamknac);
}

// A save that answers 1 closes the window itself (ZamknijTeraz), so no cancel check follows it.
void EdytorDeklaracji::AnulujEdycje() {
    if (TylkoOdczyt == 1) return;
    NaglowekZmieniony = NaglowekRozni();
    if (Silnik.PodajZmienionoWartosc()) BezZmian = 0;
    // The extensions' word as it stands now decides the 102 below as well as the question.
    PobierzFlagiZapisu();
    if (Zadanie != request::Insert && (BezZmian == 0 || MoznaZamknac == 0 || (StatusOdRazu && NaglowekZmieniony))) {
        // Engine values changed, or something was written at once (a status, a settlement, an
        // attachment), or an extension wants a save: the window cannot be cancelled, only saved.
        STANDARDWARNING(102);
        PozostanWOknie = 1;
        return;
    }
    if (NaglowekZmieniony || WymusZapis) {
        Short a = HYKERR(1213);
        if (a == ButtonYes) {
            PozostanWOknie = 2;
            return;
        }
        if (a == ButtonCancel) {
            PozostanWOknie = 1;
            return;
        }
    }
    if (!CALLBACKBEFORECANCEL(Zadanie, GidDeklaracji(), ProceduraEdycji)) {
        PozostanWOknie = 1;
        return;
    }
    if (!UsunPorzuconaNowa(true)) return;
    if (LiczbaZapisow > 0) {
        Odpowiedz = response::Completed;
        if (ZWatku) (void)PowiadomStartera(NazwaEdycji, przekazanie::Zapisano);
    }
}

// An abandoned insert takes its row (and whatever the period change wrote) away again; a row that
// cannot be removed is the user's to keep (it then counts as saved), to try again, or to stay with.
// False: the window stays.
bool EdytorDeklaracji::UsunPorzuconaNowa(bool pytaj) {
    if (ZadaniePierwotne != request::Insert || LiczbaZapisow != ZapisyPrzedNowa) return true;
    const PodNag n = buf<PodNag>();
    auto usun = [&n]() -> Long {
        db::Transaction t("PonEdycja.Anuluj");
        const bool ok = t.begun() && db::runSqlParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp=? AND PON_GIDNumer=?",
                                                      {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}}) == 0;
        return ok && t.commit() ? 1 : 0;
    };
    if (!pytaj) {
        const Long wynik = usun();
        CALLBACKAFTERCANCEL(request::Insert, GidDeklaracji(), ProceduraEdycji, wynik);
        if (wynik != 1) ++LiczbaZapisow;
        return true;
    }
    switch (UsunPrzygotowana(GidDeklaracji(), ProceduraEdycji, usun)) {
    case Porzucenie::Zostawiona: ++LiczbaZapisow; return true;
    case Porzucenie::Zostan: PozostanWOknie = 1; return false;
    case Porzucenie::Usunieta:
    case Porzucenie::Przerwana: return true;
    }
    return true;
}

void EdytorDeklaracji::ZamknijOknoEdycji() {
    if (Zamknieta) return;
    Zamknieta = true;
    Haki.Return();
    Silnik.Kill();
    Silnik.UstawOkno(nullptr);
    if (Okno.isOpen()) Wstega.ReleaseControls();
    // The tab goes with the window on every thread: an editor run on its list's thread would leave
    // it over the list.
    Wstega.RemoveRibbonTab();
    if (OknoOtwarte) Menedzer.FinishWindow(Okno.isOpen());
    Procedura.Zakonczenie();
    if (db::OTRANS().Aktywna()) db::OTRANS().rollbackAll();
    // Any save, delete or kept row answers 1.
    if (LiczbaZapisow > 0) Odpowiedz = response::Completed;
    if (ZWatku) (void)PowiadomStartera(NazwaEdycji, przekazanie::Zamknieto);
    GLOBALRESPONSE() = Odpowiedz ? Odpowiedz : response::Cancelled;
    OGLOBALTHREADS().DeleteRecord(NazwaEdycji, Long(THREAD()));
    Haki.Exit();
}

// ---- moves through the list of another thread ----------------------------------------------------

void EdytorDeklaracji::UstawNawigacje(Long flagi) {
    (flagi & 1) ? Okno.disable("?Cli_GetPrev") : Okno.enable("?Cli_GetPrev");
    (flagi & 2) ? Okno.disable("?Cli_GetNext") : Okno.enable("?Cli_GetNext");
}

bool EdytorDeklaracji::OdczytajRekordWatku(bool przyOtwarciu) {
    const VTGTBufferType& r = GLOBALTHREADS();
    if (!trim(r.position).empty() && trim(r.position) != db::POSITION<PodNag>() && db::REGET<PodNag>(trim(r.position)) != 0) {
        HYKERR(1010, "PodNag", ERROR());
        return false;
    }
    // A refusal while moving skips the move buttons only: the row is still watched, so that its
    // save never overwrites another user's.
    if (!CALLBACKBEFOREINIT(Zadanie, GidDeklaracji(), ProceduraEdycji)) return !przyOtwarciu;
    UstawNawigacje(r.flags);
    return true;
}

void EdytorDeklaracji::PrzejdzDoDeklaracji() {
    if (!ZWatku || OGLOBALTHREADS().GetRecord(NazwaEdycji, Long(THREAD())) != VTGlobalThreadsClass::Found) return;
    const VTGTBufferType r = GLOBALTHREADS();
    if (r.code == przekazanie::BrakWiersza) {
        Okno.disable("?Cli_GetPrev");
        Okno.disable("?Cli_GetNext");
        return;
    }
    if (r.code != przekazanie::PokazWiersz) return;
    const std::string biezaca = db::POSITION<PodNag>();
    if (trim(r.position) == biezaca) {
        if (OczekujacaPozycja.empty()) {
            UstawNawigacje(r.flags);
        } else {
            // Saved first: now the list is asked again for the row it offered.
            (void)WyslijDoStartera(NazwaEdycji, przekazanie::BiezacyWiersz, przekazanie::Komunikat, &OczekujacaPozycja);
            OczekujacaPozycja.clear();
            ZamknijPoZapisie = Pinezka ? 0 : 1;
        }
        return;
    }
    // The shown row is let go as a cancel would let it go; otherwise the list keeps it.
    ZamknijPoZapisie = 0;
    PozostanWOknie = 0;
    AnulujEdycje();
    if (PozostanWOknie == 0) {
        Odpowiedz = response::Cancelled;
        ZamknijPoZapisie = Pinezka ? 0 : 1;
        if (!OdczytajRekordWatku(false)) {
            ZamknijTeraz = 1;
            return;
        }
        if (!WczytajPilnowana()) return;
        if (NawigacjaOczekuje) Okno.select("?Pinezka");
        NawigacjaOczekuje = false;
        OdswiezOkno();
        return;
    }
    if (PozostanWOknie == 1) {
        ZamknijPoZapisie = Pinezka ? 0 : 1;
    } else {
        OczekujacaPozycja = trim(r.position);
        Okno.post(EVENT::Completed);   // the save the user chose runs next
    }
    PozostanWOknie = 0;
    (void)WyslijDoStartera(NazwaEdycji, przekazanie::BiezacyWiersz, przekazanie::Komunikat, &biezaca);
}

}  // namespace deklaracje
