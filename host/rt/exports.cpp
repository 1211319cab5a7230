#include "host/rt/exports.h"

#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

namespace host {
namespace {

struct Entry {
    std::type_index sig = typeid(void);
    std::string library;
    std::vector<std::any> impls;   // back() is current; overrides stack above the original
    ExportShape shape;
};

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> r;
    return r;
}

}  // namespace

namespace detail {

void registerExport(const std::string& name, std::any fn, const std::type_info& sig, const char* library,
                    ExportShape shape) {
    std::lock_guard lock(registryMutex());
    auto& e = registry()[name];
    const std::string lib = library ? library : "";
    // A stand-in never displaces a procedure that a module registered, whichever loads first.
    if (lib == StandInLibrary && !e.impls.empty() && e.library != StandInLibrary) return;
    e.sig = sig;
    e.library = lib;
    e.shape = std::move(shape);
    if (e.impls.empty()) e.impls.push_back(std::move(fn));
    else e.impls.front() = std::move(fn);
}

std::any findExport(const std::string& name, const std::type_info& sig) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    if (it == registry().end() || it->second.impls.empty() || !it->second.impls.back().has_value())
        throw ExportError("export not found: " + name);
    if (it->second.sig != std::type_index(sig))
        throw ExportError("export " + name + " bound with a different signature");
    return it->second.impls.back();
}

void pushOverride(const std::string& name, std::any fn, const std::type_info& sig) {
    std::lock_guard lock(registryMutex());
    auto& e = registry()[name];
    if (!e.impls.empty() && e.sig != std::type_index(sig))
        throw ExportError("override of " + name + " with a different signature");
    e.sig = sig;
    e.impls.push_back(std::move(fn));
}

void pushHidden(const std::string& name) {
    std::lock_guard lock(registryMutex());
    registry()[name].impls.emplace_back();  // an empty implementation: the name answers as absent
}

void popOverride(const std::string& name) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    if (it != registry().end() && !it->second.impls.empty()) it->second.impls.pop_back();
}

}  // namespace detail

bool exportExists(const std::string& name) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    return it != registry().end() && !it->second.impls.empty() && it->second.impls.back().has_value();
}

bool detail::exportHasSignature(const std::string& name, const std::type_info& sig) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    return it != registry().end() && !it->second.impls.empty() && it->second.impls.back().has_value() &&
           it->second.sig == std::type_index(sig);
}

bool exportIsStandIn(const std::string& name) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    return it != registry().end() && it->second.impls.size() == 1 && it->second.library == StandInLibrary;
}

std::vector<std::string> exportNames() {
    std::lock_guard lock(registryMutex());
    std::vector<std::string> names;
    for (const auto& [name, e] : registry())
        if (!e.impls.empty() && e.shape.call) names.push_back(name);
    return names;
}

std::optional<ExportShape> exportShape(const std::string& name) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    if (it == registry().end() || it->second.impls.empty() || !it->second.shape.call) return std::nullopt;
    return it->second.shape;
}

std::string exportLibrary(const std::string& name) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(name);
    return it == registry().end() ? std::string() : it->second.library;
}

}  // namespace host
