#pragma once
// What the benchmarks of one generated database per size share: the process's CPU time, which a
// loaded machine disturbs less than the wall clock, and the database of a size made once and
// opened again by every later case of that size.
#include <time.h>

#include <map>
#include <string>

#include "host/db/connection.h"
#include "host/rt/threads.h"

namespace bench {

inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The database made for `rozmiar` opened again (true); or a fresh empty one made and kept in
// `bazy` under it (false), for the caller to fill.
inline bool bazaRozmiaru(std::map<long, std::string>& bazy, long rozmiar) {
    host::enterHostThread();
    if (auto it = bazy.find(rozmiar); it != bazy.end()) {
        host::db::forgetThreadPlaces();
        host::db::closeThreadConnection();
        host::db::useDatabase(it->second);
        return true;
    }
    bazy[rozmiar] = host::db::useFreshDatabase(false);
    return false;
}

}  // namespace bench
