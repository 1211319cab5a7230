#include "host/svc/progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

#include "host/rt/text.h"
#include "host/svc/system_log.h"

namespace host::svc {
namespace {

using Clock = std::chrono::steady_clock;

// A line waits for the window's first second; after it a file gets one a second, a terminal
// (where the line is rewritten, not added) ten.
constexpr double FileInterval = 1.0;
constexpr double TerminalInterval = 0.1;

struct Window {
    const SystemLogClass* log;
    Clock::time_point opened;
    ProgressPacer pacer;
    bool interruptible;
};

// Windows of every thread, the newest (the one drawn) last.
struct Display {
    std::mutex m;
    std::vector<Window> windows;
    int fd = -1;
    bool terminal = false;
    bool (*onBreakable)(bool) = nullptr;
    bool breakKey = false;      // the terminal's break key reaches the run that shows
    bool lineOnScreen = false;  // terminal: a line to rewrite or erase
};

// Never destroyed: logs of threads that end late still tell it their windows went.
Display& display() {
    static Display* d = new Display;
    return *d;
}

std::atomic<bool> breakable{false};
std::atomic<bool> breakAsked{false};

void write(int fd, const std::string& s) {
    const char* p = s.data();
    std::size_t left = s.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) return;  // a progress line is worth no retry
        p += n;
        left -= std::size_t(n);
    }
}

std::size_t terminalWidth(int fd) {
    winsize ws{};
    if (::ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
    return 80;
}

std::string share(const ProgressBar& b) {
    const Long pct = Long((long long)(b.done) * 100 / b.steps);
    return std::to_string(b.done) + "/" + std::to_string(b.steps) + " " + std::to_string(pct) + "%";
}

std::vector<Window>::iterator find(Display& d, const SystemLogClass& log) {
    return std::find_if(d.windows.begin(), d.windows.end(), [&](const Window& w) { return w.log == &log; });
}

// After a window came, went or changed its interruptibility: the break key follows whether an
// interruptible run shows, and a break asked of runs that have ended is forgotten.
void updateBreakable(Display& d) {
    const bool any = std::any_of(d.windows.begin(), d.windows.end(), [](const Window& w) { return w.interruptible; });
    if (any == breakable.load()) return;
    breakable.store(any);
    if (!any) breakAsked.store(false);
    d.breakKey = d.onBreakable && d.onBreakable(any) && any;
}

// The line shows the run's time as read when it was found due: a second read could fall into the
// next second on a busy machine, and two lines a second apart would show the same second.
void draw(Display& d, const Window& w, double seconds) {
    ProgressView v;
    v.title = w.log->title();
    v.levels = w.log->openLevelTexts();
    if (!w.log->wToku().empty()) v.levels.push_back(w.log->wToku());
    v.main = {w.log->progressSteps(), w.log->progressDone()};
    v.record = {w.log->recordSteps(), w.log->recordDone()};
    v.seconds = long(seconds);
    if (d.terminal) {
        v.breakKey = d.breakKey && w.interruptible;
        write(d.fd, "\r" + formatProgress(v, terminalWidth(d.fd) - 1) + "\033[K");
        d.lineOnScreen = true;
    } else {
        write(d.fd, formatProgress(v) + "\n");
    }
}

}  // namespace

std::string formatProgress(const ProgressView& v, std::size_t width) {
    std::string head = v.title;
    for (std::size_t i = 0; i < v.levels.size(); ++i) head += (i == 0 ? " | " : " > ") + v.levels[i];
    std::string tail;
    if (v.main.steps > 0) tail += " | step " + share(v.main);
    if (v.record.steps > 0) tail += " | record " + share(v.record);
    tail += " | " + std::to_string(v.seconds) + " s";
    if (v.breakKey) tail += " | Esc stops";
    if (width == 0) return head + tail;
    const std::size_t headLength = charLength(head), tailLength = charLength(tail);
    if (headLength + tailLength <= width) return head + tail;
    if (tailLength + 1 >= width) return cut(head + tail, width);
    // The innermost level is the one that moves: the title and outer levels give way first.
    std::string shown = head;
    for (std::size_t drop = headLength - (width - tailLength - 1); drop > 0; --drop) {
        std::size_t n = 1;
        while (n < shown.size() && (static_cast<unsigned char>(shown[n]) & 0xC0) == 0x80) ++n;
        shown.erase(0, n);
    }
    return "~" + shown + tail;
}

bool ProgressPacer::due(double seconds) {
    if (seconds < 1.0) return false;
    if (last_ >= 0 && seconds - last_ < interval_) return false;
    last_ = seconds;
    return true;
}

void showProgressOn(int fd, bool terminal, bool (*onBreakable)(bool)) {
    Display& d = display();
    std::lock_guard lock(d.m);
    d.fd = fd;
    d.terminal = terminal;
    d.onBreakable = onBreakable;
}

void progressShown(const SystemLogClass& log) {
    Display& d = display();
    std::lock_guard lock(d.m);
    d.windows.push_back(
        {&log, Clock::now(), ProgressPacer(d.terminal ? TerminalInterval : FileInterval), log.interruptible()});
    updateBreakable(d);
}

void progressChanged(const SystemLogClass& log) {
    Display& d = display();
    std::lock_guard lock(d.m);
    const auto w = find(d, log);
    if (w == d.windows.end()) return;
    if (w->interruptible != log.interruptible()) {
        w->interruptible = log.interruptible();
        updateBreakable(d);
    }
    if (d.fd < 0 || w + 1 != d.windows.end()) return;  // only the newest window is drawn
    const double seconds = std::chrono::duration<double>(Clock::now() - w->opened).count();
    if (w->pacer.due(seconds)) draw(d, *w, seconds);
}

void progressHidden(const SystemLogClass& log) {
    Display& d = display();
    std::lock_guard lock(d.m);
    const auto w = find(d, log);
    if (w == d.windows.end()) return;
    if (d.fd >= 0 && w + 1 == d.windows.end()) {
        if (d.terminal && d.lineOnScreen) {
            write(d.fd, "\r\033[K");  // what follows starts on a clean line
            d.lineOnScreen = false;
        } else if (!d.terminal && w->pacer.drawn()) {
            draw(d, *w, std::chrono::duration<double>(Clock::now() - w->opened).count());  // where it ended
        }
    }
    d.windows.erase(w);
    updateBreakable(d);
}

bool breakableRunShowing() { return breakable.load(); }
void requestBreak() { breakAsked.store(true); }
bool breakRequested() { return breakAsked.load(); }

}  // namespace host::svc
