#pragma once
// Late-bound components called by dispatch number: the interface description a library registers
// for a ProgID (`CcRegisterCOM`) and the invoke call its wrappers make. Arguments are texts and
// flags; the wrappers pass them in reverse order, as the host's invoke expects; the result is text.
// After each call the caller tests CCFAILED (host/com/com.h).
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/com/com.h"

namespace host::com {

using Variant = std::variant<std::string, bool>;

// A component whose methods are reached by dispatch number.
class DispatchComponent : public Component {
public:
    // `args` in the order of the method's parameters. A failure sets the thread's error state
    // (setError) and answers "".
    virtual std::string InvokeMethod(Long dispId, const std::vector<Variant>& args) = 0;
};

}  // namespace host::com

namespace host {

// Registers the interface description of a ProgID (the method list a library's main module
// states); a second registration keeps the first. Non-zero when registered now or before.
Long CcRegisterCOM(std::string_view progId, std::string_view description);
// The registered description ("" when none).
std::string CcRegisteredDescription(std::string_view progId);
// Names of the methods of a description in dispatch order, after the three interface methods.
std::vector<std::string> CcDescriptionMethods(std::string_view description);

// Invokes method `dispId` of the instance with the arguments in reverse order (as the wrappers
// build them); the text result goes to `result`. Non-zero on success; the thread's error state
// tells the failure (an instance of another kind, no instance, the method's own failure).
Long CcIDispatch_InvokeMethod(Long dispId, com::Component* instance, std::vector<com::Variant> reversedArgs,
                              std::string& result);

}  // namespace host
