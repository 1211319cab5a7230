#pragma once
// The error manager (`OGE`, one per thread).
//
// `SetErrors` takes over the failure of the last operation from the host's four error slots
// (host/rt/errors.h) into the saved-error slots, before a rollback can overwrite them; `Throw`
// reports: without a number the pending error (a failed field check) or the saved error, with a
// number that numbered message and its texts (1213 is the question whether to save changes).
//
// Capture mode (1) sends the messages of the thread into the manager's system log as lines
// instead of showing them; batch runs switch it on and off around their work. The system log is
// the manager's own unless a procedure attaches its own (`SetSystemLog`); procedures called in
// "log mode 1" simply write into this log, which is their caller's.
#include <optional>
#include <string>
#include <string_view>

#include "host/rt/types.h"
#include "host/svc/system_log.h"

namespace host {

class ErrorManagerClass {
public:
    ErrorManagerClass();
    ~ErrorManagerClass();
    ErrorManagerClass(const ErrorManagerClass&) = delete;
    ErrorManagerClass& operator=(const ErrorManagerClass&) = delete;

    // Copies ERRORCODE, ERROR, FERRORCODE and FERROR into the saved-error slots.
    void SetErrors();

    // Reports the pending error (then forgets it) or, without one, the saved error (message
    // `ErrorMessageNumber` with the code, text, file code and file text). Returns the button.
    Short Throw();
    // Shows numbered message `number` with its texts; returns the button.
    Short Throw(Long number, std::string_view t1 = {}, std::string_view t2 = {}, std::string_view t3 = {},
                std::string_view t4 = {});

    // A check that failed leaves its error here for the next `Throw()` (table managers' field
    // validation).
    void SetPendingError(Long number, std::string_view t1 = {}, std::string_view t2 = {}, std::string_view t3 = {},
                         std::string_view t4 = {});
    bool HasPendingError() const { return pending_.has_value(); }
    void ClearPendingError() { pending_.reset(); }

    // Capture mode: 1 captures messages into the system log, 0 shows them. With a title, switching
    // capture on starts an idle log under that title, and switching it off later stops that log,
    // shows it for review and clears it. The further numbers are the host's options, kept as given.
    void SetCaptureMode(Short mode);
    void SetCaptureMode(Short mode, std::string_view title);
    void SetCaptureMode(Short mode, Short option1, Short option2 = 0);
    Short GetCaptureMode() const { return capture_; }

    // Attaches a log of a procedure; nullptr (or no argument) goes back to the manager's own log.
    void SetSystemLog(SystemLogClass* log = nullptr);
    // The log messages are captured into and nested procedures write into.
    SystemLogClass& SystemLog() { return attached_ ? *attached_ : own_; }
    SystemLogClass& OwnSystemLog() { return own_; }
    bool HasAttachedLog() const { return attached_ != nullptr; }
    // A log that is being destroyed stops being attached.
    void ForgetLog(const SystemLogClass* log);

    // Back to the state of a fresh thread: no pending error, capture off, own log empty and
    // attached (tests).
    void Reset();

    // The message number `Throw()` uses for a saved data error.
    static constexpr Long ErrorMessageNumber = 1000;

private:
    struct Pending {
        Long number;
        std::string t1, t2, t3, t4;
    };
    std::optional<Pending> pending_;
    Short capture_ = 0;
    bool captureStartedLog_ = false;
    Short option1_ = 0, option2_ = 0;
    SystemLogClass own_;
    SystemLogClass* attached_ = nullptr;
};

// The calling thread's error manager.
ErrorManagerClass& OGE();

// The saved-error slots of the calling thread (filled by `SetErrors`, or by the module itself
// before it reports a failed insert). Texts are cut to 255 and 3000 characters when set by
// `SetErrors`.
Long& SAVEERRORCODE();
std::string& SAVEERROR();
std::string& SAVEFILEERRORCODE();
std::string& SAVEFILEERROR();

}  // namespace host

namespace host::svc {

// The calling thread's error manager when it exists and is not being destroyed, else nullptr
// (for destructors that run at thread end).
ErrorManagerClass* errorManagerIfAlive();

// Resets the calling thread's error manager: capture off, own log cleared, no attached log, no
// pending error, saved-error slots empty (tests).
void resetErrorManagerForThread();

}  // namespace host::svc
