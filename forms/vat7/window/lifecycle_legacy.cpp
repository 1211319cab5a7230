// The open-existing life cycle of the oldest monthly forms: the request is ignored and the
// response stays "cancelled"; the declaration of the period is found by the legacy module and shown
// as stored (the computation runs on F5 only: opening a filed declaration of those years must show
// what was filed, not what today's register makes of it); "Zapisz" accepts every control and then saves once,
// closing the window only when the save went through; "Anuluj" closes; a print asks before it
// saves. The result is 0, the version of the period's declaration, or 8 when the period has none.
#include "forms/vat7/window/lifecycle_legacy.h"

#include <fmt/format.h>

#include <cstdlib>

#include "forms/vat7/engine/legacy.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/period_range.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/text.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/changed_record.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"
#include "host/ui/window_manager.h"

namespace vat7 {

using host::db::buf;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;

namespace {
constexpr Long KlawiszObliczenia = KEY::F1 + 4;  // F5

bool maPozycje(const FormData& d, Short item) {
    for (const auto& r : d.generation().catalogue)
        if (r.item == item) return true;
    return false;
}
// Boxes 4 and 5 (or box 4 alone) show the form's period.
void boksyOkresu(FormData& d) {
    if (d.version().policies.openExisting.periodInOneBox) {
        d.Tekst[4] = fmt::format("{:02}-{:04}", d.miesiac(), d.rok());
    } else {
        d.Tekst[4] = fmt::format("{:02}", d.miesiac());
        d.Tekst[109] = fmt::format("{:04}", d.rok());
    }
}
}  // namespace

namespace starsze {

void polaOkresu(FormData& d) {
    boksyOkresu(d);
    const Long dzis = host::TODAY();
    d.Tekst[102] = fmt::format("{:02}-{:02}-{:04}", host::DAY(dzis), host::MONTH(dzis), host::YEAR(dzis));
}

Wynik przelicz(Vat7Form& f) {
    if (f.d.PrzeliczFormularz() == Step::Leave) {
        (void)f.ZamknijOkno();
        return Wynik::Wyjscie;
    }
    f.OznaczPolaStarszej();
    f.w.display();
    return Wynik::Dalej;
}

Wynik okres(Vat7Form& f) { return f.ZmienOkresStarszej() ? Wynik::Wyjscie : Wynik::Dalej; }

Wynik daneFirmy(Vat7Form& f) {
    if (f.d.WczytajOddzialyFirmy() == Step::Leave) {
        (void)f.ZamknijOkno();
        return Wynik::Wyjscie;
    }
    f.w.display();
    return Wynik::Dalej;
}

Wynik anuluj(Vat7Form& f) {
    f.postZamkniecie();
    return Wynik::Dalej;
}

Wynik zakladka(Vat7Form& f) {
    f.w.setProp(Long(0), Long(0x7C9E), "0");
    return Wynik::Cykl;
}

Wynik pomoc(Vat7Form& f) { return obsluga::pomoc(f, "0", "1"); }

}  // namespace starsze

// ---- the procedure -------------------------------------------------------------------------------------

Short Vat7Form::runOpenExisting() {
    // The request is taken over and never read: these forms only open what exists.
    zadanieWejsciowe = host::GLOBALREQUEST();
    zadanie = host::request::Change;
    d.ZadanieWejsciowe = d.Zadanie = Short(zadanie);
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    odpowiedz = host::response::Cancelled;
    wymusOdswiezenie = false;
    wynikOkresu = 0;
    auto koniec = [&] {
        (void)ZamknijOkno();
        return wynikOkresu;
    };
    if (host::G_OTWARTEOKNOHYKERR.load() > 0) return koniec();
    pm.UstawInfoProcedury(std::string(v.id.procedureName));
    if (OtworzPlikiFormularza()) return wynikOkresu;
    const bool poOknie = v.policies.openExisting.loadAfterWindow;
    // Loaded before the window: a period sent elsewhere shows no window and calls no extension.
    if (!poOknie && WczytajIOblicz()) return wynikOkresu;
    if (UstawProcedure()) return wynikOkresu;
    if (OtworzOknoStarszej()) return wynikOkresu;
    if (poOknie && WczytajIOblicz()) return wynikOkresu;
    while (czekajNaZdarzenie()) {
        if (zdarzenieStarszej()) return wynikOkresu;
    }
    return koniec();
}

// The opening of the oldest forms leaves out what the family's opening leaves out (form.cpp, the
// decision before OtworzOkno), and besides: the window and its tool bar are not grown in the host's
// programmatic mode (a desktop's sizes; nothing here is drawn), the translator needs no starting,
// and the ribbon is built after the window's place is restored, as in every version (neither reads
// what the other sets). The tables opened are the family's, among them the office names box 5
// shows: opening a table here only counts its user and cannot fail for one the database has.
bool Vat7Form::OtworzOknoStarszej() {
    wm.BeforeWindowOpening();
    w.open();
    w.setTitle(tlumacz(w.title()));
    (void)ZarejestrujKontrolki();
    if (!haki.Opened()) return ZamknijOkno();
    PrzejmijOkno();
    wm.Init();
    zarejestrujObiekty();
    UstawChrom();
    wm.SetAlerts();
    // F5 is the host's refresh key: the refresh that follows it computes.
    w.alert(KlawiszObliczenia);
    OznaczPolaStarszej();
    return false;
}

// The order of the family's window: the selections raised while the window opens are dropped
// first, and the window's own objects (its buttons) take their events before the extensions' event
// hook is asked, so no extension can keep a button from its action; what the user does is the same.
bool Vat7Form::zdarzenieStarszej() {
    const Long ev = w.event();
    if (ev == EVENT::NewSelection && otwieranie) {  // selections raised while the window opens
        w.cycle();
        return false;
    }
    if (wm.OfferToTakers()) {
        w.cycle();
        return zamkniete;
    }
    if (wm.OfferAfterTakers(haki)) {
        w.cycle();
        return zamkniete;
    }
    if (zamkniete) return true;
    if (ev == EVENT::Notify && host::NOTIFICATION() == zd::NotyfikacjaKoniec) {
        w.breakLoop();
        return false;
    }
    // The window's own events, once handled, go on to the extensions' after-handling hook and the
    // ribbon like every other event; only a handler that ends the procedure or the pass skips them.
    switch (ev) {
    case EVENT::OpenWindow:
        w.post(zd::OknoOtwarte);
        wm.WINDOWINITIALIZED = 1;
        w.select(w.id("?Prompt1") ? w.id("?Prompt1") : w.id("?VAT7:Tekst_1"));
        break;
    case zd::OknoOtwarte: otwieranie = false; break;
    case EVENT::Rejected: break;  // the window keeps the focus on the refused control
    case EVENT::Completed: {
        // The end of the pass "Zapisz" started: one save; the window closes only when it went
        // through, else it stays with what the user typed.
        bool zapisano = false;
        if (ZapiszStarsza(zapisano)) return true;
        if (zapisano) postZamkniecie();
        break;
    }
    case zd::OdswiezWymuszone:
        wymusOdswiezenie = true;
        if (UstawPodpowiedzi()) return true;
        break;
    case zd::Odswiez:
        if (UstawPodpowiedzi()) return true;
        break;
    case zd::BlokadaProcedury: (void)host::OBANPROCEDURESMANAGER().AddProcedure(idProcedury); break;
    case EVENT::AlertKey:
        if (host::KEYCODE() == KlawiszObliczenia) {
            w.post(zd::Odswiez);
            w.cycle();
            return false;
        }
        break;
    case EVENT::Sized:
        if (auto* r = wm.resizer()) r->Resize(wm.WIDTH, wm.HEIGHT);
        break;
    // No handler of these forms takes the close: it goes on to the after-handling hook, which may
    // keep the window open, and then to the ribbon, whose tab goes with the window.
    case EVENT::CloseWindow: break;
    default: break;
    }
    switch (dyspozytor()) {
    case Wynik::Wyjscie: return true;
    case Wynik::Cykl: w.cycle(); return false;
    case Wynik::Dalej: break;
    }
    if (wm.AfterHandling(haki, &chrom.wstega)) w.cycle();
    return false;
}

// ---- the routines ---------------------------------------------------------------------------------------

bool Vat7Form::WczytajIOblicz() {
    d.Starsze = {};
    const Short r = legacy::WczytajFormularz(d, v.policies.openExisting.companyCardFirst);
    if (r != 0) {
        // A refused declaration ends the form; the dispatcher opens no other version for it.
        wynikOkresu = r == legacy::OdmowaOtwarcia ? Short(0) : r;
        return ZamknijOkno();
    }
    wczytanyRok = d.rok();
    wczytanyMiesiac = d.miesiac();
    // The row as read is watched: a save over another station's save in between is refused.
    (void)host::db::OPODNAG().ArmWatch();
    // What a refund box may take follows the stored surplus (and the refund request where the
    // form has one) until a recalculation decides it.
    d.Zwrot.wlaczony57 = !d.Liczba[97].isZero() && (!maPozycje(d, 121) || d.Liczba[121] == Decimal(1));
    if (oknoOtwarte) {
        OznaczPolaStarszej();
        wm.RefreshWindow(1);
        w.display();
    }
    return false;
}

void Vat7Form::OznaczPolaStarszej() {
    BlokadaPrzeniesionej();
    w.setReadOnly("?VAT7:Liczba_98", !d.Zwrot.wlaczony57);
    // The form that creates its header on opening runs the family's availability, which closes box
    // 98 without a surplus: a recalculation that finds one (a typed box) opens it again, so that
    // the refund asked for in box 121 can be typed.
    if (v.policies.lifeCycle == LifeCycle::CreateOnOpen)
        BoksyEdytowalne() && d.Liczba[97] > Decimal(0) ? w.enable("?VAT7:Liczba_98") : w.disable("?VAT7:Liczba_98");
    // Row 2a is a part of the export of box 59: it is typed only between 0 and that box, on
    // whichever side of 0 it stands.
    if (v.kindData.row2aWithinExport && w.find("?VAT7:Liczba_119")) {
        const Decimal eksport = d.Liczba[59], zero = Decimal{}.rescale(2);
        w.setRange("?VAT7:Liczba_119", eksport < zero ? eksport : zero, eksport < zero ? zero : eksport);
    }
}

bool Vat7Form::ZmienOkresStarszej() {
    if (wPrzebiegu()) return false;
    // One box: the month in characters 1-2, the year in 4-7, each read as the number it starts
    // with (a month above 12 is looked for as typed and finds no declaration).
    const bool jednoPole = v.policies.openExisting.periodInOneBox;
    const std::string okres = d.Tekst[4];
    const Short m = Short(std::atoi((jednoPole ? okres.substr(0, 2) : host::CLIP(okres)).c_str()));
    const Short y = Short(std::atoi((jednoPole ? (okres.size() > 3 ? okres.substr(3, 4) : std::string())
                                               : host::CLIP(d.Tekst[109])).c_str()));
    // The period remembered is the one loaded, at opening too: the first change event that leaves
    // the period as shown reloads nothing, as every later one, so it never drops what was typed.
    if (v.policies.openExisting.reloadOnlyOnChange && m == wczytanyMiesiac && y == wczytanyRok) return false;
    // A period that is none (the one box takes any text) is refused as the period spins refuse it:
    // the form keeps the declaration it shows and no other version is asked for that period.
    if (!zakres_okresu::okres(v.period, y, m)) {
        host::HYKERR(2861, fmt::format("Okres \"{}\" nie istnieje: miesiąc 1..{}, rok {}..{}.",
                                       host::CLIP(jednoPole ? okres : okres + "-" + d.Tekst[109]),
                                       zakres_okresu::ostatniOkres(v.period), zakres_okresu::PierwszyRok,
                                       zakres_okresu::OstatniRok));
        boksyOkresu(d);
        w.display();
        return false;
    }
    miesiac_ = m;
    rok_ = y;
    return WczytajIOblicz();
}

bool Vat7Form::UstawPodpowiedzi() {
    if (wPrzebiegu()) return false;
    // The print, analysis and chart tool-tips are not set again: the host's buttons have one fixed
    // function each, so their tips never change (as in the family's refresh).
    if (host::KEYCODE() == KlawiszObliczenia) {
        // F5 computes from the register, with the company card as it is now, as "Przelicz" does; a
        // computation that fails leaves the boxes as they were.
        if (KartaFirmyBiezaca() || krok(d.ObliczFormularz())) return true;
        OznaczPolaStarszej();
    }
    wm.RefreshWindow(wymusOdswiezenie ? 1 : 0);
    w.display();
    wymusOdswiezenie = false;
    return false;
}

bool Vat7Form::ZapiszStarsza(bool& zapisano) {
    zapisano = false;
    host::clearError();
    auto& fm = host::db::OPODNAG();
    const auto watekPrzed = fm.SaveWatch();
    const Step s = d.ZapiszFormularz();
    if (s == Step::Leave) return ZamknijOkno();
    zapisano = s == Step::GoOn;
    if (zapisano) return false;
    {
        // Rolled back: the stored row is again the one read, and so is the watch (the header's
        // write moved it along before the save failed), while the buffer keeps what the user typed.
        const PodNag biezacy = buf<PodNag>();
        fm.RestoreWatch(watekPrzed);
        buf<PodNag>() = biezacy;
    }
    // Another station saved the declaration meanwhile: it may be read again (and shown as stored),
    // else the window keeps what the user typed and its save stays refused.
    if (host::db::POBIERZBLAD() == host::db::BladZmienionyPrzezInnego && host::svc::odczytacPonownieZmieniony())
        return WczytajIOblicz();
    w.select(w.id("?SAVE"));
    return false;
}

bool Vat7Form::ZapiszPrzedWydrukiem() {
    if (!d.Zmieniony()) return true;
    const Short a = host::OGE().Throw(1213);
    if (a == host::ButtonCancel) return false;
    if (a != host::ButtonYes) return true;  // the stored declaration is printed
    bool zapisano = false;
    if (ZapiszStarsza(zapisano)) return false;
    return zapisano;
}

}  // namespace vat7
