#include "host/rt/scratch_files.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

namespace host {
namespace {

// Fixed slots: the handler reads them without a lock or an allocation. A slot's name is written
// while it is free and published by its state.
constexpr int Sloty = 64;
constexpr std::size_t DlugoscNazwy = 4096;
enum Stan : int { Wolny = 0, Plik = 1, Folder = 2, Zajety = 3 };
struct Slot {
    std::atomic<int> stan{Wolny};
    char nazwa[DlugoscNazwy];
};
std::array<Slot, Sloty> sloty;

constexpr int Sygnaly[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction poprzednie[std::size(Sygnaly)];
std::once_flag zainstalowane;

void usunWszystkie() {
    for (int rodzaj : {int(Plik), int(Folder)})
        for (auto& s : sloty)
            if (s.stan.load() == rodzaj) rodzaj == Plik ? (void)::unlink(s.nazwa) : (void)::rmdir(s.nazwa);
}

void naSygnal(int sig) {
    std::size_t i = 0;
    while (i < std::size(Sygnaly) && Sygnaly[i] != sig) ++i;
    if (i == std::size(Sygnaly)) return;
    const struct sigaction& p = poprzednie[i];
    // A handler of the program's own (the terminal's Ctrl+C, which may only ask a run to stop)
    // decides first; the files go only when the signal is to end the process.
    if (!(p.sa_flags & SA_SIGINFO) && p.sa_handler != SIG_DFL && p.sa_handler != SIG_IGN) {
        p.sa_handler(sig);
        struct sigaction teraz{};
        if (::sigaction(sig, nullptr, &teraz) == 0 && teraz.sa_handler != SIG_DFL) return;
        usunWszystkie();
        return;  // it set the default and raised the signal again: it ends the process on return
    }
    usunWszystkie();
    (void)::sigaction(sig, &p, nullptr);
    (void)::raise(sig);
}

void zainstaluj() {
    for (std::size_t i = 0; i < std::size(Sygnaly); ++i) {
        if (::sigaction(Sygnaly[i], nullptr, &poprzednie[i]) != 0) continue;
        if (!(poprzednie[i].sa_flags & SA_SIGINFO) && poprzednie[i].sa_handler == SIG_IGN) continue;
        struct sigaction sa{};
        sa.sa_handler = naSygnal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        (void)::sigaction(Sygnaly[i], &sa, nullptr);
    }
}

}  // namespace

int holdScratch(const std::string& path, bool folder) {
    if (path.empty() || path.size() >= DlugoscNazwy) return -1;
    std::call_once(zainstalowane, zainstaluj);
    for (int i = 0; i < Sloty; ++i) {
        int wolny = Wolny;
        if (!sloty[i].stan.compare_exchange_strong(wolny, Zajety)) continue;
        std::memcpy(sloty[i].nazwa, path.c_str(), path.size() + 1);
        sloty[i].stan.store(folder ? Folder : Plik);
        return i;
    }
    return -1;
}

void releaseScratch(int slot) {
    if (slot >= 0 && slot < Sloty) sloty[slot].stan.store(Wolny);
}

}  // namespace host
