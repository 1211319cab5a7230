#include "forms/payroll/DeklLista.h"

#include <algorithm>
#include <exception>

#include "forms/payroll/KwotyDeklaracji.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/erp/editors.h"
#include "host/erp/analytic_description.h"
#include "host/erp/marked_rows.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/layout.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/history.h"
#include "host/rt/picture.h"
#include "host/svc/services.h"
#include "host/ui/browse.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/export_view.h"
#include "host/ui/filter_panel.h"
#include "host/ui/list_companions.h"
#include "host/ui/list_formats.h"
#include "host/ui/marked_list.h"
#include "host/ui/menu.h"
#include "host/ui/paged_list.h"
#include "host/ui/row_colours.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace payroll {

std::string filtrListyDeklaracji(Short gidTyp, Short typPodatku, Long filtrRok, Short rok, Long filtrMiesiac,
                                 Short miesiac, const std::string& warunekPanelu) {
    std::string baza;
    if (filtrRok == 1) {
        baza = "PON_Rok=" + std::to_string(rok);
        if (filtrMiesiac == 1) baza += " and PON_Miesiac=" + std::to_string(miesiac);
        baza += " and PON_TypPodatku=" + std::to_string(typPodatku);
    } else {
        baza = "PON_TypPodatku=" + std::to_string(typPodatku);
    }
    std::string f = "(" + baza + " and PON_GIDTyp=" + std::to_string(gidTyp) + ")";
    const std::string panel = host::CLIP(warunekPanelu);
    if (!panel.empty()) f += " AND (" + panel + ")";
    return f;
}

namespace {

using host::ui::Window;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;

constexpr Long BrakProcedury = 8090;
constexpr Long TypObiektuDeklaracji = 6336;
constexpr Long ZdarzenieWymuszoneOdswiezenie = 0x501;
constexpr Long ZdarzenieOdswiezenie = 0x502;
constexpr Long ZdarzenieKlawiszListyDekl = 0x401;
constexpr Long ZdarzenieOknoOtwarte = 0xFFE;
constexpr Long ZdarzenieZakazuListy = 0x50D;  // the host asks the list to register with its ban manager

// One row of ?List (`BRW2`): the three shown values with their colours (the month with its icon),
// the header fields the actions need, the mark, the row's position and the declaration's GID.
struct DeklListaWiersz {
    Short Miesiac = 0;
    Long MiesiacNormalFG = -1, MiesiacNormalBG = -1, MiesiacSelectedFG = -1, MiesiacSelectedBG = -1;
    Short MiesiacIcon = 1;
    Short Rok = 0;
    Long RokNormalFG = -1, RokNormalBG = -1, RokSelectedFG = -1, RokSelectedBG = -1;
    Long lDataObliczenia = 0;
    Long DataNormalFG = -1, DataNormalBG = -1, DataSelectedFG = -1, DataSelectedBG = -1;
    Long TStamp = 0;
    Short TypPodatku = 0;
    Long Zrodlo = 0;
    Byte Zaksiegowano = 0;
    Short GIDTyp = 0;
    Long GIDFirma = 0, GIDNumer = 0, Korekta = 0;
    Byte NieKsiegowac = 0;
    Byte Mark = 0;
    Byte NieMoznaZaznaczyc = 0;
    std::string Position;
    std::string IdentyfikatorSumy;

