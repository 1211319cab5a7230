#include "host/svc/history.h"

#include <algorithm>
#include <chrono>
#include <latch>
#include <memory>
#include <thread>
#include <map>
#include <mutex>

#include "host/db/record.h"
#include "host/db/schema/payroll.h"
#include "host/db/view.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_threads.h"

namespace host {

Long ZAPISZHISTORIEOPERACJI(Short kod, const Gid& obiekt) {
    host::db::BufferGuard<HistoriaOperacji> keep;
    host::db::CLEAR<HistoriaOperacji>();
    auto& h = host::db::buf<HistoriaOperacji>();
    h.ObiTyp = obiekt.Typ;
    h.ObiFirma = obiekt.Firma;
    h.ObiNumer = obiekt.Numer;
    h.ObiLp = obiekt.Lp;
    h.Kod = kod;
    h.OpeNumer = Grupa_konfiguracji().OperatorNumer;
    h.TStamp = TIMESTAMP();
    return host::db::ADD<HistoriaOperacji>();
}

std::vector<WpisHistorii> HISTORIAZAPISOW(const Gid& obiekt) {
    host::db::BufferGuard<HistoriaOperacji> keep;
    std::vector<WpisHistorii> out;
    host::db::ViewBrowser<HistoriaOperacji> v;
    v.Init("KeyObiekt");
    host::db::CLEAR<HistoriaOperacji>();
    auto& h = host::db::buf<HistoriaOperacji>();
    h.ObiTyp = obiekt.Typ;
    h.ObiNumer = obiekt.Numer;
    v.SetRange("HOP_ObiNumer");
    if (v.Open() != 0) return out;
    while (v.Next() == 0) out.push_back({h.Kod, h.OpeNumer, h.TStamp});
    v.Close();
    return out;
}

namespace {
std::mutex recentMutex;
std::map<Long, std::vector<std::string>>& recent() {
    static std::map<Long, std::vector<std::string>> m;
    return m;
}
constexpr std::size_t RecentLength = 20;
}  // namespace

void ISTOTNEOBIEKTY() {
    // A caller that starts the thread first adds the record right after; wait for it a moment.
    auto r = OGLOBALTHREADS().peek("IstotneObiekty", Long(THREAD()));
    for (int i = 0; !r && i < 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        r = OGLOBALTHREADS().peek("IstotneObiekty", Long(THREAD()));
    }
    if (!r) return;
    {
        std::lock_guard lock(recentMutex);
        auto& list = recent()[r->spare];
        list.erase(std::remove(list.begin(), list.end(), r->objectText), list.end());
        list.insert(list.begin(), r->objectText);
        if (list.size() > RecentLength) list.resize(RecentLength);
    }
    OGLOBALTHREADS().DeleteRecord("IstotneObiekty", Long(THREAD()));
}

void ZglosIstotnyObiekt(std::string objectText, std::string_view callerProcedure) {
    if (!exportHas<void()>("ISTOTNEOBIEKTY")) return;
    VTGTBufferType r;
    r.kind = 5;
    r.objectText = std::move(objectText);
    r.procedure = "IstotneObiekty";
    KontekstWolajacego(r);
    r.spare = Grupa_konfiguracji().OperatorNumer;
    r.callerProcedure = std::string(callerProcedure);
    r.callerThread = Long(THREAD());
    auto brama = std::make_shared<std::latch>(1);
    const long watek = START([brama] {
        brama->wait();
        bind<void()>("ISTOTNEOBIEKTY")();
    });
    if (watek > 0) {
        r.thread = Long(watek);
        OGLOBALTHREADS().AddRecord(r);
    }
    brama->count_down();
}

std::vector<std::string> OSTATNIEOBIEKTY(Long operatorNumer) {
    std::lock_guard lock(recentMutex);
    auto it = recent().find(operatorNumer);
    return it == recent().end() ? std::vector<std::string>{} : it->second;
}

void clearRecentObjects() {
    std::lock_guard lock(recentMutex);
    recent().clear();
}

}  // namespace host

using host::ISTOTNEOBIEKTY;
HOST_EXPORT(ISTOTNEOBIEKTY)
