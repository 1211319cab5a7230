// Opening a stored declaration of each version in its window (change request, headless, closed with
// Esc by the default driver once it is idle) in a database of 10^2 declarations and in one of 10^5
// declarations of all the registered versions, each with items, a payment, VAT-ZD positions with
// their rate rows and pre-postings. Each round opens the declaration in the small database, then in
// the large one (the switch and one warming opening untimed), so that a loaded machine disturbs both
// alike; the counter "ratio" is the large database's time over the small one's (the open time must
// not grow with the other declarations), "ms_100" and "ms_100000" the mean times, "declarations"
// those the large database holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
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

constexpr Short Rok = 2020, Miesiac = 5;

// The versions opened (those of 2014 to 2012, the oldest ones, the VAT-7D versions and their kinds'
// references) and the month of their declaration: May of 2020, or its quarter; the VAT-7D
// versions, whose periods end with 2016, the second quarter of 2016.
struct Otwierana {
    const char* procedura;
    Short miesiac = 5;
    Short rok = Rok;
};
constexpr Otwierana Otwierane[] = {{"VAT_7_20"},  {"VAT_7_14"}, {"VAT_7_13"}, {"VAT_7_12"}, {"VAT_7_11"}, {"VAT_7_10"}, {"VAT_7_4", 1}, {"VAT_7_6", 2}, {"VAT_7_6a", 3}, {"VAT_7_7", 4}, {"VAT_7_8"}, {"VAT_7_9"},
                                   {"VAT_7K_14"}, {"VAT_7K_8"}, {"VAT_7K_7"}, {"VAT_7K_6"}, {"VAT_7K_5"}, {"VAT_7K_3"},
                                   {"VAT_7D_8", 5, 2016}, {"VAT_7D_7", 5, 2016}, {"VAT_7D_6", 5, 2016},
                                   {"VAT_7D_5", 5, 2016}, {"VAT_7D_4", 5, 2016}, {"VAT_7D_3", 5, 2016},
                                   {"VAT_7D_2", 5, 2016}, {"VAT_7D", 5, 2016}};
