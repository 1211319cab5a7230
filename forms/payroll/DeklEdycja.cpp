#include "forms/payroll/DeklEdycja.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/vatcalc/ZapisanaDeklaracja.h"
#include "forms/payroll/DeklDodajPlatnosc.h"
#include "forms/payroll/KwotyDeklaracji.h"
#include "forms/payroll/OpisAnalitycznyDeklaracji.h"
#include "forms/payroll/PredekretyDeklaracji.h"
#include "forms/payroll/RozliczeniaDeklaracji.h"
#include "forms/payroll/ZakladkiKwot.h"
#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/window/chrome.h"
#include "forms/vat7/window/lifecycle_steps.h"
#include "host/db/file_manager.h"
#include "host/db/record.h"
#include "host/db/relation_manager.h"
#include "host/db/schema/payroll.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/db/transaction.h"
#include "host/erp/payment_logic.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/callbacks.h"
#include "host/svc/changed_record.h"
#include "host/svc/config.h"
#include "host/svc/global_threads.h"
#include "host/svc/document_features.h"
#include "host/svc/history.h"
#include "host/svc/messages.h"
#include "host/svc/services.h"
#include "host/erp/editors.h"
#include "host/erp/posting_date.h"
#include "host/ui/list_companions.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/paged_list.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

using host::db::buf;

namespace payroll {

std::string tytulDeklaracji(Short typPodatku, Short wersja, Short rok, Short miesiac, Long korekta) {
    // Each template goes through the host's translation with its values filled in. "korekta" is the
    // declaration's own PON_Korekta, set once when it was made over an earlier one of its period:
    // deleting that earlier one later does not undo what this one was made and filed as, so a
    // correction keeps its caption.
    const auto& tl = host::OTLUMACZ();
    const std::string mm = fmt::format("{:02}", miesiac), rrrr = fmt::format("{:04}", rok);
    const std::string w = std::to_string(wersja);
    switch (typPodatku) {
    case 3:
    case 6:
        return tl.TlumaczZmiennyTekst(typPodatku == 3 ? "Deklaracja PIT-4 za m-c %1/%2 %3"
                                                      : "Deklaracja PIT-8A za m-c %1/%2 %3",
                                      mm, rrrr, korekta == 1 ? " - " + tl.TlumaczTekst("korekta") : std::string());
    case 120:
        return wersja == 0 ? tl.TlumaczZmiennyTekst("Deklaracja DRA za m-c %1/%2", mm, rrrr)
                           : tl.TlumaczZmiennyTekst("Deklaracja DRA (Wersja %3) za m-c %1/%2", mm, rrrr, w);
    case 500: return tl.TlumaczZmiennyTekst("Wpłata składek PPK za m-c  %1/%2 (Wersja %3) ", mm, rrrr, w);
    default: return "Deklaracja";
    }
}

namespace {

using host::ui::Window;
namespace EVENT = host::EVENT;

constexpr const char* Nazwa = "DeklEdycja";
constexpr Long OdswiezWymuszone = 1281, OdswiezZwykle = 1282;  // the window's full and plain refresh
constexpr Long ZdarzenieZakazu = 1293;   // the host asks the window to join its procedure ban list
constexpr Long ZdarzenieWczytania = 1283;  // a save another user's save refused: read it again?
// The exchange with a calling list on another thread: its record changed / the editor closed /
// the declaration was saved; the registry codes of the records.
constexpr Long ZdarzenieRejestru = 1280, ZdarzenieZamkniete = 1285, ZdarzenieZapisana = 1288;
constexpr Long KodNastepna = 1536, KodPoprzednia = 1537, KodPokaz = 1538, KodPokazana = 1539, KodKoniecListy = 1540;
constexpr Long BrakPoprzedniej = 1, BrakNastepnej = 2;  // registry flags

// The window: the tool bar, the header's document feature, the amount tabs of the four kinds
// (section headings and all), payments, accounting and the analytic description; the controls
// are numbered in this order, from the tool bar (1) to the pin (219).
const host::ui::WindowDef& definicjaOkna() {
    namespace ui = host::ui;
    static const ui::WindowDef def = [] {
        std::vector<ui::ControlDef> c{
            ui::toolbar("?TOOLBAR1"),
            ui::button("?PrintButton", "Wydruk"),
            ui::check("?PrintPopupCheck", "Wybierz wydruk"),
            ui::button("?MailButton", "Wysłanie wydruku pocztą"),
            ui::check("?MailPopupCheck", "Wybierz wydruk"),
            ui::button("?GraphButton", "Rysuj wykres"),
            ui::check("?GraphPopupCheck", "Wybierz wykres"),
            ui::button("?SqlButton", "Wykonanie raportu"),
            ui::button("?Cli_GetPrev", "Poprzednia pozycja z listy"),
            ui::button("?Cli_GetNext", "Następna pozycja z listy"),
            ui::button("?DekretWynikowy", "Dekret wynikowy"),
            ui::button("?HelpButton", "Pomoc"),
            ui::button("?BtnHistorieOperacji", "Historia zapisów"),
            ui::end(),
            ui::prompt("?PromptCecha", "Cecha:"),
            ui::combo("?PON:CechaOpis"),
            ui::sheet("?CurrentTab"),
        };
        for (auto& k : kontrolkiZakladekKwot()) c.push_back(std::move(k));
        for (auto k : {ui::tab("?TABPLATNOSCI", "Płatności"), ui::listBox("?BrowseQueue"), ui::group("?GrupaPlatnosci"),
                       ui::button("?PopupButton", "Dodaj"), ui::check("?PopupCheck", ""),
                       ui::button("?Platnosc:Change", "Zmień"), ui::button("?Platnosc:Delete", "Usuń"), ui::end(),
                       ui::end()})
            c.push_back(k);
        for (auto k : {ui::tab("?TABKSIEGOWOSC", "Księgowość"), ui::sheet("?Sheet2"), ui::tab("?TABDEKRETACJA", "Dekretacja"),
                       ui::prompt("?IdKsiegowePrompt", "Id. księgowy:"), ui::entry("?DZKIdentyfikator"), ui::listBox("?List"),
                       ui::prompt("?SchematPrompt", "Schemat:"), ui::dropList("?sSchemat"),
                       ui::prompt("?DziennikPrompt", "Dziennik:"), ui::dropList("?PON:Dziennik"),
                       ui::button("?Ksieguj:Button", "Księguj"), ui::group("?GrupaPredekretow"),
                       ui::button("?Insert", "Nowy"), ui::button("?Change", "Karta"), ui::button("?Delete", "Usuń"),
                       ui::end(), ui::check("?BRW4::TotalWorking", "Włącz/Wyłącz sumowanie"),
                       ui::check("?PON:NieKsiegowac", "Nie księguj"),
                       // The posting date: the host's posting-date object runs these three.
                       ui::check("?ChkDataKsiegowania", "Data księgowania:"), ui::button("?BtnDataKsiegowania", "..."),
                       ui::entry("?TxtDataKsiegowania", "@d17"), ui::end(), ui::end(), ui::end()})
            c.push_back(k);
        for (auto& k : OpisAnalitycznyDeklaracji::kontrolki()) c.push_back(k);
        c.push_back(ui::end());
        c.push_back(ui::button("?Cli_Zapisz", "Zapisz zmiany"));
        c.push_back(ui::button("?Cli_Anuluj", "Anuluj"));
        c.push_back(ui::check("?ReadOnlyMode"));
        c.push_back(ui::check("?Pinezka"));
        return ui::WindowDef{"Deklaracja", Nazwa, c};
    }();
    return def;
}

// The procedure manager: the procedure id of the declaration's kind (its prints and rights) and
// the print context of the selected tab.
// The editor's own procedure number; its rights are those of the declaration's kind.
constexpr Long ProceduraEdytora = 8626;

class MenedzerProcedury : public host::VTProcedureManagerClass {
public:
    MenedzerProcedury(const Window& w, Long& zadanie) : w_(w), zadanie_(zadanie) {}
    Long PodajProceduraID() override { return idProcedury(buf<PodNag>().TypPodatku); }
    // The operator's right is checked for the editor's own request, as the list passed it.
    void UstawParametry() override {
        PROCEDURAID = ProceduraEdytora;
        SPRAWDZANIEPRAW = 1;
        OBSLUGAPOMOCY = 1;
        PLOCALREQUEST = &zadanie_;
    }
    Long PodajAktualnyKontekstID() override {
        const Long tab = w_.selectedTab("?CurrentTab");
        return tab && tab == w_.id("?TABPLATNOSCI") ? 2 : tab && tab == w_.id("?TABKSIEGOWOSC") ? 3 : 1;
    }

private:
    const Window& w_;
    Long& zadanie_;
};

// The controls that follow the window's edges; those this window lacks are left out.
class ZmianaRozmiaru : public host::WindowResizerClass {
public:
    void Init() override {
        WindowResizerClass::Init();
        auto dodaj = [&](std::initializer_list<const char*> kontrolki, Long tryb) {
            for (const char* k : kontrolki) DodajKontrolke(k, tryb);
        };
        dodaj({"?CurrentTab", "?BrowseQueue", "?Sheet2", "?List", "?WymiaryList"}, 64);
        dodaj({"?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete", "?Ksieguj:Button", "?Insert",
               "?Change", "?Delete", "?BRW4::TotalWorking", "?WymWzorce:Prompt", "?WymWzorce",
               "?WymTworzWzorzec:Button", "?WymiaryWypelnij", "?WymiaryInsertEIP", "?WymiaryChangeEIP",
               "?WymiaryDeleteEIP", "?ReadOnlyMode", "?Pinezka"},
              4);
        dodaj({"?IdKsiegowePrompt", "?DZKIdentyfikator", "?Cli_Zapisz", "?Cli_Anuluj"}, 1);
        dodaj({"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?PON:NieKsiegowac",
               "?Modyfikowal:Prompt", "?oOpisKosztow_OpeZatw", "?oOpisKosztow_lDataZatw"},
              2);
    }
};

// The saved state of the lists and the sheets; the main sheet's tab comes back unless the window
// opens for a new declaration.
class ZapisStanuOkna : public host::WindowStateSaverClass {
public:
    ZapisStanuOkna(Window& w, const Long& zadanie) : w_(w), zadanie_(zadanie) {}
    void DefineControls() override {
        for (const char* l : {"?BrowseQueue", "?List", "?WymiaryList"}) AddControl(w_.id(l), 14);
        for (const char* s : {"?Sheet2", "?CurrentTab"}) AddControl(w_.id(s), 37);
        MAINSHEETCONTROL = w_.id("?CurrentTab");
        RESTOREMAINSHEET = zadanie_ == host::request::Insert ? 0 : 1;
        // The field to start in by the tab shown: the DRA continuation and PPK tabs themselves,
        // the payments list, the accounting sheet; the document feature elsewhere.
        const std::pair<Long, const char*> pierwsze[] = {
            {0, "?PON:CechaOpis"}, {4, "?TABKWOTYDRACD"}, {6, "?TABPPK"}, {7, "?BrowseQueue"}, {8, "?Sheet2"}};
        for (const auto& [zakladka, pole] : pierwsze) AddTabFirstField(zakladka, w_.id(pole));
    }

private:
    Window& w_;
    const Long& zadanie_;
};

// The graph saves the declaration first (not in view): a refused save draws nothing, and a save
// that asks the window to close closes it.
class PrzyciskWykresu : public host::PrzyciskWykresuOkna {
public:
    PrzyciskWykresu(EdytorDeklaracji& e, Parametry parametry, host::HYKWindowManagerClass& wm)
        : PrzyciskWykresuOkna(std::move(parametry), &e.okno(), &wm), e_(e) {}
    Byte ZapiszDanePrzedWykresem() override {
        const Byte r = PrzyciskWykresuOkna::ZapiszDanePrzedWykresem();
        if (r == 0 || e_.blokadaZapisu()) return r;
        if (e_.zapiszNiejawnie()) return r;
        if (e_.zadanieZamkniecia) e_.okno().post(EVENT::CloseWindow);
        return 0;
    }

private:
    EdytorDeklaracji& e_;
};

// The filter of the print, the analysis and the graph: the declaration in the PodNag buffer.
std::string filtrDeklaracji() {
    const PodNag& n = buf<PodNag>();
    return "PON_GIDTYP=" + std::to_string(n.GIDTyp) + " AND PON_GIDFIRMA=" + std::to_string(n.GIDFirma) +
           " AND PON_GIDNUMER=" + std::to_string(n.GIDNumer);
}

class DeklEdycja final : public EdytorDeklaracji {
public:
    void run() {
        // Request 0: started on a thread of its own by a list, whose record carries the request,
        // the declaration's position and the navigation flags.
        const auto przejete = host::PrzejmijZadanie(Nazwa);
        zadanie_ = przejete.zadanie;
        zRejestru_ = przejete.zInnegoWatku;
        // A numbered message still waiting for its answer: no window over it.
        if (host::G_OTWARTEOKNOHYKERR) return zakoncz();
        if (zRejestru_) {
            // The caller's company and folder hold while the editor runs; its record says whether
            // a new declaration is primed over the buffer it left.
            const host::VTGTBufferType& r = host::GLOBALTHREADS();
            kontekst_.emplace(r.company, r.localFolder);
            zachowajBufor_ = r.keepBuffer != 0;
        }
        // The editor's tables, in the host's order. The host also opens its opening-balance, run
        // history, import, stocktaking, employee-card and receipt headers here (BilansOtwarciaNag,
        // HistoriaUruchomien, ImpNag, PikNag, PrcKarty, UpoNag); no code of the module reads or
        // writes a row of them, so the schema declares none of them and there is nothing to open.
        if (!host::db::checkOpenAll({"DtsDeklaracjeNag", "Nazwy", "PodElem", "PodNag", "Predekrety", "Rozrachunki",
                                     "SadNag", "TraNag", "TraPlat", "Urzedy", "Zapisy"}))
            return zakoncz();
        // The declaration is read first (started through the registry: the one at the record's
        // position): its kind gives the procedure id the extensions and the list settings receive.
        if (zadanie_ != host::request::Insert) {
            const std::string pozycja = zRejestru_ ? host::CLIP(host::GLOBALTHREADS().position) : std::string();
            if ((pozycja.empty() ? host::db::GET<PodNag>() : host::db::REGET<PodNag>(pozycja)) != 0) return zakoncz();
            // A stored value out of its column's range is refused by name before anything is shown,
            // as the other forms refuse it (the save would fail later with a reason that names none).
            if (zadanie_ != host::request::Delete && !vatcalc::zapisana::doOtwarcia(buf<PodNag>())) return zakoncz();
        }
        idProcedury_ = pm_.PodajProceduraID();
        // An operator without the right of the declaration's kind for this request gets no window.
        pm_.UstawInfoProcedury(Nazwa);
        if (!pm_.Inicjalizacja()) return zakoncz();
        haki_.setProcedureId(idProcedury_);
        if (!haki_.Start()) return zakoncz();
        if (zadanie_ == host::request::Insert && !przygotujNowa()) return zakoncz();
        if (zadanie_ != host::request::Insert) {
            // An extension may refuse a change (started by a list: whatever was asked, a delete too).
            if ((zRejestru_ || zadanie_ == host::request::Change) &&
                host::CALLBACKBEFOREINIT(zRejestru_ ? zadanie_ : host::request::Change, gidNaglowka(), idProcedury_) == 0)
                return zakoncz();
        }
        if (zadanie_ == host::request::Delete) return usunWOknie();
        pozycja_ = host::db::POSITION<PodNag>();
        rodzaj_ = rodzajDeklaracji(buf<PodNag>().TypPodatku);
        nag0_ = buf<PodNag>();
        // A declaration that cannot be watched (gone since it was read) gets no window.
        if (!pilnuj()) return zamknij();
        if (!otworzOkno()) return zamknij();
        while (w_.next()) {
            if (obsluzZdarzenie()) return;
        }
        zamknij();
    }

private:
    // ---- opening ------------------------------------------------------------------------------------

