#include "host/ui/list_companions.h"

#include <cctype>

#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/ui/paged_list.h"

namespace host {

// ---- report parameters ---------------------------------------------------------------------------

void UstawParametryWykresu(GraphManagerVTClass& m, const std::string& filtrSQL) {
    m.CzyscZmienneDynamiczne();
    m.DodajZmiennaDynamiczna("FiltrApp", filtrSQL.empty() ? "1=1" : filtrSQL);
    m.CzyscParametryBI();
    m.condition1 = filtrSQL;
    m.condition2.clear();
    m.condition3.clear();
    if (m.condition1.empty()) m.condition1 = m.PobierzZmiennaDynamiczna("FiltrApp");
    if (m.PobierzZmiennaDynamiczna("FiltrApp").empty()) m.DodajZmiennaDynamiczna("FiltrApp", m.condition1);
}

// ---- buttons -------------------------------------------------------------------------------------

void PrzyciskWydrukuOkna::AfterWindowOpening() {
    POPROCEDUREMANAGER = &pm_;
    if (ui::Window* w = okno_ ? okno_ : window()) {
        PRINTBUTTONCONTROL = w->id("?PrintButton");
        PRINTPOPUPCHECKCONTROL = w->id("?PrintPopupCheck");
        MAILBUTTONCONTROL = w->id("?MailButton");
        MAILPOPUPCHECKCONTROL = w->id("?MailPopupCheck");
    }
    SetPrintPopupCheckValue(&wartoscWydruku);
    SetMailPopupCheckValue(&wartoscPoczty);
    PrintButtonClass::AfterWindowOpening();
}

Byte PrzyciskWydrukuOkna::ObliczParametry() {
    POPRINTMANAGER->finalFlag = 0;
    const Byte r = PrintButtonClass::ObliczParametry();
    if (r && parametry_) parametry_(*POPRINTMANAGER, ObliczKontekst());
    return r;
}

Byte PrzyciskWydrukuOkna::PrzygotujWydruk() {
    POPRINTMANAGER->finalFlag = 0;
    const Byte r = PrintButtonClass::PrzygotujWydruk();
    if (r) (void)ObliczParametry();
    POPRINTMANAGER->finalFlag = 0;
    return r;
}

Byte PrzyciskWydrukuOkna::WykonajProcesyPrzedWydrukiem(Long) {
    if (!PrintButtonClass::WykonajProcesyPrzedWydrukiem(0)) return 0;
    return PROCESYDRUKOWANIE(procedura_ ? procedura_ : pm_.PodajProceduraID()) ? 1 : 0;
}

void PrzyciskAnalizyOkna::AfterWindowOpening() {
    POPROCEDUREMANAGER = &pm_;
    if (ui::Window* w = okno_ ? okno_ : window()) SQLBUTTONCONTROL = w->id("?SqlButton");
    SQLButtonClass::AfterWindowOpening();
}

Byte PrzyciskAnalizyOkna::ObliczParametry() {
    const Byte r = SQLButtonClass::ObliczParametry();
    if (!r) return r;
    POSQLMANAGER->condition1 = warunek_ ? warunek_().substr(0, 32768) : "''";
    POSQLMANAGER->condition2 = "''";
    POSQLMANAGER->condition3 = "''";
    return r;
}

Byte PrzyciskAnalizyOkna::PrzygotujRaport() {
    const Byte r = SQLButtonClass::PrzygotujRaport();
    if (r) (void)ObliczParametry();
    return r;
}

void PrzyciskWykresuOkna::AfterWindowOpening() {
    if (ui::Window* w = okno_ ? okno_ : window()) {
        GRAPHBUTTONCONTROL = w->id("?GraphButton");
        GRAPHPOPUPCHECKCONTROL = w->id("?GraphPopupCheck");
    }
    SetGraphPopupCheckValue(&wartoscWykresu);
    POWINDOW = wm_ ? wm_ : POWINDOWMANAGER;
    SetGraphManager(menedzer);
    GraphButtonVTClass::AfterWindowOpening();
}

Byte PrzyciskWykresuOkna::ObliczParametry() {
    const Byte r = GraphButtonVTClass::ObliczParametry();
    if (r && parametry_) parametry_(*POGRAPHMANAGER);
    return r;
}

// ---- ribbon --------------------------------------------------------------------------------------

void WstegaZPrzyciskami::OtworzListe(Long lista) {
    if (lista == 2 || lista == 4) OtworzListeWydruku(wydruk_, lista);
    else if (lista == 6) GeneratePopup(wykres_.PopupTworz(), lista);
}

void WstegaZPrzyciskami::WykonajPozycje(Long lista, Long pozycja) {
    if (lista == 2 || lista == 4) WykonajPozycjeWydruku(wydruk_, lista, pozycja);
    else if (lista == 6) wykres_.PopupWykonaj(pozycja);
}

// ---- filter panel -----------------------------------------------------------------------------------

void PanelFiltruListy::AfterWindowOpening() {
    const auto& k = Grupa_konfiguracji();
    PROCEDUREMANAGER = &pm_;
    LISTID = 1;
    LISTNAME = nazwaListy_;
    INSTANCENAME = "FilterHistory";
    FILTERSTRINGCONTROL = w_.id("?FilterString");
    FILTERISWORKINGCONTROL = w_.id("?FilterIsWorking");
    FILTERWIZARDCONTROL = w_.id("?FilterWizard");
    FILTERQUEUE = &filtry_;
    WIZARDTABLE = tabela_;
    SQLMODE = 1;
    OWNERTYPE = 1;
    OWNERNUMBER = k.OperatorNumer;
    MANDATORYFILTERS = k.WymaganeFiltry;
    FilterClass::AfterWindowOpening();
}

Long PanelFiltruListy::HandleEvent() {
    const Long r = FilterClass::HandleEvent();
    if (r == 1 || w_.event() != EVENT::OpenWindow) return r;
    auto& rejestr = OVTDASHBOARDSFILTERS();
    const long watek = THREAD();
    auto wpis = rejestr.Znajdz(procedura_, watek);
    if (!wpis && presetFiltru.empty()) return r;
    const std::string nazwa = !presetFiltru.empty() ? presetFiltru : *wpis;
    if (nazwa.empty()) return r;
    if (FILTERSTRING) *FILTERSTRING = nazwa;
    if (ZnajdzFiltr(nazwa)) {
        w_.post(EVENT::Accepted, "?FilterString");
        w_.post(EVENT::Accepted, "?FilterIsWorking");
    }
    presetFiltru = nazwa;
    rejestr.Usun(procedura_, watek);
    return r;
}

std::string SprawdzonyWarunekUzytkownika(const ui::PagedQuery& zapytanie, std::string_view tekst, bool* odrzucony) {
    if (odrzucony) *odrzucony = false;
    const std::string t = CLIP(std::string(tekst));
    if (t.empty()) return t;
    auto c = zapytanie.check(t);
    if (!c) {
        if (odrzucony) *odrzucony = true;
        return {};
    }
    return c.sql;
}

std::string SprawdzonyOpisUzytkownika(const ui::PagedQuery& zapytanie, std::string_view tekst, bool* odrzucony) {
    // "PREFIX:Name" outside quotes names the column PREFIX_Name; the checker takes it from there.
    std::string t(tekst);
    bool wCudzyslowie = false;
    auto znakNazwy = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\'') wCudzyslowie = !wCudzyslowie;
        else if (!wCudzyslowie && t[i] == ':' && i > 0 && i + 1 < t.size() && znakNazwy(t[i - 1]) &&
                 (std::isalpha(static_cast<unsigned char>(t[i + 1])) || t[i + 1] == '_'))
            t[i] = '_';
    }
    return SprawdzonyWarunekUzytkownika(zapytanie, t, odrzucony);
}

}  // namespace host