    static const host::Layout<DeklListaWiersz>& layout() {
        using W = DeklListaWiersz;
        using host::fld;
        static const host::Layout<W> l{{
            fld("PON:Miesiac", &W::Miesiac), fld("PON:Miesiac:NormalFG", &W::MiesiacNormalFG),
            fld("PON:Miesiac:NormalBG", &W::MiesiacNormalBG), fld("PON:Miesiac:SelectedFG", &W::MiesiacSelectedFG),
            fld("PON:Miesiac:SelectedBG", &W::MiesiacSelectedBG), fld("PON:Miesiac:Icon", &W::MiesiacIcon),
            fld("PON:Rok", &W::Rok), fld("PON:Rok:NormalFG", &W::RokNormalFG), fld("PON:Rok:NormalBG", &W::RokNormalBG),
            fld("PON:Rok:SelectedFG", &W::RokSelectedFG), fld("PON:Rok:SelectedBG", &W::RokSelectedBG),
            fld("lDataObliczenia", &W::lDataObliczenia), fld("lDataObliczenia:NormalFG", &W::DataNormalFG),
            fld("lDataObliczenia:NormalBG", &W::DataNormalBG), fld("lDataObliczenia:SelectedFG", &W::DataSelectedFG),
            fld("lDataObliczenia:SelectedBG", &W::DataSelectedBG), fld("PON:TStamp", &W::TStamp),
            fld("PON:TypPodatku", &W::TypPodatku), fld("PON:Zrodlo", &W::Zrodlo),
            fld("PON:Zaksiegowano", &W::Zaksiegowano), fld("PON:GIDTyp", &W::GIDTyp),
            fld("PON:GIDFirma", &W::GIDFirma), fld("PON:GIDNumer", &W::GIDNumer), fld("PON:Korekta", &W::Korekta),
            fld("PON:NieKsiegowac", &W::NieKsiegowac), fld("Mark", &W::Mark),
            fld("CannotMark", &W::NieMoznaZaznaczyc), fld("Position", &W::Position, 2048),
            fld("IdentyfikatorSumy", &W::IdentyfikatorSumy, 60),
        }};
        return l;
    }
};

const char* const FormatListy =
    "30R(1)|MI~Miesiąc~@n02@*50R(1)|M~Rok~L@n04@*56R(1)|M~Data importu/wprowadzenia~L@d17b@*";

// The tabs in order: control, caption, type code, tax kind, version of a new declaration.
struct ZakladkaListy {
    const char* kontrolka;
    const char* napis;
    Short gidTyp, typPodatku, wersja;
};
constexpr ZakladkaListy Zakladki[] = {
    {"?TabPIT4", "PIT-4", 6272, 3, 0},
    {"?TabPIT8", "PIT-8A", 6272, 6, 0},
    {"?TabDRA", "DRA", 6400, 120, 5},
    {"?TABPPK", "PPK", 6402, 500, 1},
};

const host::ui::WindowDef& definicjaOknaListy() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Kwoty z deklaracji od wynagrodzeń", NazwaListy,
        {
            ui::toolbar("?TOOLBAR1"),                                         // 1
                ui::button("?PrintButton", "Drukuj"),                         // 2
                ui::check("?PrintPopupCheck", "Wybierz wydruk"),              // 3
                ui::button("?MailButton", "Wysłanie wydruku pocztą"),         // 4
                ui::check("?MailPopupCheck", "Wybierz wydruk"),               // 5
                ui::button("?GraphButton", "Rysuj wykres"),                   // 6
                ui::check("?GraphPopupCheck", "Wybierz wykres"),              // 7
                ui::button("?SqlButton", "Wykonanie raportu"),                // 8
                ui::button("?ExportToExcel", "Eksport do arkusza"),           // 9
                ui::button("?HelpButton", "Pomoc"),                           // 10
                ui::button("?BtnHistorieOperacji", "Historia zapisów"),       // 11
            ui::end(),
            ui::sheet("?CurrentTab"),                                         // 12
                ui::tab("?TabPIT4", "PIT-4"),                                 // 13
                ui::end(),
                ui::tab("?TabPIT8", "PIT-8A"),                                // 14
                ui::end(),
                ui::tab("?TabDRA", "DRA"),                                    // 15
                ui::end(),
                ui::tab("?TABPPK", "PPK"),                                    // 16
                ui::end(),
            ui::end(),
            ui::listBox("?List", FormatListy).imm().tip("Przegląd danych"),  // 17
            ui::prompt("?Filter:Prompt", "Filtr:"),                           // 18
            // 100 characters, as every list's box: a month, a year or a saved filter's name.
            ui::entry("?FilterString", "@s100").tip("Filtr listy"),           // 19
            ui::check("?FilterIsWorking").tip("Włącz/wyłącz filtrowanie"),    // 20
            ui::button("?FilterWizard", "Konstruktor filtra"),                // 21
            ui::button("?Cancel", "Anuluj"),                                  // 22
            ui::group("?GroupListaZa", ""),                                   // 23
                ui::prompt("?PromptListaZa", "Lista za:"),                    // 24
                ui::check("?lFiltrMiesiac"),                                  // 25
                ui::spin("?lMiesiac", "@n02").range(1, 12),                   // 26
                ui::check("?lFiltrRok"),                                      // 27
                ui::spin("?lRok", "@n04").range(1900, 9999),                  // 28
            ui::end(),
            ui::button("?ButtonImportDTS", "Odczyt deklaracji z ZA VU"),      // 29
            ui::button("?Ksieguj:Button", "Księguj"),                         // 30
            ui::button("?Insert", "Nowy"),                                    // 31
            ui::button("?Change", "Karta"),                                   // 32
            ui::button("?Delete", "Usuń"),                                    // 33
            ui::button("?Select", "Wybierz"),                                 // 34
        }};
    return def;
}

constexpr Long NumerListy = 4;  // the list's number for the operator's list set-up and layouts

// The spreadsheet export: month, year and the date of every declaration of the list's view (its
// tab, period, filter and order), whatever is marked or shown. These three columns are the
// export's whole layout, as the users' sheets read it: the kind is the tab exported, and the
// amounts are not columns of this list. Its title "Lista deklaracji" is every declaration list's.
class EksportListy : public host::ExportExcelViewClass {
public:
    std::vector<DeklListaWiersz> wiersze;
    void DefineColumns() override {
        const auto& tl = host::OTLUMACZ();
        DodajKolumne(tl.TlumaczTekst("Miesiąc"), host::KolumnaTekst);
        DodajKolumne(tl.TlumaczTekst("Rok"), host::KolumnaTekst);
        DodajKolumne(tl.TlumaczTekst("Data obliczenia"), KolumnaData);
    }
    Long NextRecord() override {
        if (nastepny_ >= wiersze.size()) return host::ErrNoRecords;
        ++nastepny_;
        return 0;
    }
    void FillLine(host::EksportLinia& l) override {
        const auto& r = wiersze[nastepny_ - 1];
        l.pola = {std::to_string(r.Miesiac), std::to_string(r.Rok),
                  r.lDataObliczenia ? host::FORMAT(r.lDataObliczenia, "@d17") : std::string()};
    }
    void start() { wiersze.clear(), nastepny_ = 0; }

private:
    static constexpr Long KolumnaData = 5;
    std::size_t nastepny_ = 0;
};

// The controls that follow the window's edges.
class RozmiarListy : public host::WindowResizerClass {
public:
    void Init() override {
        auto dodaj = [&](std::initializer_list<const char*> kontrolki, Long tryb) {
            for (const char* k : kontrolki) DodajKontrolke(k, tryb);
        };
        dodaj({"?CurrentTab", "?List"}, 64);
        dodaj({"?Filter:Prompt"}, 2);
        dodaj({"?FilterString"}, 18);
        dodaj({"?FilterIsWorking", "?FilterWizard", "?Cancel"}, 4);
        dodaj({"?GroupListaZa", "?PromptListaZa", "?lFiltrMiesiac", "?lMiesiac", "?lFiltrRok", "?lRok",
               "?ButtonImportDTS"},
              2);
        dodaj({"?Ksieguj:Button", "?Insert", "?Change", "?Delete", "?Select"}, 4);
    }
};

// The saved state of the list and of the tab; the tab comes back unless a new declaration was asked for.
class StanListy : public host::WindowStateSaverClass {
public:
    StanListy(host::ui::Window& w, const Long& zadanie) : w_(w), zadanie_(zadanie) {}
    void DefineControls() override {
        AddControl(w_.id("?List"), 14);
        AddControl(w_.id("?CurrentTab"), 37);
        MAINSHEETCONTROL = w_.id("?CurrentTab");
        AddFirstField(w_.id("?TabPIT4"), 0, 1);
        RESTOREMAINSHEET = zadanie_ == host::request::Insert ? 0 : 1;
    }

private:
    host::ui::Window& w_;
    const Long& zadanie_;
};

class OknoListy;

