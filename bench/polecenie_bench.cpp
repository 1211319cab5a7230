// A command's start on the generated registers of 10^4, 10^5 and 10^6 documents (rejestr_vat_dane.h,
// 24 months): `hyk --db FILE sql "select 1"`, a whole process of the program built beside the
// benchmark, timed in turns in every iteration with its floor, the same command on the register
// of 10^4 documents. Start_Polecenie/N: "growth" the first over the second, whose target is 1.3
// (what a command reads before it starts does not grow with the documents), "floor_ms" the
// floor's time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/rejestr_vat_dane.h"

extern char** environ;

namespace {

using namespace rejestr_bench;

constexpr long long Podloga = 10'000;

std::filesystem::path program() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "hyk";
}

struct Przebieg {
    double ms = 0;
    bool udany = false;
};

// One process of the command over `plik`, its output thrown away.
Przebieg uruchom(const std::string& plik) {
    const std::string exe = program().string();
    std::vector<std::string> argumenty = {exe, "--db", plik, "sql", "select 1"};
    std::vector<char*> argv;
    for (auto& a : argumenty) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    Przebieg p;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    if (rc != 0) return p;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return p;
    p.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    p.udany = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return p;
}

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
        Przebieg f;
        if (podlogaNajpierw) f = uruchom(podloga);
        const Przebieg p = uruchom(plik);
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
        ->Arg(10'000)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->UseManualTime()
        ->Iterations(10);
    return true;
}();

}  // namespace
