#pragma once
// `DV`: the host's diagnostic trace. Lines go to the calling thread's trace (tests read it) and,
// when the environment variable HYK_TRACE is set, to standard error; nothing is shown to the user.
#include <string>
#include <string_view>
#include <vector>

namespace host {

void DV(std::string_view text);

namespace svc {
// The trace lines written on the calling thread, oldest first.
const std::vector<std::string>& diagnosticTrace();
void clearDiagnosticTrace();
}  // namespace svc

}  // namespace host
