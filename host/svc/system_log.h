#pragma once
// The system log (`SystemLogClass`): the window in which long operations report, as a tree of
// nested levels and lines. Lines have a kind: 2 information, 3 warning, 4 error.
//
// The operation that finds the log idle starts it; nested operations only add levels and lines
// (a `Start` on a running log changes nothing). `PodajPoziom` is 0 while the log is idle and
// 1 + the number of open levels while it runs, so "back at level 1" tells the operation that
// started the log that it is the one to stop it, show it (`Przeglad`) and clear it.
//
// A log belongs to one thread. The thread's error manager holds the log that the thread's
// procedures share (see error_manager.h); a procedure may also build a log of its own.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"

namespace host {

// The kinds of the log's lines.
inline constexpr Short LogInformacja = 2;
inline constexpr Short LogOstrzezenie = 3;
inline constexpr Short LogBlad = 4;

// One node of the log: a level (with children) or a line.
struct LogEntry {
    bool level = false;
    Short kind = 0;  // line: its kind; level: the kind it was closed with (0 while open)
    std::string text;
    std::vector<LogEntry> children;
    bool open = false;  // level still open
    bool written = false;  // its own line is in its log's file already (SystemLogClass::PiszNaBiezaco)
};

class SystemLogClass {
public:
    SystemLogClass() = default;
    ~SystemLogClass();
    SystemLogClass(const SystemLogClass&) = delete;
    SystemLogClass& operator=(const SystemLogClass&) = delete;

    // Starts an idle log with a fresh tree (1); on a running log does nothing (0).
    // The two leading numbers are the host's display options, `operatorId` the operator's
    // identifier, `text` and `flag` further options; all are kept for inspection only.
    Short Start(Short option1 = 0, Short option2 = 0, std::string_view title = {}, std::string_view operatorId = {},
                std::string_view text = {}, Short flag = 0);
    // Closes any open levels and makes the log idle; the tree stays until `Czysc`.
    void Stop();
    // Empties the tree (and stops the log).
    void Czysc();

    // Opens a level under the current one; returns the log's level afterwards.
    Long OtworzPoziom(std::string_view text);
    // Closes the innermost open level with the given kind; returns the log's level afterwards.
    // Without an open level nothing happens.
    Long ZamknijPoziom(Short kind = 0);
    Long PodajPoziom() const;

    // Adds a line of the kind to the innermost open level.
    void Dopisz(Short kind, std::string_view text);
    // Until the log is started again: once what it holds passes about `bytes`, the log writes its
    // text so far to a file of its own and keeps only its open levels, and so on as it grows, so
    // that a log of a line per record of a long run takes no more memory than that. Its text is
    // the same (`Przeglad` gives it in pieces, `text()` whole); `root()` then holds only the part
    // after the last write. 0: all kept (as a log starts).
    void PiszNaBiezaco(std::size_t bytes);
    // The item a run has in work, shown by the progress as its innermost level (empty: none), for
    // a run that holds an item's lines and levels until later: not in the log's tree.
    void UstawWToku(std::string_view text);
    const std::string& wToku() const { return wToku_; }
    // Lines of the kind written since the log was started (or cleared).
    Long IloscZdarzen(Short kind) const;

    // The progress window: shown while the log runs with its progress open (host/svc/progress.h
    // draws it). Its bars are emptied when a run starts and when the window closes.
    void OtworzProgres();
    void ZamknijProgres();
    void UstawMozliwoscPrzerwania(Short allowed);
    // 0 when the user asked to break off an interruptible run (Esc in the progress window).
    Short Dalej() const;
    // The window's two bars: the main bar of the run's steps and the bar of the record in work,
    // each of `steps` equal steps (0: no bar) and at step `done` of them.
    void setProgressSteps(Long steps);
    void setProgressStep(Long done);
    void advanceProgress();  // the main bar one step on
    void setRecordSteps(Long steps);
    void setRecordStep(Long done);
    // Shows the log for review: a rendering is kept in the thread's reviewed logs and handed to
    // the thread's answer source.
    void Przeglad();

    // Inspection and test control.
    bool running() const { return running_; }
    bool progressOpen() const { return progress_; }
    Long progressSteps() const { return steps_; }
    Long progressDone() const { return done_; }
    Long recordSteps() const { return recordSteps_; }
    Long recordDone() const { return recordDone_; }
    // The texts of the open levels, outermost first.
    std::vector<std::string> openLevelTexts() const;
    bool interruptible() const { return interruptible_; }
    void requestInterrupt(bool on = true) { interruptRequested_ = on; }
    const std::string& title() const { return title_; }
    const std::string& operatorId() const { return operatorId_; }
    // The top of the tree: its children are the top-level levels and lines.
    const LogEntry& root() const { return root_; }
    std::size_t openLevels() const { return open_.size(); }
    // The log as indented text (what the host program prints of a log an export filled), as
    // renderLog gives it.
    std::string text() const;
    // The same text in pieces, in order (a log written as it went reads its file back).
    void textInPieces(const std::function<void(std::string_view)>& piece) const;

private:
    LogEntry& current();
    // Tells the progress display what changed: the window appeared or went, or what it shows.
    void syncProgress();
    void progressChanged() const;

    LogEntry root_{true, 0, {}, {}, true};
    std::vector<std::size_t> open_;  // path of child indices from the root to the innermost open level
    std::string title_, operatorId_, wToku_;
    bool running_ = false;
    bool progress_ = false;
    bool interruptible_ = false;
    bool interruptRequested_ = false;
    bool shown_ = false;  // the progress display shows this log
    Long steps_ = 0, done_ = 0, recordSteps_ = 0, recordDone_ = 0;
    std::map<Short, Long> counts_;
    // Written as it goes: the limit (0 none), what the tree holds, and the file of the text written.
    void kept(std::size_t bytes);
    void closeFile();
    std::size_t limit_ = 0, kept_ = 0;
    std::FILE* file_ = nullptr;
};

// A run that could not start its work (its input file cannot be opened) marks the session failed
// after its log said why: the session (hyk) then ends with status 1.
void OznaczNieudanyPrzebieg();
bool NieudanyPrzebieg();

}  // namespace host

namespace host::svc {

// The log as indented text: the title (when there is one), then one line per level or line,
// two blanks of indent per depth; levels are marked "+", lines by kind "[I]" information,
// "[W]" warning, "[E]" error ("[k]" for another kind k).
std::string renderLog(const SystemLogClass& log);
std::string renderLog(const LogEntry& root, std::string_view title = {});
// The children of `root` rendered at `depth` onto `out` (renderLog without its title).
void renderInto(const LogEntry& root, int depth, std::string& out);

// Logs shown for review on the calling thread, oldest first.
struct ReviewedLog {
    std::string title;
    std::string rendered;
    LogEntry root;
};
const std::vector<ReviewedLog>& reviewedLogs();
void clearReviewedLogs();

// Lines of a kind anywhere in a tree, in order (tests).
std::vector<std::string> linesOfKind(const LogEntry& root, Short kind);

}  // namespace host::svc
