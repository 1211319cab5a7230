#include "host/svc/error_manager.h"

#include <string>

#include "host/rt/errors.h"
#include "host/rt/text.h"
#include "host/svc/messages.h"

namespace host {
namespace {

struct SavedErrors {
    Long code = 0;
    std::string text, fileCode, fileText;
};
SavedErrors& saved() {
    thread_local SavedErrors s;
    return s;
}

// Set while the thread's manager is alive: destructors of logs that run at thread end must not
// touch a manager that is already gone.
thread_local ErrorManagerClass* aliveManager = nullptr;

}  // namespace

ErrorManagerClass::ErrorManagerClass() = default;
ErrorManagerClass::~ErrorManagerClass() = default;

void ErrorManagerClass::Reset() {
    pending_.reset();
    capture_ = 0;
    captureStartedLog_ = false;
    option1_ = option2_ = 0;
    attached_ = nullptr;
    own_.Czysc();
    own_.ZamknijProgres();
    own_.UstawMozliwoscPrzerwania(0);
    own_.requestInterrupt(false);
}

void ErrorManagerClass::SetErrors() {
    auto& s = saved();
    s.code = ERRORCODE();
    s.text = cut(ERROR(), 255);
    s.fileCode = FERRORCODE();
    s.fileText = cut(FERROR(), 3000);
}

Short ErrorManagerClass::Throw() {
    if (pending_) {
        Pending p = std::move(*pending_);
        pending_.reset();
        return HYKERR(p.number, p.t1, p.t2, p.t3, p.t4);
    }
    const auto& s = saved();
    return HYKERR(ErrorMessageNumber, std::to_string(s.code), s.text, s.fileCode, s.fileText);
}

Short ErrorManagerClass::Throw(Long number, std::string_view t1, std::string_view t2, std::string_view t3,
                               std::string_view t4) {
    return HYKERR(number, t1, t2, t3, t4);
}

void ErrorManagerClass::SetPendingError(Long number, std::string_view t1, std::string_view t2, std::string_view t3,
                                        std::string_view t4) {
    pending_ = Pending{number, std::string(t1), std::string(t2), std::string(t3), std::string(t4)};
}

void ErrorManagerClass::SetCaptureMode(Short mode) {
    capture_ = mode;
    if (mode == 0 && captureStartedLog_) {
        captureStartedLog_ = false;
        SystemLogClass& log = SystemLog();
        log.ZamknijProgres();
        log.Stop();
        log.Przeglad();
        log.Czysc();
    }
}

void ErrorManagerClass::SetCaptureMode(Short mode, std::string_view title) {
    if (mode != 0 && !title.empty()) {
        SystemLogClass& log = SystemLog();
        if (!log.running() && log.Start(1, 0, title) != 0) captureStartedLog_ = true;
    }
    SetCaptureMode(mode);
}

void ErrorManagerClass::SetCaptureMode(Short mode, Short option1, Short option2) {
    option1_ = option1;
    option2_ = option2;
    SetCaptureMode(mode);
}

void ErrorManagerClass::SetSystemLog(SystemLogClass* log) { attached_ = (log == &own_) ? nullptr : log; }

void ErrorManagerClass::ForgetLog(const SystemLogClass* log) {
    if (attached_ == log) {
        attached_ = nullptr;
        captureStartedLog_ = false;
    }
}

namespace {
// The thread's manager, registered as alive for exactly its lifetime (the registration ends
// before the manager's own log is destroyed).
struct ThreadManager {
    ErrorManagerClass manager;
    ThreadManager() { aliveManager = &manager; }
    ~ThreadManager() { aliveManager = nullptr; }
};
}  // namespace

ErrorManagerClass& OGE() {
    thread_local ThreadManager t;
    return t.manager;
}

Long& SAVEERRORCODE() { return saved().code; }
std::string& SAVEERROR() { return saved().text; }
std::string& SAVEFILEERRORCODE() { return saved().fileCode; }
std::string& SAVEFILEERROR() { return saved().fileText; }

}  // namespace host

namespace host::svc {

ErrorManagerClass* errorManagerIfAlive() { return aliveManager; }

void resetErrorManagerForThread() {
    OGE().Reset();
    saved() = SavedErrors{};
}

}  // namespace host::svc
