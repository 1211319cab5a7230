#pragma once
// What the benchmarks of one generated database per size share: the process's CPU time, which a
// loaded machine disturbs less than the wall clock, and the database of a size made once and
// opened again by every later case of that size.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/db/connection.h"
#include "host/db/schema/vatregister.h"
#include "host/rt/threads.h"

namespace bench {

inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// A new database file of a name of its own in the temporary folder, opened (with `ziarno` the
// seeded company and the shipped definitions, else the schema alone) and kept until the process
// ends: a benchmark that comes back to it after others chose their own finds it there (a
// database of useFreshDatabase goes as soon as another is chosen).
inline std::string trwalaBaza(bool ziarno) {
    struct Pliki {
        std::vector<std::string> nazwy;
        ~Pliki() {
            std::error_code ec;
            for (const auto& p : nazwy)
                for (const char* k : {"", "-wal", "-shm", "-lock"}) std::filesystem::remove(p + k, ec);
        }
    };
    static Pliki pliki;
    std::string wzor = (std::filesystem::temp_directory_path() / "hyk-bench-XXXXXX.db").string();
    const int fd = mkstemps(wzor.data(), 3);
    if (fd < 0) {
        std::perror("hyk-bench: a temporary database");
        std::exit(2);
    }
    ::close(fd);
    std::filesystem::remove(wzor);  // made by the first connection, with its seed
    pliki.nazwy.push_back(wzor);
    host::db::forgetThreadPlaces();
    host::db::closeThreadConnection();
    host::db::useDatabase(wzor, ziarno ? host::db::NewDatabase::Sample : host::db::NewDatabase::Empty);
    return wzor;
}

// The databases of the file whose rows asked for theirs last (bazaRozmiaru).
inline std::map<long, std::string>*& bazyOstatniegoPliku() {
    static std::map<long, std::string>* b = nullptr;
    return b;
}

// The database made for `rozmiar` opened again (true); or a fresh empty one (with `ziarno` the
// seeded one: the company and the shipped definitions) made and kept in `bazy` under it (false),
// for the caller to fill. The rows of one file run one after another: when the rows of another
// file ask for theirs, the databases of the file before are read by no later row and go (a
// run's databases take gigabytes at each 10^6 size, more than a shared disk may hold at once).
inline bool bazaRozmiaru(std::map<long, std::string>& bazy, long rozmiar, bool ziarno = false) {
    host::enterHostThread();
    if (auto*& poprzednie = bazyOstatniegoPliku(); poprzednie != &bazy) {
        if (poprzednie) {
            for (const auto& [n, plik] : *poprzednie) {
                if (host::db::databasePath() == plik) {
                    host::db::forgetThreadPlaces();
                    host::db::closeThreadConnection();
                }
                std::error_code ec;
                for (const char* k : {"", "-wal", "-shm", "-lock"}) std::filesystem::remove(plik + k, ec);
            }
            poprzednie->clear();
        }
        poprzednie = &bazy;
    }
    if (auto it = bazy.find(rozmiar); it != bazy.end()) {
        host::db::forgetThreadPlaces();
        host::db::closeThreadConnection();
        host::db::useDatabase(it->second);
        return true;
    }
    bazy[rozmiar] = trwalaBaza(ziarno);
    return false;
}

// While a generator writes its register, the keys of its trade documents (KluczeRejestruVat, and
// through them the register's totals) are made once each document is whole, by the statement the
// register import makes them with, not by the triggers again at every line: the same rows, in
// under half the time at 10^6 documents. A customs document is written with the triggers on
// (`dokument(true)`), as the import leaves them. `dopisz()` makes the keys of the trade documents
// written since the last call, in the generator's transaction (before each of its commits).
class KluczeGeneratora {
public:
    KluczeGeneratora() : od_(ostatni()) { wstrzymane_.emplace(); }
    KluczeGeneratora(const KluczeGeneratora&) = delete;
    KluczeGeneratora& operator=(const KluczeGeneratora&) = delete;
    // Before each document: whether it is a customs one.
    void dokument(bool celny) {
        if (celny) wstrzymane_.reset();
        else if (!wstrzymane_) wstrzymane_.emplace();
    }
    void dopisz() {
        KluczeRejestruWPartii::dopiszHandlowe(od_);
        od_ = ostatni();
    }

private:
    static long long ostatni() {
        return host::valueInt(host::db::scalar("SELECT coalesce(max(rowid), 0) FROM HYK.TraNag"));
    }
    long long od_;
    std::optional<KluczeRejestruWPartii> wstrzymane_;
};

// The counters of a case measured against its baseline at the same size: "ratio" the case's wall
// time over the baseline's, "ratio_cpu" the same of the CPU time.
inline void licznikiBazowej(benchmark::State& state, double ms, double cpuMs, double bazowaMs, double bazowaCpuMs) {
    state.counters["ratio"] = ms / bazowaMs;
    state.counters["ratio_cpu"] = cpuMs / bazowaCpuMs;
}

// "x_of_1e5": the case's time at this size over its time at a tenth of it, when that one ran.
template <class Pomiary>
void licznikLiniowosci(benchmark::State& state, const Pomiary& pomiary, long rozmiar, double ms) {
    if (auto it = pomiary.find(rozmiar / 10); it != pomiary.end() && it->second.ms > 0)
        state.counters["x_of_1e5"] = ms / it->second.ms;
}

// NAME and NAME_Bazowa at 10^5 and 10^6, one manually timed iteration each, the baseline after its
// case at each size (it reads the case's measure).
inline bool zarejestrujZBazowa(const std::string& nazwa, void (*przypadek)(benchmark::State&),
                               void (*bazowa)(benchmark::State&)) {
    for (long n : {100'000L, 1'000'000L}) {
        benchmark::RegisterBenchmark(nazwa.c_str(), przypadek)->Arg(n)->UseManualTime()->Iterations(1)->Unit(
            benchmark::kMillisecond);
        benchmark::RegisterBenchmark((nazwa + "_Bazowa").c_str(), bazowa)
            ->Arg(n)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

}  // namespace bench