    std::optional<Long> liczba(const std::string& sql, const std::vector<host::Value>& p) {
        Long v = 0;
        if (host::db::runSqlParams(sql, p, [&](const std::vector<host::Value>& r) { v = Long(host::valueInt(r[0])); }))
            return std::nullopt;
        return v;
    }

    // The primed new declaration: the proposed identifier of a DRA or PPK, a PIT of a month that
    // has one becomes a correction when the user says so; the row is inserted now.
    bool przygotujNowa() {
        odpowiedz_ = host::response::Cancelled;
        PodNag& n = buf<PodNag>();
        if (!szablonUstawiony_) szablon_ = n, szablonUstawiony_ = true;
        const auto& cfg = host::Grupa_konfiguracji();
        PodNag p = zachowajBufor_ ? n : PodNag{};
        p.GIDNumer = 0;  // numbered by the insert
        p.GIDTyp = n.GIDTyp;
        p.TypPodatku = n.TypPodatku;
        p.Rok = n.Rok;
        p.Miesiac = n.Miesiac;
        p.Wersja = n.Wersja;
        p.GIDFirma = cfg.Firma;
        p.TStamp = host::TIMESTAMP();
        const Gid ope = cfg.Operator();
        p.OpeWprTyp = ope.Typ, p.OpeWprFirma = ope.Firma, p.OpeWprNumer = ope.Numer, p.OpeWprLp = ope.Lp;
        const std::vector<host::Value> okres{std::int64_t{p.TypPodatku}, std::int64_t{p.Miesiac}, std::int64_t{p.Rok}};
        const auto ile = liczba("SELECT COUNT(*) FROM HYK.PodNag WHERE PON_TypPodatku = ? AND PON_Miesiac = ? AND "
                                "PON_Rok = ?",
                                okres);
        if (!ile) return false;
        if (p.TypPodatku == 120 || p.TypPodatku == 500) {
            Long id = 1000000 + p.Miesiac * 10000 + p.Rok;
            if (*ile > 0) {
                const auto max = liczba("SELECT ISNULL(MAX(PON_Identyfikator),0) FROM HYK.PodNag WHERE PON_TypPodatku "
                                        "= ? AND PON_Miesiac = ? AND PON_Rok = ?",
                                        okres);
                if (!max) return false;
                if (*max != 0) id = *max + 1000000;
            }
            p.Identyfikator = id;
        } else if (*ile > 0) {
            if (host::HYKERR(8291) != host::ButtonYes) return false;
            p.Korekta = 1;
        }
        Long nieKsiegowac = 0;
        host::db::EXECSQL_LONG("select Isnull((select Dok_Nieksiegowac from hyk.DokDefinicje where Dok_GIDTyp = " +
                                   std::to_string(p.GIDTyp) + " and Dok_FrsID = 1),0)",
                               nieKsiegowac);
        p.NieKsiegowac = Byte(nieKsiegowac);
        const auto numer = liczba("SELECT ISNULL(MAX(PON_Numer),0) FROM HYK.PodNag WHERE PON_TypPodatku = ? AND "
                                  "PON_Miesiac = ? AND PON_Rok = ?",
                                  okres);
        p.Numer = (numer ? *numer : 0) + 1;
        n = p;
        if (host::CALLBACKBEFOREINIT(host::request::Insert, gidNaglowka(), idProcedury_) == 0) return false;
        const Long blad = host::db::ADD<PodNag>();
        host::CALLBACKAFTERINIT(host::request::Insert, gidNaglowka(), idProcedury_, blad);
        if (blad != 0) return false;
        primowana_ = dodana_ = nowaBezZapisu_ = true;
        return true;
    }

    Gid gidNaglowka() const {
        const PodNag& n = buf<PodNag>();
        return Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0};
    }