// The procedure manager: the operator's right to the list for the request it was called with;
// the print context is the tab's (PIT-8A 2, DRA 3, else 1).
class MenedzerProceduryListy : public host::VTProcedureManagerClass {
public:
    MenedzerProceduryListy(const Window& w, Long& zadanie) : w_(w), zadanie_(zadanie) {}
    void UstawParametry() override {
        PROCEDURAID = ProceduraListy;
        SPRAWDZANIEPRAW = 1;
        OBSLUGAPOMOCY = 1;
        PLOCALREQUEST = &zadanie_;
    }
    Long PodajAktualnyKontekstID() override {
        const Long tab = w_.selection("?CurrentTab");
        return tab == 2 ? 2 : tab == 3 ? 3 : 1;
    }

private:
    const Window& w_;
    Long& zadanie_;
};

// A click on a column header orders the list by that column (again: descending).
class NaglowekListy : public host::SortHeaderClassType {
public:
    explicit NaglowekListy(OknoListy& l) : l_(l) {}
    void SortOrderChanged(std::string_view porzadek) override;

private:
    OknoListy& l_;
};

class OknoListy {
public:
    OknoListy()
        : lista_(zapytanie_, strona_, &DeklListaWiersz::Position,
                 [this](const std::vector<host::Value>& v, DeklListaWiersz& r) { return zbudujWiersz(v, r); }),
          znaczniki_(w_, "?List", zapytanie_, strona_, lista_, zaznaczenia_, &DeklListaWiersz::IdentyfikatorSumy,
                     &DeklListaWiersz::NieMoznaZaznaczyc, [this](DeklListaWiersz& r) { oznaczWiersz(r); },
                     {.reopen = [this] { return !otworzWidok(); },
                      .makeCurrent = [this] { biezacyWiersz(); },
                      .afterLoad =
                          [this](int rc) {
                              poWczytaniu(rc);
                              return false;
                          },
                      .reread =
                          [this] {
                              biezacyWiersz();
                              return false;
                          },
                      .runMenuItem =
                          [this](Long pozycja) {
                              wykonajMenu(pozycja);
                              return false;
                          },
                      .headerPopup = [this] { formaty_.VTExecuteHeaderPopup(host::POPUP(formaty_.VTCreateHeaderPopup())); },
                      .recolour = [this] { pokolorujWiersze(); },
                      .markingFailed =
                          [this] {
                              host::STANDARDWARNING(35, "PodNag");
                              w_.post(EVENT::CloseWindow);
                          }}) {}

    // The column header's order: the unique key closes it unless it names it.
    void zmienPorzadek(std::string_view porzadek) {
        porzadek_ = std::string(porzadek);
        if (!porzadek_.empty() && host::UPPER(porzadek_).find("PON:GIDNUMER") == std::string::npos)
            porzadek_ += ",PON:GIDNumer";
        przeladuj(false);
    }

    void run() {
        const std::string app(host::ui::ApplicationKey);
        lFiltrMiesiac_ = std::atol(host::GETCONFIGW(app, NazwaListy, "lFiltrMiesiac", "1").c_str());
        zadanieListy_ = host::GLOBALREQUEST();
        odpowiedz_ = host::response::Cancelled;
        host::GLOBALREQUEST() = 0;
        host::GLOBALRESPONSE() = 0;
        if (host::G_OTWARTEOKNOHYKERR) return (void)zamknijOkno();
        pm_.UstawInfoProcedury(NazwaListy);
        pm_.PROCEDURAID = ProceduraListy;
        const Long dzis = host::TODAY();
        lRok_ = Short(host::YEAR(dzis));
        lMiesiac_ = Short(host::MONTH(dzis));
        // The host opens its run history here as well; the schema declares no such table, since no
        // code of the module reads or writes it.
        if (!host::db::checkOpenAll({"PodElem", "PodNag"})) return (void)zamknijOkno();
        if (!pm_.Inicjalizacja()) return (void)zamknijOkno();
        wm_.WINDOW = &w_;
        wm_.SPROCEDURENAME = NazwaListy;
        wm_.OPROCEDUREMGR = &pm_;
        wm_.SetWindowResizer(rozmiar_);
        stan_.Init(w_, NazwaListy);
        if (!wm_.ProcedureSetup()) return (void)zamknijOkno();
        if (!haki_.Start()) return (void)zamknijOkno();
        if (!otworzOkno()) return (void)zamknijOkno();
        lFiltrRok_ = 0;
        ustawFiltrOkresu();
        while (w_.next()) {
            if (obsluzZdarzenie()) return;
        }
        (void)zamknijOkno();
    }

private:
    // The window and its companions; false when an extension refuses the opened window.
    [[nodiscard]] bool otworzOkno() {
        wm_.BeforeWindowOpening();
        w_.use("?lFiltrRok", lFiltrRok_);
        w_.use("?lFiltrMiesiac", lFiltrMiesiac_);
        w_.use("?lRok", lRok_);
        w_.use("?lMiesiac", lMiesiac_);
        w_.use("?FilterString", host::ui::UseVar(sFiltr_, 100));
        w_.use("?FilterIsWorking", filtrDziala_);
        w_.bindList("?List", strona_);
        host::ZarejestrujKontrolkiOkna(w_, haki_, NazwaListy);
        oknoOtwarte_ = true;
        if (!haki_.Opened()) return false;
        // The host runs without tool bars: the list shows none of its own (the window keeps no height).
        if (host::PasekOknaUkryty()) w_.hide("?TOOLBAR1");
        wm_.Init();
        w_.setTip("?ExportToExcel", "Eksport do arkusza kalkulacyjnego");
        if (auto l = w_.find("?List")) {
            l->keyEvent = ZdarzenieKlawiszListyDekl;
            l->icons = {"~check020.ico", "~check120.ico", "~pusta32.ico"};
            lista_.setPageSize(std::size_t(std::max<Long>(1, l->items)));
        }
        lista_.setOptions({host::Grupa_konfiguracji().Stronicowanie == 0});
        if (!zapytanie_.from("hyk.PodNag", "A")) host::STANDARDWARNING(36, "PodNag");
        const auto& cfg = host::Grupa_konfiguracji();
        filtrPanelu_.FILTERSTRING = &sFiltr_;
        filtrPanelu_.FILTERISWORKING = &filtrDziala_;
        filtrPanelu_.TEXT1 = &tekstFiltru_;
        filtrPanelu_.TEXT2 = &tekstSQL_;
        for (host::WindowControlClass* o :
             std::initializer_list<host::WindowControlClass*>{&filtrPanelu_, &wydruk_, &analiza_, &wykres_})
            wm_.ZarejestrujKontrolke(*o);
        wstega_.Pokaz("?TOOLBAR1");
        formaty_.Init(host::ui::ApplicationKey, std::to_string(ProceduraListy) + ":1", cfg.OperatorNumer, w_.id("?List"),
                      NumerListy, &w_);
        formaty_.BindInterface();
        raporty_.Init(ProceduraListy, raporty_.GetListContext(0), NumerListy);
        // A first column narrowed below 11 units shows the mark icon alone.
        if (auto f = w_.listFormat("?List"); f && !f->columns.empty() && f->columns.front().width < 11) {
            f->columns.front().picture = "P_PB";
            (void)w_.setFormat("?List", f->text());
        }
        // The layouts, the column widths and the header sort each take events of their own (the
        // header menu, a double click on a column border, a click on a header): no order between them.
        wm_.AddEventTaker(formaty_);
        rozmiarKolumn_.Init();
        rozmiarKolumn_.AddListBox(w_.id("?List"), strona_);
        wm_.AddEventTaker(rozmiarKolumn_);
        naglowek_.Init(strona_, w_.id("?List"));
        naglowek_.COLUMNNAMES = {"PON:Miesiac", "PON:Rok", "PON:TStamp"};
        wm_.AddEventTaker(naglowek_);
        wm_.RestoreWindowPos();
        wm_.AfterWindowOpening();
        w_.setSelection("?CurrentTab", 1);
        stan_.Restore();
        ustawZakladke();
        host::CALLBACKSETQUEUEMARKED(ProceduraListy, w_.id("?List"), Long(host::THREAD()), &zaznaczone_);
        host::USTAWLISTE(ProceduraListy, NumerListy, cfg.OperatorNumer, w_.id("?List"), &zebra_, &kolor1_, &kolor2_);
        if (zadanieListy_ == host::request::SelectMany) w_.enable("?Select");
        else w_.disable("?Select");
        w_.open();
        wm_.SetAlerts();
        return true;
    }

