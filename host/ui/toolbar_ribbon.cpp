#include "host/ui/toolbar_ribbon.h"

#include <algorithm>
#include <mutex>

#include "host/rt/threads.h"
#include "host/svc/messages.h"
#include "host/svc/translator.h"
#include "host/ui/window_manager.h"

namespace host {
namespace {
struct Kolejka {
    std::mutex m;
    std::vector<ToolbarControlProc> q;
};
Kolejka& kolejka() {
    static Kolejka k;
    return k;
}
}  // namespace

void AddToolbarControlProc(const ToolbarControlProc& p) {
    auto& k = kolejka();
    std::lock_guard lock(k.m);
    k.q.push_back(p);
}

void RemoveToolbarControlProc(unsigned long handle, long thread) {
    auto& k = kolejka();
    std::lock_guard lock(k.m);
    std::erase_if(k.q, [&](const ToolbarControlProc& p) { return p.handle == handle && p.thread == thread; });
}

std::vector<ToolbarControlProc> QPROCADDRSFORTOOLBARCTRLS() {
    auto& k = kolejka();
    std::lock_guard lock(k.m);
    return k.q;
}

void ToolbarRibbonClass::Init() {
    OMGR = &OVTRIBBONMGR();
    DISABLED = G_DONTUSERIBBON;
}

void ToolbarRibbonClass::BuildRibbon() {
    if (!OMGR || DISABLED) return;
    const auto& tl = OTLUMACZ();
    if (AddRibbonTab(w_.title()).empty()) {
        HYKERR(2861, tl.TlumaczTekst(TekstBleduZakladki));
        DISABLED = 1;
        w_.post(EVENT::CloseWindow);
        return;
    }
    const long watek = THREAD();
    std::string grupa = AddRibbonGroup(tl.TlumaczTekst("Ogólne"), TABID);
    for (const auto& p : przyciski_) {
        const Long c = w_.id(p.kontrolka);
        const unsigned long uchwyt = VTGETCONTROLHANDLE(c);
        QRIBBONMIMICS.push_back({uchwyt, 0, TABID});
        AddToolbarControlProc({uchwyt, VTGETCONTROLWNDPROC(c), watek});
        std::string item = AddControl(grupa, tl.TlumaczTekst(p.tekst), p.ikona, p.kontrolka, p.lista ? 2 : 1, 0,
                                      watek, uchwyt);
        if (p.lista) AddPopupParent(p.lista, item);
        elementy_.push_back({c, item, p.ukryty});
    }
    OdswiezStany();
    std::string edycja = AddRibbonGroup(tl.TlumaczTekst("Edycja"), TABID);
    AddControl(edycja, tl.TlumaczTekst("Wytnij"), "~R_Wytnij.ico", "STD:CUT", 1, 0);
    AddControl(edycja, tl.TlumaczTekst("Kopiuj"), "~R_Kopiuj.ico", "STD:COPY", 1, 0);
    AddControl(edycja, tl.TlumaczTekst("Wklej"), "~R_Wklej.ico", "STD:PASTE", 1, 0);
    CreateRibbon();
}

void ToolbarRibbonClass::ReleaseControls() {
    if (!OMGR || DISABLED) return;
    const long watek = THREAD();
    for (const auto& m : QRIBBONMIMICS) RemoveToolbarControlProc(m.handle, watek);
    QRIBBONMIMICS.clear();
}

void ToolbarRibbonClass::OdswiezStany() {
    if (!OMGR || DISABLED) return;
    // A control's own flag: the tool bar around it is hidden because the ribbon stands in for it.
    for (auto& e : elementy_) {
        const auto* k = w_.find(e.kontrolka);
        const bool ukryta = e.ukryty || (k && k->hidden);
        SetControlState(e.pozycja, ukryta ? 0 : 1, e.ukryty || w_.enabled(e.kontrolka) ? 1 : 0);
    }
}

void ToolbarRibbonClass::Pokaz(std::string_view pasekNarzedzi) {
    Init();
    if (DISABLED) {
        // Without the ribbon the host's docked tool bar, when in use, takes the buttons over: the
        // window's own strip would show them twice.
        if (G_USEVTDOCKEDTOOLBAR) w_.hide(pasekNarzedzi);
        return;
    }
    BuildRibbon();
    w_.hide(pasekNarzedzi);
}

void ToolbarRibbonClass::OtworzListeWydruku(PrintButtonClass& p, Long lista) {
    p.POPRINTMANAGER->mailMode = lista == 4 ? 1 : 0;
    if (p.PrepareTakeEvent()) return;
    GeneratePopup(p.PopupTworz(), lista);
}

void ToolbarRibbonClass::WykonajPozycjeWydruku(PrintButtonClass& p, Long lista, Long pozycja) {
    p.POPRINTMANAGER->mailMode = lista == 4 ? 1 : 0;
    p.PopupWykonaj(pozycja);
    p.PoWykonaniuAkcji();
}

Long ToolbarRibbonClass::TakeEvent(Long event, Long control) {
    if (!OMGR || DISABLED) return 0;
    VTRibbonClass::TakeEvent(event, control);
    if (event == EVENT::CloseWindow) {
        RemoveRibbonTab();
        return 0;
    }
    if (event != EVENT::Notify) return 0;
    Long parametr = 0;
    const Long kod = NOTIFICATION(nullptr, &parametr);
    if (kod == 107) OtworzListe(parametr);
    else if (kod == 106) WykonajPozycje((parametr >> 16) & 0xFFFF, parametr & 0xFFFF);
    return 0;
}

}  // namespace host
