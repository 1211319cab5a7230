#include "host/svc/procedure_manager.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "host/rt/text.h"
#include "host/svc/global_request.h"

namespace host::svc {
namespace {

struct Rights {
    std::mutex mutex;
    std::set<std::pair<Long, Long>> deniedRights;  // (right, request); request 0 = every request
    std::set<std::string> deniedProcedures;        // upper-case names
};
Rights& rights() {
    static Rights r;
    return r;
}

struct Ids {
    std::mutex mutex;
    std::map<std::string, Long> byName;
    std::set<Long> taken;
};
Ids& ids() {
    static Ids i;
    return i;
}

std::string key(std::string_view name) { return UPPER(CLIP(name)); }

std::vector<ProcedureEvent>& events() {
    thread_local std::vector<ProcedureEvent> e;
    return e;
}

void record(ProcedureEvent::Kind kind, const std::string& name, Long id) {
    try {
        events().push_back({kind, name, id});
    } catch (...) {
    }
}

bool procedureDenied(std::string_view name) {
    std::string k = key(name);
    auto& r = rights();
    std::lock_guard lock(r.mutex);
    return r.deniedProcedures.count(k) != 0;
}

}  // namespace

void denyRight(Long right, Long request) {
    auto& r = rights();
    std::lock_guard lock(r.mutex);
    r.deniedRights.insert({right, request});
}

void allowRight(Long right, Long request) {
    auto& r = rights();
    std::lock_guard lock(r.mutex);
    r.deniedRights.erase({right, request});
}

void denyProcedure(std::string_view name) {
    std::string k = key(name);
    auto& r = rights();
    std::lock_guard lock(r.mutex);
    r.deniedProcedures.insert(std::move(k));
}

void allowProcedure(std::string_view name) {
    std::string k = key(name);
    auto& r = rights();
    std::lock_guard lock(r.mutex);
    r.deniedProcedures.erase(k);
}

void resetRights() {
    auto& r = rights();
    std::lock_guard lock(r.mutex);
    r.deniedRights.clear();
    r.deniedProcedures.clear();
}

Long procedureIdFor(std::string_view name) {
    std::string k = key(name);
    auto& i = ids();
    std::lock_guard lock(i.mutex);
    if (auto it = i.byName.find(k); it != i.byName.end()) return it->second;
    // FNV-1a of the name, so an id does not depend on which procedure ran first (stored list
    // layouts are keyed by procedure id). A clash moves on to the next free id.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : k) {
        h ^= c;
        h *= 16777619u;
    }
    Long id = Long(1000000 + h % 1000000);
    while (i.taken.count(id)) id = id == 1999999 ? 1000000 : id + 1;
    i.taken.insert(id);
    i.byName.emplace(std::move(k), id);
    return id;
}

const std::vector<ProcedureEvent>& procedureEvents() { return events(); }
void clearProcedureEvents() { events().clear(); }

}  // namespace host::svc

namespace host {

Short MAPRAWO(Long right) { return MAPRAWO(right, 0); }

Short MAPRAWO(Long right, Long request, Short option1, Short option2) {
    (void)option1;
    (void)option2;
    auto& r = svc::rights();
    std::lock_guard lock(r.mutex);
    if (r.deniedRights.count({right, 0})) return 0;
    if (request != 0 && r.deniedRights.count({right, request})) return 0;
    return 1;
}

Long VTProcedureManagerClass::PodajProceduraID() {
    if (PROCEDURAID != 0) return PROCEDURAID;
    try {
        return svc::procedureIdFor(name_);
    } catch (...) {
        return 0;
    }
}

void VTProcedureManagerClass::UstawInfoProcedury(std::string_view name) {
    try {
        name_ = std::string(name);
    } catch (...) {
    }
}

Short VTProcedureManagerClass::Inicjalizacja() {
    try {
        UstawParametry();
        Long id = PodajProceduraID();
        bool refused = svc::procedureDenied(name_);
        if (!refused && SPRAWDZANIEPRAW) {
            Long request = PLOCALREQUEST ? *PLOCALREQUEST : GLOBALREQUEST();
            refused = MAPRAWO(id, request) == 0;
        }
        initialized_ = !refused;
        svc::record(refused ? svc::ProcedureEvent::Kind::Refused : svc::ProcedureEvent::Kind::Initialized, name_, id);
        return refused ? 0 : 1;
    } catch (...) {
        initialized_ = false;
        return 0;
    }
}

void VTProcedureManagerClass::Zakonczenie() {
    Long id = 0;
    try {
        id = PodajProceduraID();
    } catch (...) {
    }
    svc::record(svc::ProcedureEvent::Kind::Ended, name_, id);
    initialized_ = false;
}

}  // namespace host