    // False when an extension refuses the opened window.
    [[nodiscard]] bool otworzOkno() {
        wm_.BeforeWindowOpening();
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = Nazwa;
        PodNag& n = buf<PodNag>();
        w_.setTitle(tytulDeklaracji(n.TypPodatku, n.Wersja, n.Rok, n.Miesiac, n.Korekta));
        w_.use("?PON:Miesiac", n.Miesiac);
        w_.use("?PON:Rok", n.Rok);
        w_.use("?PON:CechaOpis", n.CechaOpis);
        w_.setTip("?PON:CechaOpis", "Wybierz cechę dokumentu");
        wypelnijCechy();
        w_.use("?PON:Dziennik", n.Dziennik);
        w_.use("?PON:NieKsiegowac", n.NieKsiegowac);
        w_.setReadOnly("?DZKIdentyfikator", true);
        lIdentyfikator_ = n.Identyfikator / 1000000;
        w_.use("?LIDENTYFIKATOR", lIdentyfikator_);
        w_.use("?LIDENTYFIKATORPPK", lIdentyfikator_);
        w_.use("?PON:Miesiac:2", n.Miesiac);
        w_.use("?PON:Rok:2", n.Rok);
        // Both continuation tabs of a DRA show the same amounts.
        for (const auto& z : zakladkiKwot())
            if (rodzaj_ && z.rodzaj == rodzaj_->rodzaj)
                for (const PozycjaKwoty* p : pozycjeZakladki(z))
                    w_.use(kontrolkaKwoty(z, *p), kwoty_[std::size_t(p->pozycja)]);
        pm_.UstawInfoProcedury(Nazwa);
        wm_.OPROCEDUREMGR = &pm_;
        wm_.SetWindowResizer(rozmiar_);
        // The host keeps no window height: only the bar goes.
        if (host::PasekOknaUkryty()) w_.hide("?TOOLBAR1");
        stan_.Init(w_, Nazwa);
        wm_.Init();
        // The window's saved place, and the field it was left in as the field to start in.
        fokus_ = wm_.RestoreWindowPos();
        for (host::WindowControlClass* o : std::initializer_list<host::WindowControlClass*>{
                 &rozliczenia_.lista, &rozliczenia_.popup, &opis_.lista, &wydruk_, &analiza_, &wykres_})
            wm_.ZarejestrujKontrolke(*o);
        wstega_.Pokaz("?TOOLBAR1");
        // The pre-posting list's header sort is the one object that takes events of its own; the
        // lists' layouts come through their row menus.
        wm_.AddEventTaker(predekrety_.naglowek);
        rozliczenia_.popup.Init(w_.id("?PopupButton"), w_.id("?PopupCheck"));
        w_.setTip("?PopupCheck", "Rozwija menu dostępnych opcji");
        wm_.AfterWindowOpening();
        wm_.SetAlerts();
        opis_.Otworz();
        predekrety_.Ustaw();
        ustawDateKsiegowania();
        pobierzKwoty();
        w_.setTitle(tytul());
        ustawZakladki();
        ustawEdycje();
        opis_.Wczytaj();
        opis_.UstawPanelOpisu(n.TypPodatku);
        rozliczenia_.lista.KolejkaZaladuj();
        predekrety_.Odswiez();
        // The saving lock: on from the start of a view, which cannot lift it; a new declaration has none.
        blokada_ = zadanie_ == host::request::View ? 1 : 0;
        opis_.TylkoDoOdczytu(blokada_ != 0);
        w_.use("?ReadOnlyMode", blokada_);
        pokazBlokade();
        if (zadanie_ == host::request::View || zadanie_ == host::request::Insert) w_.disable("?ReadOnlyMode");
        // The pin keeps the window open after a save; outside a list's own thread only for new ones.
        w_.use("?Pinezka", pinezka_);
        w_.setTip("?Pinezka", "Pozostaw okno na wierzchu");
        if (!zRejestru_ && zadanie_ != host::request::Insert) w_.disable("?Pinezka");
        if (zRejestru_ && zadanie_ != host::request::Insert) ustawStanPrzyciskow(host::GLOBALTHREADS().flags);
        else ustawStanPrzyciskow(BrakPoprzedniej | BrakNastepnej);
        // The tab of the last window comes back when this declaration shows it.
        stan_.Restore();
        zostanNaPokazanejZakladce();
        pokazCeche();
        w_.open();
        host::ZarejestrujKontrolkiOkna(w_, haki_, Nazwa);
        if (zadanie_ == host::request::Change || zadanie_ == host::request::View)
            host::ZglosIstotnyObiekt(std::to_string(n.GIDTyp) + ":" + std::to_string(n.GIDNumer) + ":0:" + w_.title() +
                                         ":R_Deklaracje.ico",
                                     Nazwa);
        return haki_.Opened();
    }

    // The posting-date controls as the header stands; a window with saving locked changes no date.
    void ustawStanDatyKsiegowania() {
        dataKsiegowania_.Ustaw(0);
        if (blokadaZapisu())
            for (const char* c : {"?ChkDataKsiegowania", "?BtnDataKsiegowania", "?TxtDataKsiegowania"}) w_.disable(c);
    }

    void pokazBlokade() {
        opis_.TylkoDoOdczytu(blokada_ != 0);
        w_.setIcon("?ReadOnlyMode", blokada_ ? "~zapisZ20.ico" : "~zapisO20.ico");
        w_.setTip("?ReadOnlyMode", blokada_ ? "Pozwól na zapis zmian" : "Zablokuj możliwość zapisu zmian");
        blokada_ ? w_.disable("?Cli_Zapisz") : w_.enable("?Cli_Zapisz");
        rozliczenia_.lista.OnNewSelection();  // the settlement buttons follow the lock
        ustawStanDatyKsiegowania();
    }

    void ustawStanPrzyciskow(Long flagi) {
        flagi & BrakPoprzedniej ? w_.disable("?Cli_GetPrev") : w_.enable("?Cli_GetPrev");
        flagi & BrakNastepnej ? w_.disable("?Cli_GetNext") : w_.enable("?Cli_GetNext");
        wstega_.OdswiezStany();
    }

    // Another declaration becomes the editor's (the next prime, a navigation): its amounts,
    // identifier, caption, fields, payments and pre-postings.
    void zaladuj() {
        PodNag& n = buf<PodNag>();
        pozycja_ = host::db::POSITION<PodNag>();
        nag0_ = n;
        pilnuj();
        kwoty_ = {};
        zadeklarowana_ = Decimal{};
        platnosciZ_.clear();
        znacznikKwot_ = znacznikPlatnosci_ = brakV5_ = false;
        zapisana_ = true;
        zadanieZamkniecia = false;
        lIdentyfikator_ = n.Identyfikator / 1000000;
        pobierzKwoty();
        w_.setTitle(tytul());
        ustawZakladki();
        zostanNaPokazanejZakladce();
        pokazCeche();
        ustawEdycje();
        opis_.Wczytaj();
        rozliczenia_.lista.KolejkaZaladuj();
        predekrety_.przeladuj = true;
        predekrety_.Odswiez();
        predekrety_.PobierzIdentyfikatorDziennika();
        ustawStanDatyKsiegowania();
        w_.display();
    }

    // The posting-date object over the header's posting date, posted flag and "do not post" flag.
    void ustawDateKsiegowania() {
        wm_.ZarejestrujKontrolke(dataKsiegowania_);
        dataKsiegowania_.Init(host::erp::ParametryDatyDeklaracji(w_, buf<PodNag>(), zadanie_, "?Ksieguj:Button",
                                                                 predekrety_.schematy));
    }

    // The amounts of the declaration (nothing for an insert); the declared amount to pay kept.
    void pobierzKwoty() {
        if (!rodzaj_ || zadanie_ == host::request::Insert) return;
        const PodNag& n = buf<PodNag>();
        host::db::BufferGuard<PodElem> keep;
        for (const auto& p : rodzaj_->pozycje) {
            if (!pozycjaWWersji(p, n.Wersja)) continue;
            host::db::CLEAR<PodElem>();
            PodElem& e = buf<PodElem>();
            e.GIDTyp = n.GIDTyp, e.GIDFirma = n.GIDFirma, e.GIDNumer = n.GIDNumer, e.Pozycja = p.pozycja;
            if (host::db::GET<PodElem>("KeyPozycja") != 0) {
                if (p.odWersji == 5) brakV5_ = true;
                else host::HYKERR(1002, brakKwoty(p.pozycja), host::ERROR(), "PobierzKwotyDeklaracji");
                continue;
            }
            kwoty_[std::size_t(p.pozycja)] = kwotaWiersza(e.KwotaL, e.KwotaM);
            if (p.pozycja == rodzaj_->doZaplaty) zadeklarowana_ = kwoty_[std::size_t(p.pozycja)];
        }
        platnosciZ_ = kwotyPlatnosci();
    }

    // A DRA of version 5 or later read without its items 30 and 31 is captioned and shown as one
    // of the older versions.
    std::string tytul() const {
        const PodNag& n = buf<PodNag>();
        return tytulDeklaracji(n.TypPodatku, brakV5_ ? Short(0) : n.Wersja, n.Rok, n.Miesiac, n.Korekta);
    }

    // The amount tabs of the declaration; any other kind keeps the layout's.
    void ustawZakladki() {
        const Short wersja = buf<PodNag>().Wersja;
        for (const auto& z : zakladkiKwot()) {
            const std::string c = std::string("?") + z.kontrolka;
            zakladkaWidoczna(z, rodzaj_, wersja, brakV5_) ? w_.unhide(c) : w_.hide(c);
        }
    }

    // A selected tab that this declaration hides gives way to its first amount tab.
    void zostanNaPokazanejZakladce() {
        if (const Long tab = w_.selectedTab("?CurrentTab"); !tab || w_.hidden(tab))
            wybierzZakladke(rodzaj_ ? std::string("?") + rodzaj_->zakladka : std::string());
    }

    // Selects a tab of the main sheet by its control; the first shown tab when there is none.
    void wybierzZakladke(const std::string& zakladka) {
        const Long arkusz = w_.id("?CurrentTab"), szukana = w_.id(zakladka);
        Long indeks = 0, pierwsza = 0;
        for (Long n : w_.numbers()) {
            const auto* k = w_.find(n);
            if (k->parent != arkusz || k->type != host::ui::ControlType::Tab) continue;
            ++indeks;
            if (n == szukana) return w_.setSelection(arkusz, indeks);
            if (!pierwsza && !w_.hidden(n)) pierwsza = indeks;
        }
        w_.setSelection(arkusz, pierwsza ? pierwsza : 1);
    }

    // The message text of an amount that is not stored.
    std::string brakKwoty(Long pozycja) const {
        const auto& tl = host::OTLUMACZ();
        switch (rodzaj_->rodzaj) {
        case Rodzaj::PIT4:
        case Rodzaj::PIT8A:
            if (pozycja == 1)
                return tl.TlumaczTekst(rodzaj_->rodzaj == Rodzaj::PIT4 ? "Błąd pobrania kwoty podatku."
                                                                       : "Błąd pobrania kwoty podatku razem.");
            return tl.TlumaczTekst(pozycja == 2 ? "Błąd pobrania kwoty potrącenego wynagrodzenia."
                                                : "Błąd pobrania kwoty do wpłaty.");
        case Rodzaj::DRA: return tl.TlumaczZmiennyTekst("Błąd pobrania kwoty DRA %1", std::to_string(pozycja));
        case Rodzaj::PPK: return tl.TlumaczZmiennyTekst("Błąd pobrania kwoty PPK %1", std::to_string(pozycja));
        }
        return {};
    }

    // Imported or posted: nothing of the amounts, identifiers or period may change; view: nothing.
    // A DRA below version 4 has no items 25 to 29: their fields and labels are greyed.
    void ustawEdycje() {
        const PodNag& n = buf<PodNag>();
        const bool zablokowana = n.Zrodlo != 0 || n.Zaksiegowano != 0 || zadanie_ == host::request::View;
        for (const auto& z : zakladkiKwot()) {
            if (!rodzaj_ || z.rodzaj != rodzaj_->rodzaj) continue;
            for (const PozycjaKwoty* p : pozycjeZakladki(z)) {
                const bool brak = !pozycjaWWersji(*p, n.Wersja);
                zablokowana || brak ? w_.disable(kontrolkaKwoty(z, *p)) : w_.enable(kontrolkaKwoty(z, *p));
                brak ? w_.disable(etykietaKwoty(z, *p)) : w_.enable(etykietaKwoty(z, *p));
            }
            for (const auto& pole : z.naglowek) zablokowana ? w_.disable(pole.kontrolka) : w_.enable(pole.kontrolka);
        }
        if (zadanie_ == host::request::View) w_.disable("?Cli_Zapisz");
    }

