#pragma once
// A step timed as the user runs it: one whole process of the program built beside the benchmark
// (`hyk` and its arguments), its wall time, the CPU time and the resident peak the kernel counts
// for it, and, followed as it runs, its work: the bytes it has read and written (the kernel's
// rchar and wchar: the database's pages, the files it reads and writes) or how far it has read a
// given file (a step whose work is the records of its input), and the time each tenth of that work
// took.
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "host/db/connection.h"

extern char** environ;

namespace bench {

inline std::filesystem::path programHyk() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "hyk";
}

// The work `f` as a process does it on its database: on the program's own connection opened for it
// (its settings and collations; the schema read at its first statement) and closed at its end.
template <class F>
void jakProces(F&& f) {
    host::db::closeThreadConnection();
    f();
    host::db::closeThreadConnection();
}

// A plain connection to the database that has read it once and stays open while a process row
// runs: the process closes beside the benchmark's own connection, so its close copies nothing of
// the log back into the database (a WAL database's last connection to close does); a floor that
// opens and closes a connection of its own, as the process does, closes beside this one.
struct Obok {
    sqlite3* db = nullptr;
    explicit Obok(const std::string& baza) {
        if (sqlite3_open_v2(baza.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_exec(db, "PRAGMA user_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            throw std::runtime_error("a second connection to " + baza + " cannot be opened");
        }
    }
    ~Obok() { sqlite3_close_v2(db); }
    Obok(const Obok&) = delete;
    Obok& operator=(const Obok&) = delete;
};

struct Proces {
    double ms = 0, cpuMs = 0, szczytRssMb = 0;
    bool udany = false;             // ended with status 0
    std::uint64_t praca = 0;        // its work (see uruchomHyk), as last seen before it ended
    std::vector<double> dziesiate;  // ms each tenth of the given work took
};

// The bytes process `pid` has read and written so far (0 when the kernel does not say).
inline std::uint64_t pracaProcesu(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/io");
    std::uint64_t suma = 0;
    for (std::string k; in >> k;) {
        std::uint64_t v = 0;
        in >> v;
        if (k == "rchar:" || k == "wchar:") suma += v;
    }
    return suma;
}

// The resident peak of process `pid` so far in MB (its memory's high-water mark since its program
// started; 0 when the kernel does not say). The peak wait4 gives counts the parent's resident size
// at the spawn as well: the child shares the parent's memory until it runs its program.
inline double szczytRssProcesu(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string k; in >> k;) {
        if (k == "VmHWM:") {
            double kb = 0;
            in >> kb;
            return kb / 1024.0;
        }
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

// How far process `pid` has read file `plik` (its descriptor `fd`, found once and looked at again
// when it names another file): the offset the kernel keeps; 0 before it opens it.
inline std::uint64_t przeczytaneZPliku(pid_t pid, const std::filesystem::path& plik, int& fd) {
    std::error_code ec;
    const std::string katalog = "/proc/" + std::to_string(pid) + "/fd";
    if (fd < 0 || std::filesystem::read_symlink(katalog + "/" + std::to_string(fd), ec) != plik) {
        fd = -1;
        // The process may end meanwhile: every step takes its error code, none throws.
        for (std::filesystem::directory_iterator w(katalog, ec), koniec; !ec && w != koniec; w.increment(ec))
            if (std::filesystem::read_symlink(w->path(), ec) == plik) {
                fd = std::atoi(w->path().filename().c_str());
                break;
            }
        if (fd < 0) return 0;
    }
    std::ifstream in("/proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(fd));
    std::string k;
    std::uint64_t v = 0;
    return in >> k >> v && k == "pos:" ? v : 0;
}

// `hyk ARGUMENTS` in `folder` (empty: this one), its output thrown away. `sledz`: its work looked
// at every millisecond while it runs, and with `praca` (the work of a run before) the tenths timed.
// With `czytany` the work is how far the process has read that file, and the tenths are of its
// size (the last ends with the process: what it does after the file's last bytes is its last
// records' work).
inline Proces uruchomHyk(const std::vector<std::string>& argumenty, const std::string& folder = {},
                         bool sledz = false, std::uint64_t praca = 0, const std::filesystem::path& czytany = {}) {
    std::error_code ec;
    const std::filesystem::path plik = czytany.empty() ? czytany : std::filesystem::canonical(czytany, ec);
    if (!plik.empty() && praca == 0) praca = std::filesystem::file_size(plik, ec);
    const std::size_t progow = plik.empty() ? 10 : 9;
    int fd = -1;
    const std::string exe = programHyk().string();
    std::vector<std::string> a = {exe};
    a.insert(a.end(), argumenty.begin(), argumenty.end());
    std::vector<char*> argv;
    for (auto& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&akcje, folder.c_str());
    Proces p;
    using zegar = std::chrono::steady_clock;
    const auto t0 = zegar::now();
    auto od = [&] { return std::chrono::duration<double, std::milli>(zegar::now() - t0).count(); };
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &akcje, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcje);
    if (rc != 0) return p;
    int status = 0;
    rusage ru{};
    std::vector<double> progi;  // the moment each tenth was passed
    for (;;) {
        const std::uint64_t teraz = !sledz ? 0 : plik.empty() ? pracaProcesu(pid) : przeczytaneZPliku(pid, plik, fd);
        const pid_t w = wait4(pid, &status, sledz ? WNOHANG : 0, &ru);
        if (w == pid) break;
        if (w < 0) return p;
        p.praca = std::max(p.praca, teraz);
        if (sledz) p.szczytRssMb = std::max(p.szczytRssMb, szczytRssProcesu(pid));
        while (praca && progi.size() < progow && teraz >= praca * (progi.size() + 1) / 10) progi.push_back(od());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    p.ms = od();
    while (praca && progi.size() < 10) progi.push_back(p.ms);
    for (std::size_t i = 0; i < progi.size(); ++i) p.dziesiate.push_back(progi[i] - (i ? progi[i - 1] : 0));
    p.cpuMs = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1000 +
              double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1000;
    // Followed, the peak is the program's own (up to its last millisecond); else the kernel's count.
    if (!sledz) p.szczytRssMb = double(ru.ru_maxrss) / 1024.0;
    p.udany = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return p;
}

}  // namespace bench
