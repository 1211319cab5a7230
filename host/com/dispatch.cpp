#include "host/com/dispatch.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace host {

namespace {
std::mutex& descriptionsMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::string, std::less<>>& descriptions() {
    static std::map<std::string, std::string, std::less<>> d;
    return d;
}
}  // namespace

Long CcRegisterCOM(std::string_view progId, std::string_view description) {
    if (progId.empty()) return 0;
    std::lock_guard lock(descriptionsMutex());
    descriptions().try_emplace(std::string(progId), std::string(description));
    return 1;
}

std::string CcRegisteredDescription(std::string_view progId) {
    std::lock_guard lock(descriptionsMutex());
    auto it = descriptions().find(progId);
    return it == descriptions().end() ? std::string() : it->second;
}

std::vector<std::string> CcDescriptionMethods(std::string_view description) {
    // Entries are "|name|NAME(ARGS),TYPE;"; the first three are the interface's own methods.
    std::vector<std::string> names;
    size_t p = 0;
    while ((p = description.find('|', p)) != std::string_view::npos) {
        size_t e = description.find('|', p + 1);
        if (e == std::string_view::npos) break;
        names.emplace_back(description.substr(p + 1, e - p - 1));
        size_t semi = description.find(';', e);
        if (semi == std::string_view::npos) break;
        p = semi + 1;
    }
    if (names.size() >= 3) names.erase(names.begin(), names.begin() + 3);
    return names;
}

Long CcIDispatch_InvokeMethod(Long dispId, com::Component* instance, std::vector<com::Variant> reversedArgs,
                              std::string& result) {
    result.clear();
    com::clearError();
    auto* d = dynamic_cast<com::DispatchComponent*>(instance);
    if (!d) {
        com::setError(instance ? "Obiekt nie obsługuje wywołań przez numer metody" : "Brak obiektu",
                      com::E_NOINTERFACE_);
        return 0;
    }
    std::reverse(reversedArgs.begin(), reversedArgs.end());
    try {
        result = d->InvokeMethod(dispId, reversedArgs);
    } catch (const std::exception& e) {
        com::setError(e.what(), com::E_FAIL_);
        result.clear();
    }
    return CCFAILED() ? 0 : 1;
}

}  // namespace host
