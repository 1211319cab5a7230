#pragma once
// Host threads and the module table. Each module registers an initialisation routine (run once per
// process) and thread routines (run at every host thread's start and end); `START` runs a procedure
// on a new host thread with those routines around it. Per-thread state lives in `thread_local`
// objects behind accessor functions next to the code that owns it.
#include <functional>
#include <string>

namespace host {

struct Module {
    std::string name;
    std::function<void()> init;          // once per process, before the first thread routine
    std::function<void()> threadStart;   // at every host thread's start
    std::function<void()> threadEnd;     // at every host thread's end
};

void registerModule(Module m);

// Runs the process initialisation (once) and the thread-start routines for the calling thread if
// they have not run on it yet. Called by the shell and the test harness on their main thread.
void enterHostThread();
// Runs the thread-end routines for the calling thread (if it entered).
void leaveHostThread();

// Host thread number of the calling thread (1 for the first thread that entered).
long THREAD();

// Starts `proc` on a new host thread; the caller does not wait for it. Returns the new thread's
// number. The process's exit waits for every started thread to end.
long START(std::function<void()> proc);
// Runs `proc` on a new host thread and waits for it (tests and the shell).
void runOnHostThread(std::function<void()> proc);
// Waits until every thread started by START has ended, its thread-local objects included
// (process shutdown, tests).
void waitForStartedThreads();

}  // namespace host

#define HOST_MODULE_CAT2(a, b) a##b
#define HOST_MODULE_CAT(a, b) HOST_MODULE_CAT2(a, b)
#define HOST_MODULE(name, init, start, end)                                                      \
    namespace {                                                                                    \
    const bool HOST_MODULE_CAT(hostModule_, __LINE__) =                                            \
        (::host::registerModule(::host::Module{name, init, start, end}), true);                    \
    }
