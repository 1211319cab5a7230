#include "host/rt/threads.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace host {
namespace {

std::mutex& modulesMutex() {
    static std::mutex m;
    return m;
}
std::vector<Module>& modules() {
    static std::vector<Module> v;
    return v;
}
std::once_flag& initOnce() {
    static std::once_flag f;
    return f;
}
std::atomic<long> nextThread{1};

struct ThreadState {
    bool entered = false;
    long number = 0;
};
ThreadState& state() {
    thread_local ThreadState s;
    return s;
}

std::mutex startedMutex;
std::condition_variable startedDone;
long startedRunning = 0;

std::vector<Module> snapshot() {
    std::lock_guard lock(modulesMutex());
    return modules();
}

}  // namespace

void registerModule(Module m) {
    std::lock_guard lock(modulesMutex());
    modules().push_back(std::move(m));
}

void enterHostThread() {
    auto& s = state();
    if (s.entered) return;
    std::call_once(initOnce(), [] {
        for (auto& m : snapshot())
            if (m.init) m.init();
    });
    s.entered = true;
    s.number = nextThread++;
    for (auto& m : snapshot())
        if (m.threadStart) m.threadStart();
}

void leaveHostThread() {
    auto& s = state();
    if (!s.entered) return;
    auto mods = snapshot();
    for (auto it = mods.rbegin(); it != mods.rend(); ++it)
        if (it->threadEnd) it->threadEnd();
    s.entered = false;
}

long THREAD() {
    auto& s = state();
    if (!s.entered) enterHostThread();
    return s.number;
}

long START(std::function<void()> proc) {
    long number = 0;
    std::mutex m;
    std::condition_variable cv;
    bool ready = false;
    {
        std::lock_guard lock(startedMutex);
        ++startedRunning;
    }
    std::thread([&, proc = std::move(proc)]() mutable {
        enterHostThread();
        {
            std::lock_guard lock(m);
            number = state().number;
            ready = true;
        }
        cv.notify_one();
        try { proc(); } catch (...) {}  // nothing leaves a host thread
        leaveHostThread();
        std::lock_guard lock(startedMutex);
        if (--startedRunning == 0) startedDone.notify_all();
    }).detach();
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return ready; });
    return number;
}

void runOnHostThread(std::function<void()> proc) {
    std::thread t([&] {
        enterHostThread();
        proc();
        leaveHostThread();
    });
    t.join();
}

void waitForStartedThreads() {
    std::unique_lock lock(startedMutex);
    startedDone.wait(lock, [] { return startedRunning == 0; });
}

}  // namespace host