    // ---- events ---------------------------------------------------------------------------------------

    // The field the window starts in: the one its saved state names for the tab shown.
    void naPierwszePole() {
        // Once, at opening: the field the window was left in, while it is one the user can reach.
        if (const Long zapamietane = std::exchange(fokus_, 0);
            zapamietane && w_.shown(zapamietane) && w_.enabled(zapamietane)) {
            w_.select(zapamietane);
            return;
        }
        const Long pole = stan_.FirstFieldOfTab(w_.selection("?CurrentTab"));
        w_.select(pole ? pole : w_.id("?PON:CechaOpis"));
    }

    // An extension may take an event before the editor, and learns of each one the editor handled.
    [[nodiscard]] bool obsluzZdarzenie() {
        if (wm_.OfferEvent(haki_)) {
            w_.cycle();
            return false;
        }
        if (obsluz()) return true;
        if (wm_.AfterHandling(haki_, nullptr)) w_.cycle();
        return false;
    }

    [[nodiscard]] bool obsluz() {
        const Long ev = w_.event(), f = w_.field();
        if (ev == EVENT::CloseWindow || ev == EVENT::CloseDown) {
            if (anuluj()) return true;
            // Kept open (the user stays, or a save was asked for): the runtime must not end the loop.
            w_.cycle();
            return false;
        }
        // The host closing its windows: no questions.
        if (ev == EVENT::Notify && host::NOTIFICATION() == 280) {
            zamknij();
            return true;
        }
        if (f == 0) (void)wstega_.TakeEvent(ev, 0);  // the ribbon's drop-downs
        if (ev == EVENT::OpenWindow) {
            naPierwszePole();
            return false;
        }
        if (ev == ZdarzenieRejestru) {
            zapiszRekordWatku();
            if (zadanieZamkniecia) return anuluj();
            return false;
        }
        if (ev == ZdarzenieWczytania) {
            if (host::svc::odczytacPonownieZmieniony()) wczytajZapisana();
            else odswiezPelne();
            return false;
        }
        if (ev == ZdarzenieZakazu) {
            (void)host::OBANPROCEDURESMANAGER().AddProcedure(idProcedury_);
            return false;
        }
        if (ev == OdswiezWymuszone || ev == OdswiezZwykle) {
            if (ev == OdswiezWymuszone) odswiezanie_ = false;
            predekrety_.Odswiez();
            predekrety_.UstawKsiegowanie();
            ustawStanDatyKsiegowania();
            return false;
        }
        if (f == w_.id("?BrowseQueue") && ev == EVENT::AlertKey) {
            klawiszPlatnosci();
            return false;
        }
        if (f == w_.id("?List")) {
            listaPredekretow(ev);
            return false;
        }
        if (f == w_.id("?CurrentTab") && ev == EVENT::NewSelection) {
            opuszczonoZakladke();
            return false;
        }
        if (opis_.Obsluz(f, ev)) return false;
        if (ev != EVENT::Accepted) return false;
        if (f == w_.id("?PON:CechaOpis")) {
            if (!w_.acceptAllRunning() && !host::CLIP(buf<PodNag>().CechaOpis).empty()) sprawdzCeche();
            return false;
        }
        if (obsluzKsiegowosc(f)) return false;
        if (f == w_.id("?Platnosc:Change")) {
            rozliczenia_.LupaRoz();
            return false;
        }
        if (f == w_.id("?Platnosc:Delete")) {
            rozliczenia_.KasujRozliczenie();
            return false;
        }
        if (f == w_.id("?Cli_Zapisz")) return zapiszPrzyciskiem();
        if (f == w_.id("?Cli_Anuluj")) return anuluj();
        if (f == w_.id("?ReadOnlyMode")) {
            if (!w_.acceptAllRunning()) blokujZapis();
            return false;
        }
        if (f == w_.id("?DekretWynikowy")) {
            if (host::exportHas<host::erp::DekretWynikowy>(host::erp::DekretWynikowyNazwa))
                host::bind<host::erp::DekretWynikowy>(host::erp::DekretWynikowyNazwa)(
                    host::erp::identyfikatorObiektu(buf<PodNag>().GIDTyp, buf<PodNag>().GIDFirma, buf<PodNag>().GIDNumer, 0));
            else
                host::HYKERR(8090, "dekret wynikowy", host::erp::DekretWynikowyNazwa);
            return false;
        }
        if (f == w_.id("?HelpButton")) {
            using Pomoc = void(std::string, std::string);
            if (host::exportHas<Pomoc>("POKAZPOMOC")) host::bind<Pomoc>("POKAZPOMOC")("1", "0");
            return false;
        }
        if (f == w_.id("?BtnHistorieOperacji")) {
            const PodNag& n = buf<PodNag>();
            const auto wpisy =
                host::HISTORIAZAPISOW(host::NUM2GID(n.GIDTyp, host::Grupa_konfiguracji().Firma, n.GIDNumer));
            host::ui::recordAction("HISTORIAZAPISOW " + std::to_string(wpisy.size()));
            return false;
        }
        if (f == w_.id("?Cli_GetNext") || f == w_.id("?Cli_GetPrev")) {
            popros(f == w_.id("?Cli_GetNext") ? KodNastepna : KodPoprzednia);
            return false;
        }
        przyjetoKwote(f);
        return false;
    }

    // ---- the accounting tab ---------------------------------------------------------------------------

    void listaPredekretow(Long ev) {
        if (ev == EVENT::NewSelection) return predekrety_.WybierzBiezacy();
        if (host::ui::listScrollOf(int(ev))) return predekrety_.Przewin(ev);
        if (ev != EVENT::AlertKey) return;
        // The list's keys act through the buttons, only while those are enabled; the marking keys
        // end here.
        predekrety_.Klawisz(host::KEYCODE());
    }

    // The accepted controls of the accounting tab; false for any other control.
    bool obsluzKsiegowosc(Long f) {
        auto jest = [&](const char* c) { return f == w_.id(c); };
        if (predekrety_.Przycisk(f, w_.current().key ? w_.current().key : host::KEYCODE())) {
            predekrety_.UstawKsiegowanie();
            return true;
        }
        if (jest("?BRW4::TotalWorking")) {
            predekrety_.Sumuj();
            return true;
        }
        if (jest("?PON:NieKsiegowac")) {
            predekrety_.UstawKsiegowanie();
            return true;
        }
        if (jest("?sSchemat")) {
            if (w_.acceptAllRunning()) return true;
            predekrety_.dziennikPrzed = buf<PodNag>().Dziennik;
            const Long schematPrzed = buf<PodNag>().SchematNumer;
            if (zapiszNiejawnie()) predekrety_.ZmienSchemat();
            else predekrety_.PrzywrocSchemat();
            // The scheme pre-posted the declaration at once; the header keeps it until its save.
            if (!zapisana_ && buf<PodNag>().SchematNumer != schematPrzed)
                zapisanoBezNaglowka("predekretację schematu \"" + host::CLIP(predekrety_.sSchemat) + "\"");
            if (zadanieZamkniecia) w_.post(EVENT::CloseWindow);
            predekrety_.UstawKsiegowanie();
            ustawStanDatyKsiegowania();
            return true;
        }
        if (jest("?Ksieguj:Button")) {
            ksieguj();
            return true;
        }
        return false;
    }

    // Posting: the declaration is read again afterwards; the posting changed it behind the window.
    void ksieguj() {
        using KsiegujSig = Long(Byte, Long, Long);
        if (blokadaZapisu()) return;  // a view or a locked window posts nothing
        const PodNag kopia = buf<PodNag>();
        if (host::bind<KsiegujSig>("KSIEGUJDEKL")(0, 0, 0) != 0) return;
        host::db::CLEAR<PodNag>();
        auto& n = buf<PodNag>();
        n.GIDTyp = kopia.GIDTyp, n.GIDFirma = kopia.GIDFirma, n.GIDNumer = kopia.GIDNumer;
        if (host::db::GET<PodNag>() != 0) {
            n = kopia;
            host::HYKERR(120, "PodNag", host::GID2NORM(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}), "DeklEdycja-Reget");
            zadanieZamkniecia = true;
            w_.post(EVENT::CloseWindow);
            return;
        }
        // The posting's own change of the row is no one else's.
        pilnuj();
        zmienionoWBazie();
        predekrety_.PobierzIdentyfikatorDziennika();
        predekrety_.UstawKsiegowanie();
        ustawStanDatyKsiegowania();
        ustawEdycje();
    }

    // ---- the document feature and the tabs --------------------------------------------------------

    void wypelnijCechy() {
        host::OG_SPR_QCECHYTRANSAKCJI().GetQCopy(cechy_);
        std::vector<std::string> nazwy;
        for (size_t i = 0; i < cechy_.records(); ++i) nazwy.push_back(host::CLIP(cechy_[i].CECHA));
        w_.setFrom("?PON:CechaOpis", nazwy);
    }

    // The combo's entry of a feature (1-based), 0 when it is not on the list.
    Long pozycjaCechy(const std::string& cecha) const {
        const std::string szukana = host::UPPER(host::CLIP(cecha));
        for (size_t i = 0; i < cechy_.records(); ++i)
            if (host::UPPER(host::CLIP(cechy_[i].CECHA)) == szukana) return Long(i + 1);
        return 0;
    }

    // A typed feature must be one of the host's; the user may add it there. Refused: the focus stays
    // in the combo and the action that moved it is dropped.
    void sprawdzCeche() {
        const std::string cecha = host::cut(buf<PodNag>().CechaOpis, 251);
        if (pozycjaCechy(cecha)) return;
        if (host::HYKERR(114, "cechy dokumentu") != host::ButtonYes) {
            w_.select(w_.id("?PON:CechaOpis"));
            w_.cycle();
            return;
        }
        buf<Nazwy>().Nazwa = cecha;
        host::GLOBALREQUEST() = host::request::Insert;
        if (host::bind<Long()>("DODAJCECHETRANSAKCJI")() == host::response::Cancelled) w_.select(w_.id("?PON:CechaOpis"));
        wypelnijCechy();
        if (const Long p = pozycjaCechy(cecha)) w_.setSelection("?PON:CechaOpis", p);
    }

    // The feature goes with the first amount tab of each kind only.
    void pokazCeche() {
        const Long tab = w_.selectedTab("?CurrentTab");
        bool pokaz = false;
        for (const auto& r : rodzajeDeklaracji()) pokaz = pokaz || tab == w_.id(std::string("?") + r.zakladka);
        for (const char* c : {"?PromptCecha", "?PON:CechaOpis"}) pokaz ? w_.unhide(c) : w_.hide(c);
    }

