#include "host/svc/diagnostics.h"

#include <cstdlib>
#include <iostream>

namespace host {
namespace {
std::vector<std::string>& trace() {
    thread_local std::vector<std::string> lines;
    return lines;
}
}  // namespace

void DV(std::string_view text) {
    trace().emplace_back(text);
    if (std::getenv("HYK_TRACE")) std::cerr << "DV: " << text << "\n";
}

DebugLogClass& ODL() {
    static DebugLogClass log;
    return log;
}

void POBIERZWERSJEPROGRAMU(std::string& glowna, std::string& pelna) {
    glowna = "2020";
    pelna = "2.0.2044";
}

namespace svc {
const std::vector<std::string>& diagnosticTrace() { return trace(); }
void clearDiagnosticTrace() { trace().clear(); }
}  // namespace svc

}  // namespace host
