#include "forms/vat7/versions/registry.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "host/rt/form_versions.h"

namespace vat7 {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::pair<Short, Short>, const FormVersion*> records;
    std::vector<const FormVersion*> undispatched;
};
Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

bool registerVersion(const FormVersion& v) {
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        if (!r.records.try_emplace({v.id.gidTyp, v.id.ponWersja}, &v).second) return false;
    }
    host::FormVersionEntry e;
    e.gidTyp = v.id.gidTyp;
    e.wersja = v.id.ponWersja;
    e.procedura = std::string(v.id.exportName);
    e.tytul = std::string(v.id.title);
    e.okres = v.period == PeriodKind::Quarterly ? host::FormPeriod::Quarterly : host::FormPeriod::Monthly;
    e.generacja = std::string(v.generation->name);
    return host::registerFormVersion(e);
}

bool registerUndispatched(const FormVersion& v) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    if (std::find(r.undispatched.begin(), r.undispatched.end(), &v) != r.undispatched.end()) return false;
    r.undispatched.push_back(&v);
    return true;
}

const FormVersion* findVersion(Short gidTyp, Short ponWersja) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto it = r.records.find({gidTyp, ponWersja});
    return it == r.records.end() ? nullptr : it->second;
}

std::vector<const FormVersion*> registeredVersions() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<const FormVersion*> all;
    for (auto& [k, v] : r.records) all.push_back(v);
    all.insert(all.end(), r.undispatched.begin(), r.undispatched.end());
    return all;
}

}  // namespace vat7