    // Leaving the amounts for the payments or the accounting: the typed amounts are stored and the
    // payments follow them, together or not at all.
    void opuszczonoZakladke() {
        pokazCeche();
        const Long tab = w_.selectedTab("?CurrentTab");
        if ((zadanie_ != host::request::Insert && zadanie_ != host::request::Change) || !znacznikKwot_ ||
            (tab != w_.id("?TABPLATNOSCI") && tab != w_.id("?TABKSIEGOWOSC")))
            return;
        host::db::Transaction trans("DeklEdycja");
        if (!trans.begun()) {
            host::HYKERR(1002, "ZapiszKwotyDeklaracji", "Błąd otwarcia transakcji", host::ERROR());
            return;
        }
        if (!zapiszKwoty()) {
            trans.rollback();
            return;
        }
        if (zadanieZamkniecia) return trans.rollback();
        if (!sprawdzPlatnosc()) {
            trans.rollback();
            zadanieZamkniecia = false;
            return;
        }
        if (!trans.commit()) return niezapisane();
        kwotyZapisane();
        // The stored amounts no longer match the stored header: the next close asks for a save.
        zapisana_ = false;
        zapisanoBezNaglowka(ZapisaneKwoty);
        rozliczenia_.lista.KolejkaZaladuj();
        opis_.UstawKwote();
    }

    // The payments list's keys act through their buttons, only while those are enabled.
    void klawiszPlatnosci() {
        const Long k = host::KEYCODE();
        const char* przycisk = k == host::KEY::MouseLeft2 ? "?Platnosc:Change"
                               : k == host::KEY::Insert   ? "?PopupButton"
                               : k == host::KEY::Delete   ? "?Platnosc:Delete"
                                                          : nullptr;
        if (przycisk && w_.enabled(przycisk)) w_.post(EVENT::Accepted, przycisk);
    }

    // The derived amounts and the marks of an accepted amount field.
    void przyjetoKwote(Long f) {
        if (!rodzaj_ || w_.acceptAllRunning()) return;
        for (const auto& zakladka : zakladkiKwot()) {
            if (zakladka.rodzaj != rodzaj_->rodzaj) continue;
            for (const PozycjaKwoty* p : pozycjeZakladki(zakladka)) {
                if (f != w_.id(kontrolkaKwoty(zakladka, *p))) continue;
                // The same field marks differently on the version-5 continuation tab.
                const Znacznik z = znacznikNaZakladce(zakladka, *p);
                if (z != Znacznik::Brak) znacznikKwot_ = true;
                if (z == Znacznik::KwotyIPlatnosc) znacznikPlatnosci_ = true;
                auto k = [&](Long i) -> Decimal& { return kwoty_[std::size_t(i)]; };
                if ((rodzaj_->rodzaj == Rodzaj::PIT4 || rodzaj_->rodzaj == Rodzaj::PIT8A) && p->pozycja != 3)
                    k(3) = doWplatyPit(k(1), k(2));
                if (rodzaj_->rodzaj == Rodzaj::PPK && p->pozycja != 5) {
                    Kwoty s;
                    for (Long i = 1; i <= 4; ++i) s.set(i, k(i));
                    k(5) = sumaPpk(s);
                }
                w_.display();
                return;
            }
        }
    }

    // ---- saving ---------------------------------------------------------------------------------------

    bool zamknijPoZapisie() const { return pinezka_ == 0; }

    // A new declaration is always written; a change when something differs from the saved copy,
    // the database changed behind it, an extension holds something of its own or forces the save;
    // a view, or a change with saving locked, only when the analytic description waits (the
    // callers' part).
    bool zapisPotrzebny() {
        if (zadanie_ == host::request::View) return false;
        if (primowana_) return true;
        wymuszenie_ = vat7::cykl::PobierzWymuszenieZapisu();
        return (!blokada_ && (zmiany() || !zapisana_ || !wymuszenie_.pomijajNiezmienione)) || wymuszenie_.wymus;
    }

    // The save button; true when the procedure ends. Without the pin a save closes the window with
    // response 1; with it a change stays open and a new declaration is followed by the next one.
    // It saves at once, with no accept-all pass first: every field is checked as it is typed, and
    // the feature check and the amounts' derivations leave such a pass out anyway.
    [[nodiscard]] bool zapiszPrzyciskiem() {
        const bool opisCzeka = zadanie_ != host::request::View && opis_.oOpisKosztow.ZapisWymagany();
        if (!zapisPotrzebny() && !opisCzeka) {
            // Nothing written: no history of a change and no move of the change counter.
            zapiszHistorie();
            if (!zamknijPoZapisie()) return false;
            zamknij();
            return true;
        }
        const bool nowa = primowana_;
        if (!zapisz()) return false;
        if (nowa) powiadomOPozycji();
        else if (zRejestru_) doWywolujacego(ZdarzenieZapisana);
        if (zamknijPoZapisie()) {
            odpowiedz_ = host::response::Completed;
            zamknij();
            return true;
        }
        nag0_ = buf<PodNag>();
        if (zadanie_ != host::request::Insert) return false;
        // The next new declaration: of the first one's kind and period, or a copy of the one just
        // saved when saved with Ctrl and the left mouse button.
        const Long k = w_.current().key ? w_.current().key : host::KEYCODE();
        PodNag& n = buf<PodNag>();
        if (k == 513 || k == 529) szablon_ = n;
        n = szablon_;
        if (!przygotujNowa()) {
            odpowiedz_ = zapisy_ ? host::response::Completed : host::response::Cancelled;
            zamknij();
            return true;
        }
        zaladuj();
        naPierwszePole();
        return false;
    }

    // The analytic description, amounts, payment lines and header in one transaction; false keeps
    // the window open: a step that fails (the amounts, the payment, the header) takes back the
    // whole save and says why, so the window never closes over what the user typed. The description is written first: declining the duplicate question or an
    // extension's refusal keeps it, a failure of a later step takes it back with the rest.
    bool zapisz() {
        PodNag& n = buf<PodNag>();
        host::db::Transaction trans("DeklEdycja");
        if (!trans.begun()) {
            host::HYKERR(1002, "ZapiszKwotyDeklaracji", "Błąd otwarcia transakcji", host::ERROR());
            return false;
        }
        if (!opis_.Zapisz()) {
            trans.rollback();
            opis_.Wycofano();
            host::HYKERR(120, "OpisNag", host::GID2NORM(gidNaglowka()), "Save");
            return false;
        }
        auto tylkoOpis = [&] {
            trans.commit() ? opis_.Zapisano() : opis_.Wycofano();
            return false;
        };
        if (rodzaj_ && rodzaj_->rodzaj == Rodzaj::DRA) {
            const Long id = lIdentyfikator_ * 1000000 + n.Miesiac * 10000 + n.Rok;
            // The declaration's own row is left out: a new one's primed row already carries the
            // proposed identifier.
            if (primowana_ || id != nag0_.Identyfikator) {
                const auto jest = liczba("SELECT COUNT(*) FROM hyk.PodNag WHERE PON_GIDTyp = 6400 AND PON_TypPodatku = ? "
                                         "AND PON_Identyfikator = ? AND PON_GIDNumer <> ?",
                                         {std::int64_t{n.TypPodatku}, std::int64_t{id}, std::int64_t{n.GIDNumer}});
                if (jest && *jest > 0 &&
                    host::HYKERR(30468, "Deklaracja o identyfikatorze " + std::to_string(id) +
                                            " znajduje się już w bazie danych. Zapisać kolejną?") == host::ButtonNo)
                    return tylkoOpis();
            }
            n.Identyfikator = id;
        } else if (rodzaj_ && rodzaj_->rodzaj == Rodzaj::PPK) {
            n.Identyfikator = lIdentyfikator_ * 1000000 + n.Miesiac * 10000 + n.Rok;
            n.Numer = lIdentyfikator_;
        }
        const Long akcja = primowana_ ? host::request::Insert : host::request::Change;
        if (host::CALLBACKBEFORESAVE(akcja, gidNaglowka(), idProcedury_) == 0) {
            w_.enable("?Cli_Zapisz");
            return tylkoOpis();
        }
        const bool zapisano = zapiszWTransakcji(trans);
        if (zapisano) ostrzezBezPlatnosci();
        zapisano ? opis_.Zapisano() : opis_.Wycofano();
        host::CALLBACKAFTERSAVE(akcja, gidNaglowka(), idProcedury_, zapisano ? 1 : 0);
        return zapisano;
    }

    // A DRA moved to another period is numbered after the DRAs of that period (a changed one after
    // those with its identifier). A query that fails keeps the number it had: 0 numbers no DRA.
    void nastepnyNumer() {
        PodNag& n = buf<PodNag>();
        std::string sql = "SELECT MAX(PON_Numer)+1 FROM HYK.PodNag WHERE PON_GIDTyp = 6400 AND PON_TypPodatku = ? AND "
                          "PON_Rok = ? AND PON_Miesiac = ?";
        std::vector<host::Value> p{std::int64_t{n.TypPodatku}, std::int64_t{n.Rok}, std::int64_t{n.Miesiac}};
        if (zadanie_ != host::request::Insert) {
            sql += " AND PON_Identyfikator = ?";
            p.push_back(std::int64_t{n.Identyfikator});
        }
        if (const auto numer = liczba(sql, p)) n.Numer = *numer > 0 ? *numer : 1;
    }

