// The chrome of the family form shell: buttons, pin, resizer, ribbon tab, list report menus and
// layouts, the pre-posting context menu.
#include "forms/vat7/window/chrome.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "forms/vat7/window/form.h"
#include "host/db/record.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/messages.h"
#include "host/ui/list_menu.h"
#include "host/ui/toolbar_ribbon.h"

namespace vat7 {

using host::db::buf;
namespace EVENT = host::EVENT;

namespace {

// The declaration's own filter of printed and analysed values.
std::string filtrDeklaracjiVat7() {
    const auto& p = buf<PodNag>();
    return fmt::format("POE_GIDtyp={} AND POE_GIDFirma={} AND POE_GIDNumer={}", p.GIDTyp, p.GIDFirma, p.GIDNumer);
}

// The controls the resizer moves, grouped by how they move: the forms hand them over in an order
// of their own (a VAT-7D window the pin second), but each control moves by its own mode alone,
// so the order in which they are handed over changes nothing on the screen.
const Kotwica Kotwice[] = {
    {32, {"?Sheet1"}},  // the oldest forms' tab sheet
    {1, {"?PobierzUPO", "?IdKsiegowePrompt", "?DZKIdentyfikator", "?PromptZDStatus", "?sZDStatus", "?Cli_Zapisz",
         "?Cli_Anuluj", "?PrzeliczButton"}},
    {2, {"?SchematPrompt", "?sSchemat", "?DziennikPrompt", "?PON:Dziennik", "?KsiegujButton", "?PON:NieKsiegowac",
         "?PromptPodsumowanie", "?GroupZDKorektaVat", "?dZDNaDzien_Kor", "?btnWZDKorNaDzien", "?PromptZDKorektaRejestr",
         "?RejestrWierz", "?PromptZDKorektaTypDok", "?ListZDTypKor", "?btnWZDGenerujKorVat", "?Przeslona:2"}},
    {4, {"?PopupButton", "?PopupCheck", "?Platnosc:Change", "?Platnosc:Delete", "?BRW13::TotalWorking", "?Insert",
         "?Change", "?Delete", "?dZDNaDzien", "?bWZDSuma", "?btnWZDNaDzien", "?btnPrzelczVATZD", "?btnWZDPodgladDok",
         "?btnWZDDodajPlatnosc", "?btnWZDPodgladPlat", "?btnWZDDelete", "?ReadOnlyMode", "?Pinezka"}},
    // The remarks of the advance-payment tab and the NAD-ZP justification: the VAT-7D windows' own.
    {16, {"?OrdZU:TrescUzasadnienia", "?VatZZ:sPowodZwrotu", "?VatZZ:TrescUzasadnienia", "?VatZT:TrescUzasadnienia",
          "?PON:Uwagi", "?NadZP:TrescUzasadnienia"}},
    {18, {"?bqWierzycielSumy"}},
    {64, {"?CurrentTab", "?BrowseQueue", "?List", "?bqWierzyciel", "?CurrentTabZD", "?ControlImage", "?RegionImage"}},
};
// The attachment panel, whose controls a window may lack.

}  // namespace

// ---- pin and buttons ---------------------------------------------------------------------------------

Chrom::Chrom(Vat7Form& f)
    : pinezka(f.w, f.Pinezka), wydruk(f), analiza(f), wykres(f), rozmiar(f, *f.v.window, Kotwice), wstega(formaWstegi(f)),
      menu(f) {}

void PinezkaFormularza::AfterWindowOpening() {
    PINEZKACONTROL = w_.id("?Pinezka");
    PINEZKAVALUE = &pinezka_;
    WINDOW = &w_;
    WINDOWPROCADDR = host::VTGETCONTROLWNDPROC(0);
}

// A form opened while the host's frame runs without tool bars shows none of its own (unless the
// programming interface drives the host). The host keeps no frame height here: only the bar goes.
void OknoFormularza::Init() {
    if (WINDOW && host::PasekOknaUkryty()) WINDOW->hide("?TOOLBAR1");
    HYKWindowManagerClass::Init();
}

void OknoFormularza::SetWindowMinMaxSize() {
    MINSIZEX = ORYGSIZEX;
    MINSIZEY = ORYGSIZEY;
    if (szerokoscStala) MAXSIZEX = ORYGSIZEX;
}

void ustawPrzyciskiWydruku(host::PrintButtonClass& b, host::ui::Window& w, host::VTProcedureManagerClass& pm, Long& wydruk,
                           Long& poczta) {
    b.POPROCEDUREMANAGER = &pm;
    b.PRINTBUTTONCONTROL = w.id("?PrintButton");
    b.PRINTPOPUPCHECKCONTROL = w.id("?PrintPopupCheck");
    b.SetPrintPopupCheckValue(&wydruk);
    b.MAILBUTTONCONTROL = w.id("?MailButton");
    b.MAILPOPUPCHECKCONTROL = w.id("?MailPopupCheck");
    b.SetMailPopupCheckValue(&poczta);
}

void PrzyciskWydruku::AfterWindowOpening() {
    ustawPrzyciskiWydruku(*this, f_.w, f_.pm, wartoscWydruku, wartoscPoczty);
    PrintButtonClass::AfterWindowOpening();
}

Byte PrzyciskWydruku::ObliczParametry() {
    const Byte r = PrintButtonClass::ObliczParametry();
    if (!r) return 0;
    auto& m = *POPRINTMANAGER;
    m.finalFlag = 0;
    const auto& p = buf<PodNag>();
    if (f_.v.kindData.printNamesDeclaration) GGID = Gid{p.GIDTyp, p.GIDFirma, p.GIDNumer, p.GIDLp};
    // A print from an attachment's tab prints that attachment.
    const auto& c = f_.v.contexts;
    const Long kontekst = ObliczKontekst();
    std::string filtr;
    if (kontekst == c.ordZu) filtr = fmt::format("POE_GIDtyp=2769 AND POE_GIDNumer={}", f_.d.ORDZU.GIDNUMER);
    else if (kontekst == c.vatZz) filtr = fmt::format("POE_GIDtyp=2770 AND POE_GIDNumer={}", f_.d.VATZZ.GIDNUMER);
    else if (kontekst == c.vatZt) filtr = fmt::format("POE_GIDtyp=2771 AND POE_GIDNumer={}", f_.d.VATZT.GIDNUMER);
    else if (kontekst == c.nadZp && f_.v.features.nadZp)
        filtr = fmt::format("POE_GIDtyp=7713 AND POE_GIDNumer={}", f_.d.NADZP.GIDNUMER);
    else filtr = filtrDeklaracjiVat7();
    m.filter1 = m.filter2 = filtr;
    m.reportFormat = "@TXR";
    m.options = {};
    const auto& k = f_.v.kindData;
    auto zmienna = [&](std::string_view nazwa, Byte flaga, std::string wartosc) {
        m.UstawZmiennaDynamiczna(nazwa, wartosc, {}, "R", flaga);
    };
    // Where the form passes no variables, the print has its filters alone.
    if (!k.printVariables) return r;
    zmienna("PONGIDNumer", 1, std::to_string(p.GIDNumer));
    zmienna(k.printZdVariable, k.printZdVariableFlag, std::to_string(f_.d.VATZD.GIDNUMER));
    zmienna("LiczbaVatZD", 1, f_.d.Liczba[196].toString(2));
    zmienna("PONMiesiac", 1, std::to_string(f_.d.miesiac()));
    zmienna("PONRok", 1, std::to_string(f_.d.rok()));
    zmienna("PONGIDTyp", 1, std::to_string(p.GIDTyp));
    return r;
}

// A draft is saved before it is printed; a failed save stops the print (the save routine has told
// why) and leaves the parameters as they were.
Byte PrzyciskWydruku::PrzygotujWydruk() {
    POPRINTMANAGER->finalFlag = 0;
    const Byte r = PrintButtonClass::PrzygotujWydruk();
    if (!r) return 0;
    // The oldest forms print what is stored; changes are saved only when the user says so.
    if (f_.v.policies.lifeCycle == LifeCycle::OpenExisting) {
        if (!f_.ZapiszPrzedWydrukiem()) return 0;
    } else if (f_.d.sStatus == f_.tlumaczStatus(StatusBufor)) {
        zapisanoPrzedWydrukiem = true;
        const Step s = f_.ZapiszDoWydruku();
        // A save that ended the form closes its window, and nothing is printed of a form that is gone.
        if (s == Step::Leave) (void)f_.ZamknijOkno();
        if (s != Step::GoOn) return 0;
    }
    (void)ObliczParametry();
    POPRINTMANAGER->finalFlag = 0;
    return r;
}

// The save's accept-all pass accepts the popup checks too: no print or menu in the middle of a save.
Long PrzyciskWydruku::TakeControlEvent() { return f_.wPrzebiegu() ? 0 : PrintButtonClass::TakeControlEvent(); }
Long PrzyciskAnalizy::TakeControlEvent() { return f_.wPrzebiegu() ? 0 : SQLButtonClass::TakeControlEvent(); }
Long PrzyciskWykresu::TakeControlEvent() { return f_.wPrzebiegu() ? 0 : GraphButtonVTClass::TakeControlEvent(); }

Byte PrzyciskWydruku::WykonajProcesyPrzedWydrukiem(Long) {
    if (!PrintButtonClass::WykonajProcesyPrzedWydrukiem(0)) return 0;
    const Long wynik = host::PROCESYDRUKOWANIE(f_.pm.PodajProceduraID());
    return !f_.v.kindData.printProcessesDecide || wynik ? 1 : 0;
}

void PrzyciskAnalizy::AfterWindowOpening() {
    POPROCEDUREMANAGER = &f_.pm;
    SQLBUTTONCONTROL = f_.w.id("?SqlButton");
    SQLButtonClass::AfterWindowOpening();
}

Byte PrzyciskAnalizy::ObliczParametry() {
    const Byte r = SQLButtonClass::ObliczParametry();
    if (!r) return 0;
    POSQLMANAGER->condition1 = filtrDeklaracjiVat7();
    // The oldest forms hand the analysis no empty SQL literals.
    const std::string_view reszta = f_.v.kindData.analysisTextsQuoted ? "''" : "";
    POSQLMANAGER->condition2 = reszta;
    POSQLMANAGER->condition3 = reszta;
    return r;
}

Byte PrzyciskAnalizy::PrzygotujRaport() {
    const Byte r = SQLButtonClass::PrzygotujRaport();
    if (r) (void)ObliczParametry();
    return r;
}

void PrzyciskWykresu::AfterWindowOpening() {
    GRAPHBUTTONCONTROL = f_.w.id("?GraphButton");
    GRAPHPOPUPCHECKCONTROL = f_.w.id("?GraphPopupCheck");
    SetGraphPopupCheckValue(&wartoscWykresu);
    POWINDOW = &f_.wm;
    SetGraphManager(menedzer);
    GraphButtonVTClass::AfterWindowOpening();
}

Byte PrzyciskWykresu::ObliczParametry() {
    const Byte r = GraphButtonVTClass::ObliczParametry();
    if (!r) return 0;
    auto& m = *POGRAPHMANAGER;
    m.CzyscZmienneDynamiczne();
    m.CzyscParametryBI();
    m.condition1.clear();
    m.condition2.clear();
    m.condition3.clear();
    if (m.condition1.empty()) m.condition1 = m.PobierzZmiennaDynamiczna("FiltrApp");
    if (m.PobierzZmiennaDynamiczna("FiltrApp").empty()) m.DodajZmiennaDynamiczna("FiltrApp", m.condition1);
    return r;
}

// ---- resizer --------------------------------------------------------------------------------------

void ZmianaRozmiaru::Init() {
    WindowResizerClass::Init();
    // A control the window anchors itself takes only the window's flags.
    const auto wlasne = anchorsOf(okno_);
    auto wlasna = [&](std::string_view c) {
        return std::any_of(wlasne.begin(), wlasne.end(), [&](const Kotwica& k) {
            return std::find(k.kontrolki.begin(), k.kontrolki.end(), c) != k.kontrolki.end();
        });
    };
    // A window that gives its whole list takes none of the family's.
    if (!anchorsAloneOf(okno_))
        for (const auto& k : kotwice_)
            for (auto c : k.kontrolki)
                if (!wlasna(c)) DodajKontrolke(labelOf(okno_, c), k.flagi, 100, 100);
    for (const auto& k : wlasne)
        for (auto c : k.kontrolki) DodajKontrolke(labelOf(okno_, c), k.flagi, 100, 100);
    p_.ZakotwiczZalaczniki(*this);
}

void ZmianaRozmiaru::PrzedPrzesunieciemKontrolek() { p_.PodzialPrzedPrzesunieciem(); }

void ZmianaRozmiaru::PoPrzesunieciuKontrolek() { p_.PodzialPoPrzesunieciu(); }

// ---- ribbon -------------------------------------------------------------------------------------------

void WstegaFormularza::Init() {
    OMGR = &host::OVTRIBBONMGR();
    DISABLED = host::G_DONTUSERIBBON;
    VTRibbonClass::Init();
}

void WstegaFormularza::BuildRibbon() {
    if (!wUzyciu()) return;
    auto& w = *f_.okno;
    watek_ = host::THREAD();
    if (host::CLIP(AddRibbonTab(w.title(), 1, 1)).empty()) {
        host::HYKERR(2861, f_.tlumacz(host::ToolbarRibbonClass::TekstBleduZakladki));
        DISABLED = 1;
        f_.zamknij();
        return;
    }
    // Every mirrored control is recorded with the window, so that releasing the tab takes all of
    // them out of the host's queue.
    auto zapamietaj = [&](Long kontrolka) {
        const unsigned long uchwyt = host::VTGETCONTROLHANDLE(kontrolka);
        QRIBBONMIMICS.push_back({uchwyt, 0, TABID});
        host::AddToolbarControlProc({uchwyt, host::VTGETCONTROLWNDPROC(kontrolka), watek_});
        return uchwyt;
    };
    (void)zapamietaj(0);
    // The group's caption goes through the translator as every other caption does, also where a
    // window would hand "Ogólne" over as it stands: the translator gives the module's Polish
    // texts back as they are, so the tab shows the same, and one rule serves every form.
    const std::string ogolne = AddRibbonGroup(f_.tlumacz("Ogólne"), TABID, 1);
    for (const RibbonItem& p : f_.pozycje()) {
        // A button mirrors a tool-bar control: where the window has no such control (a window that
        // drops it), there is nothing to mirror and no button.
        const Long c = f_.kontrolka(p.control);
        if (!c) continue;
        const std::string id = AddControl(ogolne, f_.tlumacz(p.caption), p.icon, p.action, p.kind, p.style, watek_,
                                          host::VTGETCONTROLHANDLE(c));
        if (p.popup) AddPopupParent(p.popup, id);
        SetControlState(id, w.hidden(c) ? 0 : 1, w.enabled(c) ? 1 : 0);
        (void)zapamietaj(c);
    }
    const std::string edycja = AddRibbonGroup(f_.tlumacz("Edycja"), TABID, 1);
    AddControl(edycja, f_.tlumacz("Wytnij"), "~R_Wytnij.ico", "STD:CUT", 1, 3, 1);
    AddControl(edycja, f_.tlumacz("Kopiuj"), "~R_Kopiuj.ico", "STD:COPY", 1, 3, 1);
    AddControl(edycja, f_.tlumacz("Wklej"), "~R_Wklej.ico", "STD:PASTE", 1, 3, 1);
    CreateRibbon();
}

void WstegaFormularza::ReleaseControls() {
    if (!wUzyciu()) return;
    for (const auto& m : QRIBBONMIMICS) host::RemoveToolbarControlProc(m.handle, watek_);
    QRIBBONMIMICS.clear();
}

void WstegaFormularza::Usun() {
    if (!wUzyciu() || TABID.empty()) return;
    RemoveRibbonTab();
    TABID.clear();
}

Long WstegaFormularza::TakeEvent(Long event, Long control) {
    if (!wUzyciu()) return 0;
    VTRibbonClass::TakeEvent(event, control);
    if (event == EVENT::CloseWindow) {
        Usun();
        return 0;
    }
    if (event != EVENT::Notify) return 0;
    Long parametr = 0;
    const Long kod = host::NOTIFICATION(nullptr, &parametr);
    auto* wydruk = f_.wydruk;
    auto* wykres = f_.wykres;
    if (kod == 107) {
        if ((parametr == 2 || parametr == 4) && wydruk) {
            if (wydruk->PrepareTakeEvent()) return 0;
            wydruk->POPRINTMANAGER->mailMode = parametr == 4 ? 1 : 0;
            if (wydruk->PrepareDrukujOnCheckEvent(parametr)) return 0;
            GeneratePopup(wydruk->PopupTworz(), parametr, watek_);
        } else if (parametr == 6 && wykres) {
            GeneratePopup(wykres->PopupTworz(), 6, watek_);
        }
    } else if (kod == 106) {
        const Long kontrolka = (parametr >> 16) & 0xFFFF, pozycja = parametr & 0xFFFF;
        if ((kontrolka == 2 || kontrolka == 4) && wydruk) {
            if (wydruk->PrepareDrukujOnCheckEvent(kontrolka)) return 0;
            wydruk->PopupWykonaj(pozycja);
            wydruk->PoWykonaniuAkcji();
        } else if (kontrolka == 6 && wykres) {
            wykres->PopupWykonaj(pozycja);
        }
    }
    return 0;
}

namespace {
bool oknoZWykresem(const WindowData& okno) {
    const auto obiekty = objectsOf(okno);
    return std::find(obiekty.begin(), obiekty.end(), WindowObject::Graph) != obiekty.end();
}
}  // namespace

WstegaFormularza::Forma formaWstegi(Vat7Form& f) {
    return {.okno = &f.w,
            .tlumacz = [&f](std::string_view t) { return f.tlumacz(t); },
            .zamknij = [&f] { f.postZamkniecie(); },
            .pozycje = [&f] { return ribbonOf(*f.v.window); },
            .kontrolka = [&f](std::string_view l) { return f.w.id(labelOf(*f.v.window, l)); },
            .wydruk = &f.chrom.wydruk,
            // Control 6 is the chart only where the window has one (else the analysis button).
            .wykres = oknoZWykresem(*f.v.window) ? &f.chrom.wykres : nullptr};
}

// ---- list menus ----------------------------------------------------------------------------------------

void MenuListy::Init(host::ui::Window& w, Long idProcedury, Long lista, Long numerListy) {
    formaty.Init(host::ui::ApplicationKey, fmt::format("{}:{}", idProcedury, formaty.GetFormatVariant()),
                 host::Grupa_konfiguracji().OperatorNumer, lista, numerListy, &w);
    formaty.BindInterface(1, 2, 0);
    raporty.Init(idProcedury, raporty.GetContext(Byte(formaty.GetFormatVariant())), numerListy);
}

void MenuListy::Pokaz() { Pokaz(raporty, formaty); }

void MenuListy::Pokaz(RaportyKvarolt& raporty, FormatListy& formaty) {
    host::ui::WykonajZMenuListy(raporty, formaty, host::POPUP(host::ui::TekstMenuListy(raporty, formaty)));
}

// ---- the pre-posting context menu -----------------------------------------------------------------

// The pending key code is not cleared: the key that opened the menu (Shift+F10, the right button)
// is none of the keys the list's other handlers act on.
std::string MenuPredekretow::ZbudujMenu() {
    tekst1_.clear();
    if (f_.listaPredekretow.maWiersze()) f_.listaPredekretow.WybierzBiezacy();
    auto& l = f_.chrom.listy;
    l.raporty[3].ModifyPopup(tekst1_, -1, 0);
    if (l.predekretyMajaUklady) {
        tekst2_ = tekst1_;
        l.formaty[3].MakePopup(tekst2_, 0);
        tekst1_ = tekst2_;
    }
    OPOPUPMENU->Init();
    if (!host::CLIP(tekst1_).empty()) OPOPUPMENU->AddMenu(tekst1_);
    return OPOPUPMENU->GetMenuText();
}

void MenuPredekretow::WykonajPozycje(Long pozycja) {
    if (OPOPUPMENU->GetItems() == 0) (void)ZbudujMenu();
    if (OPOPUPMENU->GetItemName(pozycja).empty() || !OPOPUPMENU->GetItemEnabled(pozycja)) return;
    auto& l = f_.chrom.listy;
    (void)l.raporty[3].DispatchChoice(pozycja);
    if (pozycja != 0 && l.predekretyMajaUklady) (void)l.formaty[3].DispatchChoice(pozycja);
}

void MenuPredekretow::Pokaz() {
    const std::string menu = ZbudujMenu();
    if (const Long n = host::POPUP(menu); n > 0) WykonajPozycje(n);
}

Long MenuPredekretow::pozycjaKlawisza(Long klawisz) {
    using namespace host::KEY;
    const Long cyfra = code(klawisz) - Digit0;
    if (cyfra < 1 || cyfra > 9) return 0;
    if (modifiers(klawisz) == Ctrl) return cyfra;
    if (modifiers(klawisz) == Ctrl + Shift) return 9 + cyfra;
    return 0;
}
// ---- the form's steps --------------------------------------------------------------------------------

// The ribbon tab in place of the tool bar (unless the host switched the ribbon off), then the
// layout managers and report menus of the four lists.
void Vat7Form::UstawChrom() {
    auto& wstega = chrom.wstega;
    wstega.Init();
    if (!wstega.DISABLED) {
        wstega.BuildRibbon();
        if (wstega.wUzyciu()) w.hide("?TOOLBAR1");
    }
    const std::pair<const char*, Long> listy[] = {{"?BrowseQueue", v.id.listPayments},
                                                  {"?bqWierzyciel", v.id.listZdPositions},
                                                  {"?bqWierzycielSumy", v.id.listZdSums},
                                                  {"?List", v.id.listPrePostings}};
    auto& l = chrom.listy;
    for (size_t i = 0; i < std::size(listy); ++i) {
        // The VAT-ZD lists exist only with the attachment.
        if ((i == 1 || i == 2) && v.features.vatZd == VatZdMode::None) continue;
        auto& f = l.formaty[i];
        f.Init(host::ui::ApplicationKey, fmt::format("{}:{}", idProcedury, f.GetFormatVariant()),
               host::Grupa_konfiguracji().OperatorNumer, w.id(listy[i].first), listy[i].second, &w);
        f.BindInterface(1, 2, 0);
        // The pre-posting list's report menu is used through its context menu only.
        if (i < 3) l.raporty[i].Init(idProcedury, l.raporty[i].GetContext(Byte(f.GetFormatVariant())), listy[i].second);
    }
    l.predekretyMajaUklady = true;
    // After the operator's layout, so that a saved layout names the account sides as configured too.
    if (v.features.payments && host::Grupa_konfiguracji().NazwyStron == 2) {
        const Long lista = w.id("?List");
        w.setFormat(lista, host::POLSKIENAZWYSTRON(w.format(lista)));
    }
    numberBoxes();
}

namespace {
// The prompt standing right before a box whose caption starts with the box's number ("6. Urząd
// ..."): the box's own label, which the host does not pair with it where a section heading stands
// before the prompt.
std::optional<std::string> promptPrzedPolem(const host::ui::Window& w, Long pole, const std::string& nr) {
    const auto numery = w.numbers();
    const auto it = std::find(numery.begin(), numery.end(), pole);
    if (it == numery.begin() || it == numery.end()) return std::nullopt;
    const auto* p = w.find(*std::prev(it));
    const auto* c = w.find(pole);
    if (!p || !c || p->type != host::ui::ControlType::Prompt || p->parent != c->parent) return std::nullopt;
    const std::string tekst = host::CLIP(p->text);
    if (tekst.starts_with(nr + " ")) return tekst;
    // A box of a sub-row stored under its row's number ("20a." under 20) shows its own number.
    const std::string_view cyfry = std::string_view(nr).substr(0, nr.size() - 1);
    if (tekst.size() == cyfry.size() + 2 && tekst.starts_with(cyfry) && tekst.back() == '.' &&
        std::islower(static_cast<unsigned char>(tekst[cyfry.size()])))
        return tekst;
    return std::nullopt;
}

// A prompt that holds a printed box number alone ("45", "45."), or -1.
Long numerPozycji(std::string_view tekst) {
    if (!tekst.empty() && tekst.back() == '.') tekst.remove_suffix(1);
    if (tekst.empty() || tekst.size() > 3 || !std::all_of(tekst.begin(), tekst.end(), [](char z) { return z >= '0' && z <= '9'; }))
        return -1;
    return Long(std::stol(std::string(tekst)));
}

// The prompt right after a box, in its container, or nullptr.
const host::ui::Control* promptZaPolem(const host::ui::Window& w, Long pole) {
    const auto numery = w.numbers();
    const auto it = std::find(numery.begin(), numery.end(), pole);
    if (it == numery.end() || std::next(it) == numery.end()) return nullptr;
    const auto* p = w.find(*std::next(it));
    const auto* c = w.find(pole);
    return p && c && p->type == host::ui::ControlType::Prompt && p->parent == c->parent ? p : nullptr;
}
}  // namespace

// Each box shows the number it has on the printed form, where the window sets no prompt of its own
// beside it, followed by its row's text where the window gives one (a text that starts with the
// box's number already holds it). Positions from 150 on are the system's own codes, printed
// nowhere: their boxes show their row's text alone.
void Vat7Form::numberBoxes() {
    constexpr Long PierwszyKodWlasny = 150;
    std::map<Long, std::string_view> etykiety;
    for (const BoxLabel& e : v.window->boxLabels)
        if (const Long c = w.id(e.control)) etykiety[c] = e.text;
    for (const CatalogRow& r : d.generation().catalogue) {
        const Long numer = shownNumber(v, r);
        if (numer <= 0 || numer >= PierwszyKodWlasny) continue;
        const std::string nr = fmt::format("{}.", numer);
        for (const std::string& l : {fmt::format("?VAT7:Liczba_{}", r.item), fmt::format("?VAT7:Tekst_{}", r.item)}) {
            const Long c = w.id(l);
            if (!c) continue;
            if (auto e = etykiety.find(c); e != etykiety.end()) {
                const std::string_view t = e->second;
                w.setPrompt(c, t.starts_with(nr + " ") ? std::string(t) : nr + " " + std::string(t));
                etykiety.erase(e);
            } else {
                // Where a row's two boxes stand between their numbers in the window's order, the
                // host pairs the first box with the row's text and the second with the first's
                // number: the number standing right after a box is its own, and another box's
                // number is never a box's prompt.
                const std::string sparowany = w.promptOf(c, false);
                const auto* za = promptZaPolem(w, c);
                const Long numerSparowanego = numerPozycji(host::CLIP(sparowany));
                if (za && numerPozycji(host::CLIP(za->text)) == numer && numerSparowanego != numer)
                    w.setPrompt(c, nr);
                else if (sparowany.empty() || (numerSparowanego >= 0 && numerSparowanego != numer))
                    w.setPrompt(c, promptPrzedPolem(w, c, nr).value_or(nr));
            }
        }
    }
    for (const auto& [c, t] : etykiety) w.setPrompt(c, std::string(t));
}

}  // namespace vat7
