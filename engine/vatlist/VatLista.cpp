#include "engine/vatlist/VatLista.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/vatlist/ListaVatZD.h"
#include "engine/vatlist/NowaDeklaracjaMenu.h"
#include "engine/vatlist/PozostawioneNaglowki.h"
#include "engine/vatlist/VatListaFiltr.h"
#include "engine/vatlist/VatListaSkladniki.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/schema.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"
#include "host/rt/gid.h"
#include "host/rt/layout.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/diagnostics.h"
#include "host/svc/config.h"
#include "host/svc/history.h"
#include "host/svc/services.h"
#include "host/ui/browse.h"
#include "host/ui/buttons.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/export_view.h"
#include "host/ui/paged_list.h"
#include "host/ui/row_colours.h"
#include "host/ui/window.h"
#include "host/ui/window_manager.h"

namespace vatlist {
namespace {

using host::Long;
using host::Short;
using host::Byte;
using host::ui::ListScroll;
using host::ui::Window;
namespace EVENT = host::EVENT;
namespace KEY = host::KEY;

// The VAT-27 grouping the summaries tab opens on: the one the company files. Decision: the list's
// first entry ("wielu kart kontrahenta") only where the company files the grouped forms, else
// "jednej karty kontrahenta", where its VAT-27 (2) is listed and its menu item enabled; on the
// first entry a company that files the plain form saw none of its filed VAT-27s.
Long grupowanieFirmy() { return ::CZYVAT27GRUPOWANA() > 0 ? 1 : 2; }

// Whether a return of the kind (`PON_TypPodatku` of the VAT-7 tab) is filed: accepted or approved.
bool DeklaracjaRodzajuZlozona(Short typPodatku) {
    bool jest = false;
    host::db::runSqlParams("select top 1 1 from hyk.PodNag where PON_GIDTyp in (?, ?, ?) and PON_TypPodatku = ? and "
                           "PON_Status in (1, 2)",
                           {std::int64_t{typ::VAT7}, std::int64_t{typ::VAT7K}, std::int64_t{typ::VAT7D},
                            std::int64_t{typPodatku}},
                           [&](const std::vector<host::Value>&) { jest = true; });
    return jest;
}

// ---- the list queue ------------------------------------------------------------------------------

// One row of ?List (`qListaDeklaracji`): the five shown texts with their colours (the first with
// its mark icon), the hidden copies of the header fields, the mark and the row's view position.
struct WierszListy {
    std::string sRodzaj;
    Long sRodzajNormalFG = -1, sRodzajNormalBG = -1, sRodzajSelectedFG = -1, sRodzajSelectedBG = -1;
    Short sRodzajIcon = 1;
    std::string sData;
    Long sDataNormalFG = -1, sDataNormalBG = -1, sDataSelectedFG = -1, sDataSelectedBG = -1;
    Long lDataObliczenia = 0;
    Long lDataNormalFG = -1, lDataNormalBG = -1, lDataSelectedFG = -1, lDataSelectedBG = -1;
    std::string sStatus;
    Long sStatusNormalFG = -1, sStatusNormalBG = -1, sStatusSelectedFG = -1, sStatusSelectedBG = -1;
    std::string sWersja;
    Long sWersjaNormalFG = -1, sWersjaNormalBG = -1, sWersjaSelectedFG = -1, sWersjaSelectedBG = -1;
    Short Rok = 0, Miesiac = 0;
    Long TStamp = 0;
    Short TypPodatku = 0;
    Long Zrodlo = 0;
    Byte Zaksiegowano = 0;
    Short GIDTyp = 0;
    Long GIDFirma = 0, GIDNumer = 0, Korekta = 0;
    Short Wersja = 0;
    Byte Status = 0;
    Short GIDLp = 0;
    Byte Mark = 0, CannotMark = 0;
    std::string Position;
    std::string IdentyfikatorSum;
    std::vector<std::string> KolumnyUzytkownika;  // the values of the user's columns, beside the row's own

    static const host::Layout<WierszListy>& layout() {
        using W = WierszListy;
        using host::fld;
        static const host::Layout<W> l{{
            fld("sRodzaj", &W::sRodzaj, 20), fld("sRodzaj:NormalFG", &W::sRodzajNormalFG),
            fld("sRodzaj:NormalBG", &W::sRodzajNormalBG), fld("sRodzaj:SelectedFG", &W::sRodzajSelectedFG),
            fld("sRodzaj:SelectedBG", &W::sRodzajSelectedBG), fld("sRodzaj:Icon", &W::sRodzajIcon),
            fld("sData", &W::sData, 20), fld("sData:NormalFG", &W::sDataNormalFG),
            fld("sData:NormalBG", &W::sDataNormalBG), fld("sData:SelectedFG", &W::sDataSelectedFG),
            fld("sData:SelectedBG", &W::sDataSelectedBG),
            fld("lDataObliczenia", &W::lDataObliczenia), fld("lDataObliczenia:NormalFG", &W::lDataNormalFG),
            fld("lDataObliczenia:NormalBG", &W::lDataNormalBG), fld("lDataObliczenia:SelectedFG", &W::lDataSelectedFG),
            fld("lDataObliczenia:SelectedBG", &W::lDataSelectedBG),
            fld("sStatus", &W::sStatus, 20), fld("sStatus:NormalFG", &W::sStatusNormalFG),
            fld("sStatus:NormalBG", &W::sStatusNormalBG), fld("sStatus:SelectedFG", &W::sStatusSelectedFG),
            fld("sStatus:SelectedBG", &W::sStatusSelectedBG),
            fld("sWersja", &W::sWersja, 20), fld("sWersja:NormalFG", &W::sWersjaNormalFG),
            fld("sWersja:NormalBG", &W::sWersjaNormalBG), fld("sWersja:SelectedFG", &W::sWersjaSelectedFG),
            fld("sWersja:SelectedBG", &W::sWersjaSelectedBG),
            fld("PON:Rok", &W::Rok), fld("PON:Miesiac", &W::Miesiac), fld("PON:TStamp", &W::TStamp),
            fld("PON:TypPodatku", &W::TypPodatku), fld("PON:Zrodlo", &W::Zrodlo),
            fld("PON:Zaksiegowano", &W::Zaksiegowano), fld("PON:GIDTyp", &W::GIDTyp),
            fld("PON:GIDFirma", &W::GIDFirma), fld("PON:GIDNumer", &W::GIDNumer), fld("PON:Korekta", &W::Korekta),
            fld("PON:Wersja", &W::Wersja), fld("PON:Status", &W::Status), fld("PON:GIDLp", &W::GIDLp),
            fld("Mark", &W::Mark), fld("CannotMark", &W::CannotMark), fld("Position", &W::Position, 2048),
            fld("IdentyfikatorSum", &W::IdentyfikatorSum, 60),
        }};
        return l;
    }
};

// Whether the declaration of a list row is still stored; says why not. A row deleted since the
// list read it (by another station) must open nothing: its form, finding no declaration of the
// period, would start a new one there, even of another version.
bool wierszZapisany(const WierszListy& w) {
    bool jest = false;
    const int rc = host::db::runSqlParams("SELECT 1 FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                                          {std::int64_t{w.GIDTyp}, std::int64_t{w.GIDNumer}},
                                          [&](const std::vector<host::Value>&) { jest = true; });
    if (rc == 0 && jest) return true;
    host::HYKERR(120, "PodNag", host::GID2NORM(host::Gid{w.GIDTyp, w.GIDFirma, w.GIDNumer, w.GIDLp}), "VAT7Lista - Get()",
                 rc != 0 ? host::db::POBIERZBLADADO() : std::string("Deklaracja już nie istnieje: została usunięta."));
    return false;
}

// The five columns of ?List, with per-cell colours; the first also shows the mark icon.
const char* const FormatListyVat =
    "35L(2)|MI~Rodzaj~@s20@*57L(2)|M~Data~@s20@*56R(2)|M~Data obliczenia~L@d17@*80L(2)|M~Status~@s20@*"
    "80L(2)|M~Wersja~@s20@*";

// ---- the window --------------------------------------------------------------------------------

// The pieces both lists' windows have, in the same order: the tool bar (controls 1 to 11), and
// the list's filter, period, summary and action controls (23 to 49 in the newer window, 27 to 53
// in the older).
std::vector<host::ui::ControlDef> pasekNarzedzi() {
    namespace ui = host::ui;
    return {
        ui::toolbar("?TOOLBAR1"),
            ui::button("?PrintButton", "Wydruk"),
            ui::check("?PrintPopupCheck"),
            ui::button("?MailButton", "Wysłanie wydruku pocztą"),
            ui::check("?MailPopupCheck"),
            ui::button("?GraphButton", "Rysuj wykres"),
            ui::check("?GraphPopupCheck"),
            ui::button("?SqlButton", "Wykonanie raportu"),
            ui::button("?ExportToExcel", "Eksport do arkusza"),
            ui::button("?DekretWynikowy", "Dekret wynikowy").disable(),
            ui::button("?HelpButton", "Pomoc"),
        ui::end(),
    };
}

std::vector<host::ui::ControlDef> filtrOkresIAkcje() {
    namespace ui = host::ui;
    return {
        ui::prompt("?Filter:Prompt", "Filtr:"),
        ui::entry("?FilterString", "@s100"),
        ui::check("?FilterIsWorking"),
        ui::button("?FilterWizard", "Filtr"),
        ui::button("?Cancel", "Anuluj"),
        ui::button("?Select", "Wybierz"),
        ui::group("?GroupListaZa", "Okres"),
            ui::prompt("?PromptListaZa", "Miesiąc:"),
            ui::check("?lFiltrMiesiac"),
            ui::spin("?lKwartal", "@n1").range(1, 4),
            ui::spin("?lMiesiac", "@n02").range(1, 12),
            ui::check("?lFiltrRok"),
            ui::spin("?lRok", "@n04").range(1990, 2100),
        ui::end(),
        ui::group("?DeklaracjeGroup", "Informacje"),
            ui::check("?VATUECheck", "VAT-UE"),
            ui::check("?VATUEKCheck", "VAT-UEK"),
            ui::check("?VATDCheck", "VAT-7D"),
            ui::check("?VAT27Check", "VAT-27"),
            ui::check("?VAT27KCheck", "VAT-27 KOR"),
        ui::end(),
        ui::dropList("?sVAT27OpcjeGrupowania", {GrupowanieWieleKart, GrupowanieJednaKarta, GrupowanieDowolne}),
        ui::prompt("?PROMPTVAT27Grupowanie", "VAT-27 - gr. po NIP w ramach"),
        ui::button("?WyslijDoMF", "Wysyłanie deklaracji do portalu MF"),
        ui::button("?PopupButton", "Nowa deklaracja"),
        ui::check("?PopupCheck").tip("Rozwija menu dostępnych opcji"),
        ui::button("?Insert", "Nowy"),
        ui::button("?Change", "Karta"),
        ui::button("?Delete", "Usuń"),
    };
}

std::vector<host::ui::ControlDef> polacz(std::initializer_list<std::vector<host::ui::ControlDef>> czesci) {
    std::vector<host::ui::ControlDef> r;
    for (auto& c : czesci) r.insert(r.end(), c.begin(), c.end());
    return r;
}

const host::ui::WindowDef& definicjaOknaVat() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Deklaracje", "VAT7Lista",
        polacz({pasekNarzedzi(),                                                    // 1 to 11
                {
                    ui::prompt("?PromptDeklaracje", "Deklaracje"),                 // 12
                    ui::button("?EksportXML", "Eksport deklaracji do pliku xml"),  // 13
                    ui::button("?KsiegujButton", "Księguj"),                       // 14
                    ui::sheet("?CurrentTab"),                                      // 15
                        ui::tab("?VAT7Tab", "VAT-7"),                              // 16
                            ui::dropList("?sTypDeklaracji"),                       // 17
                            ui::check("?VATZDCheck", "Deklaracje posiadające załącznik VAT-ZD"),  // 18
                            ui::button("?ButtonTest", "Test").hide(),              // 19
                        ui::end(),
                        ui::tab("?VATUETab", "Inf. podsumowujące"),                // 20
                            ui::dropList("?sTypDeklaracjiUE"),                     // 21
                        ui::end(),
                    ui::end(),
                    ui::listBox("?List", FormatListyVat).imm().tip("Przegląd danych"),  // 22
                },
                filtrOkresIAkcje()})};                                              // 23 to 49
    return def;
}

