#include "shell/progress.h"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "host/svc/progress.h"

namespace hyk::shell {
namespace {

termios saved{};
std::atomic<bool> keysChanged{false};
bool catching = false;  // Ctrl+C is the program's (not ignored by whoever started it)
struct sigaction quitBefore{};

void restoreKeys() {
    if (keysChanged.exchange(false)) {
        (void)::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        (void)::sigaction(SIGQUIT, &quitBefore, nullptr);
    }
}

// A press while an interruptible run shows its progress asks it to break off; a press with no such
// run, or a second one before the run has ended, ends the program as Ctrl+C always does.
void onBreakKey(int) {
    if (host::svc::breakableRunShowing() && !host::svc::breakRequested()) {
        host::svc::requestBreak();
        return;
    }
    restoreKeys();
    (void)std::signal(SIGINT, SIG_DFL);
    (void)std::raise(SIGINT);
}

// While an interruptible run shows its progress at the terminal, Esc is the terminal's interrupt
// key and Ctrl+C its quit key, both caught here; afterwards the keys are as they were.
bool breakKeys(bool on) {
    if (!on) {
        restoreKeys();
        return false;
    }
    // Only the foreground program may change the terminal (a background one would be stopped).
    if (!catching || !::isatty(STDIN_FILENO) || ::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) return false;
    termios t{};
    if (::tcgetattr(STDIN_FILENO, &t) != 0 || !(t.c_lflag & ISIG)) return false;
    saved = t;
    struct sigaction sa{};
    sa.sa_handler = onBreakKey;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    if (::sigaction(SIGQUIT, &sa, &quitBefore) != 0) return false;
    t.c_cc[VINTR] = 0x1b;  // Esc
    t.c_cc[VQUIT] = 0x03;  // Ctrl+C
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &t) != 0) {
        (void)::sigaction(SIGQUIT, &quitBefore, nullptr);
        return false;
    }
    keysChanged = true;
    return true;
}

}  // namespace

void showProgress() {
    struct sigaction before{};
    // Started with Ctrl+C ignored (nohup, a background job of a script): it stays ignored.
    if (::sigaction(SIGINT, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) {
        struct sigaction sa{};
        sa.sa_handler = onBreakKey;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        catching = ::sigaction(SIGINT, &sa, nullptr) == 0;
    }
    std::atexit(restoreKeys);
    host::svc::showProgressOn(STDERR_FILENO, ::isatty(STDERR_FILENO) != 0, breakKeys);
}

}  // namespace hyk::shell
