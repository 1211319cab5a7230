#pragma once
// The window manager of a window procedure and the objects it manages.
//
// A form derives its window manager from `HYKWindowManagerClass` and its managed objects (buttons,
// lists, pin, split bar, popups) from `WindowControlClass`, overriding the slots it needs. The
// manager passes every window event to the objects registered with `ZarejestrujKontrolke`
// (`SendEvent`), and the window's life to them (`AfterWindowOpening`, `RefreshWindow`, ...).
//
// The event chain of a window procedure, in the host's order, is
//     if (wm.OfferEvent(procedureId)) { w.cycle(); continue; }   // takers, CALLBACKEVENTS, SendEvent
//     ... the window events and the control dispatch ...
//     if (wm.AfterHandling(procedureId, &ribbon, &stopped)) w.cycle();  // CALLBACKEVENTSAFTERHANDLING, ribbon
// where the takers are the objects added with `AddEventTaker` (list formats, column sizer, sort
// header), in the order added.
//
// Geometry, fonts and subclassing do not exist here: the calls that only style a window are
// recorded no-ops (`ui::uiActions()`), with the results the callers expect.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/svc/procedure_manager.h"
#include "host/ui/window.h"

namespace host {

class HYKWindowManagerClass;
class WindowHooks;
class VTRibbonClass;

// An object that looks at each event before the window manager (list formats, column sizer,
// sort header); 1 takes the event.
class EventTaker {
public:
    virtual ~EventTaker() = default;
    virtual Long TakeEvents() { return 0; }
};

class WindowControlClass {
public:
    virtual ~WindowControlClass() = default;
    // Slots in the host's order.
    // The event of the window: PreHandleEvent, HandleEvent, PostHandleEvent; 1 = handled.
    virtual Long TakeEvent();
    // An event of one of the object's own controls (from HandleEvent); 1 = handled.
    virtual Long TakeControlEvent() { return 0; }
    virtual void SetAlerts() {}
    virtual void RefreshWindow(Long force = 0) { (void)force; }
    virtual void AfterWindowOpening() {}
    virtual void BeforeWindowClosing() {}
    virtual void AfterWindowClosing() {}
    virtual void PreHandleEvent() {}
    virtual Long HandleEvent();   // TakeControlEvent for the object's own controls
    virtual void PostHandleEvent() {}
    virtual Long Get_Simple() { return 0; }

    // The controls that belong to the object (its HandleEvent passes their events on).
    virtual std::vector<Long> OwnControls() const { return {}; }

    HYKWindowManagerClass* POWINDOWMANAGER = nullptr;  // set by ZarejestrujKontrolke
    // The window the object works on: its manager's, else the thread's top window.
    ui::Window* window() const;
};

// Moves controls when the window is resized; here the anchors are kept and the move hooks run.
class WindowResizerClass {
public:
    virtual ~WindowResizerClass() = default;
    // Slots in the host's order.
    virtual void Init() {}
    virtual void PrzesunSpecjalneKontrolki() {}
    virtual void PrzedPrzesunieciemKontrolek() {}
    virtual void PoPrzesunieciuKontrolek() {}

    struct Anchor {
        Long control = 0;
        Long flags = 0;
        Long percentX = 100, percentY = 100;
    };
    // Adds a control with its anchoring flags (2, 4, 16, 18, 32, 64...) and percentages.
    void DodajKontrolke(Long control, Long flags, Long percentX = 100, Long percentY = 100);
    // The same for a control that may be absent: 1 when it exists and was added, else 0.
    Long SprawdzKontrolke(Long control, Long flags, Long percentX = 100, Long percentY = 100);
    void DodajKontrolke(std::string_view label, Long flags, Long percentX = 100, Long percentY = 100);
    Long SprawdzKontrolke(std::string_view label, Long flags, Long percentX = 100, Long percentY = 100);
    // A resize: the two hooks around the (absent) moves.
    void Resize(Long width, Long height);

