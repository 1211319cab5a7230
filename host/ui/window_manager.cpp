#include "host/ui/window_manager.h"

#include <algorithm>
#include <atomic>

#include "host/svc/callbacks.h"
#include "host/svc/config.h"
#include "host/ui/extension_hooks.h"
#include "host/ui/ribbon.h"

namespace host::ui {
namespace {
std::vector<std::string>& actions() {
    thread_local std::vector<std::string> a;
    return a;
}
}  // namespace

const std::vector<std::string>& uiActions() { return actions(); }
void recordAction(std::string action) { actions().push_back(std::move(action)); }
void clearUiActions() { actions().clear(); }

}  // namespace host::ui

namespace host {

Byte G_DONTUSERIBBON = 0;
Byte G_USEVTDOCKEDTOOLBAR = 0;
Byte LSUBCLASSUJ = 0;
namespace {
std::atomic<Long> apiActive{0};
}
Long GETVTAPIACTIVE() { return apiActive.load(); }
void SETVTAPIACTIVE(Long on) { apiActive = on; }

namespace {
std::atomic<Long> propPaska{1};
}
Long SYSTEMPROP(Long property) { return property == PropWlasciwoscPaska ? propPaska.load() : 0; }
void SETSYSTEMPROP(Long property, Long value) {
    if (property == PropWlasciwoscPaska) propPaska = value;
}

// -- managed objects ------------------------------------------------------------------------------

ui::Window* WindowControlClass::window() const {
    if (POWINDOWMANAGER && POWINDOWMANAGER->WINDOW) return POWINDOWMANAGER->WINDOW;
    return ui::topWindow();
}

Long WindowControlClass::TakeEvent() {
    PreHandleEvent();
    Long r = HandleEvent();
    PostHandleEvent();
    return r;
}

Long WindowControlClass::HandleEvent() {
    auto w = window();
    if (!w || !w->field()) return 0;
    auto own = OwnControls();
    if (std::find(own.begin(), own.end(), w->field()) == own.end()) return 0;
    return TakeControlEvent();
}

// -- resizer ---------------------------------------------------------------------------------------

void WindowResizerClass::DodajKontrolke(Long control, Long flags, Long px, Long py) {
    anchors_.push_back({control, flags, px, py});
}
Long WindowResizerClass::SprawdzKontrolke(Long control, Long flags, Long px, Long py) {
    auto w = WINDOW ? WINDOW : ui::topWindow();
    if (!control || (w && !w->find(control))) return 0;
    DodajKontrolke(control, flags, px, py);
    return 1;
}
void WindowResizerClass::DodajKontrolke(std::string_view label, Long flags, Long px, Long py) {
    auto w = WINDOW ? WINDOW : ui::topWindow();
    if (Long n = w ? w->id(label) : 0) DodajKontrolke(n, flags, px, py);
}
Long WindowResizerClass::SprawdzKontrolke(std::string_view label, Long flags, Long px, Long py) {
    auto w = WINDOW ? WINDOW : ui::topWindow();
    return SprawdzKontrolke(w ? w->id(label) : 0, flags, px, py);
}
void WindowResizerClass::Resize(Long width, Long height) {
    PrzedPrzesunieciemKontrolek();
    PrzesunSpecjalneKontrolki();
    ui::recordAction("resize " + std::to_string(width) + "x" + std::to_string(height));
    PoPrzesunieciuKontrolek();
}

// -- window manager --------------------------------------------------------------------------------

HYKWindowManagerClass::HYKWindowManagerClass()
    : ownSaver_(std::make_unique<WindowStateSaverClass>()) {
    OWINDOWSAVER = ownSaver_.get();
}

HYKWindowManagerClass::~HYKWindowManagerClass() = default;

void HYKWindowManagerClass::Init() {
    if (resizer_) {
        resizer_->WINDOW = WINDOW;
        resizer_->Init();
    }
    if (!ORYGSIZEX && !ORYGSIZEY) {
        if (!WIDTH && !HEIGHT && WINDOW) WIDTH = WINDOW->designedWidth(), HEIGHT = WINDOW->designedHeight();
        ORYGSIZEX = WIDTH, ORYGSIZEY = HEIGHT;
    }
    SetWindowMinMaxSize();
    keepSizeLimits();
}

void HYKWindowManagerClass::keepSizeLimits() {
    WIDTH = std::max(WIDTH, MINSIZEX);
    if (MAXSIZEX) WIDTH = std::min(WIDTH, MAXSIZEX);
    HEIGHT = std::max(HEIGHT, MINSIZEY);
}

Long HYKWindowManagerClass::TakeEvent() {
    PreHandleEvent();
    Long r = HandleEvent();
    PostHandleEvent();
    return r;
}

void HYKWindowManagerClass::SetAlerts() {
    for (auto c : controls_) c->SetAlerts();
}
void HYKWindowManagerClass::RefreshWindow(Long force) {
    for (auto c : controls_) c->RefreshWindow(force);
}
void HYKWindowManagerClass::AfterWindowOpening() {
    for (auto c : controls_) c->AfterWindowOpening();
}
void HYKWindowManagerClass::BeforeWindowClosing() {
    for (auto c : controls_) c->BeforeWindowClosing();
}
void HYKWindowManagerClass::AfterWindowClosing() {
    for (auto c : controls_) c->AfterWindowClosing();
}
void HYKWindowManagerClass::CloseWindow() {
    if (WINDOW) WINDOW->post(EVENT::CloseWindow);
}
void HYKWindowManagerClass::CancelWindow() {
    if (WINDOW) WINDOW->post(EVENT::CloseWindow, Long(0), KEY::Esc);
}

void HYKWindowManagerClass::FinishWindow(bool windowOpen) {
    if (windowOpen) {
        BeforeWindowClosing();
        SaveWindowPos();
        Kill();
        if (WINDOW) WINDOW->close();
    }
    AfterWindowClosing();
}

void HYKWindowManagerClass::SetWindowResizer(WindowResizerClass& resizer) { resizer_ = &resizer; }

void HYKWindowManagerClass::ZarejestrujKontrolke(WindowControlClass& object) {
    object.POWINDOWMANAGER = this;
    if (std::find(controls_.begin(), controls_.end(), &object) == controls_.end()) controls_.push_back(&object);
}

Long HYKWindowManagerClass::SendEvent() {
    for (auto c : controls_)
        if (c->TakeEvent() == 1) return 1;
    return TakeEvent() == 1 ? 1 : 0;
}

void HYKWindowManagerClass::SaveWindowPos() {
    if (!SAVEPOSITION || SPROCEDURENAME.empty()) return;
    Long focus = WINDOW ? WINDOW->focus() : 0;
    std::string v = std::to_string(X) + "," + std::to_string(Y) + "," + std::to_string(WIDTH) + "," +
                    std::to_string(HEIGHT) + "," + std::to_string(focus);
    PUTCONFIGW(ui::ApplicationKey, SPROCEDURENAME, "WindowPos", v);
}

Long HYKWindowManagerClass::RestoreWindowPos() {
    if (!SAVEPOSITION || SPROCEDURENAME.empty()) return 0;
    std::string v = GETCONFIGW(ui::ApplicationKey, SPROCEDURENAME, "WindowPos");
    Long values[5] = {X, Y, WIDTH, HEIGHT, 0};
    size_t i = 0, start = 0;
    while (i < 5 && start <= v.size() && !v.empty()) {
        size_t comma = v.find(',', start);
        try {
            values[i] = Long(std::stol(v.substr(start, comma - start)));
        } catch (...) {
            return 0;  // a damaged setting restores nothing
        }
        ++i;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    X = values[0], Y = values[1], WIDTH = values[2], HEIGHT = values[3];
    keepSizeLimits();
    Long focus = values[4];
    return WINDOW && focus && WINDOW->find(focus) ? focus : 0;
}

void HYKWindowManagerClass::AddEventTaker(EventTaker& taker) {
    if (std::find(takers_.begin(), takers_.end(), &taker) == takers_.end()) takers_.push_back(&taker);
}

Long HYKWindowManagerClass::OfferEvent(WindowHooks& hooks) { return OfferToTakers() == 1 ? 1 : OfferAfterTakers(hooks); }
Long HYKWindowManagerClass::OfferEvent(Long procedureId) {
    WindowHooks hooks(AllWindowHooks, procedureId);
    return OfferEvent(hooks);
}

Long HYKWindowManagerClass::OfferToTakers() {
    for (auto t : takers_)
        if (t->TakeEvents() == 1) return 1;
    return 0;
}

Long HYKWindowManagerClass::OfferAfterTakers(WindowHooks& hooks) {
    if (hooks.TakesEvent()) return 1;
    return SendEvent();
}
Long HYKWindowManagerClass::OfferAfterTakers(Long procedureId) {
    WindowHooks hooks(AllWindowHooks, procedureId);
    return OfferAfterTakers(hooks);
}

Long HYKWindowManagerClass::AfterHandling(Long procedureId, VTRibbonClass* ribbon, Byte* stopped) {
    WindowHooks hooks(AllWindowHooks, procedureId);
    return AfterHandling(hooks, ribbon, stopped);
}
Long HYKWindowManagerClass::AfterHandling(WindowHooks& hooks, VTRibbonClass* ribbon, Byte* stopped) {
    if (hooks.ClosesEvent()) return 1;
    if (stopped && *stopped) {
        *stopped = 0;
        return 1;
    }
    if (ribbon && WINDOW) ribbon->TakeEvent(WINDOW->event(), WINDOW->field());
    return 0;
}

// -- split bar, state saver, toolbar ---------------------------------------------------------------

void SplitBarClass::Init(Long regionControl, std::string_view orientation, std::string_view procedureName,
                         std::string_view regionName) {
    REGIONCONTROL = regionControl;
    ORIENTATION = std::string(orientation);
    PROCEDURENAME = std::string(procedureName);
    REGIONNAME = std::string(regionName);
}

void WindowStateSaverClass::Init(ui::Window& w, std::string_view procedureName) {
    window_ = &w;
    procedure_ = std::string(procedureName);
    controls_.clear();
    tabFirstFields_.clear();
    DefineControls();
}
void WindowStateSaverClass::AddControl(Long control, Long kind) { controls_.emplace_back(control, kind); }
void WindowStateSaverClass::AddFirstField(Long control, Long, Long) { FIRSTFIELD = control; }
Long WindowStateSaverClass::FirstFieldOfTab(Long tab) const {
    if (auto it = tabFirstFields_.find(tab); it != tabFirstFields_.end()) return it->second;
    if (auto it = tabFirstFields_.find(0); it != tabFirstFields_.end()) return it->second;
    return FIRSTFIELD;
}
void WindowStateSaverClass::Restore() {
    if (!window_ || !MAINSHEETCONTROL || !RESTOREMAINSHEET) return;
    std::string v = GETCONFIGW(ui::ApplicationKey, procedure_, "MainSheet");
    try {
        if (!v.empty()) window_->setSelection(MAINSHEETCONTROL, Long(std::stol(v)));
    } catch (...) {
    }
}
void WindowStateSaverClass::Save() {
    if (!window_ || !MAINSHEETCONTROL) return;
    PUTCONFIGW(ui::ApplicationKey, procedure_, "MainSheet", std::to_string(window_->selection(MAINSHEETCONTROL)));
}

Long VTToolbarExtension::TakeEvents(Long, Long, Long, Long, Long) { return 0; }

// -- plumbing --------------------------------------------------------------------------------------

void DODAJKONTROLKEDOKOLEJKI(std::vector<std::pair<std::string, Long>>& queue, Long control, std::string_view label) {
    queue.emplace_back(std::string(label), control);
}
void SUBCLASSCONTROLS(const std::vector<std::pair<std::string, Long>>& queue) {
    ui::recordAction("SUBCLASSCONTROLS " + std::to_string(queue.size()));
}
void POPUPWYPELNIJKOLEJKEKONTROLEK(Long procedureId, const std::vector<std::pair<std::string, Long>>& queue) {
    ui::recordAction("POPUPWYPELNIJKOLEJKEKONTROLEK " + std::to_string(procedureId) + " " + std::to_string(queue.size()));
}
void POPUPWYCZYSCKOLEJKEKONTROLEK(Long procedureId) {
    ui::recordAction("POPUPWYCZYSCKOLEJKEKONTROLEK " + std::to_string(procedureId));
}
unsigned long VTGETCONTROLHANDLE(Long control) { return static_cast<unsigned long>(control); }
unsigned long VTGETCONTROLWNDPROC(Long) { return 0; }
Long USTAWLISTE(Long procedureId, Long listNumber, Long, Long control, Long* zebra, Long* color1, Long* color2) {
    ui::recordAction("USTAWLISTE " + std::to_string(procedureId) + " " + std::to_string(listNumber) + " " +
                     std::to_string(control));
    // The operator's set-up of the list, kept with the window settings under
    // "Listy\<procedure>\<list>"; what is not set keeps the default.
    const std::string lista = "Listy\\" + std::to_string(procedureId) + "\\" + std::to_string(listNumber);
    const auto wartosc = [&](std::string_view nazwa, Long domyslna) {
        const std::string v = GETCONFIGW(ui::ApplicationKey, lista, nazwa);
        try {
            return v.empty() ? domyslna : Long(std::stol(v));
        } catch (const std::exception&) {
            return domyslna;
        }
    };
    if (zebra) *zebra = wartosc("Zebra", 0);
    if (color1) *color1 = wartosc("Kolor1", -1);
    if (color2) *color2 = wartosc("Kolor2", 16316664);
    return 0;
}
void ZarejestrujKontrolkiOkna(ui::Window& w, Long procedureId, std::string_view procedureName) {
    WindowHooks hooks(AllWindowHooks, procedureId);
    ZarejestrujKontrolkiOkna(w, hooks, procedureName);
}
void ZarejestrujKontrolkiOkna(ui::Window& w, WindowHooks& hooks, std::string_view procedureName) {
    std::vector<std::pair<std::string, Long>> controls;
    for (Long n : w.numbers()) DODAJKONTROLKEDOKOLEJKI(controls, n, w.find(n)->label);
    hooks.ControlIds(&controls);
    SUBCLASSCONTROLS(controls);
    POPUPWYPELNIJKOLEJKEKONTROLEK(hooks.procedureId(), controls);
    w.setProp(Long(0), "Nazwa", "");
    w.setProp(Long(0), "NazwaProcedury", std::string(procedureName));
}
void ZWIEKSZOKNO() { ui::recordAction("ZWIEKSZOKNO"); }
void SUBCLASSUJKONTROLKIDLATLUMACZEN() { ui::recordAction("SUBCLASSUJKONTROLKIDLATLUMACZEN"); }
void VTSUBCLASSCONTROL(Long control) { ui::recordAction("VTSUBCLASSCONTROL " + std::to_string(control)); }
void DODAJALERTYLISTY(ui::Window& w, Long list) {
    using namespace KEY;
    for (Long k : {Shift + Down, Ctrl + Shift + Down, Shift + Up, Ctrl + Shift + Up, Shift + Space}) w.alert(k, list);
}

}  // namespace host
