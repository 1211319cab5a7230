#include "host/svc/callbacks.h"

#include <mutex>
#include <utility>

#include "host/rt/errors.h"

namespace host::svc {
namespace {

std::mutex& hooksMutex() {
    static std::mutex m;
    return m;
}
CallbackHooks& hooksSlot() {
    static CallbackHooks h;
    return h;
}

// A copy of one slot, taken under the lock, so that a hook may itself call hooks.
template <class F>
F slot(F CallbackHooks::*member) {
    std::lock_guard lock(hooksMutex());
    return hooksSlot().*member;
}

std::vector<CallbackCall>& calls() {
    thread_local std::vector<CallbackCall> c;
    return c;
}

void record(const char* name, Long procedureId, Long action, const Gid& gid, Long result) {
    try {
        calls().push_back({name, procedureId, action, gid, result});
    } catch (...) {
    }
}

Long opening(const char* name, CallbackHooks::Opening CallbackHooks::*member, Long procedureId, Long fallback) {
    Long answer = fallback;
    try {
        if (auto f = slot(member)) answer = f(procedureId);
    } catch (...) {
        answer = fallback;
    }
    record(name, procedureId, 0, {}, answer);
    return answer;
}

Long before(const char* name, CallbackHooks::Before CallbackHooks::*member, Long action, const Gid& gid,
            Long procedureId, const void* attributes) {
    Long answer = 1;
    try {
        if (auto f = slot(member)) answer = f(action, gid, procedureId, attributes);
    } catch (...) {
        answer = 1;
    }
    record(name, procedureId, action, gid, answer);
    return answer;
}

void after(const char* name, CallbackHooks::After CallbackHooks::*member, Long action, const Gid& gid,
           Long procedureId, Long result) {
    record(name, procedureId, action, gid, result);
    try {
        if (auto f = slot(member)) f(action, gid, procedureId, result);
    } catch (...) {
    }
}

void notice(const char* name, CallbackHooks::Notice CallbackHooks::*member, Long procedureId) {
    record(name, procedureId, 0, {}, 0);
    try {
        if (auto f = slot(member)) f(procedureId);
    } catch (...) {
    }
}

}  // namespace

CallbackHooks callbackHooks() {
    std::lock_guard lock(hooksMutex());
    return hooksSlot();
}

void setCallbackHooks(CallbackHooks hooks) {
    std::lock_guard lock(hooksMutex());
    hooksSlot() = std::move(hooks);
}

void resetCallbackHooks() { setCallbackHooks({}); }

const std::vector<CallbackCall>& callbackCalls() { return calls(); }
void clearCallbackCalls() { calls().clear(); }
const CallbackCall* findCallbackCall(std::string_view name, Long action) {
    for (const CallbackCall& c : calls())
        if (c.name == name && c.action == action) return &c;
    return nullptr;
}

}  // namespace host::svc

namespace host {

using svc::CallbackHooks;

Long CALLBACKONINIT(Long procedureId) {
    return svc::opening("CALLBACKONINIT", &CallbackHooks::onInit, procedureId, 1);
}
Long CALLBACKAFTERWINDOWOPENING(Long procedureId) {
    return svc::opening("CALLBACKAFTERWINDOWOPENING", &CallbackHooks::afterWindowOpening, procedureId, 1);
}

Long CALLBACKBEFOREINIT(Long action, const Gid& gid, Long procedureId, const void* attributes) {
    return svc::before("CALLBACKBEFOREINIT", &CallbackHooks::beforeInit, action, gid, procedureId, attributes);
}
Long CALLBACKBEFORESAVE(Long action, const Gid& gid, Long procedureId, const void* attributes) {
    return svc::before("CALLBACKBEFORESAVE", &CallbackHooks::beforeSave, action, gid, procedureId, attributes);
}
Long CALLBACKBEFORECANCEL(Long action, const Gid& gid, Long procedureId, const void* attributes) {
    return svc::before("CALLBACKBEFORECANCEL", &CallbackHooks::beforeCancel, action, gid, procedureId, attributes);
}

void CALLBACKAFTERINIT(Long action, const Gid& gid, Long procedureId, Long result) {
    svc::after("CALLBACKAFTERINIT", &CallbackHooks::afterInit, action, gid, procedureId, result);
}
void CALLBACKAFTERSAVE(Long action, const Gid& gid, Long procedureId, Long result) {
    svc::after("CALLBACKAFTERSAVE", &CallbackHooks::afterSave, action, gid, procedureId, result);
}
Long WynikUsunieciaRI(bool usunieta) {
    if (usunieta) return 0;
    const Long kod = ERRORCODE();
    return kod != 0 ? kod : 1;
}

void CALLBACKAFTERCANCEL(Long action, const Gid& gid, Long procedureId, Long result) {
    svc::after("CALLBACKAFTERCANCEL", &CallbackHooks::afterCancel, action, gid, procedureId, result);
}

Long CALLBACKEVENTS(Long procedureId) {
    return svc::opening("CALLBACKEVENTS", &CallbackHooks::events, procedureId, 0);
}
Long CALLBACKEVENTSAFTERHANDLING(Long procedureId) {
    return svc::opening("CALLBACKEVENTSAFTERHANDLING", &CallbackHooks::eventsAfterHandling, procedureId, 0);
}

void CALLBACKSETCONTROLIDS(Long procedureId, const void* controls) {
    svc::record("CALLBACKSETCONTROLIDS", procedureId, 0, {}, 0);
    try {
        if (auto f = svc::slot(&CallbackHooks::setControlIds)) f(procedureId, controls);
    } catch (...) {
    }
}

void CALLBACKSETQUEUEMARKED(Long procedureId, Long control, Long thread, const void* marked, Long option) {
    svc::record("CALLBACKSETQUEUEMARKED", procedureId, control, {}, 0);
    try {
        if (auto f = svc::slot(&CallbackHooks::setQueueMarked)) f(procedureId, control, thread, marked, option);
    } catch (...) {
    }
}

void CALLBACKONRETURN(Long procedureId) {
    svc::notice("CALLBACKONRETURN", &CallbackHooks::onReturn, procedureId);
}
void CALLBACKONEXIT(Long procedureId) { svc::notice("CALLBACKONEXIT", &CallbackHooks::onExit, procedureId); }

void VTAktywneProceduryClass::GetCallbackForceSave(Long thread, Byte& forceSave, Byte& mayLeaveWithoutSave) {
    forceSave = 0;
    mayLeaveWithoutSave = 1;
    try {
        if (auto f = svc::slot(&CallbackHooks::forceSave)) f(thread, forceSave, mayLeaveWithoutSave);
    } catch (...) {
        forceSave = 0;
        mayLeaveWithoutSave = 1;
    }
    svc::record("GETCALLBACKFORCESAVE", 0, thread, {}, forceSave);
}

VTAktywneProceduryClass& OVTAKTYWNEPROCEDURY() {
    static VTAktywneProceduryClass registryObject;
    return registryObject;
}

}  // namespace host
