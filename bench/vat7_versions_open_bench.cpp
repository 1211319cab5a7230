// Opening a stored declaration of each version in its window (change request, headless, closed with
// Esc by the default driver once it is idle) among 10^2 and then 10^5 declarations of all the
// registered versions, each with items, a payment, VAT-ZD positions with their rate rows and
// pre-postings. The other declarations grow in place, so the small database's rows run first; each
// row of the large one reports the counter "ratio": its mean time over that of the same version's
// runs among 10^2 declarations in this process (the open time must not grow with the others).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "bench/vat7_deklaracje.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"
#include "host/rt/threads.h"
#include "host/svc/config.h"
#include "host/svc/global_request.h"

namespace {

using host::db::buf;

// The versions opened (those of 2014 to 2012 and their kinds' references) and their period: May
// 2020, or its quarter.
constexpr const char* Otwierane[] = {"VAT_7_20", "VAT_7_14", "VAT_7_13", "VAT_7_12",
                                     "VAT_7K_14", "VAT_7K_8", "VAT_7K_7", "VAT_7K_6"};
constexpr Short Rok = 2020, Miesiac = 5;
constexpr Long PierwszaInna = 600000;  // the other declarations are numbered from here + 1

Short okres(const vat7::FormVersion& v) {
    return v.period == vat7::PeriodKind::Quarterly ? Short((Miesiac + 2) / 3) : Miesiac;
}

std::map<const vat7::FormVersion*, Long> otwierane;  // the opened declaration of each version
long long deklaracji = -1;                            // the declarations stored so far

void wykonaj(const std::string& sql) { host::db::execRaw(sql); }

// The opened declarations once, on a fresh sample database; then the other declarations up to n in
// all, of years before 2020, their version by turns from every registered one: twenty items, a
// payment, two VAT-ZD positions with a rate row each and two pre-postings each.
void zbuduj(long long n) {
    if (deklaracji < 0) {
        host::enterHostThread();
        host::db::useFreshDatabase(true);
        host::reloadConfiguration();
        host::setToday(host::dayNumber(Rok, Miesiac + 1, 10));
        for (const char* p : Otwierane)
            if (const vat7::FormVersion* v = bench_vat7::wersja(p)) otwierane[v] = bench_vat7::nowaDeklaracja(*v, Rok, okres(*v));
        wykonaj("CREATE TEMP TABLE InneWersje (k INTEGER PRIMARY KEY, typ, podatek, wersja, miesiecy)");
        long long k = 0;
        for (const vat7::FormVersion* v : vat7::registeredVersions())
            wykonaj("INSERT INTO InneWersje VALUES (" + std::to_string(k++) + ", " + std::to_string(v->id.gidTyp) + ", " +
                    std::to_string(v->id.taxKind) + ", " + std::to_string(v->id.ponWersja) + ", " +
                    (v->period == vat7::PeriodKind::Quarterly ? "4" : "12") + ")");
        deklaracji = host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag", {}));
    }
    if (deklaracji >= n) return;
    const std::string firma = std::to_string(host::Grupa_konfiguracji().Firma);
    // Each size continues the numbers where the last one ended.
    const std::string start = std::to_string(host::valueInt(host::db::scalar(
        "SELECT ifnull(max(PON_GIDNumer), " + std::to_string(PierwszaInna) + ") + 1 FROM HYK.PodNag WHERE PON_GIDNumer > " +
            std::to_string(PierwszaInna),
        {})));
    const std::string koniec = std::to_string(std::stoll(start) + (n - deklaracji) - 1);
    const std::string zakres = " WHERE PON_GIDNumer BETWEEN " + start + " AND " + koniec;
    wykonaj("BEGIN");
    wykonaj("WITH RECURSIVE n(i) AS (SELECT " + start + " UNION ALL SELECT i + 1 FROM n WHERE i < " + koniec +
            ") INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, "
            "PON_Status, PON_Numer, PON_Wersja) SELECT w.typ, " + firma + ", i, w.podatek, 2000 + i % 20, 1 + i % w.miesiecy, "
            "i % 3, 1 + i / 1000, w.wersja FROM n JOIN InneWersje w ON w.k = i % (SELECT COUNT(*) FROM InneWersje)");
    wykonaj("WITH RECURSIVE k(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM k WHERE j < 20) INSERT INTO HYK.PodElem "
            "(POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_KwotaL, POE_KwotaM) SELECT PON_GIDTyp, " +
            firma + ", PON_GIDNumer, 60 + j, j, 100, 1 FROM HYK.PodNag, k" + zakres);
    wykonaj("INSERT INTO HYK.TraPlat (TRP_GIDTyp, TRP_GIDFirma, TRP_GIDNumer, TRP_GIDLp, TRP_Typ, TRP_Kwota, TRP_Pozostaje) "
            "SELECT PON_GIDTyp, " + firma + ", PON_GIDNumer, 1, 1, 100, 100 FROM HYK.PodNag" + zakres);
    wykonaj("WITH k(j) AS (VALUES (1), (2)) INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD) "
            "SELECT PON_GIDNumer, j, j - 1 FROM HYK.PodNag, k" + zakres);
    wykonaj("INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_Netto, PEV_Vat) SELECT PED_PONNumer, "
            "PED_Lp, 1, 100, 23 FROM HYK.PodElemDok WHERE PED_PONNumer BETWEEN " + start + " AND " + koniec);
    wykonaj("WITH k(j) AS (VALUES (1), (2)) INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, "
            "PDT_Kwota) SELECT PON_GIDTyp, " + firma + ", PON_GIDNumer, j, 100 FROM HYK.PodNag, k" + zakres);
    wykonaj("COMMIT");
    wykonaj("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    deklaracji = n;
}

// Mean times in ms of the runs among 10^2 declarations, by version.
std::map<const vat7::FormVersion*, std::pair<double, long long>> wzorce;
constexpr long long Mala = 100, Duza = 100'000;

void otwarcie(benchmark::State& state, std::string_view procedura, long long n) {
    const vat7::FormVersion* v = bench_vat7::wersja(procedura);
    if (!v) {
        state.SkipWithError("the forms library has no such version");
        return;
    }
    zbuduj(n);
    const Long id = otwierane[v];
    if (id == 0) {
        state.SkipWithError("the declaration could not be made");
        return;
    }
    auto otworz = host::bind<Short(Short&, Short&)>(std::string(v->id.exportName));
    double ms = 0;
    long long runs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto& p = buf<PodNag>();
        p = PodNag{};
        p.GIDTyp = v->id.gidTyp;
        p.GIDNumer = id;
        if (host::db::GET<PodNag>() != 0) state.SkipWithError("no declaration");
        host::GLOBALREQUEST() = host::request::Change;
        Short r = Rok, o = okres(*v);
        benchmark::DoNotOptimize(otworz(r, o));
        host::waitForStartedThreads();  // the recent-objects thread of each opening
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++runs;
    }
    if (runs == 0) return;
    auto& [wzorzecMs, wzorzecN] = wzorce[v];
    if (n == Mala) {
        wzorzecMs += ms;
        wzorzecN += runs;
    } else if (wzorzecN > 0) {
        state.counters["ratio"] = (ms / double(runs)) / (wzorzecMs / double(wzorzecN));
    }
    state.counters["declarations"] = double(host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag", {})));
}

const bool zarejestrowane = [] {
    for (long long n : {Mala, Duza})
        for (const char* p : Otwierane) {
            std::string nazwa = "VAT7_Version_Open_";
            nazwa += p;
            nazwa += "/";
            nazwa += std::to_string(n);
            benchmark::RegisterBenchmark(nazwa.c_str(), otwarcie, std::string_view(p), n)->Unit(benchmark::kMillisecond);
        }
    return true;
}();

}  // namespace
