#include "host/rt/threads.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace host {
namespace {

// The module table and the table of started threads are never destroyed: a started thread may
// still be ending while the process exits, and must not find them gone.
std::mutex& modulesMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<Module>& modules() {
    static auto* v = new std::vector<Module>;
    return *v;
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
ThreadState& threadState() {
    thread_local ThreadState s;
    return s;
}

// Threads started by START. They are joined, not detached: a waiter learns that a thread has
// ended only once its thread-local objects are gone too. A thread stays in the table until it is
// joined, so every waiter sees it; ended threads are joined by the next START, so a long session
// keeps no finished ones.
struct StartedThread {
    std::thread thread;  // empty while a waiter joins it
    std::thread::id id;
    unsigned long key = 0;
    bool ended = false;
};
struct Started {
    std::mutex m;
    std::condition_variable changed;  // a thread was added or joined
    std::vector<StartedThread> running;
    unsigned long nextKey = 0;
};
Started& started() {
    static auto* s = new Started;
    return *s;
}
std::once_flag atExitOnce;

// Joins the threads of the table that `wybierz` picks and no other waiter is joining; true when
// there were any.
template <class Pred>
bool joinThreads(Pred wybierz) {
    auto& s = started();
    std::vector<std::pair<unsigned long, std::thread>> taken;
    {
        std::lock_guard lock(s.m);
        for (auto& t : s.running)
            if (t.thread.joinable() && wybierz(t)) taken.emplace_back(t.key, std::move(t.thread));
    }
    // One at a time: a thread being joined may itself wait for one joined before it.
    for (auto& [klucz, t] : taken) {
        t.join();
        std::lock_guard lock(s.m);
        // A copy: clang before 16 captures no structured binding (the fuzzers' compiler).
        std::erase_if(s.running, [key = klucz](const StartedThread& r) { return r.key == key; });
        s.changed.notify_all();
    }
    return !taken.empty();
}

// Marks the thread of `key` as ended (its procedure and the thread-end routines are done).
void markEnded(unsigned long key) {
    auto& s = started();
    std::lock_guard lock(s.m);
    for (auto& t : s.running)
        if (t.key == key) t.ended = true;
}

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
    auto& s = threadState();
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
    auto& s = threadState();
    if (!s.entered) return;
    auto mods = snapshot();
    for (auto it = mods.rbegin(); it != mods.rend(); ++it)
        if (it->threadEnd) it->threadEnd();
    s.entered = false;
}

long THREAD() {
    auto& s = threadState();
    if (!s.entered) enterHostThread();
    return s.number;
}

long START(std::function<void()> proc) {
    // The process's static objects are destroyed at exit after this waits for the started
    // threads (those made before the first START, which are the ones the threads share).
    std::call_once(atExitOnce, [] { std::atexit(waitForStartedThreads); });
    joinThreads([](const StartedThread& t) { return t.ended; });  // those that have ended
    std::promise<long> number;
    auto result = number.get_future();
    {
        auto& s = started();
        std::lock_guard lock(s.m);
        s.running.reserve(s.running.size() + 1);  // a started thread is always in the table
        const unsigned long key = ++s.nextKey;
        std::thread t([proc = std::move(proc), number = std::move(number), key]() mutable {
            enterHostThread();
            number.set_value(threadState().number);
            try { proc(); } catch (...) {}  // nothing leaves a host thread
            leaveHostThread();
            markEnded(key);
        });
        const auto id = t.get_id();
        s.running.push_back({std::move(t), id, key});
        s.changed.notify_all();
    }
    return result.get();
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
    // Threads started meanwhile are waited for too, and those another waiter is joining; a
    // started thread does not wait for itself.
    const auto self = std::this_thread::get_id();
    const auto other = [self](const StartedThread& t) { return t.id != self; };
    auto& s = started();
    for (;;) {
        if (joinThreads(other)) continue;
        std::unique_lock lock(s.m);
        if (std::none_of(s.running.begin(), s.running.end(), other)) return;
        s.changed.wait(lock);
    }
}

}  // namespace host