    const std::vector<Anchor>& anchors() const { return anchors_; }
    ui::Window* WINDOW = nullptr;

private:
    std::vector<Anchor> anchors_;
};

class WindowStateSaverClass;

class HYKWindowManagerClass {
public:
    HYKWindowManagerClass();
    virtual ~HYKWindowManagerClass();
    HYKWindowManagerClass(const HYKWindowManagerClass&) = delete;
    HYKWindowManagerClass& operator=(const HYKWindowManagerClass&) = delete;

    // Slots in the host's order.
    // The resizer's Init; then the designed size (ORYGSIZEX/Y: the window's size as it opens,
    // unless set before) and SetWindowMinMaxSize, whose least size the window keeps from now on.
    virtual void Init();
    virtual void Kill() {}
    virtual Long ProcedureSetup() { return 1; }  // 0 refuses the procedure
    virtual Long TakeEvent();         // PreHandleEvent, HandleEvent, PostHandleEvent; 1 = handled
    virtual void PreHandleEvent() {}
    virtual Long HandleEvent() { return 0; }
    virtual void PostHandleEvent() {}
    virtual void SetAlerts();         // each registered object's SetAlerts
    virtual void RefreshWindow(Long force = 0);   // each registered object's RefreshWindow
    virtual void BeforeWindowOpening() {}
    virtual void AfterWindowOpening();            // each registered object's AfterWindowOpening
    virtual void BeforeWindowClosing();           // each registered object's
    virtual void AfterWindowClosing();            // each registered object's
    // The window's least size and greatest width; called by Init once the designed size is known.
    virtual void SetWindowMinMaxSize() {}
    virtual void CloseWindow();                   // posts CloseWindow
    virtual void CancelWindow();                  // posts CloseWindow with Esc
    // The closing of a window procedure's window, in the host's order: BeforeWindowClosing,
    // SaveWindowPos, Kill and the window closed when it was opened, then AfterWindowClosing.
    void FinishWindow(bool windowOpen);

    void SetWindowResizer(WindowResizerClass& resizer);
    WindowResizerClass* resizer() const { return resizer_; }
    // The window's state saver: its own one until a window hands it another.
    void SetWindowStateSaver(WindowStateSaverClass& saver) { OWINDOWSAVER = &saver; }
    // Registers a managed object (again: it keeps its place).
    void ZarejestrujKontrolke(WindowControlClass& object);
    const std::vector<WindowControlClass*>& registered() const { return controls_; }
    // The current event to each registered object, then to the manager's own TakeEvent: 1 when
    // one of them handled it.
    Long SendEvent();
    // The window's position and the control that had the focus, in the per-user settings under
    // the procedure name; RestoreWindowPos answers the control to focus first (0: none). A saved
    // size below the least size is raised to it, a width above the greatest cut to it.
    void SaveWindowPos();
    Long RestoreWindowPos();

    // The event chain (see the top of this file).
    void AddEventTaker(EventTaker& taker);
    // The event hooks are the window's hook list's (host/ui/extension_hooks.h); a procedure id alone
    // stands for a window that calls every hook.
    Long OfferEvent(WindowHooks& hooks);
    Long OfferEvent(Long procedureId);
    // OfferEvent in its two halves, for a window that acts between them: the takers alone, then
    // CALLBACKEVENTS and SendEvent.
    Long OfferToTakers();
    Long OfferAfterTakers(WindowHooks& hooks);
    Long OfferAfterTakers(Long procedureId);
    // The end of an event's handling: CALLBACKEVENTSAFTERHANDLING (1: the extension closes the
    // event), then the ribbon. An event whose operation the window stopped (a close, cancel or
    // status change taken back: `stopped` non-zero) goes to nobody after its handling: the flag is
    // cleared and the event closed, so the ribbon never takes down its tab for a close that did
    // not happen. A flag the extension's answer left standing is the next event's to clear.
    // 1: the caller closes the event (w.cycle()).
    Long AfterHandling(WindowHooks& hooks, VTRibbonClass* ribbon, Byte* stopped = nullptr);
    Long AfterHandling(Long procedureId, VTRibbonClass* ribbon, Byte* stopped = nullptr);