// The older list's window: the same controls by label, other numbers, and the VAT-ZD sub-list
// with its buttons, split bar and drop lists.
const host::ui::WindowDef& definicjaOknaStarszej() {
    namespace ui = host::ui;
    static const ui::WindowDef def{
        "Deklaracje", "VAT7Lista_Nowa_VAT7Kor",
        polacz({pasekNarzedzi(),                                                    // 1 to 11
                {
                    ui::button("?EksportXML", "Eksport deklaracji do pliku xml"),  // 12
                    ui::button("?KsiegujButton", "Księguj"),                       // 13
                    ui::sheet("?CurrentTab"),                                      // 14
                        ui::tab("?VAT7Tab", "VAT-7"),                              // 15
                            ui::button("?ButtonTest", "Test").hide(),              // 16
                            ui::listBox("?BrowseQueue"),                           // 17
                            ui::button("?btnZDDel", "Usuń VAT-ZD"),                // 18
                            ui::button("?btnZDChange", "Karta VAT-ZD"),            // 19
                            ui::button("?btnZDAdd", "Nowy VAT-ZD"),                // 20
                            ui::button("?btnKorekta", "Korekta"),                  // 21
                            ui::button("?btnZDKorekta", "Korekty VAT-ZD"),         // 22
                            ui::region("?SplitRegion"),                            // 23
                        ui::end(),
                        ui::tab("?VATUETab", "Inf. podsumowujące"),                // 24
                            ui::dropList("?sTypDeklaracjiUE"),                     // 25
                        ui::end(),
                    ui::end(),
                    ui::listBox("?List", FormatListyVat).imm().tip("Przegląd danych"),  // 26
                },
                filtrOkresIAkcje(),                                                 // 27 to 53
                {
                    ui::group("?grpInformacje", "VAT-ZD"),                         // 54
                    ui::end(),
                    ui::dropList("?sTypDeklaracji"),                               // 55
                    ui::check("?VATZDCheck", "Deklaracje posiadające załącznik VAT-ZD"),  // 56
                    ui::prompt("?PromptDeklaracje", "Deklaracje"),                 // 57
                    ui::check("?bInformacje", "Informacje o deklaracjach"),        // 58
                    ui::dropList("?sVZDRodzaj", {VatZDWgDeklaracji, VatZDWszystkie}),  // 59
                    ui::dropList("?sPokazZDPowiazane", {VatZDPowiazane, VatZDNiepowiazane, VatZDWszystkie}),  // 60
                }})};
    return def;
}

const host::ui::WindowDef& definicjaOknaVat(Lista lista) {
    return lista == Lista::Starsza ? definicjaOknaStarszej() : definicjaOknaVat();
}

class OknoListyVat;

class OknoListyVat;

// The procedure manager of the list: procedure id 8629, the rights check and help, the tab as context.
class MenedzerProcedury : public host::VTProcedureManagerClass {
public:
    MenedzerProcedury(OknoListyVat& l, Long& zadanie) : lista_(l), zadanie_(zadanie) {}
    Long PodajAktualnyKontekstID() override;
    void UstawParametry() override {
        PROCEDURAID = 8629;
        SPRAWDZANIEPRAW = 1;
        OBSLUGAPOMOCY = 1;
        PLOCALREQUEST = &zadanie_;
    }

private:
    OknoListyVat& lista_;
    Long& zadanie_;
};

// The new-declaration split button.
class PopupNowejDeklaracji : public host::PopupButtonClass {
public:
    explicit PopupNowejDeklaracji(OknoListyVat& l) : lista_(l) {}
    void PopupTworz() override;
    void PopupWykonaj(Long item) override;

private:
    OknoListyVat& lista_;
};

// The sort header: a click on a column header orders the list by the declaration columns that
// column shows (again: descending).
class NaglowekSortowaniaVat : public host::SortHeaderClassType {
public:
    explicit NaglowekSortowaniaVat(OknoListyVat& l) : lista_(l) {}
    void SortOrderChanged(std::string_view porzadek) override;

private:
    OknoListyVat& lista_;
};

// The spreadsheet export of the list: the five shown columns of every row of the list's view,
// read from the view a batch at a time.
class EksportDoArkusza : public host::ExportExcelViewClass {
public:
    EksportDoArkusza(host::ui::PagedQuery& q, const Zakladka& z, Lista l) : q_(q), zakladka_(z), lista_(l) {}
    void start() {
        at_.reset();
        bufor_.clear();
        nastepny_ = 0;
        koniec_ = false;
    }
    void DefineColumns() override {
        for (auto k : {"Rodzaj", "Data", "Data obliczenia", "Status", "Wersja"}) DodajKolumne(k, host::KolumnaTekst);
        if (kolumny)
            for (const auto& c : kolumny->columns()) DodajKolumne(c.header, host::KolumnaTekst);
    }
    Long NextRecord() override {
        for (;;) {
            if (nastepny_ >= bufor_.size()) {
                if (koniec_) return host::ErrNoRecords;
                bufor_.clear();
                nastepny_ = 0;
                bool wiecej = false;
                if (int rc = q_.fetch(at_ ? &*at_ : nullptr, host::ui::ListDirection::Forward, false, 256, bufor_, &wiecej))
                    return rc;
                koniec_ = !wiecej;
                if (bufor_.empty()) return host::ErrNoRecords;
                at_ = bufor_.back().key;
            }
            const auto& w = bufor_[nastepny_++];
            // A row the list cannot read is passed over here as on the list (and said so there).
            if (auto blad = WartoscPozaZakresem(w.values)) {
                host::ui::logSkippedRow(w.key, *blad);
                continue;
            }
            biezacy_ = PodNag{};
            PodNag::table().layout.fill(biezacy_, w.values);
            return 0;
        }
    }
    void FillLine(host::EksportLinia& linia) override {
        auto t = TekstyWierszaListy(biezacy_, zakladka_, lista_);
        const Long data = biezacy_.TStamp ? host::TSDATE(biezacy_.TStamp) : 0;
        linia.pola = {t.rodzaj, t.data, host::CLIP(host::FORMAT(data, "@d17b")), t.status, t.wersja};
        if (kolumny && kolumny->IsCustomDefinition())
            for (auto& v : kolumny->FillNewQueueFields(skladniki::WarunekKolumnUzytkownika(biezacy_.GIDTyp, biezacy_.GIDNumer)))
                linia.pola.push_back(std::move(v));
    }
    // The user's columns of the export (set when the list's objects are ready).
    const host::VTCustomListBoxColumnsClass* kolumny = nullptr;

private:
    host::ui::PagedQuery& q_;
    const Zakladka& zakladka_;
    Lista lista_;
    std::optional<host::ui::RowKey> at_;
    std::vector<host::ui::FetchedRow> bufor_;
    size_t nastepny_ = 0;
    bool koniec_ = false;
    PodNag biezacy_;
};

class OknoListyVat {
public:
    explicit OknoListyVat(const WariantListy& wariant)
        : wariant_(wariant), naglowek_(*this), pm_(*this, zadanie_), popup_(*this),
          lista_(zapytanie_, strona_, &WierszListy::Position,
                 [this](const std::vector<host::Value>& v, WierszListy& r) { return zbudujWiersz(v, r); }) {}

    void run();
    Zakladka zakladka() const {
        Long t = w_.selectedTab("?CurrentTab");
        if (t && t == w_.id("?VAT7Tab")) return Zakladka::VAT7;
        if (t && t == w_.id("?VATUETab")) return Zakladka::Podsumowania;
        return Zakladka::Inna;
    }
    // The new-declaration menu.
    StanMenuNowejDeklaracji stanMenuNowej() const {
        return stanMenu(zakladka() == Zakladka::VAT7, kodTypu_, vatUE_ != 0, vatUEK_ != 0, vat27_ != 0,
                        host::CLIP(sTypDeklaracjiUE_), host::CLIP(sGrupowanie_), wariant_.lista);
    }
    // `SortOrderChanged`: the user's order (checked when the view opens), then the list reloads.
    void zmienPorzadek(std::string_view porzadek) {
        porzadekUzytkownika_ = PorzadekUzytkownika(MalejacoCalaKolumna(porzadek));
        rodzajListy_ = rodzaj::Brak;
        if (resetujListe()) stop_ = true;
    }
    void nowaZMenu(const std::string& pozycja) {
        auto typ = ZastosujWyborPozycji(pozycja, host::TODAY(), wariant_.lista);
        if (!typ) return;
        nowaDeklaracjaTyp_ = *typ;
        if (dodajDeklaracje(w_.id("?PopupButton"))) stop_ = true;
    }

private:
    // ---- start and end -----------------------------------------------------------------------
    [[nodiscard]] bool otworzPlikiListy();
    [[nodiscard]] bool otworzOkno();
    [[nodiscard]] bool zamknijOkno();
    [[nodiscard]] bool obsluzZdarzenie();
    [[nodiscard]] bool obsluzKontrolke();
    [[nodiscard]] bool obsluzListe();

    // ---- controls ----------------------------------------------------------------------------
    void wypelnijListyRodzajow();
    void okresWyboru();
    void okresRekordu();
    void ustawRodzajDeklaracji();
    void ustawKontrolkiZakladki();
    void ustawFiltrOkresu();
    void ustawDostepnoscKontrolek();
    [[nodiscard]] bool odswiezOkno();
    [[nodiscard]] bool resetujListe();
    void oznaczPrzeladowanie() { rodzajListy_ = rodzaj::Przeladuj; }

    // ---- the view and the page ---------------------------------------------------------------
    [[nodiscard]] bool zbudujFiltrListy();
    [[nodiscard]] bool otworzWidokPonownie() {
        zapytanie_.close();
        return zbudujFiltrListy();
    }
    bool zbudujWiersz(const std::vector<host::Value>& v, WierszListy& r);
    void wypelnijWiersz(const PodNag& p, WierszListy& r) const;
    [[nodiscard]] bool poWczytaniu(int rc, bool ponowiono = false);
    [[nodiscard]] bool ustawListeNaRekordzie();
    [[nodiscard]] bool odswiezListe();
    [[nodiscard]] bool pobierzWiersz();
    void pobierzBiezacyWiersz() { (void)pobierzWiersz(); }
    void biezacyWiersz();  // the selected row into the PodNag buffer
    std::string pozycjaWiersza(Long wiersz) const {
        return wiersz >= 1 && size_t(wiersz) <= strona_.records() ? strona_[size_t(wiersz) - 1].Position : std::string();
    }
    size_t zaznaczonyWiersz() const { return lista_.selected(); }
    // Opened to choose a declaration for another window (request 4, or 103 for several): the list
    // shows ?Select, and every way of choosing (the button, a double click, the row menu) chooses.
    bool doWyboru() const {
        return zadanieListy_ == host::request::Select || zadanieListy_ == host::request::SelectMany;
    }
    void zglosNowyWybor() {
        if (oczekujeWybor_) return;
        oczekujeWybor_ = true;
        w_.post(EVENT::NewSelection, "?List");
    }
    // The anchors' row numbers go with their positions: a range walks from the anchor's position
    // in the direction its row number gives, so a stale number would walk away from the row.
    void zapamietajKotwice() {
        kotwica_ = zapKotwica_ = biezacy_ = Long(zaznaczonyWiersz());
        kotwicaPoz_ = zapKotwicaPoz_ = biezacaPoz_ = pozycjaWiersza(kotwica_);
    }

