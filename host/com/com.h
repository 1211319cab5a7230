#pragma once
// Components created by ProgID, and the late-binding error state of the calling thread.
// A component registers a factory under its ProgID; callers create it by that name and test the
// outcome of every call afterwards with CCCATCH / CCFAILED, reading CCERRDESCRIPTION and
// CCERRNUMBER, as with late-bound COM objects. Tests can make chosen calls fail (FailureInjection).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host::com {

// Error numbers the host's components report (the usual HRESULT values).
inline constexpr Long E_FAIL_ = Long(0x80004005);
inline constexpr Long E_NOINTERFACE_ = Long(0x80004002);
inline constexpr Long E_INVALIDARG_ = Long(0x80070057);   // of a file: the name is refused
inline constexpr Long CO_E_CLASSSTRING_ = Long(0x800401F3);   // invalid class string (unknown ProgID)

class Component {
public:
    virtual ~Component() = default;
    const std::string& progId() const { return progId_; }

private:
    friend std::shared_ptr<Component> create(std::string_view, std::string_view);
    std::string progId_;
};

using Factory = std::function<std::shared_ptr<Component>()>;
// Registers (or replaces) the factory of a ProgID; an empty factory removes the registration.
// Components register when their library loads. A component that is installed only while a
// setting is given registers with `installed`: while that says no, the ProgID counts as not
// registered (lookup and creation fail as for an unknown class).
void registerComponent(const std::string& progId, Factory factory, std::function<bool()> installed = {});
bool componentRegistered(std::string_view progId);
// Registered, but not installed while its setting is not given: a component the user did not
// set up, as opposed to one that is missing.
bool componentAwaitsSetting(std::string_view progId);

// Creates a component; null (and the thread's error set) when the ProgID is unknown, the factory
// fails or an injected failure hits the operation "create" for this ProgID. `description` is the
// caller's method list, kept for diagnostics only: binding is by C++ type here.
std::shared_ptr<Component> create(std::string_view progId, std::string_view description = {});

// The calling thread's outcome of the last call.
void clearError();
void setError(std::string description, Long number);

// Called by a component at the start of each operation: clears the error state, counts the call
// and answers what an injected failure asks for. `Fail` sets the error (the caller returns its
// failure value); `Null` makes the call give no result without an error.
enum class Injected { None, Fail, Null };
Injected enter(std::string_view operation, std::string_view name = {});

// Makes chosen calls of the calling thread fail while the guard lives. Calls are counted per
// operation from the guard's creation ("createElement" 3 = the third element created).
class FailureInjection {
public:
    FailureInjection();
    ~FailureInjection();
    FailureInjection(const FailureInjection&) = delete;
    FailureInjection& operator=(const FailureInjection&) = delete;

    // The n-th call (1-based) of the operation fails with this description and number.
    FailureInjection& failNth(std::string operation, int n, std::string description = "Błąd testowy",
                              Long number = E_FAIL_);
    // Every call of the operation for this name (element, attribute, ProgID, file) fails.
    FailureInjection& failFor(std::string operation, std::string name, std::string description = "Błąd testowy",
                              Long number = E_FAIL_);
    // The call of the operation for this name gives no result, without an error.
    FailureInjection& nullFor(std::string operation, std::string name);
    // Number of calls of the operation seen since the guard was made.
    int calls(std::string_view operation) const;

private:
    void* state_;
};

}  // namespace host::com

namespace host {

// Late-bound creation: the component of the ProgID, or null with the error state set.
inline std::shared_ptr<com::Component> CCCREATEINSTANCE(std::string_view progId, std::string_view description = {}) {
    return com::create(progId, description);
}
// The same, bound to the component's C++ interface; a component of another kind is a failure.
template <class T>
std::shared_ptr<T> CCCREATEINSTANCE(std::string_view progId, std::string_view description = {}) {
    auto c = com::create(progId, description);
    if (!c) return nullptr;
    auto t = std::dynamic_pointer_cast<T>(c);
    if (!t) com::setError("Interfejs nie jest obsługiwany: " + std::string(progId), com::E_NOINTERFACE_);
    return t;
}
// Non-zero when the thread's last late-bound call failed.
Long CCCATCH();
bool CCFAILED();
std::string CCERRDESCRIPTION();
Long CCERRNUMBER();

}  // namespace host
