#include "host/com/com.h"

#include <map>
#include <mutex>

namespace host::com {

namespace {

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
struct Registration {
    Factory factory;
    std::function<bool()> installed;
    bool available() const { return !installed || installed(); }
};
std::map<std::string, Registration, std::less<>>& registry() {
    static std::map<std::string, Registration, std::less<>> r;
    return r;
}

struct ErrorState {
    bool failed = false;
    std::string description;
    Long number = 0;
};
thread_local ErrorState lastError;

struct Rule {
    std::string operation;
    int nth = 0;            // 0: by name
    std::string name;
    Injected kind = Injected::Fail;
    std::string description;
    Long number = 0;
};
struct Injection {
    std::vector<Rule> rules;
    std::map<std::string, int, std::less<>> counts;
};
// Guards nest: the innermost one counts and decides.
thread_local std::vector<Injection*> injections;

}  // namespace

void registerComponent(const std::string& progId, Factory factory, std::function<bool()> installed) {
    std::lock_guard lock(registryMutex());
    if (factory) registry()[progId] = Registration{std::move(factory), std::move(installed)};
    else registry().erase(progId);
}

// The lookup of a registration: what it says of being installed is asked outside the lock.
static Registration registration(std::string_view progId) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(progId);
    return it == registry().end() ? Registration{} : it->second;
}

bool componentRegistered(std::string_view progId) {
    const Registration r = registration(progId);
    return r.factory && r.available();
}

bool componentAwaitsSetting(std::string_view progId) {
    const Registration r = registration(progId);
    return r.factory && !r.available();
}

std::shared_ptr<Component> create(std::string_view progId, std::string_view) {
    if (enter("create", progId) != Injected::None) return nullptr;
    const Registration r = registration(progId);
    const Factory f = r.factory && r.available() ? r.factory : Factory{};
    if (!f) {
        setError("Nieprawidłowy ciąg klasy: " + std::string(progId), CO_E_CLASSSTRING_);
        return nullptr;
    }
    std::shared_ptr<Component> c;
    try {
        c = f();
    } catch (const std::exception& e) {
        setError(e.what(), E_FAIL_);
        return nullptr;
    }
    if (!c) {
        setError("Nie można utworzyć obiektu: " + std::string(progId), E_FAIL_);
        return nullptr;
    }
    c->progId_ = std::string(progId);
    return c;
}

void clearError() { lastError = ErrorState{}; }

void setError(std::string description, Long number) {
    lastError = ErrorState{true, std::move(description), number};
}

Injected enter(std::string_view operation, std::string_view name) {
    clearError();
    if (injections.empty()) return Injected::None;
    Injection& in = *injections.back();
    int n = ++in.counts[std::string(operation)];
    for (const Rule& r : in.rules) {
        if (r.operation != operation) continue;
        if (r.nth ? r.nth != n : r.name != name) continue;
        if (r.kind == Injected::Fail) setError(r.description, r.number);
        return r.kind;
    }
    return Injected::None;
}

FailureInjection::FailureInjection() : state_(new Injection) { injections.push_back(static_cast<Injection*>(state_)); }
FailureInjection::~FailureInjection() {
    std::erase(injections, static_cast<Injection*>(state_));
    delete static_cast<Injection*>(state_);
}

FailureInjection& FailureInjection::failNth(std::string operation, int n, std::string description, Long number) {
    static_cast<Injection*>(state_)->rules.push_back(Rule{std::move(operation), n, {}, Injected::Fail, std::move(description), number});
    return *this;
}
FailureInjection& FailureInjection::failFor(std::string operation, std::string name, std::string description,
                                            Long number) {
    static_cast<Injection*>(state_)->rules.push_back(
        Rule{std::move(operation), 0, std::move(name), Injected::Fail, std::move(description), number});
    return *this;
}
FailureInjection& FailureInjection::nullFor(std::string operation, std::string name) {
    static_cast<Injection*>(state_)->rules.push_back(Rule{std::move(operation), 0, std::move(name), Injected::Null, {}, 0});
    return *this;
}
int FailureInjection::calls(std::string_view operation) const {
    auto& c = static_cast<Injection*>(state_)->counts;
    auto it = c.find(operation);
    return it == c.end() ? 0 : it->second;
}

}  // namespace host::com

namespace host {

Long CCCATCH() { return com::lastError.failed ? 1 : 0; }
bool CCFAILED() { return com::lastError.failed; }
std::string CCERRDESCRIPTION() { return com::lastError.description; }
Long CCERRNUMBER() { return com::lastError.number; }

}  // namespace host