    // Amounts, payments and header of a save, in the save's transaction: all or nothing.
    bool zapiszWTransakcji(host::db::Transaction& trans) {
        PodNag& n = buf<PodNag>();
        const bool kwotyWpisane = znacznikKwot_ || znacznikPlatnosci_;
        platnosciZmienione_ = false;
        if (!zapiszKwoty() || !sprawdzPlatnosc()) {
            trans.rollback();
            return false;
        }
        // The pre-postings follow the amounts as the payment does.
        const auto predekrety = host::erp::uzgodnijPredekrety(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0});
        if (predekrety.stan == host::erp::UzgodnieniePredekretow::Blad) {
            trans.rollback();
            host::HYKERR(1002, "Nie udało się utworzyć predekretów deklaracji z jej kwot.", host::ERROR());
            return false;
        }
        const bool nowyOkres = n.Miesiac != nag0_.Miesiac || n.Rok != nag0_.Rok;
        if (rodzaj_ && rodzaj_->rodzaj == Rodzaj::DRA && nowyOkres) nastepnyNumer();
        // Moved to another period: the declaration after it in either period builds on another one.
        if (nowyOkres && (!przeliczNastepna(nag0_) || !przeliczNastepna(n))) {
            trans.rollback();
            return false;
        }
        if (host::db::PUT<PodNag>() != 0) {
            const bool przezInnego = host::db::POBIERZBLAD() == host::db::BladZmienionyPrzezInnego;
            const std::string blad = host::ERROR();
            trans.rollback();
            if (!przezInnego) {
                // Nothing was written, so the window keeps what the user typed, and the field
                // the user was in.
                host::HYKERR(120, "PodNag", host::GID2NORM(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}), "Update");
                return false;
            }
            // Changed by another user since it was read: nothing of this save is written. On the
            // user's word the stored declaration is read again and shown; otherwise what the user
            // typed stays on the screen, unsaved (its save stays refused until it is read).
            host::HYKERR(1012, "PodNag", blad);
            w_.enable("?Cli_Zapisz");
            w_.post(ZdarzenieWczytania);
            return false;
        }
        if (!trans.commit()) {
            niezapisane();
            return false;
        }
        kwotyZapisane();
        if (predekrety.stan == host::erp::UzgodnieniePredekretow::Przeliczone) {
            predekrety_.przeladuj = true;
            predekrety_.Odswiez();
        } else if (predekrety.stan == host::erp::UzgodnieniePredekretow::Reczne) {
            host::HYKERR(2861, "Nie utworzono ponownie predekretów deklaracji:",
                         host::erp::niezgodnePredekrety(predekrety.linie));
        }
        // The payment lines were replaced (a save started by the graph, a scheme or a settlement
        // as well): the payments list shows the new ones.
        if (std::exchange(platnosciZmienione_, false)) rozliczenia_.lista.KolejkaZaladuj();
        nag0_ = n;  // the saved copy follows every write, implicit ones too
        // A save started by another action leaves its history entry to the next ordinary save or
        // to the closing.
        historiaCzeka_ = dodana_ ? 11 : 12;
        if (!niejawny_) zapiszHistorie();
        primowana_ = false;
        // A save an action made first (a scheme, a settlement, the graph) is not the user's: the
        // declaration is still a new one to discard when the window is left without a save.
        if (!niejawny_) {
            nowaBezZapisu_ = false;
            ++zapisyUzytkownika_;
            zapisaneBezNaglowka_.clear();
        } else if (kwotyWpisane) {
            // An action's save (a scheme's) stored what was typed, not the user's word.
            zapisanoBezNaglowka(ZapisaneKwoty);
        }
        zapisana_ = true;
        ++zapisy_;
        return true;
    }

    // The stored declaration read again by its key, watched anew and shown as the opening shows
    // it; one another user deleted meanwhile is not there to read, and the edits stay.
    void wczytajZapisana() {
        PodNag& n = buf<PodNag>();
        const PodNag edytowany = n;
        if (host::db::GET<PodNag>() != 0) {
            n = edytowany;
            host::HYKERR(1010, "PodNag", host::ERROR());
            return;
        }
        zaladuj();
    }

    // The header row is watched from its reading: a save finds out when another user changed it.
    bool pilnuj() { return host::db::OPODNAG().ArmWatch() != 0; }

    void zapiszHistorie() {
        if (historiaCzeka_ == 0) return;
        const PodNag& n = buf<PodNag>();
        host::ZAPISZHISTORIEOPERACJI(historiaCzeka_, Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0});
        historiaCzeka_ = 0;
        dodana_ = false;
    }

    bool zapiszKwoty() {
        if (!rodzaj_) return true;
        const PodNag& n = buf<PodNag>();
        host::db::BufferGuard<PodElem> keep;
        for (const auto& p : rodzaj_->pozycje) {
            if (!pozycjaWWersji(p, n.Wersja) || (p.odWersji == 5 && brakV5_)) continue;
            host::db::CLEAR<PodElem>();
            PodElem& e = buf<PodElem>();
            e.GIDTyp = n.GIDTyp, e.GIDFirma = n.GIDFirma, e.GIDNumer = n.GIDNumer, e.Pozycja = p.pozycja;
            const bool jest = host::db::GET<PodElem>("KeyPozycja") == 0;
            if (!jest) {
                // A new row takes the declaration's next line: the table's primary key holds the
                // line, so the rows of one declaration cannot all carry the header's.
                e = elementDeklaracji(n, p.pozycja);
                const auto max = liczba("SELECT ISNULL(MAX(POE_GIDLp),0) FROM HYK.PodElem WHERE POE_GIDTyp = ? AND "
                                        "POE_GIDNumer = ?",
                                        {std::int64_t{n.GIDTyp}, std::int64_t{n.GIDNumer}});
                e.GIDLp = Short((max ? *max : 0) + 1);
            }
            e.TypPodatku = n.TypPodatku, e.Rok = n.Rok, e.Miesiac = n.Miesiac;
            e.KwotaL = kwoty_[std::size_t(p.pozycja)];
            e.KwotaM = Decimal{1};
            if (!vatcalc::zapisana::doZapisu(n, e)) return false;
            if ((jest ? host::db::PUT<PodElem>() : host::db::ADD<PodElem>()) != 0) {
                host::OGE().SetErrors();
                host::HYKERR(1002,
                             host::OTLUMACZ().TlumaczZmiennyTekst(jest ? "Błąd zapisu kwoty deklaracji %1"
                                                                       : "Błąd dodania kwoty deklaracji %1",
                                                                  std::to_string(p.pozycja)),
                             host::ERROR(), jest ? "ZapiszKwoteDeklaracji" : "DodajKwoteDeklaracji");
                return false;
            }
        }
        return true;
    }

    // The amounts and their payment lines are stored: the amount to pay the payment lines were made
    // for is the stored one, whichever save stored it (a leave of the amounts tab, an implicit
    // save, the button), so that typing back an earlier amount replaces the lines again.
    void kwotyZapisane() {
        znacznikKwot_ = znacznikPlatnosci_ = false;
        zadeklarowana_ = rodzaj_ ? kwoty_[std::size_t(rodzaj_->doZaplaty)] : Decimal{};
        platnosciZ_ = kwotyPlatnosci();
    }

    // The amounts the payment lines are made of: every item the payment rule reads (on a DRA of
    // four accounts more than the amount to pay).
    std::vector<Decimal> kwotyPlatnosci() const {
        std::vector<Decimal> v;
        if (!rodzaj_) return v;
        const PodNag& n = buf<PodNag>();
        for (const auto& p : rodzaj_->pozycje)
            if (regulaPlatnosci(n.TypPodatku, n.Wersja, p.pozycja)) v.push_back(kwoty_[std::size_t(p.pozycja)]);
        return v;
    }

    // A DRA with contributions but no amount its payment lines are made of (the amounts to pay,
    // typed by the user) gets no payment line: said when it is saved, naming the boxes.
    void ostrzezBezPlatnosci() {
        if (!rodzaj_ || rodzaj_->rodzaj != Rodzaj::DRA) return;
        const PodNag& n = buf<PodNag>();
        std::string skladki, doZaplaty;
        bool kwota = false;
        for (const auto& p : rodzaj_->pozycje) {
            const Decimal& k = kwoty_[std::size_t(p.pozycja)];
            // "DRA:KWOTA_IV_C02" is box IV.C02 of the form.
            std::string pole = std::string(p.pole).substr(std::string_view(p.pole).find(':') + 1);
            if (pole.starts_with("KWOTA_")) pole.erase(0, 6);
            if (const auto z = pole.find('_'); z != std::string::npos) pole[z] = '.';
            if (regulaPlatnosci(n.TypPodatku, n.Wersja, p.pozycja)) {
                kwota = kwota || !k.isZero();
                // Each box with its label, as the window shows it: the payment is made of both.
                doZaplaty += (doZaplaty.empty() ? "" : ", ") + pole + " \"" + p.etykieta + "\"";
            } else if (p.pozycja <= 12 && !k.isZero()) {
                skladki += (skladki.empty() ? "" : ", ") + pole;
            }
        }
        if (kwota || skladki.empty()) return;
        host::HYKERR(2862, "Deklaracja DRA ma składki (" + skladki + "), a kwoty płatności (" + doZaplaty +
                               ") są równe 0: nie utworzono płatności do ZUS.",
                     "Wpisz kwotę do zapłaty, jeżeli składki są do zapłacenia.");
    }

    // The payment rule: payments follow a changed amount to pay; a refusal keeps everything.
    bool sprawdzPlatnosc() {
        if (!rodzaj_) return true;
        if (kwotyPlatnosci() == platnosciZ_ || !znacznikPlatnosci_) return true;
        const PodNag& n = buf<PodNag>();
        const Short w = host::bind<DeklDodajPlatnoscSig>("DeklDodajPlatnosc")(
            host::gidToText(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}));
        if (w == -1) {
            host::HYKERR(30414, "Nie można edytować płatności deklaracji.",
                         "Kwota deklaracji musi pozostać równa: " + zadeklarowana_.toString(2));
            return false;
        }
        if (w != 1) {
            host::HYKERR(1002, "Nie udało się dodać płatności.", "SprawdzDodajPlatnoscDeklaracji");
            return false;
        }
        platnosciZmienione_ = true;
        return przeliczNastepna(n);
    }

    // The declaration after `okres` in its period that pays its difference to it (a correction, a
    // later PPK) pays what the stored amounts now say; when it cannot, the step is refused naming it.
    static bool przeliczNastepna(const PodNag& okres) {
        PodNag nastepna;
        const Short w = payroll::przeliczNastepna(okres, nastepna);
        if (w == 1) return true;
        host::HYKERR(30414, "Nie można edytować płatności deklaracji.",
                     "Nie udało się przeliczyć płatności deklaracji " +
                         tytulDeklaracji(nastepna.TypPodatku, nastepna.Wersja, nastepna.Rok, nastepna.Miesiac,
                                         nastepna.Korekta) +
                         " (nr " + std::to_string(nastepna.GIDNumer) + "), która płaci różnicę do tej deklaracji.");
        return false;
    }

    // ---- deleting, cancelling, closing --------------------------------------------------------------

    // The declaration with its values, unsettled payment lines and pre-postings, the history entry
    // and the staging mark, in one transaction; nothing when a payment line is settled (its
    // settlement would be left pointing at a payment that is gone).
    // A delete opens the window as every request does, though nothing of the declaration is shown
    // in it: the extensions get its controls and may refuse it, and then nothing is deleted. It
    // closes at once whatever the outcome, and a list that started it hears so.
    void usunWOknie() {
        w_.open();
        host::ZarejestrujKontrolkiOkna(w_, haki_, Nazwa);
        if (haki_.Opened()) usun();
        w_.close();
        host::POPUPWYCZYSCKOLEJKEKONTROLEK(idProcedury_);
        if (zRejestru_) doWywolujacego(ZdarzenieZamkniete);
        zakoncz();
    }

    void usun() {
        odpowiedz_ = host::response::Cancelled;
        if (host::db::GET<PodNag>() != 0) return;
        const PodNag n = buf<PodNag>();
        if (host::HYKERR(31023, "deklarację") != host::ButtonYes) return;
        if (host::CALLBACKBEFORESAVE(host::request::Delete, gidNaglowka(), idProcedury_) == 0) return;
        const std::vector<host::Value> gid{std::int64_t{n.GIDTyp}, std::int64_t{n.GIDFirma}, std::int64_t{n.GIDNumer}};
        const auto rozliczone = liczba("SELECT COUNT(*) FROM HYK.Rozrachunki WHERE ROZ_TrpTyp = ? AND ROZ_TrpFirma = ? "
                                       "AND ROZ_TrpNumer = ?",
                                       gid);
        if (!rozliczone || *rozliczone > 0) {
            if (!rozliczone) {
                host::HYKERR(120, "Rozrachunki", host::ERROR(), "SELECT");
                return;
            }
            host::HYKERR(8105, host::CLIP(tytulDeklaracji(n.TypPodatku, n.Wersja, n.Rok, n.Miesiac, n.Korekta)));
            return;
        }
        host::db::Transaction trans("DeklEdycja");
        bool ok = trans.begun();
        for (const char* sql : {"DELETE FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDFirma = ? AND POE_GIDNumer = ?",
                                "DELETE FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND TRP_GIDFirma = ? AND TRP_GIDNumer = ?",
                                "DELETE FROM HYK.Predekrety WHERE PDT_GIDTyp = ? AND PDT_GIDFirma = ? AND PDT_GIDNumer = ?",
                                "DELETE FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDFirma = ? AND PON_GIDNumer = ?"})
            ok = ok && host::db::runSqlParams(sql, gid) == 0;
        ok = ok && host::KasujOpisAnalityczny(gidNaglowka()) == 0;
        ok = ok && host::ZAPISZHISTORIEOPERACJI(13, Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}) == 0;
        // The declaration after it in the period now follows the one before it.
        ok = ok && przeliczNastepna(n);
        if (ok && n.LumenoID != 0)
            ok = host::db::runSqlParams("UPDATE HYK.DtsDeklaracjeNag SET DDN_VT = 2 WHERE DDN_TypDeklar = ? AND "
                                        "DDN_Identyfikator = ? AND DDN_ProgramId = 2 AND DDN_DkNid = ?",
                                        {std::int64_t{n.TypPodatku}, std::int64_t{n.Identyfikator},
                                         std::int64_t{n.LumenoID}}) == 0;
        ok = ok && trans.commit();
        host::CALLBACKAFTERSAVE(host::request::Delete, gidNaglowka(), idProcedury_, ok ? 1 : 0);
        if (ok) odpowiedz_ = host::response::Completed;
        else host::HYKERR(120, "PodNag", host::GID2NORM(Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0}), "Delete");
    }

    // A commit the database refused (a full disk, a file-size limit) wrote nothing: the save says
    // why, as the other forms' saves do.
    static void niezapisane() { host::HYKERR(1012, "PodNag", vat7::bladOperacji()); }

    // Leaving: unsaved changes are asked about; a primed row that was never saved goes.
    [[nodiscard]] bool anuluj() {
        if (!mozeOdejsc()) return false;
        zamknij();
        return true;
    }

    // The typed values differ from the saved copy: the amounts, the analytic description, the
    // identifier, or any column of the header (the journal and "Nie księguj" as much as the period).
    bool zmiany() const {
        return zadanie_ != host::request::View &&
               (znacznikKwot_ || opis_.oOpisKosztow.ZapisWymagany() ||
                host::db::detail::values(buf<PodNag>()) != host::db::detail::values(nag0_) ||
                lIdentyfikator_ != nag0_.Identyfikator / 1000000);
    }

    // The cancel sequence: false keeps the window (and the declaration) as it is. With saving
    // locked nothing is asked and the response stays.
    // `zamykanie`: the window is being closed (not moved to another declaration of the list).
    bool mozeOdejsc(bool zamykanie = true) {
        if (odpowiedz_ == host::response::Completed || blokada_) return true;
        // The database changed behind the header since the last save (a settlement, a posting,
        // the amounts and payment stored on leaving their tab, a scheme's pre-posting): the header
        // is saved first. Where the amounts or a pre-posting are what was written, the refusal
        // says that they are stored already (nothing of them waits), and that the header waits.
        if ((!zapisana_ || !wymuszenie_.pomijajNiezmienione) && zadanie_ != host::request::Insert &&
            zadanie_ != host::request::View) {
            if (!zapisana_ && !zapisaneBezNaglowka_.empty()) {
                std::string co;
                for (const auto& z : zapisaneBezNaglowka_) co += (co.empty() ? "" : " oraz ") + z;
                host::HYKERR(2862, "Nie można anulować: w bazie danych zapisano już " + co +
                                       " i \"Anuluj\" tego nie cofnie; nagłówek deklaracji czeka na zapis: zapisz "
                                       "deklarację.");
            } else {
                host::STANDARDWARNING(102);
            }
            return false;
        }
        wymuszenie_ = vat7::cykl::PobierzWymuszenieZapisu();
        // A new declaration that an action wrote (its amounts on leaving their tab, a scheme's
        // save and pre-posting) is asked about: "Nie" takes all of it away.
        const bool zapisanaNiejawnie = nowaBezZapisu_ && (!primowana_ || !zapisana_);
        if (zmiany() || zapisanaNiejawnie || (wymuszenie_.wymus && zadanie_ != host::request::View)) {
            const Short a = host::HYKERR(1213);
            if (a == host::ButtonCancel) return false;
            if (a == host::ButtonYes) {
                // Saved as by the save button: without the pin that save closes the window, with
                // it the window stays (a new declaration moves on to the next one).
                if (!zamykanie) {
                    // Moving to another declaration saves at once: the move follows the save,
                    // with no position left pending until a posted save ends.
                    if (!zapisz()) return false;
                } else {
                    w_.post(EVENT::Accepted, "?Cli_Zapisz");
                    return false;
                }
            }
        }
        if (host::CALLBACKBEFORECANCEL(zadanie_, gidNaglowka(), idProcedury_) == 0) return false;
        // A new declaration the user never saved takes its row with it, and all that the window's
        // actions wrote for it; while it cannot be removed (another program holds the database, a
        // posting or a settlement keeps it) the user retries, keeps it as a saved declaration or
        // stays.
        if (nowaBezZapisu_) {
            const auto wynik = vat7::cykl::UsunPrzygotowana(gidNaglowka(), idProcedury_,
                                                            [this] { return usunPrzygotowana() ? 1 : 0; });
            if (wynik == vat7::cykl::Porzucenie::Zostan) return false;
            if (wynik == vat7::cykl::Porzucenie::Zostawiona) ++zapisy_;
            // Its saves made by actions went with it.
            else if (wynik == vat7::cykl::Porzucenie::Usunieta) zapisy_ = zapisyUzytkownika_;
            primowana_ = nowaBezZapisu_ = false;
        }
        zapiszHistorie();
        odpowiedz_ = zapisy_ ? host::response::Completed : host::response::Cancelled;
        if (zapisy_ && zRejestru_) doWywolujacego(ZdarzenieZapisana);
        return true;
    }

    // ---- the saving lock and the navigation with a list on another thread ---------------------------

    // Locking drops the unsaved changes and is refused while the database holds changes made
    // behind the declaration (a settlement, a posting) that a save must follow; unlocking takes
    // the stored row as the saved copy.
    void blokujZapis() {
        PodNag& n = buf<PodNag>();
        if (blokada_ == 0) {
            const PodNag k = n;
            if (host::db::GET<PodNag>() == 0) {
                nag0_ = n;
                pilnuj();
            } else {
                n = k;
            }
            pokazBlokade();
            odswiezPelne();
            return;
        }
        if (!zapisana_) {
            blokada_ = 0;
            w_.display(w_.id("?ReadOnlyMode"));
            host::STANDARDWARNING(102);
            return;
        }
        pokazBlokade();
        if (zmiany()) {
            n = nag0_;
            kwoty_ = {};
            znacznikKwot_ = znacznikPlatnosci_ = false;
            lIdentyfikator_ = n.Identyfikator / 1000000;
            pobierzKwoty();
            w_.display();
        }
        odswiezPelne();
    }

    // The own registry record and the caller's (into `wywolujacy`); false when either is missing.
    bool rekordy(host::VTGTBufferType& wlasny, host::VTGTBufferType& wywolujacy) {
        auto& rejestr = host::OGLOBALTHREADS();
        if (rejestr.GetRecord(Nazwa, Long(host::THREAD())) != host::VTGlobalThreadsClass::Found) return false;
        wlasny = host::GLOBALTHREADS();
        if (rejestr.GetRecord(wlasny.callerProcedure, wlasny.callerThread) != host::VTGlobalThreadsClass::Found)
            return false;
        wywolujacy = host::GLOBALTHREADS();
        return true;
    }

    void doWywolujacego(Long zdarzenie) {
        host::VTGTBufferType wlasny, wywolujacy;
        if (!rekordy(wlasny, wywolujacy)) return;
        (void)host::POST(zdarzenie, wlasny.control, wlasny.callerThread);
    }

    // The caller's record gets a status (and the declaration's position) and is told to read it.
    void doRekorduWywolujacego(Long kod, const std::string* pozycja = nullptr) {
        host::VTGTBufferType wlasny, wywolujacy;
        if (!rekordy(wlasny, wywolujacy)) return;
        wywolujacy.code = kod;
        if (pozycja) wywolujacy.position = *pozycja;
        host::OGLOBALTHREADS().PutRecord(wywolujacy.procedure, wywolujacy.thread, wywolujacy);
        (void)host::POST(ZdarzenieRejestru, wlasny.control, wlasny.callerThread);
    }

    // The first save of a new declaration tells the caller where it is.
    void powiadomOPozycji() {
        if (zRejestru_) doRekorduWywolujacego(KodPokazana, &pozycja_);
    }

    // "Następna/Poprzednia pozycja z listy": the caller is asked; its answer comes as event 1280.
    void popros(Long kod) {
        doRekorduWywolujacego(kod);
        poprosono_ = true;
    }

    // The caller's answer in the own record: 1540 no further declaration; 1538 the declaration at
    // the position, which replaces the shown one when the cancel sequence lets it go (otherwise
    // the caller is told the shown one stays); 1538 with the shown position sets the buttons.
    void zapiszRekordWatku() {
        if (host::OGLOBALTHREADS().GetRecord(Nazwa, Long(host::THREAD())) != host::VTGlobalThreadsClass::Found) return;
        const host::VTGTBufferType r = host::GLOBALTHREADS();
        zadanieZamkniecia = false;
        // A command is done once read: a later event for another change must not run it again.
        if (r.code == KodKoniecListy || r.code == KodPokaz) {
            host::VTGTBufferType przeczytany = r;
            przeczytany.code = 0;
            host::OGLOBALTHREADS().PutRecord(Nazwa, Long(host::THREAD()), przeczytany);
        }
        if (r.code == KodKoniecListy) {
            ustawStanPrzyciskow(BrakPoprzedniej | BrakNastepnej);
            return;
        }
        // A new declaration's window never moves: its primed row would be left behind.
        if (r.code != KodPokaz || zadanie_ == host::request::Insert) return;
        const std::string pozycja = host::CLIP(r.position);
        if (pozycja == pozycja_ || pozycja.empty()) {
            ustawStanPrzyciskow(r.flags);
            return;
        }
        const bool zPrzycisku = poprosono_;
        poprosono_ = false;
        PodNag& n = buf<PodNag>();
        if (!mozeOdejsc(false)) {
            doRekorduWywolujacego(KodPokazana, &pozycja_);
            return;
        }
        const PodNag biezacy = n;
        auto& fm = host::db::OPODNAG();
        const auto miejsce = fm.SaveWatch();
        if (host::db::REGET<PodNag>(pozycja) != 0) {
            n = biezacy;
            doRekorduWywolujacego(KodPokazana, &pozycja_);
            return;
        }
        // An extension's refusal closes the window only while it opens: moving on, the shown
        // declaration stays, watched as before, and the caller is told so.
        if (host::CALLBACKBEFOREINIT(zadanie_, gidNaglowka(), idProcedury_) == 0) {
            n = biezacy;
            fm.RestoreWatch(miejsce);
            doRekorduWywolujacego(KodPokazana, &pozycja_);
            return;
        }
        // The saves so far count again when the window finally closes.
        odpowiedz_ = host::response::Cancelled;
        zaladuj();
        ustawStanPrzyciskow(r.flags);
        if (zPrzycisku) w_.select(w_.id("?Pinezka"));
        odswiezPelne();
    }

    // A new declaration the user never saved, with what the window's actions stored for it (its
    // amounts, payment lines and pre-postings, through the declarations' object manager, and its
    // analytic description); true when it is gone.
    bool usunPrzygotowana() {
        host::db::Transaction trans("DeklEdycja");
        bool ok = trans.begun();
        ok = ok && host::db::ORMPODNAG() == 1;
        ok = ok && host::KasujOpisAnalityczny(gidNaglowka()) == 0;
        if (ok) ok = trans.commit();
        else trans.rollback();
        return ok;
    }

    void zamknij() {
        // Closed without the cancel sequence (the host's close, a next declaration that could not
        // be primed): the new declaration goes without a question.
        if (nowaBezZapisu_) {
            host::CALLBACKAFTERCANCEL(host::request::Insert, gidNaglowka(), idProcedury_, usunPrzygotowana() ? 1 : 0);
            primowana_ = nowaBezZapisu_ = false;
        }
        haki_.Return();   // while the window is still open
        opis_.Zamknij();
        const bool otwarte = w_.isOpen();
        if (otwarte) {
            predekrety_.formaty.Kill();
            rozliczenia_.lista.formaty.Kill();
            stan_.Save();
            wstega_.ReleaseControls();
            wm_.FinishWindow(true);
        }
        // The ribbon tab goes with the window on every thread, the program's first one too: an
        // editor run there would otherwise leave its tab in the ribbon after it closed.
        wstega_.RemoveRibbonTab();
        if (otwarte) host::POPUPWYCZYSCKOLEJKEKONTROLEK(idProcedury_);
        if (zRejestru_) doWywolujacego(ZdarzenieZamkniete);
        zakoncz();
    }

    void zakoncz() {
        if (host::db::OTRANS().Aktywna()) host::db::OTRANS().Rollback();
        haki_.Return();
        host::GLOBALRESPONSE() = odpowiedz_ ? odpowiedz_ : host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(Nazwa, Long(host::THREAD()));
        haki_.Exit();
        haki_ = host::WindowHooks(host::AllWindowHooks, idProcedury_);   // a second close tells nobody
        if (pm_.initialized()) pm_.Zakonczenie();
    }

    Window w_{definicjaOkna()};
    // The window keeps at least the size it was designed with.
    vat7::OknoFormularza wm_;
    Long zadanie_ = 0;
    MenedzerProcedury pm_{w_, zadanie_};
    Long idProcedury_ = 0;  // of the declaration's kind, kept from the start
    Long fokus_ = 0;        // the field the saved window place names, until the window opens
    ZmianaRozmiaru rozmiar_;
    ZapisStanuOkna stan_{w_, zadanie_};
    // Print, analysis and graph of the declaration; the print runs the processes of its kind.
    host::PrzyciskWydrukuOkna wydruk_{pm_,
                                      [this](host::PrintManagerClass& m, Long) {
                                          const PodNag& n = buf<PodNag>();
                                          wydruk_.GGID = Gid{n.GIDTyp, n.GIDFirma, n.GIDNumer, 0};
                                          m.filter1 = m.filter2 = filtrDeklaracji();
                                          m.reportFormat = "@TXR";
                                          m.options = {};
                                      },
                                      &w_};
    host::PrzyciskAnalizyOkna analiza_{pm_, [] { return filtrDeklaracji(); }, &w_};
    PrzyciskWykresu wykres_{*this, [](host::GraphManagerVTClass& m) { host::UstawParametryWykresu(m, filtrDeklaracji()); },
                            wm_};
    host::WstegaZPrzyciskami wstega_{w_,
                                     {
                                         {"Wydruk", "~R_Drukuj.ico", "?PrintButton", 2},
                                         {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", 4},
                                         {"Rysuj wykres", "~R_Wykres.ico", "?GraphButton", 6},
                                         {"Wykonanie raportu", "~R_Wykonaj.ico", "?SqlButton", 0},
                                         {"Poprzednia pozycja z listy", "~VCRrewind20.ico", "?Cli_GetPrev", 0},
                                         {"Następna pozycja z listy", "~VCRfastforward20.ico", "?Cli_GetNext", 0},
                                         {"Dekret wynikowy", "~R_Dekretuj.ico", "?DekretWynikowy", 0},
                                         {"Historia zapisów", "~R_MyPoint.ico", "?BtnHistorieOperacji", 0},
                                         {"Pomoc", "~R_Pomoc.ico", "?HelpButton", 0},
                                     },
                                     wydruk_,
                                     wykres_};
    Long odpowiedz_ = host::response::Cancelled;
    int zapisy_ = 0;
    bool primowana_ = false;
    bool nowaBezZapisu_ = false;   // a new declaration the user has not saved (actions may have)
    // What the window's actions stored since the user's last save, as the refusal to cancel names it.
    static constexpr const char* ZapisaneKwoty = "kwoty deklaracji i jej płatność";
    std::vector<std::string> zapisaneBezNaglowka_;
    void zapisanoBezNaglowka(const std::string& co) {
        if (std::find(zapisaneBezNaglowka_.begin(), zapisaneBezNaglowka_.end(), co) == zapisaneBezNaglowka_.end())
            zapisaneBezNaglowka_.push_back(co);
    }
    int zapisyUzytkownika_ = 0;    // the saves the user made (the others are actions')
    const RodzajDeklaracji* rodzaj_ = nullptr;
    PodNag nag0_;
    std::array<Decimal, 32> kwoty_{};
    Decimal zadeklarowana_;
    std::vector<Decimal> platnosciZ_;  // the stored amounts the payment lines were made of
    bool znacznikKwot_ = false, znacznikPlatnosci_ = false, brakV5_ = false;
    Long lIdentyfikator_ = 0;
    bool zapisana_ = true;  // saved flag: cleared when the database changed behind the header
    vat7::cykl::WymuszenieZapisu wymuszenie_;  // the extensions' word, as last asked
    RozliczeniaDeklaracji rozliczenia_{*this};
    host::Queue<host::QCechaTransakcji> cechy_;  // the feature combo's list
    PredekretyDeklaracji predekrety_{*this};
    host::erp::DataKsiegowaniaClass dataKsiegowania_;
    OpisAnalitycznyDeklaracji opis_{*this};
    bool odswiezanie_ = false;  // a full refresh is pending

public:
    // ---- what the objects use ----------------------------------------------------------------------
    host::ui::Window& okno() override { return w_; }
    Long zadanie() const override { return zadanie_; }
    bool zapiszNiejawnie() override {
        // A view, or a window with saving locked, writes nothing: the action that wanted the save
        // does not go on (a chosen scheme goes back).
        if (blokadaZapisu()) return false;
        // Nothing to write (a graph of an unchanged declaration): the action goes on, and no
        // history entry of a change waits for the closing.
        if (!zapisPotrzebny() && !opis_.oOpisKosztow.ZapisWymagany()) return true;
        niejawny_ = true;
        const bool ok = zapisz();
        niejawny_ = false;
        if (zadanieZamkniecia) return false;
        return ok;
    }
    void zmienionoWBazie() override { zapisana_ = false; }
    Decimal kwotaAnalityczna() const override {
        if (!rodzaj_) return {};
        Kwoty k;
        for (const auto& p : rodzaj_->pozycje) k.set(p.pozycja, kwoty_[std::size_t(p.pozycja)]);
        return payroll::kwotaAnalityczna(rodzaj_, k);
    }
    void zatwierdzOpis() override { opis_.Zatwierdz(); }
    bool blokadaZapisu() const override { return blokada_ != 0 || zadanie_ == host::request::View; }
    void odswiezPelne() override {
        if (odswiezanie_) return;
        odswiezanie_ = true;
        w_.post(OdswiezWymuszone);
    }

private:
    bool niejawny_ = false;
    bool platnosciZmienione_ = false;  // this save's payment check replaced the payment lines
    // The editor's procedure calls every window hook of the host; once started, closing calls the exit hooks.
    host::WindowHooks haki_{host::AllWindowHooks, 0};
    bool zRejestru_ = false;      // started by a list on another thread through the registry
    bool zachowajBufor_ = false;  // its record keeps the buffer under a new declaration
    std::optional<host::KontekstWatku> kontekst_;  // the record's company and folder
    Long blokada_ = 0;            // the saving lock
    Long pinezka_ = 0;            // the pin: the window stays after a save
    std::string pozycja_;         // the shown declaration's position
    PodNag szablon_;              // the first new declaration before it was primed
    bool szablonUstawiony_ = false;
    bool poprosono_ = false;      // this window asked for the next or previous one
    bool dodana_ = false;      // a new declaration whose history entry 11 is not written yet
    Short historiaCzeka_ = 0;  // pending history entry (11 or 12) of an implicit save
};

}  // namespace
}  // namespace payroll

void DEKLEDYCJA() {
    try {
        payroll::DeklEdycja e;
        e.run();
    } catch (const std::exception& ex) {
        host::HYKERR(2861, "DeklEdycja:", ex.what());
    }
}
HOST_EXPORT(DEKLEDYCJA)