    [[nodiscard]] bool zamknijOkno() {
        haki_.Return();
        if (oknoOtwarte_) stan_.Save(), wstega_.ReleaseControls();
        wm_.FinishWindow(oknoOtwarte_);
        wstega_.RemoveRibbonTab();
        if (oknoOtwarte_) host::POPUPWYCZYSCKOLEJKEKONTROLEK(ProceduraListy);
        pm_.Zakonczenie();
        host::PUTCONFIGW(host::ui::ApplicationKey, NazwaListy, "lFiltrMiesiac", std::to_string(lFiltrMiesiac_));
        host::GLOBALRESPONSE() = odpowiedz_ ? odpowiedz_ : host::response::Cancelled;
        host::OGLOBALTHREADS().DeleteRecord(NazwaListy, Long(host::THREAD()));
        haki_.Exit();
        return true;
    }

    [[nodiscard]] bool obsluzZdarzenie() {
        const Long ev = w_.event();
        if (ev == EVENT::NewSelection && !otwarte_) {
            w_.cycle();
            return false;
        }
        if (wm_.OfferEvent(haki_)) {
            w_.cycle();
            return false;
        }
        if (ev == EVENT::Notify && host::NOTIFICATION() == 280) return zamknijOkno();
        // The window's own events are handled first, then the controls'; the extensions hear each
        // handled event after its handling, and the ribbon (its drop-downs and the window's close)
        // takes what they leave.
        bool oknaZdarzenie = true;
        switch (ev) {
        case EVENT::CloseWindow:
        case EVENT::CloseDown:
            if (w_.field() == 0) (void)wstega_.TakeEvent(ev, 0);  // the close ends the loop
            else break;
            return false;
        case EVENT::Rejected: break;  // the window keeps the focus on the refused control
        case EVENT::OpenWindow:
            w_.post(ZdarzenieOknoOtwarte);
            // The list takes the focus, not the state saver's first field (the first tab): the
            // list's keys work from the start.
            w_.select("?List");
            przeladuj(true);
            break;
        case ZdarzenieOknoOtwarte: otwarte_ = true; break;
        case ZdarzenieWymuszoneOdswiezenie: przeladuj(false); break;
        case ZdarzenieOdswiezenie: break;
        case ZdarzenieZakazuListy: (void)host::OBANPROCEDURESMANAGER().AddProcedure(ProceduraListy); break;
        default: oknaZdarzenie = w_.field() == 0; break;
        }
        if (!oknaZdarzenie && obsluzKontrolke()) return true;
        if (wm_.AfterHandling(haki_, &wstega_)) w_.cycle();
        return false;
    }

