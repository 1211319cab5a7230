// The family form shell: start-up, event loop, opening, completion, closing and the navigation
// with a calling list on another thread.
#include "forms/vat7/window/form.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <latch>
#include <map>
#include <memory>
#include <utility>

#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "engine/vatxml/Bramka.h"
#include "engine/vatxml/wersje/Wersje.h"
#include "forms/okna/akceptacja.h"
#include "forms/vat7/engine/kind.h"
#include "forms/vat7/window/handlers.h"
#include "forms/vat7/window/period_range.h"
#include "forms/vat7/window/lifecycle_steps.h"
#include "host/ui/hand_over.h"
#include "host/db/file_manager.h"
#include "host/erp/posting.h"
#include "host/db/record.h"
#include "host/db/relation_manager.h"
#include "host/db/table.h"
#include "host/db/transaction.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/svc/error_manager.h"
#include "host/svc/global_request.h"
#include "host/svc/global_threads.h"
#include "host/svc/history.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"

namespace vat7 {

using host::db::buf;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;

namespace {

// The control number of a box label ("?VAT7:Liczba_98" -> 98), 0 for other labels.
Short poleBox(std::string_view label, std::string_view prefix) {
    if (label.size() <= prefix.size() || !host::iequals(label.substr(0, prefix.size()), prefix)) return 0;
    int n = 0;
    for (char c : label.substr(prefix.size())) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 200 ? Short(n) : Short(0);
}

}  // namespace

// ---- framework objects ------------------------------------------------------------------------

Long MenedzerProcedury::PodajAktualnyKontekstID() {
    const auto& c = f_.v.contexts;
    // A window without the tab sheet (the oldest forms) or without an annex's tab is on none of
    // them: a missing tab's id is 0, as is the selection of a missing sheet.
    if (f_.w.id("?CurrentTab") == 0) return c.other;
    const Long tab = f_.w.selectedTab("?CurrentTab");
    auto na = [&](const char* zakladka) {
        const Long id = f_.w.id(zakladka);
        return id != 0 && tab == id;
    };
    if (na("?OrdZUTab")) return c.ordZu;
    if (na("?VatZZTab")) return c.vatZz;
    if (na("?VatZTTab")) return c.vatZt;
    if (na("?VatZDTab")) return c.vatZd;
    if (na("?NadZPTab")) return c.nadZp;
    return c.other;
}

void MenedzerProcedury::UstawParametry() {
    PROCEDURAID = f_.v.id.procedureId;
    SPRAWDZANIEPRAW = 1;
    OBSLUGAPOMOCY = 1;
    PLOCALREQUEST = &f_.zadanieWejsciowe;
    f_.idProcedury = PodajProceduraID();
}

// ---- construction -------------------------------------------------------------------------------

Vat7Form::Vat7Form(const FormVersion& version, Short& rok, Short& miesiac)
    : v(version), d(version, rok, miesiac), w(windowDefOf(version)), dyspozycja(dispatchOf(*version.window)),
      rok_(rok), miesiac_(miesiac) {
    for (const auto& r : dyspozycja) etykietyDyspozycji.push_back(labelOf(*v.window, r.label));
    dodajPrzeliczenieSum();
    bindVariables();
}

namespace {
// A typed box of a total: a purchase box keeps what was typed, then the window recalculates.
Wynik przeliczPoWpisaniu(Vat7Form& f) {
    if (const auto* c = f.w.find(f.w.field())) f.d.przyjmijWpisanyZakup(poleBox(c->label, "?VAT7:Liczba_"));
    return f.przeliczenieSum(f);
}
}  // namespace

// Every amount box that a total of the generation adds (or that the recalculation's purchase step
// makes) recalculates when typed or stepped, where the window gives it no handler of its own: a
// total is never stored beside a box it does not add, whichever box was touched last.
void Vat7Form::dodajPrzeliczenieSum() {
    static const std::vector<std::string> etykiety = [] {
        std::vector<std::string> e(201);
        for (std::size_t i = 1; i < e.size(); ++i) e[i] = "?VAT7:Liczba_" + std::to_string(i);
        return e;
    }();
    przeliczenieSum = recalculationOf(*v.window);
    if (!przeliczenieSum) przeliczenieSum = obsluga::przelicz;
    for (const auto& r : d.generation().catalogue) {
        if (r.source != Source::Amount || r.item < 1 || r.item > 200 || !d.wchodziDoSumy(r.item)) continue;
        const std::string& etykieta = etykiety[std::size_t(r.item)];
        if (!w.find(etykieta)) continue;
        bool ma = false;
        for (std::size_t i = 0; i < dyspozycja.size() && !ma; ++i)
            ma = (dyspozycja[i].events & zdarzenie::Akceptacja) && host::iequals(etykietyDyspozycji[i], etykieta);
        if (ma) continue;
        dyspozycja.push_back({etykieta, Byte(zdarzenie::Akceptacja | zdarzenie::NowyWybor), true, przeliczPoWpisaniu});
        etykietyDyspozycji.push_back(etykieta);
    }
}

Vat7Form::~Vat7Form() = default;

void Vat7Form::bindVariables() {
    using host::ui::UseVar;
    for (Long n : w.numbers()) {
        const auto* c = w.find(n);
        if (Short i = poleBox(c->label, "?VAT7:Liczba_")) w.use(n, UseVar(d.Liczba[std::size_t(i)]));
        else if (Short t = poleBox(c->label, "?VAT7:Tekst_")) w.use(n, UseVar(d.Tekst[std::size_t(t)], 128));
        else if (Short r = poleBox(c->label, "?V7Roznice:Liczba_")) w.use(n, UseVar(d.Roznice[std::size_t(r)]));
    }
    w.useRecord<PodNag>();
    w.use("?sStatus", UseVar(d.sStatus, 20));
    w.use("?sZDStatus", UseVar(d.sZDStatus, 15));
    w.use("?nStrukturaSprzedazy", UseVar(d.nStrukturaSprzedazy));
    w.use("?dZDNaDzien", UseVar(d.dZDNaDzien));
    w.use("?dZDNaDzien_Kor", UseVar(d.dZDNaDzien_Kor));
    w.use("?sUrzad", UseVar(sUrzad, 20));
    w.use("?sWprowadzil", UseVar(sWprowadzil, 20));
    w.use("?sZmodyfikowal", UseVar(sZmodyfikowal, 20));
    w.use("?sZatwierdzil", UseVar(sZatwierdzil, 20));
    w.use("?sStatusUPO", UseVar(sStatusUPO, 100));
    w.use("?RefId", UseVar(RefId, 64));
    w.use("?dataWyslaniaUPO", UseVar(d.DataWplynieciaTekst, 20));
    w.use("?dataOdebraniaUPO", UseVar(d.CzasPodpisuTekst, 20));
    w.use("?DZKIdentyfikator", UseVar(DZKIdentyfikator, 40));
    w.use("?sSchemat", UseVar(sSchemat, 20));
    w.use("?RejestrWierz", UseVar(RejestrWierz, 5));
    w.use("?ChkVAT7Liczba154", UseVar(ChkVAT7Liczba154));
    w.use("?ReadOnlyMode", UseVar(ReadOnlyMode));
    w.use("?Pinezka", UseVar(Pinezka));
    w.use(labelOf(*v.window, "?BRW13::TotalWorking"), UseVar(TotalWorking));
    w.use("?bWZDSuma", UseVar(bWZDSuma));
    if (v.features.vatZd == VatZdMode::GeneratedInertOptions) {
        w.use("?bVZDPrezentujPozycjeKoryg", UseVar(bVZDPrezentujPozycjeKoryg));
        w.use("?bVZDPrezentujPozycjeZD", UseVar(bVZDPrezentujPozycjeZD));
        w.use("?bVZDPrezentujPozycjeVZDOp", UseVar(bVZDPrezentujPozycjeVZDOp));
    }
    // The "Podsumowanie" amounts of the 2018 editions: 0, filled and read by nothing.
    for (std::size_t i = 0; i < sumyVZD.size(); ++i)
        if (const char* k = KontrolkiSumVZD[i]; w.id(k) != 0) w.use(k, UseVar(sumyVZD[i]));
    // Each activity box is its digit of item 141: the load shows it, a tick changes the form.
    for (const auto& b : d.generation().activityBoxes)
        if (w.id(b.control) != 0) w.use(b.control, UseVar(d.Flagi.at(std::size_t(b.digit - 1))));
    w.use("?OrdZU:TrescUzasadnienia", UseVar(d.ORDZU.TRESCUZASADNIENIA, 3500));
    w.use("?VatZZ:TrescUzasadnienia", UseVar(d.VATZZ.TRESCUZASADNIENIA, 3500));
    w.use("?VatZZ:sPowodZwrotu", UseVar(d.VATZZ.SPOWODZWROTU, 300));
    w.use("?VatZZ:WnioskowanaKwotaZw", UseVar(d.VATZZ.WNIOSKOWANAKWOTAZW));
    w.use("?VatZT:TrescUzasadnienia", UseVar(d.VATZT.TRESCUZASADNIENIA, 3500));
    w.use("?VatZT:KwotaZwrotu25dni", UseVar(d.VATZT.KWOTAZWROTU25DNI));
    w.use("?NadZP:KwotaNadplat", UseVar(d.NADZP.KWOTANADPLAT));
    w.use("?NadZP:TrescUzasadnienia", UseVar(d.NADZP.TRESCUZASADNIENIA, 3500));
}

// The objects of the window manager: the tabs' lists and buttons, in the window's order, each
// popup and the split bar set up as it is registered.
void Vat7Form::zarejestrujObiekty() {
    for (WindowObject o : objectsOf(*v.window)) {
        switch (o) {
        case WindowObject::Print: wm.ZarejestrujKontrolke(chrom.wydruk); break;
        case WindowObject::Graph: wm.ZarejestrujKontrolke(chrom.wykres); break;
        case WindowObject::Analysis: wm.ZarejestrujKontrolke(chrom.analiza); break;
        case WindowObject::Pin: wm.ZarejestrujKontrolke(chrom.pinezka); break;
        case WindowObject::Settlements:
            if (v.features.payments) wm.ZarejestrujKontrolke(listaRozliczen);
            break;
        // The two popups get no check value to write the chosen item into: nothing reads it back
        // (a click on the button itself runs its default item), so none is kept.
        case WindowObject::SettlementPopup:
            if (!v.features.payments) break;
            wm.ZarejestrujKontrolke(popupRozliczen);
            popupRozliczen.Init(w.id("?PopupButton"), w.id("?PopupCheck"));
            break;
        case WindowObject::ZdPositions:
            if (v.features.vatZd != VatZdMode::None) wm.ZarejestrujKontrolke(listaPozycjiZD);
            break;
        case WindowObject::ZdTotals:
            if (v.features.vatZd != VatZdMode::None) wm.ZarejestrujKontrolke(listaSumZD);
            break;
        // A form without files has no attachment pane: no list, popup nor split bar.
        case WindowObject::Attachments:
            if (v.features.files) wm.ZarejestrujKontrolke(listaZalacznikow);
            break;
        case WindowObject::AttachmentPopup:
            if (!v.features.files) break;
            wm.ZarejestrujKontrolke(popupZalacznikow);
            popupZalacznikow.Init(w.id("?InsertImage"), w.id("?CheckImage"));
            break;
        case WindowObject::SplitBar:
            if (!v.features.files) break;
            wm.ZarejestrujKontrolke(podzialOkna);
            podzialOkna.Init(w.id("?SplitImage"), splitOrientationOf(*v.window), v.id.procedureName, "SplitRegion");
            break;
        }
    }
    if (v.features.payments) listaPredekretow.Ustaw();
    if (v.features.files) {
        w.setTip("?CheckImage", "Rozwija menu dostępnych opcji");
        podzialOkna.GetMinMax();
    }
    w.setTip("?PopupCheck", "Rozwija menu dostępnych opcji");
    // The two calendar buttons of the VAT-ZD tab.
    w.setTip("?btnWZDKorNaDzien", "Wybierz datę");
    w.setTip("?btnWZDNaDzien", "Wybierz datę");
    // The operator gets the window back where and as large as he left it (the close saves it).
    (void)wm.RestoreWindowPos();
    // Decision: the objects hear that the window is open before the ribbon tab is built (UstawChrom
    // follows), not after it: the tab mirrors its buttons' states as they change, so it shows the
    // same either way.
    wm.AfterWindowOpening();
    if (v.features.vatZd != VatZdMode::None) edycjaZD.Ustaw();
    // Rows inserted or deleted in place would be stored nowhere: only amounts are edited.
    w.disable("?InsertEIP");
    w.disable("?DeleteEIP");
}

// ---- helpers ---------------------------------------------------------------------------------------

Gid Vat7Form::identyfikator() const {
    const auto& p = buf<PodNag>();
    return Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
}

Gid Vat7Form::urzad() const {
    const auto& p = buf<PodNag>();
    return Gid{p.USTyp, p.USFirma, p.USNumer, p.USLp};
}

Long Vat7Form::zapiszHistorie(Short kod, const Gid& id) const {
    return v.features.operationHistory ? host::ZAPISZHISTORIEOPERACJI(kod, id) : 0;
}

std::string Vat7Form::tlumacz(std::string_view t) const { return host::OTLUMACZ().TlumaczTekst(t); }
std::string Vat7Form::tekstFormy(std::string_view t) const {
    return v.kindData.translatedTexts ? tlumacz(t) : std::string(t);
}

bool Vat7Form::krok(Step s) {
    if (s == Step::Leave) return ZamknijOkno();
    if (s == Step::Refused) odmowa = true;
    return false;
}

Wynik Vat7Form::wynikKroku(Step s) {
    if (s == Step::Leave) {
        (void)ZamknijOkno();
        return Wynik::Wyjscie;
    }
    return s == Step::Refused ? Wynik::Cykl : Wynik::Dalej;
}

void Vat7Form::posluzKontrolka(Long event, std::string_view label) { w.post(event, label); }

// ---- the procedure ------------------------------------------------------------------------------------

Short Vat7Form::run() {
    if (!OkresZapisanej()) return wynik;
    if (v.policies.lifeCycle == LifeCycle::OpenExisting) return runOpenExisting();
    if (v.policies.lifeCycle == LifeCycle::CreateOnOpen) return UtworzPrzyOtwarciu();
    const Short r = przebieg({});
    // A new declaration handed on to the version its typed period is filed with.
    return wersjaOkresu != 0 ? wersjaOkresu : r;
}

// A stored declaration of this form opened for change or view is that declaration's period: a
// caller that names none takes the stored one, a caller that names another is refused (its boxes 4
// and 5 would show a period the header does not hold). Nothing is opened then. A header of another
// version is no declaration of this form: an older form that found another version's declaration
// for its new period hands that period over with its own header still current.
bool Vat7Form::OkresZapisanej() {
    const Long zadanieOtwarcia = host::GLOBALREQUEST();
    if (zadanieOtwarcia != host::request::Change && zadanieOtwarcia != host::request::View) return true;
    const auto& p = buf<PodNag>();
    if (p.GIDNumer <= 0 || p.GIDTyp != v.id.gidTyp || p.Wersja != v.id.ponWersja) return true;
    if (rok_ == 0 && miesiac_ == 0) {
        rok_ = p.Rok;
        miesiac_ = p.Miesiac;
        return true;
    }
    if (rok_ == p.Rok && miesiac_ == p.Miesiac) return true;
    host::HYKERR(2861, fmt::format("Deklaracja {} numer {} jest zapisana za okres {}. Nie można jej otworzyć za okres {}.",
                                   v.kindData.shortName, p.Numer, periodText(v.period, p.Rok, p.Miesiac),
                                   zakres_okresu::okres(v.period, rok_, miesiac_)
                                       ? periodText(v.period, rok_, miesiac_)
                                       : fmt::format("{}.{}", rok_, miesiac_)));
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = host::response::Cancelled;
    return false;
}

Short Vat7Form::przebieg(const CyklZycia& cykl) {
    const std::string nazwa(v.id.procedureName);
    // The request; a list that started the form on this thread left it in our record.
    const auto przejete = host::PrzejmijZadanie(nazwa);
    zInnegoWatku = przejete.zInnegoWatku;
    // Started by a list on a thread of its own: the list's company and local folder hold here.
    if (zInnegoWatku) kontekstWatku.emplace(host::GLOBALTHREADS().company, host::GLOBALTHREADS().localFolder);
    TotalWorking = 0;
    zadanieWejsciowe = zadanie = przejete.zadanie;
    d.ZadanieWejsciowe = d.Zadanie = Short(zadanie);
    if (zInnegoWatku && OtworzPlikiFormularza()) return wynik;
    odpowiedz = host::response::Cancelled;
    wymusOdswiezenie = false;
    if (host::G_OTWARTEOKNOHYKERR.load() > 0) {
        (void)ZamknijOkno();
        return wynik;
    }
    pm.UstawInfoProcedury(nazwa);
    if (!zInnegoWatku && OtworzPlikiFormularza()) return wynik;
    if (UstawProcedure()) return wynik;
    if (OtworzOkno()) return wynik;
    const KorektaPrzekazana korekta = std::exchange(korektaPrzekazana, {});
    if (cykl.poOtwarciu && (this->*cykl.poOtwarciu)()) return wynik;
    PrzyjmijPrzekazanaKorekte(korekta);
    while (czekajNaZdarzenie()) {
        if (cykl.zdarzenie) {
            const Wynik r = (this->*cykl.zdarzenie)();
            if (r == Wynik::Wyjscie) return wynik;
            if (r == Wynik::Cykl) {
                w.cycle();
                continue;
            }
        }
        if (obsluzZdarzenie()) return wynik;
    }
    (void)ZamknijOkno();
    return wynik;
}

// A new declaration handed on from another version's form with box 7 "2. korekta deklaracji"
// chosen opens as a correction here too, as the user chose it there.
void Vat7Form::PrzyjmijPrzekazanaKorekte(const KorektaPrzekazana& k) {
    const auto& p = buf<PodNag>();
    if (k.rok == 0 || zadanieWejsciowe != host::request::Insert || p.Status != 0 || p.Rok != k.rok || p.Miesiac != k.miesiac ||
        d.Liczba[137] == Decimal(1))
        return;
    d.Liczba[137] = Decimal(1);
    (void)UstawDostepnoscKontrolek();
    w.display();
}

// The procedure and window managers set up and the extensions told the procedure starts; from
// here on the closing calls the return and exit callbacks.
bool Vat7Form::UstawProcedure() {
    if (pm.Inicjalizacja() == 0) return ZamknijOkno();
    idProcedury = pm.PodajProceduraID();
    if (wm.ProcedureSetup() == 0) return ZamknijOkno();
    if (host::KEYCODE() == KEY::MouseRight) host::SETKEYCODE(0);
    haki.setProcedureId(idProcedury);
    return haki.Start() ? false : ZamknijOkno();
}

// The window shown and registered: the window manager takes it over with the resizer.
void Vat7Form::PrzejmijOkno() {
    host::ZWIEKSZOKNO();
    host::SUBCLASSUJKONTROLKIDLATLUMACZEN();
    oknoOtwarte = true;
    wm.WINDOW = &w;
    wm.SPROCEDURENAME = std::string(v.id.procedureName);
    wm.OPROCEDUREMGR = &pm;
    wm.WINDOWMDICHILD = 1;
    wm.szerokoscStala = v.kindData.widthFixed;
    wm.SetWindowResizer(chrom.rozmiar);
    chrom.rozmiar.WINDOW = &w;
}

bool Vat7Form::obsluzZdarzenie() {
    const Long ev = w.event();
    const bool poPrzejmujacych = saveReenablingOf(*v.window) == SaveReenabling::AfterTakers;
    auto wlaczZapis = [&] {
        if (ev == EVENT::Accepted && ReadOnlyMode == 0 && !w.enabled("?Cli_Zapisz") && !tylkoOdczyt) w.enable("?Cli_Zapisz");
    };
    if (!poPrzejmujacych) wlaczZapis();
    if (ev == EVENT::NewSelection && otwieranie) {  // while the window is still opening
        w.cycle();
        return false;
    }
    if (wm.OfferToTakers()) {
        w.cycle();
        return zamkniete;
    }
    if (poPrzejmujacych) wlaczZapis();
    if (wm.OfferAfterTakers(haki)) {
        w.cycle();
        return zamkniete;  // an object's action may have closed the form
    }
    if (zamkniete) return true;
    if (ev == EVENT::Notify && host::NOTIFICATION() == zd::NotyfikacjaKoniec) {
        w.breakLoop();
        return false;
    }
    bool koniecPetli = false;
    if (zdarzenieOkna(koniecPetli)) return true;
    if (koniecPetli || w.cycled()) return false;
    switch (dyspozytor()) {
    case Wynik::Wyjscie: return true;
    case Wynik::Cykl: w.cycle(); return false;
    case Wynik::Dalej: break;
    }
    if (wm.AfterHandling(haki, &chrom.wstega, &trzymajOtwarte)) w.cycle();
    return false;
}

// A veto left standing by an event that ended early (an extension took it over after handling)
// holds the close that follows: it is cleared, the close does not happen and nobody is asked.
bool Vat7Form::vetoStillStanding() {
    if (!trzymajOtwarte) return false;
    trzymajOtwarte = 0;
    w.cycle();
    return true;
}

bool Vat7Form::zdarzenieOkna(bool& koniecPetli) {
    switch (w.event()) {
    case EVENT::Accepted: return SprawdzPoleNaglowka();
    case zd::Komunikat:
        if (ObsluzKomunikatListy()) return true;
        if (stop) return ZamknijOkno();
        return false;
    case EVENT::Completed:
        if (ZakonczFormularz()) return true;
        if (stop) return ZamknijOkno();
        return false;
    case zd::BlokadaProcedury: (void)host::OBANPROCEDURESMANAGER().AddProcedure(idProcedury); return false;
    case zd::OdswiezWymuszone:
        odswiezenieZaplanowane = false;
        wymusOdswiezenie = true;
        listaPredekretow.przeladuj = true;
        return OdswiezOkno();
    case zd::Odswiez: return OdswiezOkno();
    case zd::WczytajZapisany:
        if (wczytajZapisany()) return true;
        if (stop) return ZamknijOkno();
        return false;
    case EVENT::CloseDown:
        if (vetoStillStanding()) return false;
        if (SprawdzAnulowanie()) return true;
        if (trzymajOtwarte) {
            // The refusal is used up here rather than left for the next event: left standing it
            // would swallow the user's next close without a question and refuse the next action
            // that saves first (a status change) with no message at all.
            trzymajOtwarte = 0;
            w.cycle();
        } else {
            koniecPetli = true;
        }
        return false;
    case EVENT::CloseWindow:
        if (vetoStillStanding()) return false;
        if (!zamykaFormularz && host::KEYCODE() == KEY::Esc) odpowiedz = host::response::Cancelled;
        zamykaFormularz = false;
        if (SprawdzAnulowanie()) return true;
        if (!trzymajOtwarte) {
            chrom.wstega.Usun();
            koniecPetli = true;  // the runtime's default action ends the loop
        }
        return false;
    case EVENT::GainFocus: w.setProp(Long(0), "Fokus", "1"); return false;
    case EVENT::OpenWindow: {
        w.post(zd::OknoOtwarte);
        WczytajKrajeCelne();
        if (w.tip("?ImageBrowseQueue") == "Przegląd danych binarnych") w.setTip("?ImageBrowseQueue", "Przegląd załączników");
        wm.WINDOWINITIALIZED = 1;
        wm.RefreshWindow(0);  // the lists fill themselves when the window shows
        listaPredekretow.Odswiez();
        w.select(kontrolkaPoZapisie ? kontrolkaPoZapisie : w.id("?PobierzUPO"));
        return false;
    }
    // A refused value: the window selects the control again and shows it as it stands
    // (host/ui/window.cpp); no beep, the terminal host has no sound.
    case EVENT::Rejected: return false;
    case EVENT::Sized:
        if (auto* r = wm.resizer()) r->Resize(wm.WIDTH, wm.HEIGHT);
        return false;
    case zd::OknoOtwarte: otwieranie = false; return false;
    default: return false;
    }
}

Wynik Vat7Form::dyspozytor() {
    const Long ev = w.event();
    Byte maska = 0;
    switch (ev) {
    case EVENT::Accepted: maska = zdarzenie::Akceptacja; break;
    case EVENT::NewSelection: maska = zdarzenie::NowyWybor; break;
    case EVENT::AlertKey: maska = zdarzenie::Klawisz; break;
    case EVENT::PreAlertKey: maska = zdarzenie::PrzedKlawiszem; break;
    case zd::KoniecEdycji: maska = zdarzenie::KoniecEdycji; break;
    case EVENT::ScrollDrag: maska = zdarzenie::Suwak; break;
    case EVENT::ScrollUp: case EVENT::ScrollDown: case EVENT::PageUp: case EVENT::PageDown: case EVENT::ScrollTop:
    case EVENT::ScrollBottom: maska = zdarzenie::Przewijanie; break;
    default: return Wynik::Dalej;
    }
    const auto* c = w.find(w.field());
    if (!c) return Wynik::Dalej;
    if (maska == zdarzenie::Akceptacja && !wPrzebiegu()) {
        odmowZlegoZnaku(c->label);
        odmowZlejDaty(c->label);
    }
    for (size_t i = 0; i < dyspozycja.size(); ++i) {
        const auto& r = dyspozycja[i];
        if (!(r.events & maska) || !host::iequals(etykietyDyspozycji[i], c->label)) continue;
        if (r.skipInPass && ev == EVENT::Accepted && wPrzebiegu()) return Wynik::Dalej;
        odmowa = false;
        return r.handler(*this);
    }
    return Wynik::Dalej;
}

Wynik Vat7Form::terminyZwrotuPozaPrzebiegiem() {
    for (const char* termin : {"?VAT7:Liczba_150", "?VAT7:Liczba_147", "?VAT7:Liczba_140"}) {
        const auto* c = w.find(termin);
        if (!c || !w.enabled(c->number) || w.hidden(c->number) || w.shown(c->number) || c->readOnly) continue;
        for (size_t i = 0; i < dyspozycja.size(); ++i) {
            const auto& r = dyspozycja[i];
            if (!(r.events & zdarzenie::Akceptacja) || r.skipInPass || !host::iequals(etykietyDyspozycji[i], termin)) continue;
            odmowa = false;
            if (const Wynik t = r.handler(*this); t != Wynik::Dalej) return t;
            break;
        }
    }
    return Wynik::Dalej;
}

// A box the version's file takes only as 0 or more (the stock-taking, the cash-register relief and
// repayment, the means of transport, the motor fuels, the surplus carried, the correction under art.
// 89b(4), the waived tax...), or only as 0 or less (the debtor's correction under art. 89b(1)): an
// amount of the other sign typed into it is refused where the user sees it, rather than by the
// file's check at the export, and the box keeps 0; the box's own handler, if any, then rounds and
// recalculates as for any amount. The accept-all pass of a save leaves stored values as they are:
// the acceptance's file check names such a box.
void Vat7Form::odmowZlegoZnaku(std::string_view etykieta) {
    const Short n = poleBox(etykieta, "?VAT7:Liczba_");
    if (n == 0 || std::size_t(n) >= d.Liczba.size()) return;
    const Decimal& kwota = d.Liczba[std::size_t(n)];
    const auto& p = buf<PodNag>();
    const bool ujemna = kwota < Decimal(0);
    if (!ujemna && !(kwota > Decimal(0))) return;
    const auto& pola = ujemna ? vatxml::wersje::pozycjeNieujemne(p.GIDTyp, p.Wersja)
                              : vatxml::wersje::pozycjeNiedodatnie(p.GIDTyp, p.Wersja);
    if (!std::binary_search(pola.begin(), pola.end(), n)) return;
    // The box as the form prints it ("36."), the control's name only where the form prints none.
    const Long id = w.id(etykieta);
    std::string pole = host::CLIP(w.promptOf(id, false));
    const bool numer = pole.size() > 1 && pole.back() == '.' &&
                       std::all_of(pole.begin(), pole.end() - 1, [](unsigned char c) { return std::isdigit(c); });
    pole = pole.empty() ? std::string(etykieta) : numer ? "nr " + pole.substr(0, pole.size() - 1) : "\"" + pole + "\"";
    using vatxml::wersje::ZnakPola;
    host::HYKERR(2861, vatxml::wersje::odmowaKwoty(kwota, pole, ujemna ? ZnakPola::Nieujemny : ZnakPola::Niedodatni));
    d.Liczba[std::size_t(n)] = Decimal{}.rescale(2);
    w.display(id);
    w.select(id);
}

// A date typed into a date box (the filling date) that names no day of the calendar ("31-02-2017")
// would be stored as day 0 and written to the file as 1800-12-28: it is refused where it is typed,
// naming the box, and the box gets back the date it held when the declaration was read or saved.
void Vat7Form::odmowZlejDaty(std::string_view etykieta) {
    const Short n = poleBox(etykieta, "?VAT7:Tekst_");
    if (n == 0 || !d.dataNieistniejaca(n)) return;
    std::string pole = std::to_string(n);
    for (const auto& r : d.generation().catalogue)
        if (r.item == n) pole = fmt::format("{}. {}", r.ordinal, r.label);
    host::HYKERR(2861, fmt::format("Data {} w polu {} nie jest datą istniejącego dnia (DD-MM-RRRR). Data nie została "
                                   "przyjęta.",
                                   host::CLIP(d.Tekst[std::size_t(n)]), pole));
    d.Tekst[std::size_t(n)] = d.Zapisane.Tekst[std::size_t(n)];
    const Long id = w.id(etykieta);
    w.display(id);
    w.select(id);
}

// ---- opening ------------------------------------------------------------------------------------------

bool Vat7Form::OtworzPlikiFormularza() {
    thread_local std::map<std::string, Long, std::less<>> uzytkownicy;
    // The tables the version's window works with, opened (and counted) before the window exists.
    for (auto t : tablesOf(*v.window)) {
        // A table of an ERP module this installation does not have is not opened (the form never
        // reads it then); a table that is there and fails to open ends the form.
        if (!host::db::findTable(t)) continue;
        if (host::db::VTCHECKOPEN(host::LOKALNY_KATALOG(), t, uzytkownicy[std::string(t)]) != 0) return ZamknijOkno();
    }
    tabelePotwarte = true;
    if (zInnegoWatku && zadanie != host::request::Insert && !host::GLOBALTHREADS().position.empty())
        (void)host::db::REGET<PodNag>(host::GLOBALTHREADS().position);
    return false;
}

// Decision: the opening and closing make none of the steps that only style the window or hook the
// runtime of a graphical desktop, none of which this host has: the fonts and character sets of the
// tabs, the enlarged tool bar buttons and the hidden popup arrow beside them, the tool bar, list
// and sheet display properties, the window procedures given to the window, its entries, spins,
// buttons, ?List and the controls the ribbon mirrors (and given back at closing), the docked tool
// bar's controls and notices, the busy cursor (here and wherever the form waits), handing the
// activity back to the calling window, the whole window's and the list headers' translation (the
// window's texts stand as the translator would leave them), the column auto-sizer of the lists (it
// sizes the columns of a drawn list; it and the list formats take no event here), the release of
// the list-format managers (they hold nothing to release), and the record and variable names bound
// for expressions (this host evaluates none). What the user reads and does is the same without
// them.
bool Vat7Form::OtworzOkno() {
    auto& fm = host::db::OPODNAG();
    wm.BeforeWindowOpening();
    w.open();
    w.setTitle(tlumacz(w.title()));
    // Arrows made before the registry are registered with their numbers; made after it, with 0.
    const bool strzalkiPrzedRejestrem = attachmentArrowsOf(*v.window) == AttachmentArrows::BeforeRegistry;
    if (strzalkiPrzedRejestrem) UtworzStrzalkiZalacznikow();
    (void)ZarejestrujKontrolki();
    if (!haki.Opened()) return ZamknijOkno();
    const Long op = host::Grupa_konfiguracji().OperatorNumer;
    if (v.features.payments) host::USTAWLISTE(idProcedury, v.id.listPayments, op, w.id("?BrowseQueue"));
    // A form without the VAT-ZD attachment has none of its lists, registers nor counts.
    const bool vatZd = v.features.vatZd != VatZdMode::None;
    if (vatZd) {
        host::USTAWLISTE(idProcedury, v.id.listZdPositions, op, w.id("?bqWierzyciel"));
        host::USTAWLISTE(idProcedury, v.id.listZdSums, op, w.id("?bqWierzycielSumy"), &listaSumZD.zebra, &listaSumZD.kolor1,
                         &listaSumZD.kolor2);
    }
    if (v.features.payments) host::USTAWLISTE(idProcedury, v.id.listPrePostings, op, w.id("?List"));
    PrzejmijOkno();
    if (!strzalkiPrzedRejestrem) UtworzStrzalkiZalacznikow();   // before the resizer's Init, which anchors them
    wm.Init();
    zarejestrujObiekty();
    UstawChrom();
    kontrolkaPoZapisie = w.id(v.kindData.focusControl);
    // Decision: every version opens in this one order. The quarterly form runs some of these set-up
    // steps (fonts, this focus control, the registers, the sort bindings, the availability) earlier
    // than the monthly one; the availability runs again once the declaration is read, and the
    // others do not read what one another set, so the window opens the same.
    if (vatZd) {
        WypelnijRejestryVatZD();
        host::CALLBACKSETQUEUEMARKED(idProcedury, w.id("?bqWierzyciel"), Long(host::THREAD()), nullptr, 0);
    }

    if (zInnegoWatku) {
        const auto& r = host::GLOBALTHREADS();
        if (krok(d.PrzygotujRekord(r.position, r.flags))) return true;
        UstawStanPrzyciskow();
        pierwszePrzygotowanie = false;
    } else {
        w.disable("?Cli_GetPrev");
        w.disable("?Cli_GetNext");
        if (zadanie != host::request::Insert) {
            w.disable("?Pinezka");
            // The caller hands over the row in the buffer, but the table may stand on another row
            // it read last (a list's page): the row is read by its key, so that a save writes it.
            if (host::db::GET<PodNag>() != 0) return ZamknijOkno();
            if (fm.ArmWatch() == 0) return ZamknijOkno();
        }
    }
    kopiaZapisu = fm.SaveBuffer();
    kopiaNawigacji = fm.SaveBuffer();

    if (zadanie == host::request::Insert) {
        odpowiedz = host::response::Cancelled;
        d.PrzygotujNowa = true;
        if (krok(d.PrzygotujNaglowek())) return true;
        if (krok(d.ObliczStruktureSprzedazy())) return true;
        if (host::CALLBACKBEFOREINIT(1, identyfikator(), idProcedury) == 0) return ZamknijOkno();
        buf<PodNag>().GIDNumer = 0;
        const Long r = fm.InsertPrime(1);
        if (r == 0) {
            host::CALLBACKAFTERINIT(1, identyfikator(), idProcedury, host::ERRORCODE());
            // Decision: the form that creates its header here says the insert failed and ends with
            // 0, not 25: the dispatcher would take 25 for a version to reopen the row in, which no
            // form has (lifecycle_create.cpp).
            if (v.policies.lifeCycle == LifeCycle::CreateOnOpen) host::HYKERR(25, "PodNag");
            return ZamknijOkno();
        }
        host::CALLBACKAFTERINIT(1, identyfikator(), idProcedury, host::ERRORCODE());
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
        if (fm.ArmWatch() == 0) return ZamknijOkno();
        nowaDeklaracja = identyfikator();
    } else if (zadanie == host::request::Delete) {
        odpowiedz = host::response::Cancelled;
        if (!cykl::UsunieciePozwolone()) return ZamknijOkno();
        if (host::HYKERR(31023, "deklarację") == host::ButtonYes) {
            const Gid id = identyfikator();
            // The question may have stood open while another user accepted the declaration.
            if (!cykl::UsunieciePozwolone()) return ZamknijOkno();
            if (host::CALLBACKBEFORESAVE(3, id, idProcedury) == 0) return ZamknijOkno();
            const Long r = host::db::ORMPODNAG();
            host::CALLBACKAFTERSAVE(3, id, idProcedury, r);
            if (r == 1) {
                (void)zapiszHistorie(13, id);
                odpowiedz = host::response::Completed;
            }
        }
        return ZamknijOkno();
    } else if (zadanie == host::request::Change && !zInnegoWatku) {
        if (host::CALLBACKBEFOREINIT(2, identyfikator(), idProcedury) == 0) return ZamknijOkno();
    }

    switch (zadanie) {
    case host::request::Insert:
        w.disable("?ReadOnlyMode");
        w.disable("?Cli_GetPrev");
        w.disable("?Cli_GetNext");
        tekstZadania = "zostanie dodany";
        break;
    case host::request::Change: tekstZadania = "zostanie zmieniony"; break;
    default:
        tekstZadania = "do podglądu";
        w.disable("?Cli_Zapisz");
        tylkoOdczyt = true;
        // Decision: a view also ticks the save lock: the check box then shows what its icon and tip
        // say, and a typed entry does not open the save button of a declaration that is only shown.
        ReadOnlyMode = 1;
        w.setIcon("?ReadOnlyMode", "~zapisZ20.ico");
        w.setTip("?ReadOnlyMode", "Pozwól na zapis zmian");
        w.disable("?ReadOnlyMode");
        break;
    }
    tytul = host::cut(w.title(), 200);
    if (WypelnijFormularz()) return true;
    if (stop) return ZamknijOkno();
    if (!tylkoOdczyt) UstawDostepnoscRodzajuPodatnika();
    if (zadanie == host::request::View && v.kindData.viewDisablesStatus) w.disable("?sStatus");
    istotneObiekty();
    wm.SetAlerts();
    return false;
}

bool Vat7Form::WypelnijFormularz() {
    auto& p = buf<PodNag>();
    if (zadanie == host::request::Insert) {
        d.PrzygotujNowa = true;
        if (krok(d.PrzygotujNowaDeklaracje())) return true;
        if (odmowa) {
            stop = true;
            return false;
        }
        // The prepared declaration (its number, the company's data and office, the carried excess)
        // is where the user starts: the close check compares with it, so a new declaration left
        // untouched is abandoned without the question whether to save it.
        auto& fm = host::db::OPODNAG();
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
    } else {
        // A stored period or amount the form cannot hold is refused before anything reads it.
        if (!vatcalc::zapisana::doOtwarcia(p)) return ZamknijOkno();
        d.StatusPrzyWczytaniu = p.Status;
        // The company card first: the stored boxes overwrite what it fills, and what the
        // declaration does not store (the short name its annexes carry) comes from the card.
        if (krok(d.WczytajOddzialyFirmyZapisanej())) return true;
        // The ratio field beside "Obliczony" shows the stored ratio of an estimated declaration
        // too, as stored (before the load's recalculation makes its applied ratio of it).
        const Decimal zapisanaStruktura = p.StrukturaSprzedazy;
        if (krok(d.WczytajElementy())) return true;
        if (p.Szacunkowy == 1) d.nStrukturaSprzedazy = zapisanaStruktura;
    }
    WypelnijSchematy();
    OpcjePrezentacjiZD(true);
    ChkVAT7Liczba154 = d.Liczba[154] > Decimal(0) ? 1 : 0;
    d.RodzajZwrotu = ChkVAT7Liczba154 != 0;
    RefId = d.RefIdWysylki;
    // Decision: the VAT-ZD corrections are counted, and the totals switch and the VAT-ZD status
    // text set, before the status rather than between its steps: the status's entries and the
    // availability it runs read those counts.
    if (v.features.vatZd != VatZdMode::None) {
        if (krok(d.PoliczKorektyVatZD())) return true;
        bWZDSuma = host::C_BROWSETOTALWORKING();
        PrzelaczSumyVatZD();
        UstawOpisStatusu();
    }
    if (UstawStatus()) return true;
    PobierzIdentyfikatorDziennika();
    if (v.features.files) listaZalacznikow.KolejkaZaladuj();
    return false;
}

// The recent-objects entry of the declaration: its record is in the registry before the thread
// that reads it goes on.
void Vat7Form::istotneObiekty() {
    if (zadanie == host::request::Insert || zadanie == host::request::Delete) return;
    host::ZglosIstotnyObiekt(tekstIstotnegoObiektu(v, buf<PodNag>()), v.id.procedureName);
}

// The row is one of the form's own kind: the text is the kind's, with the stored period.
std::string tekstIstotnegoObiektu(const FormVersion& v, const PodNag& p) {
    return recentObjectText(v, p.GIDNumer, p.Rok, p.Miesiac);
}

// ---- closing ------------------------------------------------------------------------------------------

bool Vat7Form::ZamknijOkno() {
    if (zamkniete) return true;
    zamkniete = true;
    haki.Return();
    wm.FinishWindow(oknoOtwarte && w.isOpen());
    // The contextual tab goes with its window on every thread, the first one too: a tab left
    // behind would offer the buttons of a window that no longer exists.
    chrom.wstega.Usun();
    if (oknoOtwarte) host::POPUPWYCZYSCKOLEJKEKONTROLEK(idProcedury);
    pm.Zakonczenie();
    auto& fm = host::db::OPODNAG();
    if (kopiaZapisu) fm.FreeBuffer(kopiaZapisu);
    if (kopiaNawigacji) fm.FreeBuffer(kopiaNawigacji);
    kopiaZapisu = kopiaNawigacji = 0;
    if (zInnegoWatku) powiadomListe(zd::Zamknieto);
    host::GLOBALRESPONSE() = odpowiedz ? odpowiedz : host::response::Cancelled;
    host::OGLOBALTHREADS().DeleteRecord(v.id.procedureName, Long(host::THREAD()));
    haki.Exit();
    wynik = 0;
    return true;
}

// Posts an event to the calling list at its notify control, when both records are there.
void Vat7Form::powiadomListe(Long kod) { (void)host::PowiadomStartera(v.id.procedureName, kod); }

// ---- completion -------------------------------------------------------------------------------------

// The write of a save as one unit: the boxes (the engine's own transaction runs nested), the header
// update and the history entry; a failure of any of them rolls all of it back and the box
// snapshot returns to what it was, so the window keeps the user's values as unsaved.
bool Vat7Form::zapiszDeklaracje(Long akcja, Long& wynikZapisu) {
    wynikZapisu = 0;
    // A period before the first its version's official file takes is refused at the save: no file
    // of it could ever be written or sent. The older forms, whose declarations have no file, keep
    // their own periods.
    const auto& naglowek = buf<PodNag>();
    if (const auto odmowa = vatxml::wersje::odmowaRokuWersji(naglowek.GIDTyp, naglowek.Wersja, naglowek.Rok);
        !odmowa.empty()) {
        host::HYKERR(2861, odmowa + " Deklaracja nie zostanie zapisana.");
        wynikZapisu = -1;
        return false;
    }
    const auto zapisanePrzed = d.Zapisane;
    const auto watekPrzed = host::db::OPODNAG().SaveWatch();
    host::erp::UzgodnieniePredekretow predekrety;
    host::db::Transaction tx(v.id.transactions[0]);
    if (!tx.begun()) {
        // The database refused the write (a lock another program holds, a full disk): say why.
        host::HYKERR(1012, "PodNag", bladOperacji());
        wynikZapisu = -1;
        return false;
    }
    const Step s = d.ZapiszFormularz();
    if (s == Step::Leave) {
        tx.rollback();
        return ZamknijOkno();
    }
    if (s == Step::GoOn) {
        wynikZapisu = host::db::OPODNAG().TryUpdate();
        zmienionyPrzezInnego = wynikZapisu != 1 && host::db::POBIERZBLAD() == host::db::BladZmienionyPrzezInnego;
        // Accepted from "Bufor" only when the office would take its file: the rows just written
        // are checked inside this save, and a refusal rolls it back.
        if (wynikZapisu == 1 && okna::OdmowaAkceptacji(buf<PodNag>(), statusKod)) wynikZapisu = -1;
        if (wynikZapisu == 1) {
            const bool historia = !tylkoZapis;
            if (historia && zapiszHistorie(akcja == 1 ? 11 : 12, identyfikator()) != 0) wynikZapisu = -1;
        }
        // The pre-postings a scheme made follow the boxes just written, in this save.
        if (wynikZapisu == 1 &&
            (predekrety = host::erp::uzgodnijPredekrety(identyfikator())).stan == host::erp::UzgodnieniePredekretow::Blad) {
            host::HYKERR(1012, "Predekrety", bladOperacji());
            wynikZapisu = -1;
        }
        if (wynikZapisu == 1 && !tx.commit()) {
            host::HYKERR(1012, "PodNag", bladOperacji());
            wynikZapisu = -1;
        }
        if (wynikZapisu == 1 && predekrety.stan == host::erp::UzgodnieniePredekretow::Przeliczone) {
            listaPredekretow.przeladuj = true;
            ZaplanujOdswiezenie();
        } else if (wynikZapisu == 1 && predekrety.stan == host::erp::UzgodnieniePredekretow::Reczne) {
            host::HYKERR(2861, "Nie utworzono ponownie predekretów deklaracji:", host::erp::niezgodnePredekrety(predekrety.linie));
        }
    } else {
        wynikZapisu = -1;  // the engine said why
        // The engine writes the header first: another station's change stops it there.
        zmienionyPrzezInnego = host::db::POBIERZBLAD() == host::db::BladZmienionyPrzezInnego;
    }
    if (wynikZapisu != 1) {
        tx.rollback();
        d.Zapisane = zapisanePrzed;
        uzbrojPoWycofaniu(watekPrzed);
    }
    return false;
}

// After a rollback the stored row is as it was before this thread's writes: the change watch goes
// back to the row as read before them (else the next save would take our own undone write for
// another user's, or another station's change for ours), and the buffer keeps what the user sees.
// When another station saved the declaration meanwhile, the window offers to read it again and show
// what is stored: a save over that save stays refused until the user has read it.
void Vat7Form::uzbrojPoWycofaniu(const std::shared_ptr<const void>& watekPrzed) {
    auto& fm = host::db::OPODNAG();
    const PodNag biezacy = buf<PodNag>();
    fm.RestoreWatch(watekPrzed);
    buf<PodNag>() = biezacy;
    // Read once every level of the failed save has unwound (a status change undoes its own part).
    if (zmienionyPrzezInnego && zadanie == host::request::Change && biezacy.GIDNumer != 0) w.post(zd::WczytajZapisany);
    zmienionyPrzezInnego = false;
}

bool Vat7Form::wczytajZapisany() {
    auto& fm = host::db::OPODNAG();
    if (!cykl::OdczytajZapisanyPonownie()) return false;
    fm.FreeBuffer(kopiaZapisu);
    kopiaZapisu = fm.SaveBuffer();
    bezZmianOdZapisu = true;
    if (WypelnijFormularz()) return true;
    w.post(zd::OdswiezWymuszone);
    return false;
}

Step Vat7Form::ZapiszDoWydruku() {
    const Step s = d.ZapiszFormularz();
    if (s == Step::GoOn) {
        auto& fm = host::db::OPODNAG();
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
    }
    return s;
}

bool Vat7Form::ZakonczFormularz() {
    auto& fm = host::db::OPODNAG();
    stop = false;
    zapisOdrzucony = false;
    const Long zapisz = w.id("?Cli_Zapisz");
    auto bladZapisu = [&](Long r, bool zadanieZmiany) {
        (void)r;
        zapisOdrzucony = true;
        const Long blad = host::db::POBIERZBLAD();
        w.enable(zapisz);
        // Decision: a row another user deleted meanwhile keeps the window with the user's values
        // (no watch can be armed on a row that is gone, and closing the window would drop them):
        // the save says nothing more, and closing asks about the values as usual.
        if (blad == host::db::BladWierszUsuniety) {
            w.select(kontrolkaPoZapisie);
            trzymajOtwarte = 1;
            return;
        }
        if (zadanieZmiany) tylkoZapis = false;
        if (blad == host::db::BladZmienionyPrzezInnego) {
            fm.FreeBuffer(kopiaZapisu);
            kopiaZapisu = fm.SaveBuffer();
            w.post(zd::OdswiezWymuszone);
            trzymajOtwarte = 1;
            return;
        }
        const Long obok = fm.SaveBuffer();
        if (fm.ArmWatch() == 0) stop = true;
        fm.RestoreBuffer(obok);
        fm.FreeBuffer(obok);
        w.select(kontrolkaPoZapisie);
        if (!zadanieZmiany) trzymajOtwarte = 1;
    };

    // The save's pass offers only the controls of the tab shown; the refund terms on a page not
    // shown take their accepted handling here, as the pass gives it to them on their page, so a
    // split their check refuses stops the save from any tab (the focus goes to the term).
    if (zadanie == host::request::Insert || zadanie == host::request::Change) {
        if (const Wynik t = terminyZwrotuPozaPrzebiegiem(); t != Wynik::Dalej) return t == Wynik::Wyjscie;
    }
    // A period the version no longer saves is refused before anything else (no hook runs); the
    // window stays open with its values, whatever the request.
    if ((zadanie == host::request::Insert || zadanie == host::request::Change) && d.ZapisOkresuOdmowiony()) {
        zapisOdrzucony = true;
        trzymajOtwarte = 1;
        tylkoZapis = false;
        w.enable(zapisz);
        return false;
    }
    // Decision: the extensions are asked before anything is written, in both branches below: a
    // refusal leaves the declaration as stored, its boxes and annexes too, since the boxes, the
    // header and the history are written as one unit (zapiszDeklaracje).
    if (zadanie == host::request::Insert) {
        if (!tylkoZapis) w.disable(zapisz);
        if (host::CALLBACKBEFORESAVE(1, identyfikator(), idProcedury) == 0) {
            zapisOdrzucony = true;
            trzymajOtwarte = 1;
            w.enable(zapisz);
            return false;
        }
        Long r = 0;
        if (zapiszDeklaracje(1, r)) return true;
        host::CALLBACKAFTERSAVE(1, identyfikator(), idProcedury, r);
        if (r != 1) {
            bladZapisu(r, false);
            return false;
        }
        ++liczbaZapisow;
        bezZmianOdZapisu = true;
        if (zapisNiejawny) {
            ++zapisyNiejawneNowej;
        } else {
            zapisanaNowa = nowaDeklaracja;
            zapisyNiejawneNowej = 0;
        }
        // What was written is what closing compares against.
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
        if (zInnegoWatku && !tylkoZapis) {
            const std::string pozycja = host::db::POSITION<PodNag>();
            (void)host::WyslijDoStartera(v.id.procedureName, komunikat::MojWiersz, zd::Komunikat, &pozycja);
        }
        if (tylkoZapis) {
            tylkoZapis = false;
            w.enable(zapisz);
            return false;
        }
        if (zamknijPoZapisie) {
            odpowiedz = host::response::Completed;
            postZamkniecie();
            return false;
        }
        przygotujNastepna();
        w.enable(zapisz);
        return false;
    }

    if (zadanie == host::request::Change) {
        for (int proba = 0;; ++proba) {
            odpowiedz = host::response::Cancelled;
            // An annex's justification, reason or amount typed alone is a change the save writes too,
            // and so is a difference typed in the view of a correction.
            zmieniony = fm.EqualBuffer(kopiaZapisu) == 0 || d.CokolwiekZmienione();
            PobierzWymuszenieZapisu();
            // Saving locked (the view, or the user's lock) writes nothing, also where an action saves
            // first (a status change, a scheme, a receipt's approval): that action is refused with it,
            // so that nothing it writes stands beside a status the declaration never stored.
            if (!wymusZapis && (tylkoDoOdczytu() || (!zmieniony && bezZmianOdZapisu && pomijajNiezmienione))) {
                if (tylkoZapis && tylkoDoOdczytu()) zapisOdrzucony = true;
                if (historiaOczekuje && !tylkoZapis) (void)zapiszHistorie(12, identyfikator());
                historiaOczekuje = false;
                if (zamknijPoZapisie && !tylkoZapis) postZamkniecie();
                tylkoZapis = false;
                return false;
            }
            if (!tylkoZapis) w.disable(zapisz);
            if (host::CALLBACKBEFORESAVE(2, identyfikator(), idProcedury) == 0) {
                zapisOdrzucony = true;
                trzymajOtwarte = 1;
                w.enable(zapisz);
                return false;
            }
            Long r = 0;
            if (zapiszDeklaracje(2, r)) return true;
            if (r == 0 && host::db::POBIERZBLAD() == 0) {
                // Nothing was written and nobody says why: back to the status as loaded, once. A
                // second such answer is a failure and said so (1012): trying again without end
                // would hold the window in the save.
                if (proba == 0) {
                    przywrocStatus();
                    continue;
                }
                host::HYKERR(1012, "PodNag");
                zapisOdrzucony = true;
                w.enable(zapisz);
                trzymajOtwarte = 1;
                return false;
            }
            host::CALLBACKAFTERSAVE(2, identyfikator(), idProcedury, r);
            if (r != 1) {
                bladZapisu(r, true);
                return false;
            }
            bezZmianOdZapisu = true;
            ++liczbaZapisow;
            if (tylkoZapis) historiaOczekuje = true;
            if (zamknijPoZapisie && !tylkoZapis) {
                odpowiedz = host::response::Completed;
                postZamkniecie();
            } else {
                fm.FreeBuffer(kopiaZapisu);
                kopiaZapisu = fm.SaveBuffer();
                if (fm.ArmWatch() == 0) {
                    stop = true;
                    return false;
                }
                w.enable(zapisz);
            }
            if (zInnegoWatku && !tylkoZapis) powiadomListe(zd::ZapisanoZmiane);
            tylkoZapis = false;
            return false;
        }
    }

    // View (and anything else): nothing is written. An action that asked for its save first (a status
    // change, a VAT-ZD generation) is refused with it, so that nothing it would write (payments, AFW
    // documents, positions) stands beside a declaration that was never saved.
    odpowiedz = host::response::Cancelled;
    if (tylkoZapis) zapisOdrzucony = true;
    if (zamknijPoZapisie && !tylkoZapis) postZamkniecie();
    tylkoZapis = false;
    return false;
}

// The declaration saved before an action that writes on its own (save only). Leave flag;
// `dalej` false when the save was refused, skipped or asked to stop.
bool Vat7Form::zapiszNajpierw(bool& dalej) {
    dalej = false;
    tylkoZapis = true;
    zapisNiejawny = true;
    const bool koniec = ZakonczFormularz();
    zapisNiejawny = false;
    if (koniec) return true;
    tylkoZapis = false;
    dalej = !stop && !trzymajOtwarte && !zapisOdrzucony;
    return false;
}

// A pinned insert primes the next declaration: from the values the window opened with, or (the
// save clicked with Ctrl) from the values just saved.
void Vat7Form::przygotujNastepna() {
    auto& fm = host::db::OPODNAG();
    const bool zZapisanych = cykl::ZapisKopiujacy(klawiszZapisu);
    if (zZapisanych) {
        fm.FreeBuffer(kopiaNawigacji);
        kopiaNawigacji = fm.SaveBuffer();
    } else {
        fm.RestoreBuffer(kopiaNawigacji);
        fm.FreeBuffer(kopiaNawigacji);
        kopiaNawigacji = fm.SaveBuffer();
    }
    odpowiedz = host::response::Cancelled;
    if (host::CALLBACKBEFOREINIT(1, identyfikator(), idProcedury) == 0) {
        stop = true;
        return;
    }
    auto& p = buf<PodNag>();
    p.GIDNumer = 0;
    p.Numer = 0;
    p.Status = 0;
    // The row is primed as at the opening: type, company, tax kind and version are the form's.
    if (!zZapisanych && krok(d.PrzygotujNaglowek())) return;
    const Long r = fm.InsertPrime(1);
    host::CALLBACKAFTERINIT(1, identyfikator(), idProcedury, r);
    if (r != 1) {
        stop = true;
        return;
    }
    nowaDeklaracja = identyfikator();
    fm.FreeBuffer(kopiaZapisu);
    kopiaZapisu = fm.SaveBuffer();
    if (fm.ArmWatch() == 0) {
        stop = true;
        return;
    }
    bezZmianOdZapisu = true;
    if (zZapisanych) {
        // Decision: the copy is not read into the form as a new declaration: that would read the new
        // row's items (none) over the boxes just saved, and the copy is meant to keep them.
        // The copy's own number is part of what the form prepared, not an edit.
        (void)d.NastepnyNumer();
        fm.FreeBuffer(kopiaZapisu);
        kopiaZapisu = fm.SaveBuffer();
    } else {
        if (WypelnijFormularz()) return;
        if (stop) return;
    }
    if (OdswiezOkno()) return;
    // The form that creates its header on opening compares the next declaration with what it shows
    // once primed and loaded: one left untouched is cancelled without a question, as at opening.
    if (v.policies.lifeCycle == LifeCycle::CreateOnOpen) zapamietajNowa();
    w.select(kontrolkaPoZapisie);
}

// ---- header field check and refresh -----------------------------------------------------------------

bool Vat7Form::SprawdzPoleNaglowka() {
    // The table's field rules, held here (the host's table manager validates no single field and has
    // no second field operation to run after it): the period must be a real one; the other header
    // fields take any value their controls take.
    const auto* c = w.find(w.field());
    if (!c) return false;
    const auto& p = buf<PodNag>();
    bool dobre = true;
    if (host::iequals(c->label, "?PON:Rok")) dobre = p.Rok >= 1900 && p.Rok <= 9999;
    else if (host::iequals(c->label, "?PON:Miesiac")) dobre = p.Miesiac >= 1 && p.Miesiac <= (v.period == PeriodKind::Quarterly ? 4 : 12);
    if (!dobre) OdrzucPoleNaglowka(w, *c);
    return false;
}

void OdrzucPoleNaglowka(host::ui::Window& w, const host::ui::Control& c) {
    host::OGE().Throw(1012, "PodNag", "Nieprawidłowa wartość pola " + c.label);
    w.select(c.number);
}

bool Vat7Form::OdswiezOkno() {
    if (UstawStatus()) return true;
    if (wPrzebiegu()) return false;
    // The print, graph and analysis buttons' tool-tips are not set again here: the host's buttons
    // have one fixed function each (no default printout to name), so their tips never change.
    // Where the form says so the pre-posting list comes first, and the availability after it has the
    // last word on the posting controls (the list's page sets them by the posting-tab step).
    const bool listaNajpierw = v.kindData.refreshListBeforeAvailability;
    if (listaNajpierw && oknoOtwarte) listaPredekretow.Odswiez();
    if (UstawDostepnoscKontrolek()) return true;
    wm.RefreshWindow(wymusOdswiezenie ? 1 : 0);
    if (!listaNajpierw && oknoOtwarte) listaPredekretow.Odswiez();
    wymusOdswiezenie = false;
    w.display();
    return false;
}

// ---- navigation with a calling list ------------------------------------------------------------------

namespace {
bool wyslijDoListy(std::string_view nazwa, Long kod, const std::string* pozycja = nullptr) {
    return host::WyslijDoStartera(nazwa, kod, zd::Komunikat, pozycja);
}
}  // namespace

bool Vat7Form::PobierzNastepnyWiersz() {
    if (wyslijDoListy(v.id.procedureName, komunikat::Nastepny)) zaznaczPinezke = true;
    return false;
}

bool Vat7Form::PobierzPoprzedniWiersz() {
    if (wyslijDoListy(v.id.procedureName, komunikat::Poprzedni)) zaznaczPinezke = true;
    return false;
}

bool Vat7Form::ObsluzKomunikatListy() {
    stop = false;
    auto wlasny = host::OGLOBALTHREADS().peek(v.id.procedureName, Long(host::THREAD()));
    if (!wlasny) return false;
    host::GLOBALTHREADS() = *wlasny;
    switch (wlasny->code) {
    case komunikat::PokazWiersz: {
        const std::string biezaca = host::db::POSITION<PodNag>();
        if (wlasny->position == biezaca) {
            if (oczekujacaPozycja.empty()) {
                UstawStanPrzyciskow();
            } else {
                // A list that is gone gets nothing, and the form posts nothing to itself either: it
                // would only read its own record again and find nothing pending.
                (void)wyslijDoListy(v.id.procedureName, komunikat::MojWiersz, &oczekujacaPozycja);
                oczekujacaPozycja.clear();
                zamknijPoZapisie = Pinezka == 0;
            }
            return false;
        }
        zamknijPoZapisie = false;
        if (SprawdzAnulowanie()) return true;
        if (trzymajOtwarte == 0) {
            odpowiedz = host::response::Cancelled;
            zamknijPoZapisie = Pinezka == 0;
            d.Zadanie = Short(zadanie);
            auto& fm = host::db::OPODNAG();
            const PodNag pokazany = buf<PodNag>();
            const auto miejsce = fm.SaveWatch();
            const Step s = d.PrzygotujRekord(wlasny->position, wlasny->flags);
            if (s == Step::Leave) {
                // The move is refused (by an extension, or the row is gone): the shown declaration
                // stays, watched as before, and the list is told which row the form holds.
                buf<PodNag>() = pokazany;
                fm.RestoreWatch(miejsce);
                (void)wyslijDoListy(v.id.procedureName, komunikat::MojWiersz, &biezaca);
                UstawStanPrzyciskow();
                return false;
            }
            if (krok(s)) return true;
            UstawStanPrzyciskow();
            fm.FreeBuffer(kopiaZapisu);
            kopiaZapisu = fm.SaveBuffer();
            bezZmianOdZapisu = true;
            if (WypelnijFormularz()) return true;
            if (stop) return false;
            if (zaznaczPinezke) w.select("?Pinezka");
            zaznaczPinezke = false;
            w.post(zd::OdswiezWymuszone);
            return false;
        }
        if (trzymajOtwarte == 1) zamknijPoZapisie = Pinezka == 0;
        else oczekujacaPozycja = wlasny->position;
        (void)wyslijDoListy(v.id.procedureName, komunikat::MojWiersz, &biezaca);
        return false;
    }
    case komunikat::BrakWiersza:
        w.disable("?Cli_GetPrev");
        w.disable("?Cli_GetNext");
        return false;
    default: return false;
    }
}

// The flag columns are written only where the declaration may be changed.
std::string Vat7Form::formatZalacznikow() const { return listFormatOf(*v.window, "?ImageBrowseQueue"); }

}  // namespace vat7