    // ---- marking -----------------------------------------------------------------------------
    static std::string identyfikator(const PodNag& p) {
        return host::gidToText(host::Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp});
    }
    bool zaznaczony(const std::string& id) const { return zaznaczenia_.jest(id); }
    void usunZaznaczenie(const std::string& id) { zaznaczenia_.usun(id); }
    void zaznaczWiersz(const std::string& id, int tryb);
    [[nodiscard]] bool zaznaczWszystkie(int tryb);
    [[nodiscard]] bool zaznaczOdKotwicy();
    [[nodiscard]] bool zaznaczZakresWierszy();
    [[nodiscard]] bool przelaczZaznaczenieWiersza();
    [[nodiscard]] bool bladZaznaczania() {
        host::STANDARDWARNING(35, "PodNag");
        w_.post(EVENT::CloseWindow);
        return false;
    }

    // ---- the list's events --------------------------------------------------------------------
    [[nodiscard]] bool obsluzKlawiszListy(Long klawisz);
    [[nodiscard]] bool obsluzWyborWiersza();
    [[nodiscard]] bool obsluzPrzewijanie(ListScroll ruch);
    void obsluzPrzeciagniecieSuwaka();
    std::string budujMenuListy();
    [[nodiscard]] bool wykonajMenuListy(Long wybor);

    void istotneObiekty();
    void samaIkonaZnacznika();
    void pokazKolumnyUzytkownika();
    Long kolumnaZnacznika() const;

    // ---- the older list's VAT-ZD sub-list -------------------------------------------------------
    [[nodiscard]] bool obsluzKontrolkeStarszej(bool& obsluzona);
    // The forms the older list opens itself leave their own declaration in the buffer; the
    // actions that take the buffer as it stands (export, sending, posting) must find the
    // selected row there again.
    [[nodiscard]] bool poFormularzuStarszej() {
        if (strona_.empty()) {
            host::db::CLEAR<PodNag>();
            return false;
        }
        return pobierzWiersz();
    }
    void przeladujVatZD() { listaZD_.KolejkaZaladuj(); }
    // A new period: the older list's VAT-ZD sub-list follows it too, so that it never shows the
    // VAT-ZD of a period the list no longer stands on (a new VAT-ZD takes the new period).
    [[nodiscard]] bool odswiezPoZmianieOkresu() {
        if (odswiezOkno()) return true;
        if (starsza_) przeladujVatZD();
        return false;
    }
    void ulozVatZD() {
        UlozListyVatZD(w_, zakladka() == Zakladka::VAT7);
        UstawKontrolkiVatZD(w_);
    }
    FiltrVatZD filtrVatZD() const {
        return {lFiltrRok_, lFiltrMiesiac_, lRok_, lMiesiac_, lKwartal_, kodTypu_, sVZDRodzaj_, sPokazZDPowiazane_};
    }
    StanFiltru stanFiltru();
    skladniki::StanListy stanSkladnikow() const {
        skladniki::StanListy s;
        s.lista = wariant_.lista;
        s.zakladka = zakladka();
        s.lFiltrMiesiac = lFiltrMiesiac_;
        s.lFiltrRok = lFiltrRok_;
        s.lMiesiac = lMiesiac_;
        s.lKwartal = lKwartal_;
        s.lRok = lRok_;
        s.kwartalWidoczny = !w_.hidden("?lKwartal");
        s.miesiacWidoczny = !w_.hidden("?lMiesiac");
        s.vatUE = vatUE_;
        s.vatUEK = vatUEK_;
        s.vat27 = vat27_;
        s.vat27K = vat27K_;
        s.sTypDeklaracji = host::CLIP(sTypDeklaracji_);
        s.sFiltrListy = filtr_.filtrListy;
        s.sFiltrSQL = filtr_.filtrSQL;
        return s;
    }
    void pokolorujWiersze() { host::ui::PomalujZebre(strona_, zebra_, kolor1_, kolor2_, "sRodzaj"); }

    // ---- actions -----------------------------------------------------------------------------
    [[nodiscard]] bool wywolajDyspozytor(Long zadanie);
    [[nodiscard]] bool dodajDeklaracje(Long przycisk);
    [[nodiscard]] bool zmienDeklaracje();
    [[nodiscard]] bool usunDeklaracje();
    [[nodiscard]] bool poAkcji(bool zakonczona, bool usunieto);
    bool sprawdzVat27();
    [[nodiscard]] bool ksieguj();
    [[nodiscard]] bool usunDekretWynikowy();
    // A procedure that no module registered (or only the host's recording stand-in answers) is
    // not available, and the user is told so; it becomes available by registering under its name.
    template <class Sig>
    bool dostepna(const char* nazwa, const std::string& opis) {
        if (host::exportHas<Sig>(nazwa) && !host::exportIsStandIn(nazwa)) return true;
        host::HYKERR(KomunikatBrakProcedury, opis, nazwa);
        return false;
    }

    const WariantListy& wariant_;
    NaglowekSortowaniaVat naglowek_;
    Window w_{definicjaOknaVat(wariant_.lista)};
    const bool starsza_ = wariant_.lista == Lista::Starsza;
    skladniki::OknoListy wm_;
    Long zadanie_ = 0;         // the current request of an action
    Long zadanieListy_ = 0;    // the request the list was opened with
    Long odpowiedz_ = host::response::Cancelled;
    MenedzerProcedury pm_;
    PopupNowejDeklaracji popup_;
    Long popupWartosc_ = 0;
    Long fokus_ = 0;  // the control the saved window state gives the focus first
    int poleZnacznika_ = 0;  // the queue field the window's first column shows (the mark column)
    Long idProcedury_ = 0;
    bool tabeleOtwarte_ = false, oknoOtwarte_ = false, otwarte_ = false;
    // The list's procedure calls every window hook of the host.
    host::WindowHooks haki_{host::AllWindowHooks, 0};
    bool pierwszeOdswiezenie_ = false, wymuszone_ = false, oczekujeWybor_ = false, ponowSql_ = false;
    bool stop_ = false, przyOtwarciu_ = false;

    // Filter inputs.
    Long lFiltrRok_ = 1, lFiltrMiesiac_ = 1;
    Short lRok_ = 0, lMiesiac_ = 0, lKwartal_ = 0;
    std::string sTypDeklaracji_, sTypDeklaracjiUE_, sGrupowanie_, sFiltr_;
    Short kodTypu_ = 1;
    Long okresUE_ = 0;
    Byte vatZD_ = 0, vatUE_ = 1, vatUEK_ = 1, vatD_ = 0, vat27_ = 1, vat27K_ = 1;
    Long filtrDziala_ = 0;
    Byte rodzajListy_ = rodzaj::Brak;
    Short nowaDeklaracjaTyp_ = 0;
    std::string porzadekUzytkownika_;
    // The filter panel's two texts (record-filter form for printing, SQL form for the view); the
    // host has no filter panel yet, so they stay empty until one writes them.
    std::string filtrPanelu1_, filtrPanelu2_;
    FiltrListy filtr_;
    std::vector<std::pair<std::string, Short>> rodzaje_, okresy_;

    // The view, the page and the marks.
    host::ui::PagedQuery zapytanie_;
    host::Queue<WierszListy> strona_;
    host::ui::PagedList<WierszListy> lista_;
    // The older list's VAT-ZD sub-list, its split bar and its settings.
    ListaVatZD listaZD_{w_, [this] { return filtrVatZD(); }};
    PodzialOkna podzial_{w_, wariant_.nazwaProcedury};
    Byte bInformacje_ = 0;
    std::string sVZDRodzaj_, sPokazZDPowiazane_;
    Zakladka zakladkaEksportu_ = Zakladka::VAT7;
    EksportDoArkusza eksport_{zapytanie_, zakladkaEksportu_, wariant_.lista};
    host::Queue<Zaznaczony> zaznaczone_;
    host::erp::ZaznaczoneWiersze zaznaczenia_{zaznaczone_};
    Long kotwica_ = 0, zapKotwica_ = 0, biezacy_ = 0;
    std::string kotwicaPoz_, zapKotwicaPoz_, biezacaPoz_;
    Long suwak_ = 0;
    Long uzytkownicyPodNag_ = 0, uzytkownicyPodElem_ = 0;
    // The operator's stripes of the list (USTAWLISTE).
    Long zebra_ = 0, kolor1_ = -1, kolor2_ = 16316664;
    // The window's objects: buttons, ribbon, filter panel, resizer, state, layouts.
    skladniki::SkladnikiListy skladniki_{w_, wm_, pm_, wariant_.lista, wariant_.nazwaProcedury, wariant_.numerListy,
                                         zadanieListy_, [this] { return stanSkladnikow(); },
                                         {sFiltr_, filtrDziala_, filtrPanelu1_, filtrPanelu2_}};
};

Long MenedzerProcedury::PodajAktualnyKontekstID() {
    switch (lista_.zakladka()) {
    case Zakladka::VAT7: return 1;
    case Zakladka::Podsumowania: return 2;
    default: return 0;
    }
}

void PopupNowejDeklaracji::PopupTworz() {
    auto stan = lista_.stanMenuNowej();
    for (auto& p : PozycjeMenuNowejDeklaracji(stan)) {
        AddItem(p.tekst, p.nazwa);
        if (!p.dostepna && !p.separator()) SetItemEnable(p.nazwa, false, p.czeka);
    }
    SDEFAULTITEM = DomyslnaPozycjaMenu(stan);
    if (SDEFAULTITEM == BrakDomyslnejPozycji) SDEFAULTITEM.clear();
}

void PopupNowejDeklaracji::PopupWykonaj(Long) { lista_.nowaZMenu(SSELECTEDITEM); }

void NaglowekSortowaniaVat::SortOrderChanged(std::string_view porzadek) {
    SortHeaderClassType::SortOrderChanged(porzadek);
    lista_.zmienPorzadek(porzadek);
}

// ---- start and end -------------------------------------------------------------------------------

void OknoListyVat::run() {
    const std::string app(host::ui::ApplicationKey);
    lFiltrMiesiac_ = std::atol(host::GETCONFIGW(app, "DeklLista", "lFiltrMiesiac", "1").c_str());
    zadanieListy_ = zadanie_ = host::GLOBALREQUEST();
    odpowiedz_ = host::response::Cancelled;
    host::GLOBALREQUEST() = 0;
    host::GLOBALRESPONSE() = 0;
    if (host::G_OTWARTEOKNOHYKERR) {
        (void)zamknijOkno();
        return;
    }

    pm_.UstawInfoProcedury(wariant_.nazwaProcedury);
    if (otworzPlikiListy()) return;
    // What a killed VAT-UE, VAT-UEK or VAT-ZD window left behind goes before the list reads.
    (void)UsunPozostawioneNaglowki();
    if (!pm_.Inicjalizacja()) {
        (void)zamknijOkno();
        return;
    }
    idProcedury_ = pm_.PodajProceduraID();
    wm_.WINDOW = &w_;
    wm_.SPROCEDURENAME = wariant_.nazwaProcedury;
    wm_.OPROCEDUREMGR = &pm_;
    if (!wm_.ProcedureSetup()) {
        (void)zamknijOkno();
        return;
    }
    if (host::KEYCODE() == KEY::MouseRight) host::SETKEYCODE(0);
    haki_.setProcedureId(idProcedury_);
    if (!haki_.Start()) {
        (void)zamknijOkno();
        return;
    }
    if (otworzOkno()) return;
    ustawFiltrOkresu();
    while (w_.next()) {
        if (obsluzZdarzenie()) return;
    }
    (void)zamknijOkno();
}

bool OknoListyVat::otworzPlikiListy() {
    // The period being filed now (the month just ended and its quarter), as a new declaration proposes
    // it: after a switch to monthly filing, not a month the last VAT-7K filed.
    const OkresNowejDeklaracji okres = PierwszyMiesiacPoKwartalnych(ProponowanyOkres(host::TODAY()));
    lRok_ = okres.rok;
    lMiesiac_ = okres.miesiac;
    lKwartal_ = okres.kwartal;
    if (host::db::VTCHECKOPEN("", "PodElem", uzytkownicyPodElem_) != 0) return zamknijOkno();
    if (host::db::VTCHECKOPEN("", "PodNag", uzytkownicyPodNag_) != 0) return zamknijOkno();
    tabeleOtwarte_ = true;
    return false;
}