    [[nodiscard]] bool obsluzKontrolke() {
        const Long ev = w_.event(), f = w_.field();
        auto jest = [&](const char* label) { return f == w_.id(label); };
        if (jest("?List")) return obsluzListe();
        if (ev == EVENT::NewSelection) {
            if (jest("?CurrentTab")) {
                ustawZakladke();
                przeladuj(true);
            } else if (jest("?lRok") || jest("?lMiesiac")) {
                przeladuj(true);
            }
            return false;
        }
        if (ev != EVENT::Accepted) return false;
        if (jest("?lFiltrRok") || jest("?lFiltrMiesiac")) {
            ustawFiltrOkresu();
            przeladuj(true);
        } else if (jest("?lRok") || jest("?lMiesiac")) {
            przeladuj(true);
        } else if (jest("?FilterString")) {
            // The quick search: the text as a bound LIKE pattern over the month and the year, so
            // what the user types never becomes SQL (no expression form: nothing here reads one).
            if (!zapytanie_.setLocator(filtrPanelu_.TekstLokatora(), "PON_Miesiac,PON_Rok"))
                host::STANDARDWARNING(36, "PodNag");
            przeladuj(true);
        } else if (jest("?Insert") || jest("?Change") || jest("?Delete")) {
            if (!w_.enabled(f) || w_.hidden(f)) return false;
            biezacyWiersz();
            if (jest("?Insert")) dodaj();
            else if (jest("?Change")) wywolajEdytor(host::request::Change, 6, f);
            else usun();
        } else if (jest("?Ksieguj:Button")) {
            if (!strona_.empty()) ksieguj();
        } else if (jest("?BtnHistorieOperacji")) {
            biezacyWiersz();
            const auto& p = host::db::buf<PodNag>();
            host::ui::recordAction("HISTORIAZAPISOW " + std::to_string(host::HISTORIAZAPISOW(
                                                               host::NUM2GID(p.GIDTyp, host::Grupa_konfiguracji().Firma,
                                                                             p.GIDNumer))
                                                               .size()));
        } else if (jest("?ExportToExcel")) {
            biezacyWiersz();
            eksportuj();
        } else if (jest("?HelpButton")) {
            using Pomoc = void(std::string, std::string);
            if (dostepna<Pomoc>("POKAZPOMOC", "pomoc")) host::bind<Pomoc>("POKAZPOMOC")("0", "1");
        } else if (jest("?ButtonImportDTS")) {
            if (dostepna<ImportOkno>(ImportOknoNazwa, "import deklaracji z ZA VU"))
                (void)host::bind<ImportOkno>(ImportOknoNazwa)();
            przeladuj(true);
        } else if (jest("?Select")) {
            biezacyWiersz();
            odpowiedz_ = host::response::Completed;
            w_.post(EVENT::CloseWindow);
        } else if (jest("?Cancel")) {
            odpowiedz_ = host::response::Cancelled;
            w_.post(EVENT::CloseWindow);
        }
        return false;
    }

    // ---- the page --------------------------------------------------------------------------------

    const ZakladkaListy& zakladka() const {
        const Long n = std::clamp<Long>(w_.selection("?CurrentTab"), 1, 4);
        return Zakladki[n - 1];
    }
    void ustawZakladke() { gidTyp_ = zakladka().gidTyp, typPodatku_ = zakladka().typPodatku; }

    void ustawFiltrOkresu() {
        if (lFiltrRok_) {
            w_.enable("?lFiltrMiesiac");
            w_.enable("?lRok");
            lFiltrMiesiac_ ? w_.enable("?lMiesiac") : w_.disable("?lMiesiac", "?lFiltrMiesiac");
        } else {
            lFiltrMiesiac_ = 0;
            for (auto c : {"?lFiltrMiesiac", "?lMiesiac", "?lRok"}) w_.disable(c, "?lFiltrRok");
        }
    }

    // Reload from the first row; `nowyZbior` empties the marks (tab, period, import), a forced
    // refresh keeps them.
    void przeladuj(bool nowyZbior) {
        const std::string filtr =
            filtrListyDeklaracji(gidTyp_, typPodatku_, lFiltrRok_, lRok_, lFiltrMiesiac_, lMiesiac_, warunekPanelu());
        if (nowyZbior || filtr != filtr_) zaznaczenia_.wyczysc();
        filtr_ = filtr;
        filtrWyrazenia_ = filtrListyDeklaracji(gidTyp_, typPodatku_, lFiltrRok_, lRok_, lFiltrMiesiac_, lMiesiac_,
                                               host::SprawdzonyOpisUzytkownika(zapytanie_, tekstFiltru_));
        (void)otworzWidok();
        poWczytaniu(lista_.top());
    }

    // The panel's SQL text as the view may run it: checked and rebuilt over the list's tables, or
    // nothing when the check refuses it (said so).
    std::string warunekPanelu() {
        if (host::CLIP(tekstSQL_).empty()) return {};
        const auto c = zapytanie_.check(tekstSQL_);
        if (c) return c.sql;
        host::HYKERR(1002, "Filtr listy", c.message);
        return {};
    }

    // The view with the list's filter and order (the column header's, else the period's).
    bool otworzWidok() {
        if (!zapytanie_.setOrder(porzadek_.empty() ? "PON:TypPodatku,PON:Rok,PON:Miesiac,PON:GIDTyp,PON:GIDNumer"
                                                   : porzadek_) ||
            !zapytanie_.setFilterText(filtr_) || zapytanie_.open() != 0) {
            host::STANDARDWARNING(36, "PodNag");
            return false;
        }
        return true;
    }

    // Every row of the view into the sheet.
    void eksportuj() {
        eksport_.start();
        if (!otworzWidok()) return;
        const int rc = lista_.forEach([&](const DeklListaWiersz& r, const host::ui::RowKey&) {
            eksport_.wiersze.push_back(r);
            return true;
        });
        if (rc != 0 && rc != host::ErrNoRecords) {
            host::STANDARDWARNING(35, "PodNag");
            return;
        }
        eksport_.Run(host::OTLUMACZ().TlumaczTekst("Lista deklaracji"), ProceduraListy);
        odswiez();
    }

    // The mark and its icon of a row.
    void oznaczWiersz(DeklListaWiersz& r) {
        r.Mark = zaznaczenia_.jest(r.IdentyfikatorSumy) ? 1 : 0;
        r.MiesiacIcon = zadanieListy_ == host::request::Select ? 3 : r.Mark ? 2 : 1;
    }
    void pokolorujWiersze() {
        for (std::size_t i = 0; i < strona_.records(); ++i) oznaczWiersz(strona_[i]);
        tlaWierszy();
    }
    // The operator's stripes: the backgrounds by the row's place on the page; the text colours
    // (posted or not) stay the row's own.
    void tlaWierszy() {
        for (std::size_t i = 0; i < strona_.records(); ++i) {
            auto& r = strona_[i];
            r.MiesiacNormalBG = r.RokNormalBG = r.DataNormalBG = host::ui::KolorTlaWiersza(i + 1, zebra_, kolor1_, kolor2_);
            r.MiesiacSelectedBG = r.RokSelectedBG = r.DataSelectedBG = -1;
        }
    }

    // Refill in place: the page from its first row, the selected row kept. A read error here is
    // reported as any fill's (120 naming the list's read) before the window closes.
    void odswiez() { poWczytaniu(lista_.reload()); }

