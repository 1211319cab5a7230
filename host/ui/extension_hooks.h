#pragma once
// The extension hooks of one window procedure: which of them the window calls (its hook list, data
// the window states once), in the host's order, and what a refusal does. Called by every window that
// calls hooks: the declaration forms (forms/okna/haki.h: the VAT-7 family and the summary shell),
// the VAT list, the register window and its status-check date, the bad-debt corrections list and
// its parameters, the declaration list and editor, the JPK and e-declaration sending windows, the
// payroll list, editor and import, the definition list and editors, the field definition window, the
// field reference picker and the call-off stock editors. A window gives its list and procedure id and calls the steps where its
// procedure stands:
//     Start()            CALLBACKONINIT before the window opens; false: an extension refuses it
//     ControlIds(q)      CALLBACKSETCONTROLIDS with the window's control registry
//     Opened()           CALLBACKAFTERWINDOWOPENING; false: an extension refuses the open window
//     TakesEvent()       CALLBACKEVENTS before the window's handling; true: the extension took it
//     ClosesEvent()      CALLBACKEVENTSAFTERHANDLING after it; true: no default action follows
//     Return(), Exit()   CALLBACKONRETURN and CALLBACKONEXIT while closing, once Start() ran: the
//                        return while the window is still open (once), the exit last
// A hook the list leaves out is not called and lets the window go on. The closing hooks follow a
// start that ran, whatever its answer: an extension that refused the window still hears it end.
// The window runtime's event chain (HYKWindowManagerClass::OfferEvent, AfterHandling) and its
// control registry (ZarejestrujKontrolkiOkna) take a window's WindowHooks and call these steps; the
// declaration forms' list is in forms/okna/haki.h.
#include "host/rt/types.h"
#include "host/svc/callbacks.h"

namespace host {

struct HookList {
    bool onInit = false, setControlIds = false, afterWindowOpening = false, events = false,
         eventsAfterHandling = false, onReturn = false, onExit = false;
};

// Every window hook of the host: the list of a window whose procedure calls them all.
inline constexpr HookList AllWindowHooks{.onInit = true, .setControlIds = true, .afterWindowOpening = true, .events = true,
                                         .eventsAfterHandling = true, .onReturn = true, .onExit = true};

class WindowHooks {
public:
    WindowHooks(const HookList& list, Long procedureId) : list_(list), id_(procedureId) {}
    // A window whose procedure id is known only once its procedure manager started.
    void setProcedureId(Long procedureId) { id_ = procedureId; }

    [[nodiscard]] bool Start() {
        if (!list_.onInit) return true;
        started_ = true;
        return CALLBACKONINIT(id_) != 0;
    }
    void ControlIds(const void* controls) {
        if (list_.setControlIds) CALLBACKSETCONTROLIDS(id_, controls);
    }
    [[nodiscard]] bool Opened() { return !list_.afterWindowOpening || CALLBACKAFTERWINDOWOPENING(id_) != 0; }
    [[nodiscard]] bool TakesEvent() { return list_.events && CALLBACKEVENTS(id_) == 1; }
    [[nodiscard]] bool ClosesEvent() { return list_.eventsAfterHandling && CALLBACKEVENTSAFTERHANDLING(id_) == 1; }
    // Once per start: a window calls it while it is still open, and its closing path again.
    void Return() {
        if (started_ && list_.onReturn && !returned_) CALLBACKONRETURN(id_);
        returned_ = true;
    }
    void Exit() {
        if (started_ && list_.onExit) CALLBACKONEXIT(id_);
    }

    const HookList& list() const { return list_; }
    Long procedureId() const { return id_; }
    bool started() const { return started_; }

private:
    HookList list_;
    Long id_ = 0;
    bool started_ = false, returned_ = false;
};

// The event loop of a window that calls its event hooks itself: each event goes to the extensions
// first (one they take is not handled), then to `handle`, then to the after-handling hook unless the
// window kept it (cycled) or closed.
template <class Window, class Handle>
void RunEventLoop(Window& w, WindowHooks& hooks, Handle&& handle) {
    while (w.next()) {
        if (hooks.TakesEvent()) {
            w.cycle();
            continue;
        }
        handle();
        if (w.isOpen() && !w.cycled() && hooks.ClosesEvent()) w.cycle();
    }
}

}  // namespace host