bool OknoListyVat::otworzOkno() {
    wm_.BeforeWindowOpening();
    w_.setName(wariant_.nazwaProcedury);
    w_.setTitle(host::OTLUMACZ().TlumaczTekst(w_.title()));

    // Variables of the controls.
    w_.use("?lFiltrRok", lFiltrRok_);
    w_.use("?lFiltrMiesiac", lFiltrMiesiac_);
    w_.use("?lRok", lRok_);
    w_.use("?lMiesiac", lMiesiac_);
    w_.use("?lKwartal", lKwartal_);
    w_.use("?sTypDeklaracji", host::ui::UseVar(sTypDeklaracji_, 20));
    w_.use("?sTypDeklaracjiUE", host::ui::UseVar(sTypDeklaracjiUE_, 20));
    w_.use("?sVAT27OpcjeGrupowania", host::ui::UseVar(sGrupowanie_, 51));
    w_.use("?FilterString", host::ui::UseVar(sFiltr_, 100));
    w_.use("?FilterIsWorking", filtrDziala_);
    w_.use("?VATZDCheck", vatZD_);
    w_.use("?VATUECheck", vatUE_);
    w_.use("?VATUEKCheck", vatUEK_);
    w_.use("?VATDCheck", vatD_);
    w_.use("?VAT27Check", vat27_);
    w_.use("?VAT27KCheck", vat27K_);
    w_.use("?PopupCheck", popupWartosc_);
    w_.bindList("?List", strona_);
    if (starsza_) {
        w_.use("?bInformacje", bInformacje_);
        w_.use("?sVZDRodzaj", host::ui::UseVar(sVZDRodzaj_, 30));
        w_.use("?sPokazZDPowiazane", host::ui::UseVar(sPokazZDPowiazane_, 30));
    }

    host::ZarejestrujKontrolkiOkna(w_, haki_, wariant_.nazwaProcedury);
    if (!haki_.Opened()) return zamknijOkno();

    host::USTAWLISTE(idProcedury_, wariant_.numerListy, host::Grupa_konfiguracji().OperatorNumer, w_.id("?List"), &zebra_,
                     &kolor1_, &kolor2_);
    if (starsza_) {
        // The sub-list and the split bar bind their controls when the window has opened.
        listaZD_.idProcedury = idProcedury_;
        wm_.ZarejestrujKontrolke(listaZD_);
        wm_.ZarejestrujKontrolke(podzial_);
    }
    oknoOtwarte_ = true;
    skladniki_.PrzedInit();
    wm_.Init();
    skladniki_.PoInit(idProcedury_);
    popup_.POWINDOWMANAGER = &wm_;
    wm_.ZarejestrujKontrolke(popup_);
    popup_.Init(w_.id("?PopupButton"), w_.id("?PopupCheck"), &popupWartosc_);

    // The list: its page is the rows it shows; its keys reach the list's key routine.
    if (auto l = w_.find("?List")) {
        l->keyEvent = ZdarzenieKlawiszListy;
        l->icons = {"~check020.ico", "~check120.ico"};
        lista_.setPageSize(size_t(std::max<Long>(1, l->items)));
    }
    lista_.setOptions({host::Grupa_konfiguracji().Stronicowanie == 0});
    naglowek_.Init(strona_, w_.id("?List"));
    naglowek_.COLUMNNAMES = {"PON:GIDTyp", "PON:Rok,PON:Miesiac", "PON:TStamp", "PON:Status", "PON:Wersja"};
    wm_.AddEventTaker(naglowek_);
    // The mark column is the one that shows what the window's first column shows; a user layout
    // may move it.
    if (auto f = w_.listFormat("?List")) poleZnacznika_ = f->valueField(1);
    skladniki_.PoUstawieniuListy(idProcedury_, WierszListy::layout(), [this] { pokazKolumnyUzytkownika(); });
    eksport_.kolumny = &skladniki_.kolumnyEksportu;
    samaIkonaZnacznika();
    if (!zapytanie_.from("hyk.PodNag", "A")) host::STANDARDWARNING(36, "PodNag");

    fokus_ = wm_.RestoreWindowPos();
    wm_.AfterWindowOpening();
    wypelnijListyRodzajow();
    skladniki_.PrzywrocStan();
    ustawKontrolkiZakladki();
    // The older list fills its kind lists here too, not after the important objects start: the
    // extensions and the recent-objects service read none of them, so the order shows nothing.
    if (starsza_) {
        OdczytajUstawieniaListy(w_, wariant_.nazwaProcedury);
        // The restored declaration kind decides the period spin shown and the sub-list's period
        // from the start, not only after the kind is chosen again.
        ustawKontrolkiZakladki();
        ustawRodzajDeklaracji();
        UstawKontrolkiVatZD(w_);
        UlozListyVatZD(w_, zakladka() == Zakladka::VAT7);
        przeladujVatZD();
    }
    if (doWyboru()) okresWyboru();
    host::CALLBACKSETQUEUEMARKED(idProcedury_, w_.id("?List"), Long(host::THREAD()), &zaznaczone_);
    istotneObiekty();
    const bool wybor = doWyboru();
    if (wybor) {
        w_.unhide("?Select");
        w_.enable("?Select");
    } else {
        w_.hide("?Select");
        w_.disable("?Select");
    }
    w_.setTip("?ExportToExcel", "Eksport do arkusza kalkulacyjnego");
    if (!starsza_)
        host::DV("oTlumacz.TlumaczTekst(Deklaracja VAT-7): " + host::OTLUMACZ().TlumaczTekst("Deklaracja VAT-7"));
    w_.open();
    wm_.SetAlerts();
    return false;
}

// The user's columns follow the list's own, their values beside each row.
void OknoListyVat::pokazKolumnyUzytkownika() {
    const auto& kolumny = skladniki_.kolumny;
    w_.bindList("?List", std::make_shared<host::CustomColumnsBinding<WierszListy>>(strona_, kolumny,
                                                                                 &WierszListy::KolumnyUzytkownika));
    if (kolumny.IsCustomDefinition())
        (void)w_.setFormat("?List", host::formatWithCustomColumns(w_.format("?List"), WierszListy::layout().fields.size(),
                                                                  kolumny));
}

// A first column that a user layout narrowed to 11 or less without a header shows its icon alone.
void OknoListyVat::samaIkonaZnacznika() {
    auto f = w_.listFormat("?List");
    if (!f || f->columns.empty()) return;
    auto& k = f->columns.front();
    if (k.width > 11 || !host::CLIP(k.header).empty()) return;
    k.picture = "P_PB";
    (void)w_.setFormat("?List", f->text());
}

// The column of ?List that shows the mark icon now; 0 when the layout shows it nowhere.
Long OknoListyVat::kolumnaZnacznika() const {
    auto f = w_.listFormat("?List");
    if (!f) return 0;
    for (int c = 1; c <= int(f->columns.size()); ++c)
        if (f->valueField(c) == poleZnacznika_) return c;
    return 0;
}

// The list is announced to the host's recent-objects service, which runs on a thread of its own.
void OknoListyVat::istotneObiekty() {
    if (zadanieListy_ == host::request::Insert || zadanieListy_ == host::request::Delete) return;
    host::ZglosIstotnyObiekt(std::to_string(typ::VAT7) + ":-2:0:" + w_.title() + ":R_Deklaracje.ico",
                             wariant_.nazwaProcedury);
}

bool OknoListyVat::zamknijOkno() {
    if (starsza_ && oknoOtwarte_ && ZapiszUstawieniaListy(w_, wariant_.nazwaProcedury)) return true;
    haki_.Return();
    if (oknoOtwarte_) skladniki_.PrzedZamknieciem();
    wm_.FinishWindow(oknoOtwarte_);
    if (host::THREAD() != 1) skladniki_.wstega.RemoveRibbonTab();
    if (oknoOtwarte_) host::POPUPWYCZYSCKOLEJKEKONTROLEK(idProcedury_);
    pm_.Zakonczenie();
    host::PUTCONFIGW(host::ui::ApplicationKey, "DeklLista", "lFiltrMiesiac", std::to_string(lFiltrMiesiac_));
    host::GLOBALRESPONSE() = odpowiedz_ ? odpowiedz_ : host::response::Cancelled;
    host::OGLOBALTHREADS().DeleteRecord(wariant_.nazwaProcedury, Long(host::THREAD()));
    haki_.Exit();
    return true;
}

bool OknoListyVat::obsluzZdarzenie() {
    const Long ev = w_.event();
    if (ev == EVENT::NewSelection && !otwarte_) {  // while the window is still opening
        w_.cycle();
        return false;
    }
    if (wm_.OfferEvent(haki_)) {
        w_.cycle();
        return stop_ ? zamknijOkno() : false;
    }
    if (stop_) return zamknijOkno();
    if (ev == EVENT::Notify && host::NOTIFICATION() == 280) return zamknijOkno();
    switch (ev) {
    case EVENT::Rejected: return false;  // the window keeps the focus on the refused control
    case EVENT::OpenWindow:
        w_.post(ZdarzenieOknoOtwarte);
        if (!przyOtwarciu_) przyOtwarciu_ = true;  // PrzyOtwarciuOkna: nothing to do
        w_.select(fokus_ ? fokus_ : Long(12));
        // The list control asks for its first refresh once it is shown.
        w_.post(ZdarzeniePierwszeOdswiezenie, "?List");
        return false;
    case ZdarzenieWymuszoneOdswiezenie: wymuszone_ = true; return odswiezOkno();
    case ZdarzenieOdswiezenie: return odswiezOkno();
    case ZdarzenieBlokadaProcedury: host::ui::recordAction("BanProcedures " + std::to_string(idProcedury_)); return false;
    case ZdarzenieOknoOtwarte: otwarte_ = true; return false;
    default: break;
    }
    if (w_.field() == 0) {
        skladniki_.DoWstegi(ev, 0);  // the ribbon's drop-downs and the window's close
        return false;
    }
    // What a control calls (a form, the export, the posting) may fail on stored data; the failure
    // is shown and the list stays, on the row it showed.
    try {
        if (obsluzKontrolke()) return true;
    } catch (const std::exception& e) {
        host::HYKERR(2861, std::string(wariant_.nazwaProcedury) + ":", e.what());
        pobierzBiezacyWiersz();
        return false;
    }
    if (stop_) return zamknijOkno();
    if (wm_.AfterHandling(haki_, &skladniki_.wstega)) w_.cycle();
    return false;
}

bool OknoListyVat::obsluzKontrolke() {
    const Long ev = w_.event(), f = w_.field();
    auto jest = [&](const char* label) { return f == w_.id(label); };
    if (jest("?List")) return obsluzListe();
    if (starsza_) {
        bool obsluzona = false;
        if (obsluzKontrolkeStarszej(obsluzona)) return true;
        if (obsluzona) return false;
    }
    if (ev == EVENT::NewSelection) {
        if (jest("?CurrentTab")) {
            ustawKontrolkiZakladki();
            // The older list's areas follow the tab: the summaries show ?List even while the VAT-7
            // tab gives its whole area to the VAT-ZD sub-list.
            if (starsza_) UlozListyVatZD(w_, zakladka() == Zakladka::VAT7);
            oznaczPrzeladowanie();
            return odswiezOkno();
        }
        if (jest("?lKwartal") || jest("?lMiesiac") || jest("?lRok") || jest("?sVAT27OpcjeGrupowania")) {
            oznaczPrzeladowanie();
            return odswiezPoZmianieOkresu();
        }
        return false;
    }
    if (ev != EVENT::Accepted) return false;
    if (jest("?PrintButton") || jest("?MailButton") || jest("?GraphButton") || jest("?SqlButton") ||
        jest("?FilterWizard") || jest("?PopupButton")) {
        pobierzBiezacyWiersz();
        return false;
    }
    if (jest("?ExportToExcel")) {
        pobierzBiezacyWiersz();
        if (resetujListe() || otworzWidokPonownie()) return true;
        zakladkaEksportu_ = zakladka();
        eksport_.start();
        eksport_.Run(host::OTLUMACZ().TlumaczTekst("Lista deklaracji"), idProcedury_);
        return false;
    }
    if (jest("?DekretWynikowy")) {
        auto& p = host::db::buf<PodNag>();
        if (dostepna<DekretWynikowy>(DekretWynikowyNazwa, "dekret wynikowy deklaracji"))
            host::bind<DekretWynikowy>(DekretWynikowyNazwa)(identyfikator(p));
        pobierzBiezacyWiersz();
        return false;
    }
    if (jest("?HelpButton")) {
        pobierzBiezacyWiersz();
        if (dostepna<Pomoc>(PomocNazwa, "pomoc")) host::bind<Pomoc>(PomocNazwa)("1", "0");
        return false;
    }
    if (jest("?EksportXML")) {
        if (sprawdzVat27() && dostepna<EksportXml>(EksportXmlNazwa, "eksport deklaracji do pliku XML"))
            host::bind<EksportXml>(EksportXmlNazwa)(host::db::buf<PodNag>().GIDNumer, 0, nullptr, nullptr);
        pobierzBiezacyWiersz();
        return false;
    }
    if (jest("?KsiegujButton")) {
        if (!strona_.empty() && ksieguj()) return true;
        pobierzBiezacyWiersz();
        return false;
    }
    if (jest("?sTypDeklaracji") || jest("?sTypDeklaracjiUE")) {
        ustawFiltrOkresu();
        ustawKontrolkiZakladki();
        oznaczPrzeladowanie();
        return odswiezOkno();
    }
    if (jest("?VATZDCheck") || jest("?VATUECheck") || jest("?VATUEKCheck") || jest("?VATDCheck") ||
        jest("?VAT27Check") || jest("?VAT27KCheck")) {
        oznaczPrzeladowanie();
        return odswiezOkno();
    }
    if (jest("?lFiltrMiesiac") || jest("?lFiltrRok")) {
        ustawFiltrOkresu();
        oznaczPrzeladowanie();
        return odswiezPoZmianieOkresu();
    }
    if (jest("?lKwartal") || jest("?lMiesiac") || jest("?lRok") || jest("?sVAT27OpcjeGrupowania")) {
        oznaczPrzeladowanie();
        return odswiezPoZmianieOkresu();
    }
    if (jest("?FilterString")) {
        // Quick search: the typed text is a bound pattern over the period columns.
        if (!zapytanie_.setLocator(skladniki_.filtr.TekstLokatora(), "PON_Miesiac,PON_Rok,PON_Kwartal"))
            host::STANDARDWARNING(36, "PodNag");
        oznaczPrzeladowanie();
        return odswiezOkno();
    }
    if (jest("?ButtonTest")) {
        pobierzBiezacyWiersz();
        host::ui::recordAction("MS g_ksi_lJPK_BramkaTestowa= " + std::to_string(g_ksi_lJPK_BramkaTestowa));
        return false;
    }
    if (jest("?WyslijDoMF")) {
        if (sprawdzVat27() && dostepna<Wysylanie>(WysylanieNazwa, "wysyłanie deklaracji do portalu MF")) {
            host::GLOBALREQUEST() = host::request::Select;
            host::bind<Wysylanie>(WysylanieNazwa)(host::db::buf<PodNag>().GIDNumer);
        }
        host::GLOBALRESPONSE() = host::response::Cancelled;
        odpowiedz_ = host::response::Cancelled;
        pobierzBiezacyWiersz();
        return false;
    }
    if (jest("?Insert") || jest("?Change") || jest("?Delete")) {
        pobierzBiezacyWiersz();
        if (!w_.enabled(f) || w_.hidden(f)) return false;
        if (pobierzWiersz()) return true;
        if (jest("?Insert")) return dodajDeklaracje(f);
        if (jest("?Change")) return zmienDeklaracje();
        return usunDeklaracje();
    }
    if (jest("?Select")) {
        pobierzBiezacyWiersz();
        if (pobierzWiersz()) return true;
        odpowiedz_ = host::response::Completed;
        w_.post(EVENT::CloseWindow);
        return false;
    }
    if (jest("?Cancel")) {
        pobierzBiezacyWiersz();
        odpowiedz_ = host::response::Cancelled;
        w_.post(EVENT::CloseWindow);
        return false;
    }
    return false;
}