    void poWczytaniu(int rc) {
        if (rc != 0 && rc != host::ErrNoRecords) {
            host::OGE().SetErrors();
            host::HYKERR(120, "PodNag", "BRW2:", "Next/Previous");
            w_.post(EVENT::CloseWindow);
            return;
        }
        if (lista_.lastFill().refreshWanted) w_.post(ZdarzenieWymuszoneOdswiezenie);
        tlaWierszy();
        w_.setSelection("?List", Long(lista_.selected()));
        const bool wybor = zadanieListy_ == host::request::Select;
        const bool wiersze = !strona_.empty();
        for (auto c : {"?Ksieguj:Button", "?Change", "?BtnHistorieOperacji"}) wiersze ? w_.enable(c) : w_.disable(c);
        wiersze && wybor ? w_.enable("?Select") : (zadanieListy_ == host::request::SelectMany && wiersze)
                                                      ? w_.enable("?Select")
                                                      : w_.disable("?Select");
        wiersze && !wybor ? w_.enable("?Delete") : w_.disable("?Delete");
        if (wiersze) biezacyWiersz();
        else host::db::CLEAR<PodNag>();
    }

    bool zbudujWiersz(const std::vector<host::Value>& v, DeklListaWiersz& r) {
        PodNag p{};
        PodNag::table().layout.fill(p, v);
        r.IdentyfikatorSumy = host::erp::identyfikatorObiektu(p.GIDTyp, p.GIDFirma, p.GIDNumer, 0);
        oznaczWiersz(r);
        r.lDataObliczenia = p.TStamp ? host::TSDATE(p.TStamp) : 0;
        const auto kolor = host::bind<host::erp::KolorDokumentuPin>(host::erp::KolorDokumentuPinNazwa);
        r.MiesiacNormalFG = r.RokNormalFG = r.DataNormalFG = kolor(p.Zaksiegowano, "NormalFG", p.NieKsiegowac);
        r.MiesiacSelectedFG = r.RokSelectedFG = r.DataSelectedFG = kolor(p.Zaksiegowano, "SelectedFG", p.NieKsiegowac);
        r.Miesiac = p.Miesiac;
        r.Rok = p.Rok;
        r.TStamp = p.TStamp;
        r.TypPodatku = p.TypPodatku;
        r.Zrodlo = p.Zrodlo;
        r.Zaksiegowano = p.Zaksiegowano;
        r.GIDTyp = p.GIDTyp;
        r.GIDFirma = p.GIDFirma;
        r.GIDNumer = p.GIDNumer;
        r.Korekta = p.Korekta;
        r.NieKsiegowac = p.NieKsiegowac;
        return true;
    }

    // The selected row's header into the PodNag buffer (read again by its key).
    void biezacyWiersz() {
        if (strona_.empty()) return;
        lista_.select(std::size_t(std::max<Long>(1, w_.selection("?List"))));
        const auto& r = strona_[lista_.selected() - 1];
        host::db::CLEAR<PodNag>();
        host::db::buf<PodNag>().GIDTyp = r.GIDTyp;
        host::db::buf<PodNag>().GIDNumer = r.GIDNumer;
        if (host::db::GET<PodNag>() != 0) host::db::CLEAR<PodNag>();
    }

    // ---- the list control ---------------------------------------------------------------------

    [[nodiscard]] bool obsluzListe() {
        switch (w_.event()) {
        case EVENT::NewSelection: {
            znaczniki_.selectionArrived();
            const Long k = w_.current().key;
            const Long kod = KEY::code(k);
            if (kod == KEY::MouseRight || (kod == KEY::F10 && KEY::modifiers(k) == KEY::Shift)) {
                biezacyWiersz();
                if (auto* l = w_.find("?List"); l && kod == KEY::MouseRight && l->mouseRow >= 1)
                    w_.setSelection("?List", l->mouseRow), biezacyWiersz();
                wykonajMenu(host::POPUP(menuListy()));
            } else if (kod == KEY::MouseLeft || kod == KEY::ShiftKey || kod == KEY::CtrlKey) {
                // A click: the mark icon marks (with Shift and Ctrl a range), elsewhere it selects.
                return znaczniki_.click(k);
            } else {
                biezacyWiersz();
            }
            return false;
        }
        case ZdarzenieKlawiszListyDekl: return obsluzKlawisz(w_.current().key);
        default: return znaczniki_.scrollEvent(w_.event()).value_or(false);
        }
    }

    [[nodiscard]] bool obsluzKlawisz(Long klawisz) {
        host::SETKEYCODE(klawisz);
        const Long kod = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
        const bool wiersze = !strona_.empty();
        if (kod == KEY::MouseLeft) {
            // A left click (with Ctrl, Shift or both) is no key of the list: it is the new
            // selection of the row clicked, which marks on the icon and sets the anchor elsewhere.
            w_.post(EVENT::NewSelection, "?List", klawisz);
        } else if (kod == KEY::MouseLeft2 && mod == 0 && wiersze) {
            w_.press(zadanieListy_ == host::request::Select ? "?Select" : "?Change");
        } else if (kod == KEY::Insert && (mod == 0 || mod == KEY::Ctrl)) {
            w_.press("?Insert");
        } else if (kod == KEY::Delete && mod == 0) {
            w_.press("?Delete");
        } else if (kod == KEY::Enter && mod == KEY::Ctrl) {
            w_.press("?Change");
        } else if ((kod == KEY::A || kod == KEY::R) && mod == KEY::Ctrl && !wiersze) {
            // nothing to mark
        } else {
            // Moves, marking (Space, Shift and Ctrl+Shift ranges, Ctrl+A, Ctrl+R), the popup's
            // items and the popups of the row and of the header.
            return znaczniki_.key(klawisz) == host::ui::KeyResult::Leave;
        }
        return false;
    }

