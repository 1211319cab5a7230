#include "engine/vatlist/VatListaSkladniki.h"

#include "engine/vatlist/VatLista.h"
#include "host/db/table.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"
#include "host/svc/translator.h"

namespace vatlist {

Byte g_ksi_lJPK_BramkaTestowa = 0;

namespace skladniki {
namespace {

std::string cyfryLiczby(Long v, int ile) { return host::FORMAT(v, "@n0" + std::to_string(ile)); }

}  // namespace

// ---- report parameters ---------------------------------------------------------------------------

std::string EtykietaOkresu(const StanListy& s) {
    if (s.lFiltrMiesiac != 1) return {};
    if (s.zakladka == Zakladka::Podsumowania) {
        if (s.kwartalWidoczny) return cyfryLiczby(s.lKwartal, 1) + host::OTLUMACZ().TlumaczTekst("kw.");
        if (s.miesiacWidoczny) return cyfryLiczby(s.lMiesiac, 2);
        return {};
    }
    if (s.kwartalWidoczny) return s.lKwartal >= 1 && s.lKwartal <= 4 ? KwartalRzymski(s.lKwartal) : std::string();
    if (s.miesiacWidoczny) return cyfryLiczby(s.lMiesiac, 2);
    return {};
}

void UstawParametryWydruku(host::PrintManagerClass& m, const StanListy& s, Long kontekst) {
    m.filter1 = s.sFiltrListy;
    m.filter2 = s.sFiltrSQL;
    m.reportFormat = "@TXR";
    m.options = {};
    const std::string miesiac = s.lFiltrMiesiac == 1 ? cyfryLiczby(s.lMiesiac, 2) : std::string();
    const std::string rok = s.lFiltrRok == 1 ? cyfryLiczby(s.lRok, 4) : std::string();
    auto bit = [](Byte b) { return b ? "1" : "0"; };
    if (kontekst == 2) {
        std::string seria = std::string(bit(s.vatUE)) + bit(s.vatUEK);
        if (s.lista == Lista::Nowsza) seria += std::string(bit(s.vat27)) + bit(s.vat27K);
        m.UstawZmiennaDynamiczna("HYK_Seria1", seria, "@s5", "R");
    }
    m.UstawZmiennaDynamiczna("HYK_Seria2", miesiac, "@s5", "R");
    m.UstawZmiennaDynamiczna("HYK_Seria3", rok, "@s5", "R");
    if (kontekst == 2) m.UstawZmiennaDynamiczna("HYK_Tekst2", s.lista == Lista::Nowsza ? "VAT-UE, VAT-27" : "VAT-UE", "@s255", "R");
    else m.UstawZmiennaDynamiczna("HYK_Tekst2", s.sTypDeklaracji, "@s255", "R");
    m.UstawZmiennaDynamiczna("HYK_Seria2", EtykietaOkresu(s), "@s5", "R");
}

// ---- ribbon --------------------------------------------------------------------------------------

WstegaListy::WstegaListy(host::ui::Window& w, PrzyciskWydruku& wydruk, PrzyciskWykresu& wykres)
    : WstegaZPrzyciskami(w,
                         {
                             {"Wydruk", "~R_Drukuj.ico", "?PrintButton", 2},
                             {"Wysłanie wydruku pocztą", "~R_Wyslij.ico", "?MailButton", 4},
                             {"Rysuj wykres", "~R_Wykres.ico", "?GraphButton", 6},
                             {"Wykonanie raportu", "~R_Wykonaj.ico", "?SqlButton", 0},
                             {"Eksport do arkusza", "~R_Kalk.ico", "?ExportToExcel", 0},
                             {"", "~R_Dekretuj.ico", "?DekretWynikowy", 0},
                             {"Pomoc", "~R_Pomoc.ico", "?HelpButton", 0},
                         },
                         wydruk, wykres) {}

// ---- window ---------------------------------------------------------------------------------------

void ZmianaRozmiaru::zakres(std::string_view od, std::string_view doK, Long kod) {
    const Long a = WINDOW ? WINDOW->id(od) : 0, b = WINDOW ? WINDOW->id(doK) : 0;
    if (!a || !b) return;
    for (Long n = a; n <= b; ++n) SprawdzKontrolke(n, kod);
}

void ZmianaRozmiaru::Init() {
    WindowResizerClass::Init();
    auto dodaj = [&](std::initializer_list<const char*> kontrolki, Long kod, Long px = 100, Long py = 100) {
        for (const char* c : kontrolki) DodajKontrolke(c, kod, px, py);
    };
    if (lista_ == Lista::Nowsza) {
        dodaj({"?EksportXML", "?KsiegujButton"}, 4);
        dodaj({"?CurrentTab", "?List"}, 64);
        dodaj({"?Filter:Prompt"}, 2);
        dodaj({"?FilterString"}, 18);
        dodaj({"?FilterIsWorking", "?FilterWizard", "?Cancel", "?Select"}, 4);
        zakres("?GroupListaZa", "?PROMPTVAT27Grupowanie", 2);
        dodaj({"?WyslijDoMF", "?PopupButton", "?PopupCheck", "?Insert", "?Change", "?Delete"}, 4);
        return;
    }
    dodaj({"?EksportXML", "?KsiegujButton"}, 4);
    dodaj({"?CurrentTab"}, 64);
    dodaj({"?BrowseQueue"}, 16);
    dodaj({"?btnZDDel", "?btnZDChange", "?btnZDAdd", "?btnKorekta", "?btnZDKorekta"}, 4);
    dodaj({"?SplitRegion"}, 16, 100, 50);
    dodaj({"?List"}, 16);
    dodaj({"?Filter:Prompt"}, 2);
    dodaj({"?FilterString"}, 18);
    dodaj({"?FilterIsWorking", "?FilterWizard", "?Cancel", "?Select"}, 4);
    // ?VATDCheck moves with the group it stands in, like its neighbours.
    zakres("?GroupListaZa", "?VATUEKCheck", 2);
    dodaj({"?VATDCheck", "?VAT27Check", "?VAT27KCheck", "?sVAT27OpcjeGrupowania", "?PROMPTVAT27Grupowanie"}, 2);
    zakres("?WyslijDoMF", "?Delete", 4);
}

void StanOkna::DefineControls() {
    if (lista_ == Lista::Starsza) AddControl(w_.id("?BrowseQueue"), StanListyKontrolki);
    AddControl(w_.id("?List"), StanListyKontrolki);
    AddControl(w_.id("?CurrentTab"), StanZakladek);
    MAINSHEETCONTROL = w_.id("?CurrentTab");
    AddFirstField(w_.id("?List"), 0, 2);
    RESTOREMAINSHEET = zadanie_ == host::request::Insert ? 0 : 1;
}

std::string FormatListy::ModifyFormat(std::string_view format) {
    return VTListFormatManagerClass::ModifyFormat(host::CLIP(std::string(format)));
}

// ---- filter panel -----------------------------------------------------------------------------------

FiltrListy::FiltrListy(host::ui::Window& w, host::VTProcedureManagerClass& pm, const char* nazwaProcedury)
    : PanelFiltruListy(w, pm, nazwaProcedury, "Lista_deklaracji", "PodNag",
                       [&w] { w.post(ZdarzenieWymuszoneOdswiezenie); }) {}

// ---- the whole set --------------------------------------------------------------------------------

SkladnikiListy::SkladnikiListy(host::ui::Window& w, OknoListy& wm, host::VTProcedureManagerClass& pm, Lista lista,
                               const char* nazwaProcedury, Long numerListy, const Long& zadanieListy,
                               ZrodloStanu stanListy, ZmienneFiltru zmienne)
    : rozmiar(lista),
      stan(w, lista, zadanieListy),
      wydruk(w, pm, stanListy),
      analiza(w, pm, stanListy),
      wykres(w, wm, stanListy),
      wstega(w, wydruk, wykres),
      filtr(w, pm, nazwaProcedury),
      w_(w),
      wm_(wm),
      procedura_(nazwaProcedury),
      numerListy_(numerListy) {
    filtr.FILTERSTRING = &zmienne.nazwa;
    filtr.FILTERISWORKING = &zmienne.dziala;
    filtr.TEXT1 = &zmienne.tekst1;
    filtr.TEXT2 = &zmienne.tekst2;
}

void SkladnikiListy::PrzedInit() {
    wm_.SetWindowResizer(rozmiar);
    stan.Init(w_, procedura_);
}

void SkladnikiListy::PoInit(Long idProcedury) {
    for (host::WindowControlClass* o : std::initializer_list<host::WindowControlClass*>{&filtr, &wydruk, &analiza, &wykres})
        wm_.ZarejestrujKontrolke(*o);
    wm_.ZarejestrujKontrolke(*this);
    wstega.Pokaz("?TOOLBAR1");
    raporty.Init(idProcedury, formaty.GetFormatVariant(), numerListy_);
}

void UstawZrodloKolumnUzytkownika(host::VTCustomListBoxColumnsClass& kolumny) {
    std::vector<host::ui::ListTableRef> t;
    if (auto* pon = host::db::findTable("PodNag")) t.push_back({pon, "A", host::ui::ListTableRef::Join::Base, {}});
    kolumny.SetSource(std::move(t), "HYK.PodNag A");
}

std::string WarunekKolumnUzytkownika(Short gidTyp, Long gidNumer) {
    return "(PON_GIDTyp=" + std::to_string(gidTyp) + " AND PON_GIDNumer=" + std::to_string(gidNumer) + ")";
}

void SkladnikiListy::ustawKolumny(Long idProcedury, const std::vector<PoleKolejki>& pola,
                                  const std::function<void()>& poKolumnach) {
    const auto& k = host::Grupa_konfiguracji();
    const Long kontekst = formaty.GetFormatVariant();
    kolumny.Init(idProcedury, kontekst, numerListy_);
    UstawZrodloKolumnUzytkownika(kolumny);
    kolumny.AddColumnsToQueue("BEGIN");
    for (const auto& p : pola) kolumny.AddColumnsToQueue(p.nazwa, p.typ, p.rozmiar);
    (void)kolumny.GenerateQueue();
    kolumnyEksportu.Init(idProcedury, kontekst, numerListy_);
    UstawZrodloKolumnUzytkownika(kolumnyEksportu);
    kolumnyEksportu.QUIET = 1;  // the list's own object reports a refused column once
    kolumnyEksportu.AddColumnsToQueue("BEGIN");
    for (const char* p : {"Field1", "Field2", "Field3", "Field4", "Field5"}) kolumnyEksportu.AddColumnsToQueue(p, "STRING", 512);
    (void)kolumnyEksportu.GenerateQueue();
    if (poKolumnach) poKolumnach();
    formaty.Init(host::ui::ApplicationKey, std::to_string(idProcedury) + ":" + std::to_string(kontekst), k.OperatorNumer,
                 w_.id("?List"), numerListy_, &w_);
    formaty.BindInterface();
    wm_.AddEventTaker(formaty);
}

void SkladnikiListy::PrzywrocStan() { stan.Restore(); }

void SkladnikiListy::PrzedZamknieciem() {
    stan.Save();
    wstega.ReleaseControls();
}

void SkladnikiListy::AfterWindowOpening() {
    // The test control is for support only.
    if (host::Grupa_konfiguracji().TrybDiagnostyczny) w_.unhide("?ButtonTest");
    else w_.hide("?ButtonTest");
}

}  // namespace skladniki
}  // namespace vatlist