// The controls only the older list has, and those it handles otherwise; `obsluzona` tells the
// caller that nothing else is to be done with the event.
bool OknoListyVat::obsluzKontrolkeStarszej(bool& obsluzona) {
    const Long ev = w_.event(), f = w_.field();
    auto jest = [&](const char* label) { return f == w_.id(label); };
    obsluzona = true;
    if (ev == EVENT::Accepted && (jest("?btnZDAdd") || jest("?btnZDChange"))) {
        pobierzBiezacyWiersz();
        if (jest("?btnZDAdd")) {
            // A quarterly kind's list hides its month: the new notification is of the quarter the
            // list shows (and is found under it), as the return it is filed with.
            const bool kwartal = kodTypu_ != 0 && kodTypu_ != 1;
            Short rok = lRok_, okres = kwartal ? lKwartal_ : lMiesiac_;
            (void)listaZD_.Dodaj(rok, okres, kwartal);
        } else {
            (void)listaZD_.Zmien(lRok_, lMiesiac_);
        }
        zadanie_ = zadanieListy_;
        return poFormularzuStarszej();
    }
    if (ev == EVENT::Accepted && jest("?btnKorekta")) {
        pobierzBiezacyWiersz();
        KorektaVat7();
        return poFormularzuStarszej();
    }
    if (ev == EVENT::Accepted && jest("?btnZDDel")) {
        pobierzBiezacyWiersz();
        (void)listaZD_.Usun(lRok_, lMiesiac_);
        zadanie_ = zadanieListy_;
        return poFormularzuStarszej();
    }
    if (ev == EVENT::Accepted && jest("?btnZDKorekta")) {
        pobierzBiezacyWiersz();
        listaZD_.Korekty();
        return poFormularzuStarszej();
    }
    if (ev == EVENT::Accepted && (jest("?VATZDCheck") || jest("?bInformacje"))) {
        // The sub-list follows. The declaration list is read again only when the VAT-ZD condition
        // it was built with no longer matches the box (?bInformacje off ticks it too), so that
        // the rows always answer the box as shown.
        ulozVatZD();
        przeladujVatZD();
        if (zakladka() == Zakladka::VAT7 && (vatZD_ == 1) != !filtr_.warunekVatZD.empty()) {
            oznaczPrzeladowanie();
            return odswiezOkno();
        }
        return false;
    }
    if ((ev == EVENT::Accepted || ev == EVENT::NewSelection) && (jest("?sVZDRodzaj") || jest("?sPokazZDPowiazane"))) {
        if (ev == EVENT::Accepted) przeladujVatZD();
        return false;
    }
    if (ev == EVENT::Accepted && jest("?sTypDeklaracji")) {
        ustawFiltrOkresu();
        ustawKontrolkiZakladki();
        oznaczPrzeladowanie();
        if (odswiezOkno()) return true;
        przeladujVatZD();
        return false;
    }
    obsluzona = false;
    return false;
}

bool OknoListyVat::obsluzListe() {
    const Long ev = w_.event();
    switch (ev) {
    case EVENT::Accepted: ustawDostepnoscKontrolek(); return false;
    case EVENT::NewSelection: {
        if (obsluzWyborWiersza()) return true;
        if (host::db::buf<PodNag>().Zaksiegowano != 0 && !strona_.empty()) w_.enable("?DekretWynikowy");
        else w_.disable("?DekretWynikowy");
        return false;
    }
    case EVENT::ScrollUp: return obsluzPrzewijanie(ListScroll::Up);
    case EVENT::ScrollDown: return obsluzPrzewijanie(ListScroll::Down);
    case EVENT::PageUp: return obsluzPrzewijanie(ListScroll::PageUp);
    case EVENT::PageDown: return obsluzPrzewijanie(ListScroll::PageDown);
    case EVENT::ScrollTop: return obsluzPrzewijanie(ListScroll::Top);
    case EVENT::ScrollBottom: return obsluzPrzewijanie(ListScroll::Bottom);
    case EVENT::ScrollDrag: obsluzPrzeciagniecieSuwaka(); return false;
    case EVENT::AlertKey:
    case EVENT::PreAlertKey: {
        const Long k = w_.current().key;
        if (k == 288 || k == 294 || k == 296 || k == 806 || k == 808) w_.cycle();
        return false;
    }
    case ZdarzenieKlawiszListy: return obsluzKlawiszListy(w_.current().key);
    case ZdarzeniePierwszeOdswiezenie:
        if (pierwszeOdswiezenie_) return false;
        pierwszeOdswiezenie_ = true;
        if (rodzajListy_ == rodzaj::Przeladuj) rodzajListy_ = rodzaj::Brak;
        return odswiezOkno();
    default: return false;
    }
}

// ---- controls ------------------------------------------------------------------------------------

void OknoListyVat::wypelnijListyRodzajow() {
    const auto& tl = host::OTLUMACZ();
    auto& k = host::Grupa_konfiguracji();
    rodzaje_.clear();
    if (k.DeklaracjeVAT7) rodzaje_.emplace_back("VAT-7", podatek::VAT7);
    if (k.DeklaracjeVAT7K) rodzaje_.emplace_back("VAT-7K", podatek::VAT7K);
    if (k.DeklaracjeVAT7D) rodzaje_.emplace_back("VAT-7D", podatek::VAT7D);
    // A period is corrected in the kind it was filed with: after a change of the filing frequency
    // the kinds the company no longer files stay offered while a declaration of theirs is filed,
    // after the kinds it files now (the list opens on those).
    for (const auto& [nazwa, kod, wlaczony] : {std::tuple{"VAT-7", podatek::VAT7, k.DeklaracjeVAT7},
                                               std::tuple{"VAT-7K", podatek::VAT7K, k.DeklaracjeVAT7K},
                                               std::tuple{"VAT-7D", podatek::VAT7D, k.DeklaracjeVAT7D}})
        if (!wlaczony && DeklaracjaRodzajuZlozona(kod)) rodzaje_.emplace_back(nazwa, kod);
    rodzaje_.emplace_back(tl.TlumaczTekst("Wszystkie"), 0);
    okresy_ = {{tl.TlumaczTekst("Miesięczna"), podatek::VATUEM},
               {tl.TlumaczTekst("Kwartalna"), podatek::VATUEKw},
               {tl.TlumaczTekst("Wszystkie"), 0}};
    std::vector<std::string> t1, t2;
    for (auto& r : rodzaje_) t1.push_back(r.first);
    for (auto& r : okresy_) t2.push_back(r.first);
    w_.setFrom("?sTypDeklaracji", t1);
    w_.setSelection("?sTypDeklaracji", 1);
    w_.setFrom("?sTypDeklaracjiUE", t2);
    w_.setSelection("?sTypDeklaracjiUE", 1);
    w_.setSelection("?sVAT27OpcjeGrupowania", grupowanieFirmy());
    w_.setSelection("?CurrentTab", 1);
}

// A pick opens on the kind and period of the row its caller left in the buffer: a VAT-ZD
// notification's (the kind it is filed with, VAT-7K for a quarterly one) or a linked declaration's,
// not on the first kind and today's month.
void OknoListyVat::okresWyboru() {
    const auto& p = host::db::buf<PodNag>();
    const Short kod = p.TypPodatku == podatek::VATZD ? (p.Kwartal == 1 ? podatek::VAT7K : podatek::VAT7) : p.TypPodatku;
    // A quarterly row holds its quarter in its month.
    const bool kwartal = kod == podatek::VAT7K || kod == podatek::VAT7D;
    if (p.Rok <= 0 || p.Miesiac < 1 || p.Miesiac > (kwartal ? 4 : 12)) return;
    for (std::size_t i = 0; i < rodzaje_.size(); ++i) {
        if (rodzaje_[i].second != kod || kod == 0) continue;
        w_.setSelection("?sTypDeklaracji", Long(i + 1));
        sTypDeklaracji_ = rodzaje_[i].first;
        lRok_ = p.Rok;
        lMiesiac_ = Short(kwartal ? 3 * p.Miesiac : p.Miesiac);
        lKwartal_ = Short(kwartal ? p.Miesiac : (p.Miesiac - 1) / 3 + 1);
        ustawKontrolkiZakladki();
        ustawRodzajDeklaracji();
        return;
    }
}

// A declaration just saved stays in view: a return of the VAT-7 tab's kinds, or a summary of the
// summaries tab's periodicity, saved for another period than the filter shows moves the filter to
// its period (its kind and periodicity stay as chosen).
void OknoListyVat::okresRekordu() {
    if (!lFiltrRok_) return;
    const auto& p = host::db::buf<PodNag>();
    const Short t = p.TypPodatku;
    bool kwartal = false;
    if (zakladka() == Zakladka::VAT7) {
        kwartal = t == podatek::VAT7K || t == podatek::VAT7D;
        if (t != podatek::VAT7 && !kwartal) return;
        if (kodTypu_ != 0 && kodTypu_ != t) return;
    } else if (zakladka() == Zakladka::Podsumowania) {
        kwartal = t == podatek::VATUEKw || t == podatek::VATUEKKw || t == podatek::VAT27Kw || t == podatek::VAT27KKw;
        const bool miesieczna = t == podatek::VATUEM || t == podatek::VATUEKM || t == podatek::VAT27M || t == podatek::VAT27KM;
        // "Wszystkie" shows every period: nothing to move to.
        if (okresUE_ != (kwartal ? podatek::VATUEKw : miesieczna ? podatek::VATUEM : -1)) return;
    } else {
        return;
    }
    if (p.Rok <= 0 || p.Miesiac < 1 || p.Miesiac > (kwartal ? 4 : 12)) return;
    lRok_ = p.Rok;
    if (!lFiltrMiesiac_) return;
    lMiesiac_ = Short(kwartal ? 3 * p.Miesiac : p.Miesiac);
    lKwartal_ = Short(kwartal ? p.Miesiac : (p.Miesiac - 1) / 3 + 1);
}

