#pragma once
// The memory a timed call takes: the heap's peak above its level where the call began (malloc's
// own count, sampled every millisecond, or as given, while a SzczytSterty lives), and the process's resident
// peak (the kernel's high-water mark, set back to the present size where the call begins).
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace bench {

// malloc's count walks the heap under its lock, which a call that allocates then waits for: a
// call whose heap is large and changes slowly is sampled less often (`co`).
class SzczytSterty {
public:
    explicit SzczytSterty(std::chrono::milliseconds co = std::chrono::milliseconds(1))
        : poczatek_(teraz()), szczyt_(poczatek_), watek_([this, co] {
              while (!koniec_) {
                  const long long t = teraz();
                  if (t > szczyt_) szczyt_ = t;
                  std::this_thread::sleep_for(co);
              }
          }) {}
    ~SzczytSterty() { zatrzymaj(); }
    double mb() {
        zatrzymaj();
        return double(std::max(teraz(), szczyt_.load()) - poczatek_) / (1024.0 * 1024.0);
    }

private:
    static long long teraz() {
        const struct mallinfo2 m = mallinfo2();
        return (long long)(m.uordblks + m.hblkhd);
    }
    void zatrzymaj() {
        koniec_ = true;
        if (watek_.joinable()) watek_.join();
    }
    long long poczatek_;
    std::atomic<long long> szczyt_;
    std::atomic<bool> koniec_{false};
    std::thread watek_;
};

// The resident peak from here on: the kernel's mark set back to the present size.
inline void odNowaSzczytRss() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}
// The process's resident peak (VmHWM) in MB; 0 when the kernel does not say.
inline double szczytRssMb() {
    std::ifstream in("/proc/self/status");
    for (std::string l; std::getline(in, l);)
        if (l.rfind("VmHWM:", 0) == 0) return std::stod(l.substr(6)) / 1024.0;
    return 0;
}

}  // namespace bench
