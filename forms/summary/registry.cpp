// The summary form-version registry; see registry.h.
#include "forms/summary/registry.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "host/rt/form_versions.h"

namespace summary {
namespace {

struct KatalogPodsumowan {
    std::mutex m;
    std::vector<const SummaryVersion*> wersje;
};
// Built on first use: records register from other files' static initialisers.
KatalogPodsumowan& katalogPodsumowan() {
    static KatalogPodsumowan k;
    return k;
}

// A record serves its own PON_Wersja and the older one it opens.
bool serves(const SummaryVersion& v, Short gidTyp, Short ponWersja) {
    return v.id.gidTyp == gidTyp && (v.id.ponWersja == ponWersja || (v.id.alsoOpens != 0 && v.id.alsoOpens == ponWersja));
}

}  // namespace

bool registerVersion(const SummaryVersion& v) {
    if (!engineSupports(v)) return false;
    {
        auto& k = katalogPodsumowan();
        std::lock_guard<std::mutex> l(k.m);
        for (const SummaryVersion* w : k.wersje)
            if (serves(*w, v.id.gidTyp, v.id.ponWersja) || (v.id.alsoOpens && serves(*w, v.id.gidTyp, v.id.alsoOpens)))
                return false;
        k.wersje.push_back(&v);
    }
    bool ok = true;
    for (Short wersja : {v.id.ponWersja, v.id.alsoOpens}) {
        if (wersja == 0) continue;
        host::FormVersionEntry e;
        e.gidTyp = v.id.gidTyp;
        e.wersja = wersja;
        e.procedura = std::string(v.id.exportName);
        e.tytul = std::string(v.id.title);
        // A form of quarters only says so; one serving months (or both) is counted by months.
        e.okres = v.period.kind == PeriodKind::Quarterly ? host::FormPeriod::Quarterly : host::FormPeriod::Monthly;
        e.generacja = std::string(v.id.generation);
        ok = host::registerFormVersion(e) && ok;
    }
    return ok;
}

const SummaryVersion* findVersion(Short gidTyp, Short ponWersja) {
    auto& k = katalogPodsumowan();
    std::lock_guard<std::mutex> l(k.m);
    for (const SummaryVersion* w : k.wersje)
        if (serves(*w, gidTyp, ponWersja)) return w;
    return nullptr;
}

std::vector<const SummaryVersion*> registeredVersions() {
    auto& k = katalogPodsumowan();
    std::lock_guard<std::mutex> l(k.m);
    std::vector<const SummaryVersion*> v = k.wersje;
    std::sort(v.begin(), v.end(), [](const SummaryVersion* a, const SummaryVersion* b) {
        return a->id.gidTyp != b->id.gidTyp ? a->id.gidTyp < b->id.gidTyp : a->id.ponWersja < b->id.ponWersja;
    });
    return v;
}

}  // namespace summary