    ui::Window* WINDOW = nullptr;
    std::string SPROCEDURENAME;
    VTProcedureManagerClass* OPROCEDUREMGR = nullptr;
    Byte WINDOWMDICHILD = 0;
    Byte WINDOWINITIALIZED = 0;
    Byte SAVEPOSITION = 1;
    Long ORYGSIZEX = 0, ORYGSIZEY = 0;      // the designed size
    Long MINSIZEX = 0, MINSIZEY = 0;          // 0: no limit
    Long MAXSIZEX = 0;                        // the greatest width; 0: no limit
    Long X = 0, Y = 0, WIDTH = 0, HEIGHT = 0;  // the window's position and size
    WindowStateSaverClass* OWINDOWSAVER = nullptr;

private:
    void keepSizeLimits();
    std::vector<WindowControlClass*> controls_;
    std::vector<EventTaker*> takers_;
    WindowResizerClass* resizer_ = nullptr;
    std::unique_ptr<WindowStateSaverClass> ownSaver_;
};

// The pin that keeps a form open after a save; its value is the form's.
class PinezkaClass : public WindowControlClass {
public:
    Long PINEZKACONTROL = 0;
    Byte* PINEZKAVALUE = nullptr;
    ui::Window* WINDOW = nullptr;
    unsigned long WINDOWPROCADDR = 0;
    std::vector<Long> OwnControls() const override { return {PINEZKACONTROL}; }
};

// A split bar between two areas of a window; MoveControls moves what lies beside it by DELTA.
class SplitBarClass : public WindowControlClass {
public:
    void Init(Long regionControl, std::string_view orientation, std::string_view procedureName,
              std::string_view regionName);
    // The bar's limits (MINPOS, MAXPOS) from the window's size; here the limits stay as set.
    virtual void GetMinMax() {}
    virtual void MoveControls() {}
    Long REGIONCONTROL = 0;
    Long DELTA = 0, MINPOS = 0, MAXPOS = 0;
    Long POSITION = 0;                      // the bar's position along its axis
    std::string ORIENTATION, PROCEDURENAME, REGIONNAME;
};

// Saves and restores the state of chosen controls (list layout, selected tab) per user.
class WindowStateSaverClass {
public:
    virtual ~WindowStateSaverClass() = default;
    virtual void DefineControls() {}
    void Init(ui::Window& w, std::string_view procedureName);
    void AddControl(Long control, Long kind);
    void AddFirstField(Long control, Long a = 0, Long b = 0);
    // The field a window starts in while tab `tab` of its main sheet is shown (0: any other tab).
    void AddTabFirstField(Long tab, Long control) { tabFirstFields_[tab] = control; }
    // The first field for the shown tab: its own, else that of tab 0, else FIRSTFIELD.
    Long FirstFieldOfTab(Long tab) const;
    // Restores the selected tab of MAINSHEETCONTROL when RESTOREMAINSHEET is set; saves it.
    void Restore();
    void Save();
    Long MAINSHEETCONTROL = 0;
    Byte RESTOREMAINSHEET = 1;
    Long FIRSTFIELD = 0;
    Byte TOOLBAREXIST = 0;   // the window has a tool bar whose state is kept with the rest

private:
    ui::Window* window_ = nullptr;
    std::string procedure_;
    std::vector<std::pair<Long, Long>> controls_;
    std::map<Long, Long> tabFirstFields_;
};

// The docked toolbar extension: not used headless.
class VTToolbarExtension : public EventTaker {
public:
    Long TakeEvents(Long event = 0, Long control = 0, Long a = 0, Long b = 0, Long c = 0);
    Long TakeEvents() override { return 0; }
};

// Host switches of the window runtime: the ribbon off, the docked toolbar, programmatic mode,
// subclassing. Process-wide; tests set them.
extern Byte G_DONTUSERIBBON;
extern Byte G_USEVTDOCKEDTOOLBAR;
extern Byte LSUBCLASSUJ;
Long GETVTAPIACTIVE();
void SETVTAPIACTIVE(Long on);
// The runtime's toolbar property (system property 31243): 1, except while a command that opens
// no windows of its own clears it. Process-wide.
inline constexpr Long PropWlasciwoscPaska = 31243;
// Only that property is kept; any other reads 0 and is not stored.
Long SYSTEMPROP(Long property);
void SETSYSTEMPROP(Long property, Long value);
// A window opened while that property is off shows no tool bar of its own, unless the programming
// interface drives the host.
// Decision: of the many form windows that test this at opening only the payroll editor, the VAT-7
// family's chrome and the register windows read it. The property is 1 whenever a form window
// opens (only a command that opens no window clears it), so elsewhere the test would hide
// nothing; growing the window by 17 units, or by the tool bar's factor in programmatic mode, has
// no geometry to act on headless. TOOLBAREXIST is set where a window says it has a tool bar and
// read by nothing: the position saver keeps no tool-bar state here.
inline bool PasekOknaUkryty() { return SYSTEMPROP(PropWlasciwoscPaska) == 0 && !GETVTAPIACTIVE(); }

// Plumbing that only styles or subclasses windows: recorded no-ops.
void DODAJKONTROLKEDOKOLEJKI(std::vector<std::pair<std::string, Long>>& queue, Long control, std::string_view label);
void SUBCLASSCONTROLS(const std::vector<std::pair<std::string, Long>>& queue);
void POPUPWYPELNIJKOLEJKEKONTROLEK(Long procedureId, const std::vector<std::pair<std::string, Long>>& queue);
void POPUPWYCZYSCKOLEJKEKONTROLEK(Long procedureId);
unsigned long VTGETCONTROLHANDLE(Long control);
unsigned long VTGETCONTROLWNDPROC(Long control);
// Zebra and colours of a list for the operator: the list keeps its defaults (zebra off, -1, and
// the alternate colour 16316664 the host proposes).
Long USTAWLISTE(Long procedureId, Long listNumber, Long operatorNumber, Long control, Long* zebra = nullptr,
                Long* color1 = nullptr, Long* color2 = nullptr);
void ZWIEKSZOKNO();
void SUBCLASSUJKONTROLKIDLATLUMACZEN();
void VTSUBCLASSCONTROL(Long control);
// The host's standard key alerts of a list: the marking keys (Shift+Up, Shift+Down, the same with
// Ctrl, Shift+Space), which then reach the window as the list's alert-key events.
void DODAJALERTYLISTY(ui::Window& w, Long list);

// Registers every control of a window under its label for the extension hooks, subclassing and
// popups (DODAJKONTROLKEDOKOLEJKI for each, CALLBACKSETCONTROLIDS, SUBCLASSCONTROLS,
// POPUPWYPELNIJKOLEJKEKONTROLEK), and gives the window its properties "Nazwa" (empty) and
// "NazwaProcedury".
void ZarejestrujKontrolkiOkna(ui::Window& w, WindowHooks& hooks, std::string_view procedureName);
void ZarejestrujKontrolkiOkna(ui::Window& w, Long procedureId, std::string_view procedureName);

}  // namespace host

namespace host::ui {

// The look-and-feel calls made on the calling thread, in order ("USTAWLISTE 273", "print ..."),
// for tests and the terminal.
const std::vector<std::string>& uiActions();
void recordAction(std::string action);
void clearUiActions();

// The application key of per-user window settings and list layouts.
inline constexpr std::string_view ApplicationKey = "ERP VT";

}  // namespace host::ui