    // The row popup: items disabled ("~") by the rules of the list.
    std::string menuListy() {
        const bool wiersze = !strona_.empty();
        const auto& cfg = host::Grupa_konfiguracji();
        const bool zaznaczone = !zaznaczenia_.puste();
        bool usun = false;
        if (zaznaczone) {
            usun = cfg.UsuwanieDekretu && cfg.UsuwanieDekretowZazn;
            for (std::size_t i = 1; usun && i <= zaznaczone_.records(); ++i) {
                zaznaczone_.get(i);
                const Gid g = host::gidFromText(zaznaczone_.buf.Identyfikator);
                Long zaksiegowano = 0;
                host::db::EXECSQL_LONG("select pon_zaksiegowano from hyk.podnag where pon_gidtyp =" +
                                           std::to_string(g.Typ) + " and pon_gidnumer = " + std::to_string(g.Numer),
                                       zaksiegowano);
                usun = zaksiegowano != 0;
            }
        } else {
            usun = wiersze && host::db::buf<PodNag>().Zaksiegowano != 0 && cfg.UsuwanieDekretu;
        }
        auto poz = [](bool on, const std::string& t) { return (on ? "" : "~") + t; };
        const auto& tl = host::OTLUMACZ();
        std::string menu = poz(zadanieListy_ == host::request::Select, "Wybierz") + "|-|" +
                           poz(wiersze, "[~zaz16.ico]Zaznacz \tSpacja  ") + "|" +
                           poz(wiersze, "[~zazw16.ico]Zaznacz wszystkie \tCtrl+A  ") + "|" +
                           poz(wiersze, "[~zazo16.ico]Odwróć wszystkie \tCtrl+R  ") + "|-|" +
                           poz(usun, tl.TlumaczTekst(zaznaczone ? "Usuń dekret zaznaczone" : "Usuń dekret"));
        raporty_.ModifyPopup(menu);  // the host's analytics reports of the list, then its layouts
        formaty_.MakePopup(menu);
        return menu;
    }

    void wykonajMenu(Long wybor) {
        if (wybor <= 0) return;
        const auto menu = host::ui::Menu::parse(menuListy());
        if (formaty_.DispatchChoice(wybor)) return;
        const auto* pozycja = menu.byNumber(wybor);
        if (!pozycja || !pozycja->enabled) return;
        if (raporty_.DispatchChoice(wybor)) return;
        const auto& cfg = host::Grupa_konfiguracji();
        switch (wybor) {
        case 1: w_.press("?Select"); break;
        case 2:
            // As Space: the toggled row becomes the anchor of a range marked next.
            (void)znaczniki_.toggle();
            if (!strona_.empty()) znaczniki_.anchorAt(Long(lista_.selected()));
            break;
        case 3: (void)znaczniki_.markAll(false); break;
        case 4: (void)znaczniki_.markAll(true); break;
        case 5:
            if (zaznaczenia_.puste() && cfg.UsuwanieDekretu) {
                const auto& p = host::db::buf<PodNag>();
                if (dostepna<host::erp::DekretWynikowy>(host::erp::KasujDekretWynikowyNazwa, "usuwanie dekretu"))
                    host::bind<host::erp::DekretWynikowy>(host::erp::KasujDekretWynikowyNazwa)(
                        host::erp::identyfikatorObiektu(p.GIDTyp, p.GIDFirma, p.GIDNumer, 0));
            } else if (!zaznaczenia_.puste() && cfg.UsuwanieDekretu && cfg.UsuwanieDekretowZazn) {
                if (dostepna<host::erp::KasujDekrety>(host::erp::KasujDekretyNazwa, "usuwanie dekretów"))
                    (void)host::bind<host::erp::KasujDekrety>(host::erp::KasujDekretyNazwa)(zaznaczone_, 0, 0);
            }
            odswiez();
            break;
        default: break;
        }
    }

    // The print's parameters: the list's two filter texts, the month and the year (also while the
    // period switches are off).
    void parametryWydruku(host::PrintManagerClass& m) const {
        m.CzyscZmienneDynamiczne();
        m.filter1 = filtrWyrazenia_.substr(0, 32768);
        m.filter2 = filtr_.substr(0, 32768);
        m.reportFormat = "@TXR";
        m.options = {};
        m.UstawZmiennaDynamiczna("HYK_Seria2", std::to_string(lMiesiac_), "@s5", "R");
        m.UstawZmiennaDynamiczna("HYK_Seria3", std::to_string(lRok_), "@s5", "R");
    }

    // ---- actions --------------------------------------------------------------------------------

    // A procedure of another module, bound by name: 8090 when it is missing, and for the posting
    // (`wlasciwa`) also when only the host's recording stand-in answers, which posts nothing.
    template <class Sig>
    bool dostepna(const char* nazwa, const std::string& opis, bool wlasciwa = false) {
        if (host::exportHas<Sig>(nazwa) && !(wlasciwa && host::exportIsStandIn(nazwa))) return true;
        host::HYKERR(BrakProcedury, opis, nazwa);
        return false;
    }

    // Calls the editor with the request (6 when the list runs with 6); true when it answered 1.
    bool wywolajEdytor(Long zadanie, Long akcja, Long kontrolka) {
        host::ui::recordAction("ZalogujAkcje " + std::to_string(akcja) + " " + std::to_string(kontrolka));
        host::GLOBALREQUEST() = zadanieListy_ == host::request::View ? host::request::View : zadanie;
        host::GLOBALRESPONSE() = 0;
        if (dostepna<Edytor>(EdytorNazwa, "edycja deklaracji od wynagrodzeń")) host::bind<Edytor>(EdytorNazwa)();
        const bool zakonczona = host::GLOBALRESPONSE() == host::response::Completed;
        host::GLOBALREQUEST() = 0;
        odpowiedz_ = host::response::Cancelled;
        // An added or changed declaration may have moved: the list starts again from its first
        // row, keeping the marks, and that row becomes the anchor of range marking.
        if (zakonczona && zadanie != host::request::Delete) {
            przeladuj(false);
            if (!strona_.empty()) znaczniki_.anchorAt(Long(lista_.selected()));
            w_.post(EVENT::NewSelection, "?List");
        }
        w_.select("?List");
        return zakonczona;
    }

