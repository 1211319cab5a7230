// A command's start on the generated registers of 10^4, 10^5 and 10^6 documents (rejestr_vat_dane.h,
// 24 months): `hyk --db FILE sql "select 1"`, a whole process of the program built beside the
// benchmark, timed in turns in every iteration with its floor, the same command on the register
// of 10^4 documents. Start_Polecenie/N: "growth" the first over the second, whose target is 1.3
// (what a command reads before it starts does not grow with the documents), "floor_ms" the
// floor's time.
#include <string>

#include "bench/proces.h"
#include "bench/rejestr_vat_dane.h"

namespace {

using namespace rejestr_bench;

constexpr long long Podloga = 10'000;

// One process of the command over `plik`. The floor is the same process over the register of 10^4
// documents: a command's start reads the same few rows whatever the register holds, so the plainest
// work giving its result is that same start on a register where nothing else could cost.
bench::Proces uruchom(const std::string& plik) { return bench::uruchomHyk({"--db", plik, "sql", "select 1"}); }

void start(benchmark::State& state) {
    const long long dokumenty = state.range(0);
    zbuduj(Podloga);
    const std::string podloga = dane().plik;
    zbuduj(dokumenty);
    const std::string plik = dane().plik;
    // The databases' pages as a command finds them after the first one.
    if (!uruchom(podloga).udany || !uruchom(plik).udany) return state.SkipWithError("the command failed");
    double suma = 0, sumaPodlogi = 0;
    long long i = 0;
    for (auto _ : state) {
        const bool podlogaNajpierw = i++ % 2 == 0;
        bench::Proces f;
        if (podlogaNajpierw) f = uruchom(podloga);
        const bench::Proces p = uruchom(plik);
        if (!podlogaNajpierw) f = uruchom(podloga);
        if (!p.udany || !f.udany) return state.SkipWithError("the command failed");
        state.SetIterationTime(p.ms / 1000);
        suma += p.ms;
        sumaPodlogi += f.ms;
    }
    state.counters["documents"] = double(dokumenty);
    state.counters["floor_ms"] = sumaPodlogi / double(i);
    if (sumaPodlogi > 0) state.counters["growth"] = suma / sumaPodlogi;
    state.counters["max_growth"] = CelWzrostu;
}

const bool zarejestrowane = [] {
    naprzemienny(benchmark::RegisterBenchmark("Start_Polecenie", start))
        ->Apply(trzyRozmiary)
        ->UseManualTime()
        ->Iterations(10);
    return true;
}();

}  // namespace