void OknoListyVat::ustawRodzajDeklaracji() {
    auto kod = [](const auto& kolejka, const std::string& tekst) -> Short {
        for (auto& [t, k] : kolejka)
            if (t == host::CLIP(tekst)) return k;
        return 0;
    };
    Zakladka z = zakladka();
    if (z == Zakladka::Inna) return;
    Long k = 0;
    if (z == Zakladka::VAT7) k = kodTypu_ = kod(rodzaje_, sTypDeklaracji_);
    else k = okresUE_ = kod(okresy_, sTypDeklaracjiUE_);
    if (k == 0) {
        w_.disable("?PopupButton");
        w_.disable("?PopupCheck");
    } else {
        w_.enable("?PopupButton");
        w_.enable("?PopupCheck");
    }
}

void OknoListyVat::ustawKontrolkiZakladki() {
    const auto& tl = host::OTLUMACZ();
    auto kwartal = [&](bool naKwartal) {
        if (naKwartal) {
            w_.unhide("?lKwartal");
            w_.hide("?lMiesiac");
            w_.setCaption("?PromptListaZa", tl.TlumaczTekst("Kwartał") + ":");
        } else {
            w_.unhide("?lMiesiac");
            w_.hide("?lKwartal");
            w_.setCaption("?PromptListaZa", tl.TlumaczTekst("Miesiąc") + ":");
        }
    };
    const std::string typ = host::CLIP(sTypDeklaracji_), typUE = host::CLIP(sTypDeklaracjiUE_);
    switch (zakladka()) {
    case Zakladka::VAT7:
        kwartal(typ == "VAT-7K" || typ == "VAT-7D" || typ == tl.TlumaczTekst("Wszystkie"));
        w_.setCaption("?VATUECheck", "VAT-7");
        w_.setCaption("?VATUEKCheck", "VAT-7K");
        w_.unhide("?VATDCheck");
        w_.hide("?DeklaracjeGroup");
        w_.unhide("?sTypDeklaracji");
        for (auto c : {"?sTypDeklaracjiUE", "?VAT27Check", "?VAT27KCheck", "?PROMPTVAT27Grupowanie",
                       "?sVAT27OpcjeGrupowania"})
            w_.hide(c);
        break;
    case Zakladka::Podsumowania:
        kwartal(typUE == tl.TlumaczTekst("Kwartalna") || typUE == tl.TlumaczTekst("Wszystkie"));
        nowaDeklaracjaTyp_ = typ::VATUE;
        w_.setCaption("?VATUECheck", "VAT-UE");
        w_.setCaption("?VATUEKCheck", "VAT-UEK");
        w_.hide("?VATDCheck");
        w_.unhide("?DeklaracjeGroup");
        w_.hide("?sTypDeklaracji");
        for (auto c : {"?sTypDeklaracjiUE", "?VAT27Check", "?VAT27KCheck"}) w_.unhide(c);
        w_.setSelection("?sVAT27OpcjeGrupowania", grupowanieFirmy());
        w_.unhide("?sVAT27OpcjeGrupowania");
        w_.unhide("?PROMPTVAT27Grupowanie");
        break;
    default: break;
    }
}

void OknoListyVat::ustawFiltrOkresu() {
    if (lFiltrRok_) {
        w_.enable("?lFiltrMiesiac");
        w_.enable("?lRok");
        if (lFiltrMiesiac_) {
            w_.enable("?lMiesiac");
            w_.enable("?lKwartal");
        } else {
            w_.disable("?lMiesiac", "?lFiltrMiesiac");
            w_.disable("?lKwartal", "?lFiltrMiesiac");
        }
    } else {
        lFiltrMiesiac_ = 0;
        for (auto c : {"?lFiltrMiesiac", "?lMiesiac", "?lKwartal", "?lRok"}) w_.disable(c, "?lFiltrRok");
    }
}

void OknoListyVat::ustawDostepnoscKontrolek() {
    const auto& p = host::db::buf<PodNag>();
    const bool przyjeta = p.Status == 1 || p.Status == 2;
    auto ustaw = [&](const char* c, bool on) { on ? w_.enable(c) : w_.disable(c); };
    switch (zakladka()) {
    case Zakladka::VAT7:
        w_.enable("?Insert");  // disabled while the summaries showed every period
        ustaw("?EksportXML", przyjeta);
        ustaw("?WyslijDoMF", przyjeta && !(p.GIDTyp == typ::VAT7D && p.Rok > 2016));
        w_.unhide("?KsiegujButton");
        break;
    case Zakladka::Podsumowania: {
        if (host::CLIP(sTypDeklaracjiUE_) == host::OTLUMACZ().TlumaczTekst("Wszystkie")) {
            for (auto c : {"?Delete", "?Insert", "?PopupButton", "?PopupCheck", "?EksportXML", "?WyslijDoMF", "?Change"})
                w_.disable(c);
        } else {
            w_.enable("?Insert");  // disabled while every period was shown
            if (przyjeta) {
                const Short t = p.TypPodatku, r = p.Rok, m = p.Miesiac, v = p.Wersja;
                bool nieWysylana = (t == podatek::VAT27M && r < 2017 && v == 3) || (t == podatek::VAT27Kw && r > 2016) ||
                                   (t == podatek::VAT27M && r == 2017 && m > 6 && (v == 1 || v == 2)) ||
                                   ((t == podatek::VATUEKw || t == podatek::VATUEKKw) && r > 2016) ||
                                   ((t == podatek::VATUEM || t == podatek::VATUEKM) &&
                                    ((r == 2017 && m > 6) || r > 2017) && (v == 1 || v == 2));
                w_.enable("?EksportXML");
                ustaw("?WyslijDoMF", !nieWysylana);
            } else {
                w_.disable("?EksportXML");
                w_.disable("?WyslijDoMF");
            }
        }
        w_.hide("?KsiegujButton");
        break;
    }
    default: break;
    }
}

bool OknoListyVat::odswiezOkno() {
    ustawDostepnoscKontrolek();
    if (resetujListe()) return true;
    if (auto l = w_.find("?List")) l->thumb = suwak_;
    wm_.RefreshWindow(wymuszone_ ? 1 : 0);
    skladniki_.wstega.OdswiezStany();
    w_.display();
    wymuszone_ = false;
    return false;
}

bool OknoListyVat::resetujListe() {
    const Byte poprzedni = rodzajListy_;
    const std::string typ = host::CLIP(sTypDeklaracji_);
    const Zakladka z = zakladka();
    if (z == Zakladka::VAT7 && (typ == "VAT-7K" || typ == "VAT-7D")) rodzajListy_ = rodzaj::Kwartalne;
    else if (z == Zakladka::Podsumowania) rodzajListy_ = rodzaj::Podsumowania;
    else rodzajListy_ = rodzaj::VAT7;
    if (poprzedni != rodzajListy_ || wymuszone_) {
        if (!wymuszone_) zaznaczone_.free();
        (void)pobierzWiersz();
        const bool wybor = doWyboru();
        if (poprzedni == rodzaj::Brak && !wybor) {
            lista_.clear();
            if (ustawListeNaRekordzie()) return true;
        } else {
            if (otworzWidokPonownie()) return true;
            if (poWczytaniu(lista_.top())) return true;
        }
        if (!strona_.empty()) {
            biezacyWiersz();
            zapamietajKotwice();
        }
    } else if (!strona_.empty()) {
        biezacyWiersz();
    }
    return false;
}

// ---- the view and the page -------------------------------------------------------------------------

StanFiltru OknoListyVat::stanFiltru() {
    StanFiltru s;
    s.zakladka = zakladka();
    s.lista = wariant_.lista;
    s.filtrRok = lFiltrRok_;
    s.filtrMiesiac = lFiltrMiesiac_;
    s.rok = lRok_;
    s.miesiac = lMiesiac_;
    s.kwartal = lKwartal_;
    s.kodTypu = kodTypu_;
    s.okresUE = okresUE_;
    s.vatZD = vatZD_;
    s.vatUE = vatUE_;
    s.vatUEK = vatUEK_;
    s.vat27 = vat27_;
    s.vat27K = vat27K_;
    s.grupowanie = sGrupowanie_;
    s.rodzajListy = rodzajListy_;
    return s;
}

bool OknoListyVat::zbudujFiltrListy() {
    ustawRodzajDeklaracji();
    StanFiltru s = stanFiltru();
    // Both texts of the panel's filter are outside input: the second runs as the view's filter,
    // the first goes to printing. Either refused drops the filter.
    bool odrzucony = false, odrzuconyOpis = false;
    s.filtrUzytkownika2 = SprawdzonyWarunekUzytkownika(zapytanie_, filtrPanelu2_, &odrzucony);
    s.filtrUzytkownika1 = SprawdzonyOpisUzytkownika(zapytanie_, filtrPanelu1_, &odrzuconyOpis);
    odrzucony = odrzucony || odrzuconyOpis;
    if (odrzucony) s.filtrUzytkownika1 = s.filtrUzytkownika2 = std::string();
    if (odrzucony) host::STANDARDWARNING(36, "PodNag");
    if (s.zakladka == Zakladka::Podsumowania) {
        if (okresUE_ == 0) {
            w_.disable("?PopupButton");
            w_.disable("?PopupCheck");
        } else {
            w_.enable("?PopupButton");
            w_.enable("?PopupCheck");
        }
    }
    bool zmieniony = false;
    filtr_ = ZbudujFiltrListy(s, filtr_, &zmieniony);
    if (zmieniony) zaznaczone_.free();
    const std::string porzadek = porzadekUzytkownika_.empty() ? filtr_.porzadek : porzadekUzytkownika_;
    if (!zapytanie_.setOrder(porzadek)) {
        // A refused column order is dropped: the list keeps its own.
        host::STANDARDWARNING(36, "PodNag");
        if (!porzadekUzytkownika_.empty()) {
            porzadekUzytkownika_.clear();
            (void)zapytanie_.setOrder(filtr_.porzadek);
        }
    }
    if (!zapytanie_.setFilterText(host::CLIP(filtr_.filtrSQL))) host::STANDARDWARNING(36, "PodNag");
    if (zapytanie_.open() != 0) host::STANDARDWARNING(36, "PodNag");
    return false;
}

bool OknoListyVat::zbudujWiersz(const std::vector<host::Value>& v, WierszListy& r) {
    PodNag p{};
    if (auto blad = WartoscPozaZakresem(v)) throw std::out_of_range(*blad);
    PodNag::table().layout.fill(p, v);
    wypelnijWiersz(p, r);
    return true;
}

void OknoListyVat::wypelnijWiersz(const PodNag& p, WierszListy& r) const {
    const std::string id = identyfikator(p);
    r.CannotMark = 0;
    r.Mark = zaznaczony(id) ? 1 : 0;
    r.IdentyfikatorSum = id;
    r.lDataObliczenia = p.TStamp ? host::TSDATE(p.TStamp) : 0;
    auto t = TekstyWierszaListy(p, zakladka(), wariant_.lista);
    r.sRodzaj = t.rodzaj;
    r.sRodzajIcon = r.Mark ? 2 : 1;
    const auto kolor = host::bind<host::erp::KolorDokumentuVat>(host::erp::KolorDokumentuVatNazwa);
    r.sRodzajNormalFG = kolor(p.Status, p.Zaksiegowano, "NormalFG", p.NieKsiegowac);
    r.sRodzajSelectedFG = kolor(p.Status, p.Zaksiegowano, "SelectedFG", p.NieKsiegowac);
    r.sRodzajNormalBG = r.sRodzajSelectedBG = -1;
    r.sData = t.data;
    r.sStatus = t.status;
    r.sWersja = t.wersja;
    r.Rok = p.Rok;
    r.Miesiac = p.Miesiac;
    r.TStamp = p.TStamp;
    r.TypPodatku = p.TypPodatku;
    r.Zrodlo = p.Zrodlo;
    r.Zaksiegowano = p.Zaksiegowano;
    r.GIDTyp = p.GIDTyp;
    r.GIDFirma = p.GIDFirma;
    r.GIDNumer = p.GIDNumer;
    r.Korekta = p.Korekta;
    r.Wersja = p.Wersja;
    r.Status = p.Status;
    r.GIDLp = p.GIDLp;
    r.KolumnyUzytkownika.clear();
    if (skladniki_.kolumny.IsCustomDefinition())
        r.KolumnyUzytkownika = skladniki_.kolumny.FillNewQueueFields(skladniki::WarunekKolumnUzytkownika(p.GIDTyp, p.GIDNumer));
}

