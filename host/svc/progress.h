#pragma once
// The progress display: what the progress window of a running system log shows (the log's title,
// its open levels, the main bar and the record bar), drawn as one line on the device the host
// program names (standard error). On a terminal the line is rewritten in place and erased when
// the window closes; elsewhere a line is written at most once a second, and a last one when the
// window closes. A window that closes within its first second shows nothing. Without a device
// (tests, the libraries alone) nothing is drawn.
//
// Breaking off: while an interruptible run shows its window, a break request (the host program's
// Esc or Ctrl+C) is what the run's `Dalej` reports; with no such run the request has no taker
// and the host program gives the key its ordinary meaning.
#include <cstddef>
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace host {
class SystemLogClass;
}

namespace host::svc {

// One bar: `steps` equal steps (0: no bar), `done` of them done.
struct ProgressBar {
    Long steps = 0;
    Long done = 0;
};

struct ProgressView {
    std::string title;
    std::vector<std::string> levels;  // the open levels, outermost first
    ProgressBar main, record;
    long seconds = 0;  // since the window opened
    bool breakKey = false;  // the terminal's Esc breaks the run off: the line says so
};

// "title | level > level | step 2/3 66% | record 1/4 25% | 5 s", at most `width` characters
// (0: any length): a line too long loses the start of its title and levels, not the bars.
std::string formatProgress(const ProgressView& v, std::size_t width = 0);

// When a window gets a line: the first once it has been open a second, then one per `interval`
// seconds.
class ProgressPacer {
public:
    explicit ProgressPacer(double interval) : interval_(interval) {}
    // Whether a line is due `seconds` after the window opened; a due line counts as drawn.
    bool due(double seconds);
    bool drawn() const { return last_ >= 0; }

private:
    double interval_;
    double last_ = -1;
};

// Draws on file descriptor `fd` from now on (-1: nowhere); `terminal`: rewrites the line in
// place, cut to the terminal's width. `onBreakable` is called (true, then false) when an
// interruptible run starts and stops showing its window, so that the host program can make its
// break key reach it; it answers whether the terminal's Esc now does.
void showProgressOn(int fd, bool terminal, bool (*onBreakable)(bool) = nullptr);

// Called by the system log: its window appeared, changed (levels, lines, bars) or went.
void progressShown(const SystemLogClass& log);
void progressChanged(const SystemLogClass& log);
void progressHidden(const SystemLogClass& log);

// Safe in a signal handler: whether an interruptible run shows its window; asks it to break off;
// whether that was asked (cleared when no interruptible run shows a window any more).
bool breakableRunShowing();
void requestBreak();
bool breakRequested();

}  // namespace host::svc
