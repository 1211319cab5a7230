// The life cycle of the form that creates the header of a new declaration when its window opens.
// A change handed over without a header of its period is the period's new declaration. While the
// window serves a new declaration, the period set-up runs once the window is open, after each
// change of the period and before "Przelicz deklarację": the period's first declaration of this
// version is edited (the window's own header goes), one of another version is handed back to the
// dispatcher (the window closes with that version), and with none the window keeps its own header,
// numbered for the period, with the starting values of the latest declaration before the period.
// The computation runs only from "Przelicz deklarację" and F5. Saving (extension callbacks first),
// cancelling, the lock, the pin and the navigation with a calling list are the shell's.
#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/vatxml/wersje/Wersje.h"
#include "forms/vat7/engine/legacy.h"
#include "forms/vat7/window/form.h"
#include "forms/vat7/window/period_range.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/rt/text.h"
#include "host/svc/global_request.h"
#include "host/svc/messages.h"

namespace vat7 {

using host::Decimal;
using host::db::buf;

// Own names: the unity build joins this file's anonymous namespace with its neighbours'.
namespace {

constexpr Long KlawiszObliczeniaNowej = host::KEY::F1 + 4;  // F5

// The controls of the life cycle's own buttons.
constexpr std::string_view WierszeCyklu[] = {"?Cli_Zapisz", "?Cli_Anuluj", "?PrzeliczButton", "?ReadOnlyMode",
                                             "?Pinezka", "?Cli_GetPrev", "?Cli_GetNext"};
// The period spins: the header's fields, or boxes 4 and 5 in the oldest windows.
constexpr std::string_view SpinyPol[] = {"?VAT7:Tekst_4", "?VAT7:Tekst_109"};
bool okresowa(std::string_view c) {
    return host::iequals(c, "?PON:Rok") || host::iequals(c, "?PON:Miesiac") || host::iequals(c, SpinyPol[0]) ||
           host::iequals(c, SpinyPol[1]);
}
// After a computation the period is the computed one.
void zamknijSpinyPol(Vat7Form& f) {
    if (f.d.OkresZablokowany)
        for (auto c : SpinyPol) f.w.disable(c);
}

Wynik okresNowej(Vat7Form& f) { return f.ZmienOkresNowej() ? Wynik::Wyjscie : Wynik::Dalej; }

// The set-up first: a declaration the period gained meanwhile is edited (or handed back) before
// anything is computed into the window's own header.
Wynik przeliczNowej(Vat7Form& f) {
    if (f.UstawOkresNowej()) return Wynik::Wyjscie;
    if (f.stop) {
        f.postZamkniecie();
        return Wynik::Dalej;
    }
    const Wynik r = f.obliczOkna ? f.obliczOkna(f) : Wynik::Dalej;
    if (r != Wynik::Wyjscie) zamknijSpinyPol(f);
    return r;
}

}  // namespace

Short Vat7Form::UtworzPrzyOtwarciu() {
    const auto& p = buf<PodNag>();
    if (host::GLOBALREQUEST() == host::request::Change && (p.GIDNumer == 0 || p.Rok != rok_ || p.Miesiac != miesiac_))
        host::GLOBALREQUEST() = host::request::Insert;
    // The buttons of the modern save completion, the lock, the pin and the navigation serve as the
    // newest window's rows serve them, where the version's window gives them none of its own.
    for (const auto& r : dispatchOf(G20Window))
        for (std::string_view c : WierszeCyklu)
            if (host::iequals(r.label, c) && w.id(labelOf(*v.window, c)) != 0 &&
                std::none_of(etykietyDyspozycji.begin(), etykietyDyspozycji.end(),
                             [&](const std::string& e) { return host::iequals(e, labelOf(*v.window, c)); })) {
                dyspozycja.push_back(r);
                etykietyDyspozycji.push_back(labelOf(*v.window, c));
            }
    // Whatever window the version has, its period spins and its compute button serve the set-up.
    for (std::size_t i = 0; i < dyspozycja.size(); ++i) {
        const std::string& c = etykietyDyspozycji[i];
        if (okresowa(c)) {
            dyspozycja[i].handler = &okresNowej;
        } else if (host::iequals(c, "?PrzeliczButton")) {
            obliczOkna = dyspozycja[i].handler;
            dyspozycja[i].handler = &przeliczNowej;
        }
    }
    const Short r = przebieg({&Vat7Form::PoOtwarciuNowej, &Vat7Form::zdarzenieNowej});
    return wersjaOkresu != 0 ? wersjaOkresu : r;
}

bool Vat7Form::PoOtwarciuNowej() {
    w.alert(KlawiszObliczeniaNowej);
    nowaWOknie = zadanieWejsciowe == host::request::Insert;
    if (!nowaWOknie) return false;
    // The opening primed the header and gave it the period's number and starting values.
    rokNowej = rok_;
    miesiacNowej = miesiac_;
    if (UstawOkresNowej()) return true;
    if (zadanie == host::request::Insert) zapamietajNowa();
    return false;
}

// A new declaration as the set-up prepared it is the state the window compares with on closing:
// one left untouched is cancelled without a question.
void Vat7Form::zapamietajNowa() {
    auto& fm = host::db::OPODNAG();
    fm.FreeBuffer(kopiaZapisu);
    kopiaZapisu = fm.SaveBuffer();
    d.zapamietajStan();
    bezZmianOdZapisu = true;
}

Wynik Vat7Form::zdarzenieNowej() {
    if (w.event() != host::EVENT::AlertKey || host::KEYCODE() != KlawiszObliczeniaNowej || wPrzebiegu()) return Wynik::Dalej;
    if (!obliczOkna) return Wynik::Cykl;
    if (obliczOkna(*this) == Wynik::Wyjscie) return Wynik::Wyjscie;
    zamknijSpinyPol(*this);
    return Wynik::Cykl;
}

bool Vat7Form::ZmienOkresNowej() {
    if (wPrzebiegu()) return false;
    auto& p = buf<PodNag>();
    // Boxes 4 and 5 hold the period as typed; a month or year that is none keeps the period.
    if (const auto* c = w.find(w.field()); c && (host::iequals(c->label, SpinyPol[0]) || host::iequals(c->label, SpinyPol[1]))) {
        const auto m = liczbaZTekstu(d.Tekst[4]).toInt64(), r = liczbaZTekstu(d.Tekst[109]).toInt64();
        if (zakres_okresu::okres(v.period, r, m)) {
            p.Miesiac = Short(m);
            p.Rok = Short(r);
        }
    }
    bool inny = p.Rok != rok_ || p.Miesiac != miesiac_;
    if (inny && WersjaOkresuNowej(true)) return true;
    inny = p.Rok != rok_ || p.Miesiac != miesiac_;
    rok_ = p.Rok;
    miesiac_ = p.Miesiac;
    d.Tekst[4] = fmt::format("{:02}", p.Miesiac);
    d.Tekst[109] = fmt::format("{:04}", p.Rok);
    if (inny && UstawOkresNowej()) return true;
    if (stop) postZamkniecie();
    w.display();
    return false;
}

// A new declaration takes the form version its typed period is filed with, the newest whose first
// year is not after it: a year before this version's years, or after them, reopens the new
// declaration in that version (the dispatcher says so, 8325), a correction of a period filed with
// that version too, unless the set-up (`zUstawieniem`) opens the declaration of the period already
// there. A year before them that no version takes, or typed after the window's declaration was
// saved, is refused by name and the period stays as it was; a later year its file still takes stays
// typed in the window's version (a stored declaration keeps its form).
bool Vat7Form::WersjaOkresuNowej(bool zUstawieniem) {
    auto& p = buf<PodNag>();
    const std::string odmowa = vatxml::wersje::odmowaRokuWersji(p.GIDTyp, p.Wersja, p.Rok);
    const Short inna = vatxml::wersje::wersjaInnegoRoku(p.GIDTyp, p.Wersja, p.Rok);
    if (odmowa.empty() && inna == 0) return false;
    const bool wlasny = nowaDeklaracja.Numer != 0 && nowaDeklaracja.Numer != zapisanaNowa.Numer;
    // A declaration of the typed period already there (the search reads the window's period).
    const Short rokPrzed = rok_, miesiacPrzed = miesiac_;
    rok_ = p.Rok, miesiac_ = p.Miesiac;
    const bool istniejaca = legacy::PierwszaOkresu(d, wlasny ? nowaDeklaracja.Numer : 0).has_value();
    rok_ = rokPrzed, miesiac_ = miesiacPrzed;
    if (istniejaca && zUstawieniem) return false;
    // A declaration of the period already filed in that version does not keep the new one here: its
    // correction is filed in the version the period was filed with, as its first filing was.
    if ((nowaWOknie || zadanieWejsciowe == host::request::Insert) && inna != 0 && zapisanaNowa.Numer == 0) {
        const Short rok = p.Rok, miesiac = p.Miesiac;
        korektaPrzekazana = d.Liczba[137] == Decimal(1) ? KorektaPrzekazana{rok, miesiac} : KorektaPrzekazana{};
        usunNowyNaglowek();
        // The dispatcher opens the period handed in the buffer as a new declaration of that version.
        host::db::CLEAR<PodNag>();
        buf<PodNag>().Rok = rok;
        buf<PodNag>().Miesiac = miesiac;
        wersjaOkresu = inna;
        (void)ZamknijOkno();
        return true;
    }
    if (odmowa.empty()) return false;
    host::HYKERR(2861, odmowa + " Okres nie został zmieniony.");
    p.Rok = rok_;
    p.Miesiac = miesiac_;
    return false;
}

bool Vat7Form::UstawOkresNowej() {
    if (!nowaWOknie) return false;
    auto& fm = host::db::OPODNAG();
    const bool wlasny = nowaDeklaracja.Numer != 0 && nowaDeklaracja.Numer != zapisanaNowa.Numer;
    const auto pierwsza = legacy::PierwszaOkresu(d, wlasny ? nowaDeklaracja.Numer : 0);
    // The declaration the window already edits stays as the user has it.
    if (pierwsza && !wlasny && pierwsza->GIDNumer == buf<PodNag>().GIDNumer) return false;
    if (pierwsza && pierwsza->Wersja != v.id.ponWersja) {
        // Its own form opens it: the dispatcher reopens the declaration left in the buffer.
        usunNowyNaglowek();
        buf<PodNag>() = *pierwsza;
        wersjaOkresu = pierwsza->Wersja;
        (void)ZamknijOkno();
        return true;
    }
    if (pierwsza) {
        usunNowyNaglowek();
        buf<PodNag>() = *pierwsza;
        if (host::db::GET<PodNag>() != 0) return ZamknijOkno();
        zadanie = host::request::Change;
        d.ZadanieWejsciowe = d.Zadanie = Short(host::request::Change);
        d.PrzygotujNowa = false;
        d.StatusPrzyWczytaniu = buf<PodNag>().Status;
        // The carried amount, the company card, then the declaration's own values.
        if (legacy::WczytajFormularz(d, true) != 0) return ZamknijOkno();
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
        if (fm.ArmWatch() == 0) return ZamknijOkno();
        bezZmianOdZapisu = true;
        return OdswiezOkno();
    }
    if (!wlasny) return dodajNowyNaglowek();
    // The window's own header stays; only for another period is it prepared again.
    if (rokNowej == rok_ && miesiacNowej == miesiac_) return false;
    d.PrzygotujNowa = true;
    if (krok(d.PrzygotujNowaDeklaracje())) return true;
    (void)d.NastepnyNumer();
    rokNowej = rok_;
    miesiacNowej = miesiac_;
    zapamietajNowa();
    return OdswiezOkno();
}

// The header this window inserted and never saved goes (with any items a print wrote for it, by
// the table's cascade), and is forgotten whatever the outcome of the delete.
void Vat7Form::usunNowyNaglowek() {
    if (nowaDeklaracja.Numer != 0 && nowaDeklaracja.Numer != zapisanaNowa.Numer) {
        try {
            (void)host::db::execParams("DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                       {std::int64_t{nowaDeklaracja.Typ}, std::int64_t{nowaDeklaracja.Numer}});
        } catch (const host::db::DbError&) {
        }
    }
    nowaDeklaracja = Gid{};
}

// The window edits another declaration (found for an earlier period): the new period gets a header
// of its own, numbered and inserted now, with the starting values. A failed insert says so and
// ends the form with 0, as the opening's failed insert does (form.cpp): a result of 25 would send
// the dispatcher to reopen the declaration in a version 25 that no form has, with two messages
// more and nothing to open.
bool Vat7Form::dodajNowyNaglowek() {
    auto& fm = host::db::OPODNAG();
    host::db::CLEAR<PodNag>();
    d.ZadanieWejsciowe = d.Zadanie = Short(host::request::Insert);
    d.PrzygotujNowa = true;
    if (krok(d.PrzygotujNowaDeklaracje())) return true;
    buf<PodNag>().GIDNumer = 0;
    if (fm.InsertPrime(1) == 0) {
        host::HYKERR(25, "PodNag");
        return ZamknijOkno();
    }
    zadanie = host::request::Insert;
    nowaDeklaracja = identyfikator();
    rokNowej = rok_;
    miesiacNowej = miesiac_;
    zapamietajNowa();
    if (fm.ArmWatch() == 0) return ZamknijOkno();
    return OdswiezOkno();
}

}  // namespace vat7