// After a fill: the selection, the current row and the buttons; fetch failures as the list reports
// them. A view that must be reopened is reopened and the fill repeated once by the caller.
bool OknoListyVat::poWczytaniu(int rc, bool ponowiono) {
    (void)ponowiono;
    if (rc != 0 && rc != host::ErrNoRecords) {
        host::OGE().SetErrors();
        host::HYKERR(120, "PodNag", "BRW2:", "Next/Previous");
        w_.post(EVENT::CloseWindow);
        return false;
    }
    if (lista_.lastFill().refreshWanted) w_.post(ZdarzenieWymuszoneOdswiezenie);
    pokolorujWiersze();
    const bool wybor = doWyboru();
    w_.setSelection("?List", Long(lista_.selected()));
    if (!strona_.empty()) {
        biezacyWiersz();
        if (wybor) w_.enable("?Select");
        w_.enable("?KsiegujButton");
        w_.enable("?Change");
        if (!wybor) w_.enable("?Delete");
    } else {
        host::db::CLEAR<PodNag>();
        w_.setSelection("?List", 0);
        for (auto c : {"?Select", "?KsiegujButton", "?Change", "?Delete"}) w_.disable(c);
    }
    ustawDostepnoscKontrolek();
    return false;
}

bool OknoListyVat::ustawListeNaRekordzie() {
    zapytanie_.close();
    okresRekordu();
    if (zbudujFiltrListy()) return true;
    // The record's values of the order's leading key components.
    const auto& p = host::db::buf<PodNag>();
    std::vector<host::Value> prefiks;
    for (auto& k : zapytanie_.key()) {
        const auto* pole = PodNag::table().layout.find(k.column.substr(k.column.find('_') + 1));
        if (!pole) break;
        prefiks.push_back(pole->get(p));
    }
    int rc = lista_.locatePrefix(prefiks);
    if (rc == host::ErrNotOpen || rc == host::ErrReopenView) {
        if (otworzWidokPonownie()) return true;
        rc = lista_.locatePrefix(prefiks);
    }
    if (poWczytaniu(rc)) return true;
    zglosNowyWybor();
    if (rodzajListy_ == rodzaj::Przeladuj) rodzajListy_ = rodzaj::Brak;
    return false;
}

bool OknoListyVat::odswiezListe() {
    lista_.select(size_t(std::max<Long>(0, w_.selection("?List"))));
    int rc = lista_.reload();
    if (rc == host::ErrNotOpen || rc == host::ErrReopenView) {
        if (otworzWidokPonownie()) return true;
        rc = lista_.reload();
    }
    return poWczytaniu(rc);
}

bool OknoListyVat::pobierzWiersz() {
    if (strona_.empty()) return false;
    Long sel = w_.selection("?List");
    lista_.select(size_t(std::max<Long>(1, sel)));
    host::ui::RowKey k = lista_.keyOf(lista_.selected());
    if (k.empty()) return false;
    host::ui::FetchedRow fr;
    int rc = zapytanie_.fetchOne(k, fr);
    if (rc == host::ErrNotOpen) {
        if (otworzWidokPonownie()) return true;
        rc = zapytanie_.fetchOne(k, fr);
    }
    if (rc == 0) PodNag::table().layout.fill(host::db::buf<PodNag>(), fr.values);
    return false;
}

void OknoListyVat::biezacyWiersz() {
    if (strona_.empty()) return;
    Long sel = w_.selection("?List");
    lista_.select(size_t(std::max<Long>(1, sel)));
    w_.setSelection("?List", Long(lista_.selected()));
    const WierszListy& r = strona_[lista_.selected() - 1];
    auto& p = host::db::buf<PodNag>();
    p.Rok = r.Rok;
    p.Miesiac = r.Miesiac;
    p.TStamp = r.TStamp;
    p.TypPodatku = r.TypPodatku;
    p.Zrodlo = r.Zrodlo;
    p.Zaksiegowano = r.Zaksiegowano;
    p.GIDTyp = r.GIDTyp;
    p.GIDFirma = r.GIDFirma;
    p.GIDNumer = r.GIDNumer;
    p.Korekta = r.Korekta;
    p.Wersja = r.Wersja;
    p.Status = r.Status;
    p.GIDLp = r.GIDLp;
}

// ---- marking ---------------------------------------------------------------------------------------

// Mode 0 marks, 1 toggles, 2 unmarks.
void OknoListyVat::zaznaczWiersz(const std::string& id, int tryb) {
    if (tryb == 0) zaznaczenia_.dodaj(id);
    else if (tryb == 1) zaznaczenia_.przelacz(id);
    else zaznaczenia_.usun(id);
}

bool OknoListyVat::zaznaczWszystkie(int tryb) {
    if (otworzWidokPonownie()) return true;
    int rc = lista_.forEach([&](const WierszListy& r, const host::ui::RowKey&) {
        zaznaczWiersz(r.IdentyfikatorSum, tryb);
        return true;
    });
    if (rc != 0 && rc != host::ErrNoRecords) return bladZaznaczania();
    if (odswiezListe()) return true;
    zglosNowyWybor();
    return false;
}

bool OknoListyVat::zaznaczOdKotwicy() {
    zaznaczone_.free();
    host::ui::RowKey od, doK;
    if (zapytanie_.keyFromText(kotwicaPoz_, od) != 0 || zapytanie_.keyFromText(biezacaPoz_, doK) != 0)
        return odswiezListe();
    auto kierunek = kotwica_ < biezacy_ ? host::ui::ListDirection::Forward : host::ui::ListDirection::Backward;
    int rc = lista_.walk(&od, kierunek, [&](const WierszListy& r, const host::ui::RowKey& k) {
        zaznaczWiersz(r.IdentyfikatorSum, 0);
        return !(k == doK);
    });
    if (rc != 0 && rc != host::ErrNoRecords) return bladZaznaczania();
    if (odswiezListe()) return true;
    zglosNowyWybor();
    return false;
}

bool OknoListyVat::zaznaczZakresWierszy() {
    const Long od = std::min(kotwica_, biezacy_), doW = std::max(kotwica_, biezacy_);
    if (strona_.empty()) return false;
    host::ui::RowKey pierwszy;
    if (zapytanie_.keyFromText(strona_[0].Position, pierwszy) != 0) return odswiezListe();
    Long ile = doW - od + 1;
    int rc = 0;
    if (od < 1) {
        // Rows before the page: walk back from its first row.
        Long przed = 1 - od;
        Long n = 0;
        rc = lista_.walk(&pierwszy, host::ui::ListDirection::Backward, [&](const WierszListy& r, const host::ui::RowKey&) {
            if (n++ == 0) return true;  // the first row itself
            zaznaczWiersz(r.IdentyfikatorSum, 0);
            return n <= przed;
        });
        ile -= przed;
    }
    if (rc == 0 && ile > 0) {
        Long start = std::max<Long>(od, 1);
        host::ui::RowKey k = lista_.keyOf(size_t(std::min<Long>(start, Long(strona_.records()))));
        Long pominac = start > Long(strona_.records()) ? start - Long(strona_.records()) : 0;
        Long n = 0;
        rc = lista_.walk(&k, host::ui::ListDirection::Forward, [&](const WierszListy& r, const host::ui::RowKey&) {
            if (pominac > 0) {
                --pominac;
                return true;
            }
            zaznaczWiersz(r.IdentyfikatorSum, 0);
            return ++n < ile;
        });
    }
    if (rc != 0 && rc != host::ErrNoRecords) return bladZaznaczania();
    if (odswiezListe()) return true;
    zglosNowyWybor();
    return false;
}

bool OknoListyVat::przelaczZaznaczenieWiersza() {
    if (strona_.empty()) return false;
    biezacyWiersz();
    WierszListy& r = strona_[lista_.selected() - 1];
    if (r.CannotMark) return false;
    if (pobierzWiersz()) return true;
    zaznaczWiersz(r.IdentyfikatorSum, 1);
    std::string pozycja = r.Position;
    wypelnijWiersz(host::db::buf<PodNag>(), r);
    r.Position = pozycja;
    pokolorujWiersze();
    return false;
}

// ---- the list's events -------------------------------------------------------------------------------

bool OknoListyVat::obsluzKlawiszListy(Long klawisz) {
    host::SETKEYCODE(klawisz);
    const Long kod = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
    const bool rows = !strona_.empty();
    auto nacisnij = [&](const char* c) { w_.press(c); };
    // The list control moves first; the key's own work follows.
    switch (kod) {
    case KEY::Up: if (obsluzPrzewijanie(ListScroll::Up)) return true; break;
    case KEY::Down: if (obsluzPrzewijanie(ListScroll::Down)) return true; break;
    case KEY::PgUp: if (obsluzPrzewijanie(ListScroll::PageUp)) return true; break;
    case KEY::PgDn: if (obsluzPrzewijanie(ListScroll::PageDown)) return true; break;
    case KEY::Home: if (obsluzPrzewijanie(ListScroll::Top)) return true; break;
    case KEY::End: if (obsluzPrzewijanie(ListScroll::Bottom)) return true; break;
    default: break;
    }
    host::SETKEYCODE(klawisz);
    const Long sel = Long(zaznaczonyWiersz());
    const bool shift = mod == KEY::Shift, ctrlShift = mod == (KEY::Ctrl | KEY::Shift), ctrl = mod == KEY::Ctrl;
    if (kod == KEY::MouseLeft2 && mod == 0) {
        ustawDostepnoscKontrolek();
        if (doWyboru() && rows) {
            nacisnij("?Select");
            return false;
        }
        if (rows) nacisnij("?Change");
        biezacyWiersz();
    } else if (kod == KEY::Space && (mod == 0 || ctrl)) {
        biezacyWiersz();
        kotwica_ = zapKotwica_ = sel;
        kotwicaPoz_ = zapKotwicaPoz_ = pozycjaWiersza(sel);
        if (przelaczZaznaczenieWiersza()) return true;
    } else if (kod == KEY::Insert && (mod == 0 || ctrl)) {
        nacisnij("?Insert");
    } else if (kod == KEY::Delete && mod == 0) {
        nacisnij("?Delete");
    } else if (kod == KEY::Enter && ctrl) {
        nacisnij("?Change");
    } else if (kod == KEY::Space && shift) {
        biezacy_ = sel;
        biezacyWiersz();
        kotwica_ = zapKotwica_;
        biezacaPoz_ = pozycjaWiersza(sel);
        kotwicaPoz_ = zapKotwicaPoz_;
        if (zaznaczOdKotwicy()) return true;
    } else if ((kod == KEY::Up || kod == KEY::Down) && shift) {
        biezacy_ = sel;
        biezacyWiersz();
        zapKotwica_ = kotwica_;
        zapKotwicaPoz_ = kotwicaPoz_;
        biezacaPoz_ = pozycjaWiersza(sel);
        if (zaznaczOdKotwicy()) return true;
    } else if (kod == KEY::Space && ctrlShift) {
        biezacy_ = sel;
        biezacyWiersz();
        kotwica_ = zapKotwica_;
        kotwicaPoz_ = zapKotwicaPoz_;
        biezacaPoz_ = pozycjaWiersza(sel);
        if (zaznaczZakresWierszy()) return true;
    } else if ((kod == KEY::Up || kod == KEY::Down) && ctrlShift) {
        biezacy_ = sel;
        zapKotwica_ = kotwica_;
        zapKotwicaPoz_ = kotwicaPoz_;
        if (zaznaczZakresWierszy()) return true;
    } else if (kod == KEY::F10 && shift) {
        w_.post(EVENT::NewSelection, "?List", klawisz);
        return false;
    } else if (kod == KEY::A && ctrl) {
        if (zaznaczWszystkie(0)) return true;
    } else if (kod == KEY::R && ctrl) {
        if (zaznaczWszystkie(1)) return true;
    } else if (kod == KEY::C && ctrl) {
        if (rows) host::ui::recordAction("SETCLIPBOARD " + host::cut(strona_[lista_.selected() - 1].sRodzaj, 20));
    } else if (kod >= KEY::Digit0 + 1 && kod <= KEY::Digit0 + 9 && (ctrl || ctrlShift)) {
        Long pozycja = kod - KEY::Digit0 + (ctrlShift ? 9 : 0);
        if (wykonajMenuListy(pozycja)) return true;
    } else if (kod == KEY::MouseRight) {
        const auto* l = w_.find("?List");
        // On the headers or below the rows: the menu of the column layouts, at the mouse.
        if (l && ((l->mouseRow < 1 && l->mouseRow != -1) || l->mouseRow > l->items)) {
            if (const Long n = host::POPUP(skladniki_.formaty.VTCreateHeaderPopup()); n > 0)
                (void)skladniki_.formaty.VTExecuteHeaderPopup(n);
            return false;
        }
        w_.post(EVENT::NewSelection, "?List", klawisz);
        return false;
    }
    zglosNowyWybor();
    return false;
}

