#pragma once
// Tests over two connections on one database file: numbering under the write lock (two host
// threads add five declarations each), and another station's change made while a form is open.
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "host/db/connection.h"
#include "host/rt/threads.h"
#include "host/rt/types.h"

namespace summary::test {

// `nowy` adds one declaration on the calling thread and answers its number.
inline std::set<Long> numeryZDwochPolaczen(const std::function<Long()>& nowy) {
    std::vector<Long> numery;
    std::mutex m;
    auto pracuj = [&] {
        host::enterHostThread();
        for (int i = 0; i < 5; ++i) {
            const Long n = nowy();
            std::lock_guard l(m);
            numery.push_back(n);
        }
        host::db::closeThreadConnection();
        host::leaveHostThread();
    };
    std::thread a(pracuj), b(pracuj);
    a.join();
    b.join();
    return {numery.begin(), numery.end()};
}

// Runs `praca` on another host thread with its own connection, as another station would, and
// waits for it.
inline void naInnejStacji(const std::function<void()>& praca) {
    std::thread t([&] {
        host::enterHostThread();
        praca();
        host::db::closeThreadConnection();
        host::leaveHostThread();
    });
    t.join();
}

}  // namespace summary::test
