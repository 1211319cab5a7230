#pragma once
// `DV`: the host's diagnostic trace. Lines go to the calling thread's trace (tests read it) and,
// when the environment variable HYK_TRACE is set, to standard error; nothing is shown to the user.
#include <string>
#include <string_view>
#include <vector>

namespace host {

void DV(std::string_view text);

// The host's debug log object: `Dopisz` appends a line to the trace above.
struct DebugLogClass {
    void Dopisz(std::string_view text) { DV(text); }
};
DebugLogClass& ODL();

// The version stamp of the module: its two texts ("2020", "2.0.2044").
void POBIERZWERSJEPROGRAMU(std::string& glowna, std::string& pelna);

namespace svc {
// The trace lines written on the calling thread, oldest first.
const std::vector<std::string>& diagnosticTrace();
void clearDiagnosticTrace();
}  // namespace svc

}  // namespace host