    void dodaj() {
        const Long k = host::KEYCODE();
        const bool kopia = !strona_.empty() && (k == (KEY::Insert | KEY::Ctrl) || k == (KEY::MouseLeft | KEY::Ctrl));
        auto& p = host::db::buf<PodNag>();
        if (!kopia) host::db::CLEAR<PodNag>();
        p.Korekta = 0;
        p.Zrodlo = 0;
        p.TStamp = 0;
        p.Dziennik.clear();
        p.Zaksiegowano = 0;
        // The editor primes a new declaration from an empty header, taking only the kind, the
        // period and the version from this one, so nothing else of a copied declaration (its
        // source, its payroll system's id, its identifier) reaches the new one.
        if (!kopia) {
            const auto& z = zakladka();
            p.Rok = lRok_;
            p.Miesiac = lMiesiac_;
            p.GIDTyp = z.gidTyp;
            p.TypPodatku = z.typPodatku;
            p.Wersja = z.wersja;
        }
        (void)wywolajEdytor(host::request::Insert, 5, w_.id("?Insert"));
    }

    void usun() {
        const auto& p = host::db::buf<PodNag>();
        const std::string id = host::erp::identyfikatorObiektu(p.GIDTyp, p.GIDFirma, p.GIDNumer, 0);
        if (wywolajEdytor(host::request::Delete, 7, w_.id("?Delete"))) {
            zaznaczenia_.usun(id);
            odswiez();
        }
    }

    // Posts the marked declarations, or the selected one when nothing is marked.
    void ksieguj() {
        biezacyWiersz();
        const auto& p = host::db::buf<PodNag>();
        const std::string id = host::erp::identyfikatorObiektu(p.GIDTyp, p.GIDFirma, p.GIDNumer, 0);
        const bool dodany = zaznaczenia_.puste();
        if (dodany) zaznaczenia_.dodaj(id);
        // The posted declarations' analytic descriptions are approved with the posting.
        std::vector<std::string> kopia;
        for (const auto& z : zaznaczone_) kopia.push_back(z.Identyfikator);
        if (dostepna<host::erp::Ksiegowanie>(host::erp::KsiegowanieNazwa, "księgowanie deklaracji", true) &&
            host::bind<host::erp::Ksiegowanie>(host::erp::KsiegowanieNazwa)(zaznaczone_, TypObiektuDeklaracji, 0) == 0) {
            for (const auto& gid : kopia) (void)host::ZATWIERDZAUTOMATYCZNIEOPISANALITYCZNY(host::gidFromText(gid));
            w_.post(ZdarzenieWymuszoneOdswiezenie);
        }
        if (dodany) zaznaczenia_.wyczysc();
    }

    Window w_{definicjaOknaListy()};
    host::HYKWindowManagerClass wm_;
    Long zadanieListy_ = 0;
    MenedzerProceduryListy pm_{w_, zadanieListy_};
    Long odpowiedz_ = host::response::Cancelled;
    // The list's procedure calls every window hook of the host.
    host::WindowHooks haki_{host::AllWindowHooks, ProceduraListy};
    bool oknoOtwarte_ = false, otwarte_ = false;
    Long lFiltrRok_ = 0, lFiltrMiesiac_ = 1;
    Long zebra_ = 0, kolor1_ = -1, kolor2_ = 16316664;  // the operator's stripes of the list
    Short lRok_ = 0, lMiesiac_ = 0;
    Short gidTyp_ = 6272, typPodatku_ = 3;
    std::string sFiltr_, filtr_;
    std::string filtrWyrazenia_;  // the SQL filter's expression form, handed to the print only
    host::ui::PagedQuery zapytanie_;
    host::Queue<DeklListaWiersz> strona_;
    host::ui::PagedList<DeklListaWiersz> lista_;
    host::Queue<host::erp::Zaznaczony> zaznaczone_;
    host::erp::ZaznaczoneWiersze zaznaczenia_{zaznaczone_};
    RozmiarListy rozmiar_;
    StanListy stan_{w_, zadanieListy_};
    host::VTListFormatManagerClass formaty_;
    host::VTKvaroltReportsClass raporty_;
    host::AutoSizeColumnClassType rozmiarKolumn_;
    NaglowekListy naglowek_{*this};
    EksportListy eksport_;
    std::string porzadek_;  // the column header's order ("" the period's)
    host::PanelFiltruListy filtrPanelu_{w_, pm_, NazwaListy, "Lista_deklaracji", "PodNag", [this] { przeladuj(true); }};
    Long filtrDziala_ = 0;
    std::string tekstFiltru_, tekstSQL_;  // the chosen saved filter's two texts
    host::PrzyciskWydrukuOkna wydruk_{pm_, [this](host::PrintManagerClass& m, Long) { parametryWydruku(m); }, &w_};
    host::PrzyciskAnalizyOkna analiza_{pm_, [this] { return filtr_; }, &w_};
    host::PrzyciskWykresuOkna wykres_{[this](host::GraphManagerVTClass& m) { host::UstawParametryWykresu(m, filtr_); },
                                      &w_, &wm_};
    host::WstegaZPrzyciskami wstega_{w_,
                                     {
                                         {"Drukuj", "~R_Drukuj.ico", "?PrintButton", 2},
                                         {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", 4},
                                         {"Rysuj wykres", "~R_Wykres.ico", "?GraphButton", 6},
                                         {"Wykonanie raportu", "~R_Wykonaj.ico", "?SqlButton", 0},
                                         {"Eksport do arkusza", "~R_Kalk.ico", "?ExportToExcel", 0},
                                         {"Historia zapisów", "~R_MyPoint.ico", "?BtnHistorieOperacji", 0},
                                         {"Pomoc", "~R_Pomoc.ico", "?HelpButton", 0},
                                     },
                                     wydruk_,
                                     wykres_};
    host::ui::MarkedList<DeklListaWiersz> znaczniki_;
};

void NaglowekListy::SortOrderChanged(std::string_view porzadek) {
    SortHeaderClassType::SortOrderChanged(porzadek);
    l_.zmienPorzadek(porzadek);
}

}  // namespace
}  // namespace payroll

void DEKLLISTA() {
    try {
        payroll::OknoListy l;
        l.run();
    } catch (const std::exception& e) {
        host::HYKERR(2861, std::string(payroll::NazwaListy) + ":", e.what());
    }
}
HOST_EXPORT(DEKLLISTA)
