#include "host/svc/system_log.h"

#include <algorithm>
#include <atomic>

#include "host/svc/error_manager.h"
#include "host/svc/messages.h"
#include "host/svc/progress.h"

namespace host::svc {
namespace {
std::vector<ReviewedLog>& reviewed() {
    thread_local std::vector<ReviewedLog> logs;
    return logs;
}
}  // namespace
}  // namespace host::svc

namespace host {
namespace {

// A bar of `newSteps` steps (none below 0) at step `newDone`, within them.
void setBar(Long& steps, Long& done, Long newSteps, Long newDone) {
    steps = std::max<Long>(newSteps, 0);
    done = std::clamp<Long>(newDone, 0, steps);
}

}  // namespace

SystemLogClass::~SystemLogClass() {
    if (shown_) svc::progressHidden(*this);
    // A procedure's log that is still attached to the thread's error manager must not outlive
    // the attachment.
    if (auto* oge = svc::errorManagerIfAlive()) oge->ForgetLog(this);
}

LogEntry& SystemLogClass::current() {
    LogEntry* e = &root_;
    for (std::size_t i : open_) e = &e->children[i];
    return *e;
}

Short SystemLogClass::Start(Short option1, Short option2, std::string_view title, std::string_view operatorId,
                            std::string_view text, Short flag) {
    (void)option1;
    (void)option2;
    (void)text;
    (void)flag;
    if (running_) return 0;
    root_ = LogEntry{true, 0, {}, {}, true};
    open_.clear();
    counts_.clear();
    title_ = std::string(title);
    operatorId_ = std::string(operatorId);
    interruptRequested_ = false;
    steps_ = done_ = recordSteps_ = recordDone_ = 0;
    running_ = true;
    syncProgress();
    return 1;
}

void SystemLogClass::Stop() {
    while (!open_.empty()) ZamknijPoziom(0);
    running_ = false;
    syncProgress();
}

void SystemLogClass::Czysc() {
    root_ = LogEntry{true, 0, {}, {}, true};
    open_.clear();
    counts_.clear();
    title_.clear();
    operatorId_.clear();
    running_ = false;
    syncProgress();
}

void SystemLogClass::OtworzProgres() {
    progress_ = true;
    syncProgress();
}

void SystemLogClass::ZamknijProgres() {
    progress_ = false;
    syncProgress();
    steps_ = done_ = recordSteps_ = recordDone_ = 0;
}

void SystemLogClass::UstawMozliwoscPrzerwania(Short allowed) {
    interruptible_ = allowed != 0;
    progressChanged();
}

Short SystemLogClass::Dalej() const {
    if (!interruptible_) return 1;
    progressChanged();
    return (interruptRequested_ || (shown_ && svc::breakRequested())) ? 0 : 1;
}

void SystemLogClass::setProgressSteps(Long steps) {
    setBar(steps_, done_, steps, 0);
    progressChanged();
}

void SystemLogClass::setProgressStep(Long done) {
    setBar(steps_, done_, steps_, done);
    progressChanged();
}

void SystemLogClass::advanceProgress() { setProgressStep(done_ + 1); }

void SystemLogClass::setRecordSteps(Long steps) {
    setBar(recordSteps_, recordDone_, steps, 0);
    progressChanged();
}

void SystemLogClass::setRecordStep(Long done) {
    setBar(recordSteps_, recordDone_, recordSteps_, done);
    progressChanged();
}

std::vector<std::string> SystemLogClass::openLevelTexts() const {
    std::vector<std::string> out;
    const LogEntry* e = &root_;
    for (std::size_t i : open_) {
        e = &e->children[i];
        out.push_back(e->text);
    }
    return out;
}

void SystemLogClass::syncProgress() {
    const bool shown = running_ && progress_;
    if (shown == shown_) return;
    shown_ = shown;
    if (shown)
        svc::progressShown(*this);
    else
        svc::progressHidden(*this);
}

void SystemLogClass::progressChanged() const {
    if (shown_) svc::progressChanged(*this);
}

Long SystemLogClass::OtworzPoziom(std::string_view text) {
    LogEntry& parent = current();
    parent.children.push_back(LogEntry{true, 0, std::string(text), {}, true});
    open_.push_back(parent.children.size() - 1);
    progressChanged();
    return PodajPoziom();
}

Long SystemLogClass::ZamknijPoziom(Short kind) {
    if (!open_.empty()) {
        LogEntry& level = current();
        level.open = false;
        level.kind = kind;
        open_.pop_back();
        progressChanged();
    }
    return PodajPoziom();
}

Long SystemLogClass::PodajPoziom() const { return running_ ? Long(1 + open_.size()) : 0; }

void SystemLogClass::Dopisz(Short kind, std::string_view text) {
    current().children.push_back(LogEntry{false, kind, std::string(text), {}, false});
    ++counts_[kind];
    progressChanged();
}

Long SystemLogClass::IloscZdarzen(Short kind) const {
    auto it = counts_.find(kind);
    return it == counts_.end() ? 0 : it->second;
}

void SystemLogClass::Przeglad() {
    try {
        svc::ReviewedLog r{title_, svc::renderLog(*this), root_};
        auto& logs = svc::reviewed();
        logs.push_back(std::move(r));
        svc::answerSource().logReviewed(logs.back().title, logs.back().rendered);
    } catch (...) {
        // Showing the log is best effort; the operation that asked goes on.
    }
}

namespace {
std::atomic<bool> nieudanyPrzebieg{false};
}  // namespace

void OznaczNieudanyPrzebieg() { nieudanyPrzebieg = true; }
bool NieudanyPrzebieg() { return nieudanyPrzebieg; }

}  // namespace host

namespace host::svc {
namespace {

const char* kindTag(Short kind) {
    switch (kind) {
        case 2: return "[I] ";
        case 3: return "[W] ";
        case 4: return "[E] ";
        default: return nullptr;
    }
}

void renderChildren(const LogEntry& e, int depth, std::string& out) {
    for (const LogEntry& c : e.children) {
        out.append(std::size_t(depth) * 2, ' ');
        if (c.level) {
            out += "+ ";
        } else if (const char* tag = kindTag(c.kind)) {
            out += tag;
        } else {
            out += "[" + std::to_string(c.kind) + "] ";
        }
        out += c.text;
        out += '\n';
        if (c.level) renderChildren(c, depth + 1, out);
    }
}

void collect(const LogEntry& e, Short kind, std::vector<std::string>& out) {
    for (const LogEntry& c : e.children) {
        if (c.level)
            collect(c, kind, out);
        else if (c.kind == kind)
            out.push_back(c.text);
    }
}

}  // namespace

std::string renderLog(const LogEntry& root, std::string_view title) {
    std::string out;
    int depth = 0;
    if (!title.empty()) {
        out.append(title);
        out += '\n';
        depth = 1;
    }
    renderChildren(root, depth, out);
    return out;
}

std::string renderLog(const SystemLogClass& log) { return renderLog(log.root(), log.title()); }

const std::vector<ReviewedLog>& reviewedLogs() { return reviewed(); }
void clearReviewedLogs() { reviewed().clear(); }

std::vector<std::string> linesOfKind(const LogEntry& root, Short kind) {
    std::vector<std::string> out;
    collect(root, kind, out);
    return out;
}

}  // namespace host::svc

std::string host::SystemLogClass::text() const { return host::svc::renderLog(*this); }