bool OknoListyVat::obsluzWyborWiersza() {
    oczekujeWybor_ = false;
    const Long klawisz = host::KEYCODE();
    const Long kod = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
    auto* l = w_.find("?List");
    if (kod == KEY::MouseRight || (kod == KEY::F10 && mod == KEY::Shift)) {
        if (kod == KEY::MouseRight && l && l->mouseRow >= 1) w_.setSelection("?List", l->mouseRow);
        std::string menu = budujMenuListy();
        if (!menu.empty()) return wykonajMenuListy(host::POPUP(menu));
        return false;
    }
    if (kod == KEY::MouseLeft || kod == KEY::ShiftKey || kod == KEY::CtrlKey) {
        const Long sel = w_.selection("?List");
        const bool naIkonie = l && l->onIcon && l->mouseColumn != 0 && l->mouseColumn == kolumnaZnacznika();
        if (!naIkonie) {
            biezacyWiersz();
            // A click sets the anchor (its row with its position, see zapamietajKotwice). The new
            // selection the list posts after marking a range comes without a mouse-down column:
            // it is no click and keeps the range's anchor.
            if (l && l->mouseColumn != 0) {
                kotwica_ = zapKotwica_ = sel;
                kotwicaPoz_ = zapKotwicaPoz_ = pozycjaWiersza(sel);
            }
        } else if (mod == 0 || mod == KEY::Ctrl) {
            biezacyWiersz();
            if (przelaczZaznaczenieWiersza()) return true;
            kotwica_ = zapKotwica_ = sel;
            kotwicaPoz_ = zapKotwicaPoz_ = pozycjaWiersza(sel);
        } else if (mod == KEY::Shift) {
            biezacy_ = sel;
            biezacaPoz_ = pozycjaWiersza(sel);
            kotwica_ = zapKotwica_;
            kotwicaPoz_ = zapKotwicaPoz_;
            biezacyWiersz();
            if (zaznaczOdKotwicy()) return true;
        } else if (mod == (KEY::Ctrl | KEY::Shift)) {
            biezacy_ = sel;
            kotwica_ = zapKotwica_ = Long(zaznaczonyWiersz());
            kotwicaPoz_ = zapKotwicaPoz_ = pozycjaWiersza(kotwica_);  // the anchor row's own position
            if (zaznaczZakresWierszy()) return true;
        } else {
            biezacyWiersz();
            kotwica_ = sel;
            kotwicaPoz_ = pozycjaWiersza(sel);
        }
        if (l) l->mouseColumn = 0;
        // A row chosen with the mouse is current: the buttons follow it.
        ustawDostepnoscKontrolek();
        return false;
    }
    if (!strona_.empty()) {
        biezacyWiersz();
        return odswiezOkno();
    }
    return false;
}

bool OknoListyVat::obsluzPrzewijanie(ListScroll ruch) {
    const Long klawisz = host::KEYCODE();
    host::SETKEYCODE(0);
    if (strona_.empty()) return false;
    lista_.select(size_t(std::max<Long>(1, w_.selection("?List"))));
    auto r = lista_.scroll(ruch);
    if (r.code != 0 && r.code != host::ErrNoRecords) {
        if (poWczytaniu(r.code)) return true;
    }
    pokolorujWiersze();
    if (r.shift) {
        kotwica_ += r.shift;
        zapKotwica_ += r.shift;
        biezacy_ += r.shift;
    }
    w_.setSelection("?List", Long(lista_.selected()));
    const Long k = KEY::code(klawisz), mod = KEY::modifiers(klawisz);
    const bool trzymaKotwice = (k == KEY::Up || k == KEY::Down) && (mod == KEY::Shift || mod == (KEY::Ctrl | KEY::Shift));
    if (!trzymaKotwice) {
        kotwica_ = Long(lista_.selected());
        biezacyWiersz();
        kotwicaPoz_ = pozycjaWiersza(kotwica_);
    } else {
        biezacyWiersz();
    }
    zglosNowyWybor();
    suwak_ = r.thumb;
    if (auto l = w_.find("?List")) l->thumb = suwak_;
    return false;
}

void OknoListyVat::obsluzPrzeciagniecieSuwaka() {
    const auto* l = w_.find("?List");
    if (!l) return;
    if (l->thumb <= 1) w_.post(EVENT::ScrollTop, "?List");
    else if (l->thumb >= 100) w_.post(EVENT::ScrollBottom, "?List");
}

std::string OknoListyVat::budujMenuListy() {
    const bool rows = !strona_.empty();
    if (rows) {
        biezacyWiersz();
        if (pobierzWiersz()) return {};
    }
    const auto& p = host::db::buf<PodNag>();
    const bool wybor = doWyboru();
    const bool mozna = rows && !strona_[lista_.selected() - 1].CannotMark;
    auto poz = [](bool on, const char* t) { return std::string(on ? "" : "~") + t; };
    std::string menu = poz(rows && wybor, "Wybierz") + "|-|" + poz(rows && p.Zaksiegowano != 0, "Usuń dekret") + "|-|" +
                       poz(mozna, "[~zaz16.ico]Zaznacz\tSpacja") + "|" +
                       poz(rows, "[~zazw16.ico]Zaznacz wszystkie\tCtrl+A") + "|" +
                       poz(rows, "[~zazo16.ico]Odwróć wszystkie\tCtrl+R");
    // The host's items: user columns, analytics reports, column layouts.
    skladniki_.kolumny.ModifyPopup(menu);
    skladniki_.raporty.ModifyPopup(menu);
    skladniki_.formaty.MakePopup(menu);
    // The key that opened the menu is used up: a new selection that an item posts (marking all
    // rows) is no second right click.
    host::SETKEYCODE(0);
    return menu;
}

bool OknoListyVat::wykonajMenuListy(Long wybor) {
    if (skladniki_.kolumny.DispatchChoice(wybor) || skladniki_.raporty.DispatchChoice(wybor)) return false;
    if (wybor <= 0) return false;
    auto menu = host::ui::Menu::parse(budujMenuListy());
    if (skladniki_.formaty.DispatchChoice(wybor)) return false;
    const auto* pozycja = menu.byNumber(wybor);
    if (!pozycja || !pozycja->enabled) return false;
    switch (wybor) {
    case 1: w_.post(EVENT::Accepted, "?Select"); return false;
    case 2: return usunDekretWynikowy();
    case 3: return przelaczZaznaczenieWiersza();
    case 4: return zaznaczWszystkie(0);
    case 5: return zaznaczWszystkie(1);
    default: return false;
    }
}

// ---- actions -------------------------------------------------------------------------------------------

bool OknoListyVat::wywolajDyspozytor(Long zadanie) {
    zadanie_ = zadanieListy_ == host::request::View ? host::request::View : zadanie;
    host::GLOBALREQUEST() = zadanie_;
    if (host::exportHas<void()>(wariant_.dyspozytor)) host::bind<void()>(wariant_.dyspozytor)();
    else host::HYKERR(KomunikatBrakProcedury, "dyspozytor deklaracji", wariant_.dyspozytor);
    return false;
}

bool OknoListyVat::dodajDeklaracje(Long przycisk) {
    host::ui::recordAction("ZalogujAkcje 5 " + std::to_string(przycisk));
    auto& p = host::db::buf<PodNag>();
    const Long k = host::KEYCODE();
    const bool zBiezacej = !strona_.empty() && (k == (KEY::MouseLeft | KEY::Ctrl) || k == (KEY::Insert | KEY::Ctrl) ||
                                                 k == KEY::CtrlKey);
    if (!zBiezacej) host::db::CLEAR<PodNag>();
    p.Korekta = 0;
    p.Zrodlo = 0;
    p.TStamp = 0;
    p.Zaksiegowano = 0;
    p.NieKsiegowac = 0;
    p.DataKsiegowania = 0;
    p.Dziennik.clear();
    p.GIDTyp = nowaDeklaracjaTyp_;
    host::GLOBALRESPONSE() = 0;
    if (wywolajDyspozytor(host::request::Insert)) return true;
    return poAkcji(host::GLOBALRESPONSE() == host::response::Completed, false);
}

bool OknoListyVat::zmienDeklaracje() {
    host::ui::recordAction("ZalogujAkcje 6 " + std::to_string(w_.id("?Change")));
    // A row deleted since the list read it opens nothing; the list shows what is stored now, as
    // after a delete.
    if (!strona_.empty() && lista_.selected() >= 1 && !wierszZapisany(strona_[lista_.selected() - 1]))
        return poAkcji(true, true);
    host::GLOBALRESPONSE() = 0;
    if (wywolajDyspozytor(host::request::Change)) return true;
    return poAkcji(host::GLOBALRESPONSE() == host::response::Completed, false);
}

bool OknoListyVat::usunDeklaracje() {
    host::ui::recordAction("ZalogujAkcje 7 " + std::to_string(w_.id("?Delete")));
    const std::string id = identyfikator(host::db::buf<PodNag>());
    host::GLOBALRESPONSE() = 0;
    if (wywolajDyspozytor(host::request::Delete)) return true;
    const bool zakonczona = host::GLOBALRESPONSE() == host::response::Completed;
    if (zakonczona) usunZaznaczenie(id);
    return poAkcji(zakonczona, true);
}

bool OknoListyVat::poAkcji(bool zakonczona, bool usunieto) {
    zadanie_ = zadanieListy_;
    odpowiedz_ = host::response::Cancelled;
    if (zakonczona) {
        if (usunieto ? odswiezListe() : ustawListeNaRekordzie()) return true;
        biezacyWiersz();
        zapamietajKotwice();
        zglosNowyWybor();
    }
    w_.select("?List");
    return odswiezOkno();
}

bool OknoListyVat::sprawdzVat27() {
    const auto& p = host::db::buf<PodNag>();
    const Short t = p.TypPodatku;
    if ((t == podatek::VAT27Kw || t == podatek::VAT27KKw || t == podatek::VAT27M || t == podatek::VAT27KM) &&
        p.Wersja == 2 && CZYVAT27GRUPOWANA() == 0) {
        host::HYKERR(8089, "VAT-27", std::to_string(p.Wersja));
        return false;
    }
    return true;
}

bool OknoListyVat::ksieguj() {
    const auto& p = host::db::buf<PodNag>();
    bool dodany = false;
    std::string id = identyfikator(p);
    if (zaznaczone_.empty()) {
        zaznaczenia_.dodaj(id);
        dodany = true;
    }
    Long wynik = -1;
    if (dostepna<Ksiegowanie>(KsiegowanieNazwa, "księgowanie deklaracji"))
        wynik = host::bind<Ksiegowanie>(KsiegowanieNazwa)(zaznaczone_, TypObiektuDeklaracji, 0);
    if (dodany) usunZaznaczenie(id);
    if (wynik == 0) {
        oznaczPrzeladowanie();
        return odswiezOkno();
    }
    return false;
}

bool OknoListyVat::usunDekretWynikowy() {
    if (dostepna<DekretWynikowy>(KasujDekretWynikowyNazwa, "usuwanie dekretu wynikowego deklaracji"))
        host::bind<DekretWynikowy>(KasujDekretWynikowyNazwa)(identyfikator(host::db::buf<PodNag>()));
    return odswiezListe();
}

}  // namespace

void UruchomListeDeklaracji(const WariantListy& wariant) {
    try {
        OknoListyVat l{wariant};
        l.run();
    } catch (const std::exception& e) {
        // Nothing may leave an exported procedure.
        host::HYKERR(2861, std::string(wariant.nazwaProcedury) + ":", e.what());
    }
}

}  // namespace vatlist

void VAT7LISTA() { vatlist::UruchomListeDeklaracji(vatlist::ListaNowsza); }
void VAT7LISTA_NOWA_VAT7KOR() { vatlist::UruchomListeDeklaracji(vatlist::ListaStarsza); }

HOST_EXPORT(VAT7LISTA)
HOST_EXPORT(VAT7LISTA_NOWA_VAT7KOR)
