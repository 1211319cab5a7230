#pragma once
// The host's four error slots of the calling thread: error code and text, file (driver) error code
// and text. Every table and SQL operation sets them; callers test ERRORCODE after each operation.
#include <string>

namespace host {

// Codes the module tests.
enum : int {
    ErrNone = 0,
    ErrNoRecords = 33,       // no more rows
    ErrNotFound = 35,        // record not found
    ErrNotOpen = 37,         // table not open
    ErrReopenView = 38,      // view must be reopened
    ErrDuplicateKey = 40,    // another row has this key
    ErrFileSystem = 90,      // driver error: FERRORCODE / FERROR carry the driver's code and text
    ErrChangedByOther = 89,  // row changed by another user since it was read
};

int ERRORCODE();
const std::string& ERROR();
const std::string& FERRORCODE();
const std::string& FERROR();

void setError(int code, std::string text = {});
void setFileError(int code, std::string text, std::string fileCode, std::string fileText);
void clearError();

// Saves the four slots and restores them on scope exit (a nested operation must not hide the
// failure its caller is about to report).
class ErrorSlotsGuard {
public:
    ErrorSlotsGuard();
    ~ErrorSlotsGuard();
    ErrorSlotsGuard(const ErrorSlotsGuard&) = delete;
    ErrorSlotsGuard& operator=(const ErrorSlotsGuard&) = delete;

private:
    int code_;
    std::string text_, fcode_, ftext_;
};

}  // namespace host
