#pragma once
// Two stations in one test: windows of the same procedure on several host threads, each thread's
// windows driven by its own script. The process has one window driver; this one hands every idle
// window, popup and dialog to the script its thread took, and sends signals between the scripts
// so that one station acts only after the other has done its part.
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "host/db/connection.h"
#include "host/rt/threads.h"
#include "host/test/ui_script.h"

namespace host::test {

class SkryptyStanowisk : public ui::Driver {
public:
    // Made after the scripts (each of which makes itself the driver), and ended before them.
    SkryptyStanowisk() { ui::setDriver(this); }
    ~SkryptyStanowisk() override { ui::setDriver(nullptr); }
    SkryptyStanowisk(const SkryptyStanowisk&) = delete;
    SkryptyStanowisk& operator=(const SkryptyStanowisk&) = delete;

    // The calling thread's windows follow `s` from now on.
    void przejmij(UiScript& s) {
        std::lock_guard l(m_);
        skrypty_[std::this_thread::get_id()] = &s;
    }

    ui::IdleAction idle(ui::Window& w) override {
        UiScript* s = skrypt();
        return s ? s->idle(w) : ui::IdleAction::Close;
    }
    Long popup(const ui::Menu& menu) override {
        UiScript* s = skrypt();
        return s ? s->popup(menu) : 0;
    }
    std::optional<std::string> dialog(const ui::DialogRequest& request) override {
        UiScript* s = skrypt();
        return s ? s->dialog(request) : std::nullopt;
    }

private:
    UiScript* skrypt() {
        std::lock_guard l(m_);
        auto it = skrypty_.find(std::this_thread::get_id());
        return it == skrypty_.end() ? nullptr : it->second;
    }
    std::mutex m_;
    std::map<std::thread::id, UiScript*> skrypty_;
};

// A one-time signal from one station's script to another's. Waiting gives up (and fails the
// test) after a while, so a station whose partner stopped early does not hang the test.
class Sygnal {
public:
    void daj() {
        std::lock_guard l(m_);
        if (!dany_) p_.set_value();
        dany_ = true;
    }
    void czekaj(const char* co) const {
        if (f_.wait_for(std::chrono::seconds(30)) != std::future_status::ready) ADD_FAILURE() << "no signal: " << co;
    }

private:
    std::mutex m_;
    bool dany_ = false;
    std::promise<void> p_;
    std::shared_future<void> f_ = p_.get_future().share();
};

// Where two stations meet: each arrives (0 or 1) and goes on once the other has arrived too.
class Spotkanie {
public:
    void przybywa(int stanowisko) {
        s_[stanowisko].daj();
        s_[1 - stanowisko].czekaj("the other station");
    }

private:
    Sygnal s_[2];
};

// Two stations at once: each on a host thread of its own (its own connection), whose windows follow
// its script; `otworz` opens the station's window on that thread. Returns when both have ended.
inline void naDwochStanowiskach(UiScript& a, UiScript& b, const std::function<void()>& otworz) {
    SkryptyStanowisk stanowiska;
    auto stanowisko = [&](UiScript& s) {
        return std::thread([&] {
            enterHostThread();
            stanowiska.przejmij(s);
            otworz();
            db::closeThreadConnection();
            leaveHostThread();
        });
    };
    std::thread ta = stanowisko(a), tb = stanowisko(b);
    ta.join();
    tb.join();
    waitForStartedThreads();
    EXPECT_EQ(a.pending(), 0u);
    EXPECT_EQ(b.pending(), 0u);
}

// Waits, within limits, until what the other station writes is stored.
inline bool doczekaj(const std::function<bool()>& warunek) {
    for (int i = 0; i < 300; ++i) {
        if (warunek()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace host::test
