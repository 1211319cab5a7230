#pragma once
// Extension callbacks: the points at which an extension of the host may look at, refuse or take
// over what a window does. Without an extension installed every hook lets the operation go on:
// the before-hooks and the opening hooks answer non-zero (0 would stop the operation), the event
// hooks answer 0 (1 would mean an extension handled the event), the others only inform.
//
// Each hook is a process-wide slot that tests replace (`svc::setCallbackHooks`); every call is
// also recorded per thread (`svc::callbackCalls`). A hook that throws counts as not installed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/gid.h"
#include "host/rt/types.h"

namespace host {

// Opening: 0 ends the window.
Long CALLBACKONINIT(Long procedureId);
Long CALLBACKAFTERWINDOWOPENING(Long procedureId);

// Record operations (action 1 insert, 2 change, 3 delete; the object's GID; the procedure id;
// the window's attribute queue, passed through untouched): 0 refuses the step.
Long CALLBACKBEFOREINIT(Long action, const Gid& gid = {}, Long procedureId = 0, const void* attributes = nullptr);
Long CALLBACKBEFORESAVE(Long action, const Gid& gid = {}, Long procedureId = 0, const void* attributes = nullptr);
Long CALLBACKBEFORECANCEL(Long action, const Gid& gid = {}, Long procedureId = 0, const void* attributes = nullptr);
// The outcome of the step (its result or error code).
void CALLBACKAFTERINIT(Long action, const Gid& gid = {}, Long procedureId = 0, Long result = 0);
void CALLBACKAFTERSAVE(Long action, const Gid& gid = {}, Long procedureId = 0, Long result = 0);
void CALLBACKAFTERCANCEL(Long action, const Gid& gid = {}, Long procedureId = 0, Long result = 0);
// The result a delete through referential integrity hands those hooks: 0 when the row went, else
// the host's last error code (never 0, so a failure without a code does not read as done).
Long WynikUsunieciaRI(bool usunieta);

// Events: 1 means handled (the window skips the event, default processing included).
Long CALLBACKEVENTS(Long procedureId);
Long CALLBACKEVENTSAFTERHANDLING(Long procedureId);

// Informing hooks: the window's control registry, the marked rows of a list, return and exit.
void CALLBACKSETCONTROLIDS(Long procedureId, const void* controls = nullptr);
void CALLBACKSETQUEUEMARKED(Long procedureId, Long control, Long thread, const void* marked = nullptr, Long option = 0);
void CALLBACKONRETURN(Long procedureId);
void CALLBACKONEXIT(Long procedureId);

// The registry of active procedures (`OVTAKTYWNEPROCEDURY`): whether an extension forces a save
// of the window on a thread, and whether it lets the window be left without one. Without an
// extension: no forced save (0), leaving allowed (1).
class VTAktywneProceduryClass {
public:
    void GetCallbackForceSave(Long thread, Byte& forceSave, Byte& mayLeaveWithoutSave);
};
VTAktywneProceduryClass& OVTAKTYWNEPROCEDURY();

}  // namespace host

namespace host::svc {

struct CallbackHooks {
    using Opening = std::function<Long(Long procedureId)>;
    using Before = std::function<Long(Long action, const Gid& gid, Long procedureId, const void* attributes)>;
    using After = std::function<void(Long action, const Gid& gid, Long procedureId, Long result)>;
    using Notice = std::function<void(Long procedureId)>;

    Opening onInit, afterWindowOpening, events, eventsAfterHandling;
    Before beforeInit, beforeSave, beforeCancel;
    After afterInit, afterSave, afterCancel;
    std::function<void(Long procedureId, const void* controls)> setControlIds;
    std::function<void(Long procedureId, Long control, Long thread, const void* marked, Long option)> setQueueMarked;
    Notice onReturn, onExit;
    std::function<void(Long thread, Byte& forceSave, Byte& mayLeaveWithoutSave)> forceSave;
};

// The installed hooks (empty slots take the defaults above).
CallbackHooks callbackHooks();
void setCallbackHooks(CallbackHooks hooks);
void resetCallbackHooks();

// Installs hooks for a scope and puts the previous ones back at its end (tests).
class ScopedCallbackHooks {
public:
    explicit ScopedCallbackHooks(CallbackHooks hooks) : previous_(callbackHooks()) { setCallbackHooks(std::move(hooks)); }
    ~ScopedCallbackHooks() { setCallbackHooks(std::move(previous_)); }
    ScopedCallbackHooks(const ScopedCallbackHooks&) = delete;
    ScopedCallbackHooks& operator=(const ScopedCallbackHooks&) = delete;

private:
    CallbackHooks previous_;
};

// Calls made on the calling thread, in order: the hook's name, the procedure id, the action
// (or control), the GID, the result passed in (after-hooks) or given back (hooks that answer).
struct CallbackCall {
    std::string name;
    Long procedureId = 0;
    Long action = 0;
    Gid gid;
    Long result = 0;
};
const std::vector<CallbackCall>& callbackCalls();
void clearCallbackCalls();
// The first recorded call of hook `name` with `action`; null when there was none.
const CallbackCall* findCallbackCall(std::string_view name, Long action);

}  // namespace host::svc