constexpr Long PierwszaInna = 600000;  // the other declarations are numbered from here + 1
constexpr long long Rozmiary[] = {100, 100'000};
constexpr int Otwarc = 5;  // timed openings per database and round

Short okres(const vat7::FormVersion& v, Short miesiac) {
    return v.period == vat7::PeriodKind::Quarterly ? Short((miesiac + 2) / 3) : miesiac;
}

void wykonaj(const std::string& sql) { host::db::execRaw(sql); }

// A database of the benchmark: its file (removed at exit) and the opened declaration of each version.
struct Baza {
    std::string plik;
    std::map<const vat7::FormVersion*, Long> otwierane;
    long long deklaracji = 0;  // as counted once it is made
    ~Baza() {
        std::error_code ec;
        for (const char* k : {"", "-wal", "-shm", "-lock"}) std::filesystem::remove(plik + k, ec);
    }
};
Baza bazy[std::size(Rozmiary)];

// The database in use for the calling thread, its configuration read again.
void uzyj(const Baza& b) {
    if (host::db::databasePath() == b.plik) return;
    host::db::forgetThreadPlaces();
    host::db::closeThreadConnection();
    host::db::useDatabase(b.plik);
    host::reloadConfiguration();
}

// A sample database with the opened declarations and the other declarations up to n in all, of
// years before 2020, their version by turns from every registered one: twenty items, a payment,
// two VAT-ZD positions with a rate row each and two pre-postings each.
void zbuduj(Baza& b, long long n) {
    b.plik = (std::filesystem::temp_directory_path() / ("hyk-otwarcie-" + std::to_string(n) + ".db")).string();
    for (const char* k : {"", "-wal", "-shm", "-lock"}) std::filesystem::remove(b.plik + k);
    host::db::forgetThreadPlaces();
    host::db::closeThreadConnection();
    host::db::useDatabase(b.plik, host::db::NewDatabase::Sample);
    host::reloadConfiguration();
    for (const auto& o : Otwierane)
        if (const vat7::FormVersion* v = bench_vat7::wersja(o.procedura))
            b.otwierane[v] = bench_vat7::nowaDeklaracja(*v, o.rok, okres(*v, o.miesiac));
    wykonaj("CREATE TEMP TABLE InneWersje (k INTEGER PRIMARY KEY, typ, podatek, wersja, miesiecy)");
    long long k = 0;
    for (const vat7::FormVersion* v : vat7::registeredVersions())
        wykonaj("INSERT INTO InneWersje VALUES (" + std::to_string(k++) + ", " + std::to_string(v->id.gidTyp) + ", " +
                std::to_string(v->id.taxKind) + ", " + std::to_string(v->id.ponWersja) + ", " +
                (v->period == vat7::PeriodKind::Quarterly ? "4" : "12") + ")");
    const long long inne = n - host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag", {}));
    const std::string firma = std::to_string(host::Grupa_konfiguracji().Firma), od = std::to_string(PierwszaInna + 1),
                      doN = std::to_string(PierwszaInna + inne),
                      zakres = " WHERE PON_GIDNumer BETWEEN " + od + " AND " + doN;
    wykonaj("BEGIN");
    wykonaj("WITH RECURSIVE n(i) AS (SELECT " + od + " UNION ALL SELECT i + 1 FROM n WHERE i < " + doN +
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
            "PED_Lp, 1, 100, 23 FROM HYK.PodElemDok WHERE PED_PONNumer BETWEEN " + od + " AND " + doN);
    wykonaj("WITH k(j) AS (VALUES (1), (2)) INSERT INTO HYK.Predekrety (PDT_GIDTyp, PDT_GIDFirma, PDT_GIDNumer, PDT_GIDLp, "
            "PDT_Kwota) SELECT PON_GIDTyp, " + firma + ", PON_GIDNumer, j, 100 FROM HYK.PodNag, k" + zakres);
    wykonaj("COMMIT");
    wykonaj("PRAGMA HYK.wal_checkpoint(TRUNCATE)");
    b.deklaracji = host::valueInt(host::db::scalar("SELECT COUNT(*) FROM HYK.PodNag", {}));
}

void przygotuj() {
    if (!bazy[0].plik.empty()) return;
    host::enterHostThread();
    host::setToday(host::dayNumber(Rok, Miesiac + 1, 10));
    for (std::size_t i = 0; i < std::size(Rozmiary); ++i) zbuduj(bazy[i], Rozmiary[i]);
}

// One opening of the version's declaration in the database in use; its time in ms.
double otworz(const vat7::FormVersion& v, Long id, Short rok, Short miesiac) {
    const auto t0 = std::chrono::steady_clock::now();
    auto& p = buf<PodNag>();
    p = PodNag{};
    p.GIDTyp = v.id.gidTyp;
    p.GIDNumer = id;
    if (host::db::GET<PodNag>() != 0) return -1;
    host::GLOBALREQUEST() = host::request::Change;
    Short r = rok, o = okres(v, miesiac);
    benchmark::DoNotOptimize(host::bind<Short(Short&, Short&)>(std::string(v.id.exportName))(r, o));
    host::waitForStartedThreads();  // the recent-objects thread of each opening
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void otwarcie(benchmark::State& state, const Otwierana& o) {
    const vat7::FormVersion* v = bench_vat7::wersja(o.procedura);
    if (!v) {
        state.SkipWithError("the forms library has no such version");
        return;
    }
    przygotuj();
    double ms[std::size(Rozmiary)] = {};
    long long n = 0;
    for (auto _ : state) {
        double runda = 0;
        for (std::size_t i = 0; i < std::size(Rozmiary); ++i) {
            uzyj(bazy[i]);
            const Long id = bazy[i].otwierane[v];
            if (id == 0 || otworz(*v, id, o.rok, o.miesiac) < 0) {
                state.SkipWithError("the declaration could not be made or read");
                return;
            }
            for (int k = 0; k < Otwarc; ++k) {
                const double t = otworz(*v, id, o.rok, o.miesiac);
                ms[i] += t;
                runda += t;
            }
        }
        state.SetIterationTime(runda / 1000.0);
        n += Otwarc;
    }
    if (n == 0) return;
    state.counters["ms_100"] = ms[0] / double(n);
    state.counters["ms_100000"] = ms[1] / double(n);
    state.counters["ratio"] = ms[1] / ms[0];
    state.counters["declarations"] = double(bazy[1].deklaracji);
}

const bool zarejestrowane = [] {
    for (const auto& o : Otwierane)
        benchmark::RegisterBenchmark((std::string("VAT7_Version_Open_") + o.procedura).c_str(), otwarcie, o)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
