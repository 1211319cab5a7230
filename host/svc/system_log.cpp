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
    closeFile();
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
    closeFile();
    title_ = std::string(title);
    operatorId_ = std::string(operatorId);
    interruptRequested_ = false;
    wToku_.clear();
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
    closeFile();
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
    kept(text.size());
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
    kept(text.size());
    progressChanged();
}

void SystemLogClass::PiszNaBiezaco(std::size_t bytes) { limit_ = bytes; }

void SystemLogClass::UstawWToku(std::string_view text) {
    if (text == wToku_) return;
    wToku_ = std::string(text);
    progressChanged();
}

void SystemLogClass::closeFile() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    limit_ = kept_ = 0;
}

// Past the limit the text so far goes to the file (its lines are final: a log only grows at its
// end, in its innermost open level) and the tree keeps its open levels alone, each of them
// written. Where the file cannot be made or written the log keeps everything.
void SystemLogClass::kept(std::size_t bytes) {
    kept_ += bytes + sizeof(LogEntry);
    if (limit_ == 0 || kept_ <= limit_) return;
    if (!file_) file_ = std::tmpfile();
    if (!file_) return;
    std::string out;
    svc::renderInto(root_, title_.empty() ? 0 : 1, out);
    if (std::fwrite(out.data(), 1, out.size(), file_) != out.size()) return;
    LogEntry* e = &root_;
    for (std::size_t& i : open_) {
        LogEntry next = std::move(e->children[i]);
        e->children.clear();
        e->children.push_back(std::move(next));
        i = 0;
        e = &e->children[0];
        e->written = true;
    }
    e->children.clear();
    kept_ = 0;
}

Long SystemLogClass::IloscZdarzen(Short kind) const {
    auto it = counts_.find(kind);
    return it == counts_.end() ? 0 : it->second;
}

void SystemLogClass::Przeglad() {
    try {
        auto& logs = svc::reviewed();
        if (file_) {
            logs.push_back(svc::ReviewedLog{title_, svc::renderLog(root_, title_), root_});
            svc::answerSource().logReviewedInPieces(title_, [this](const std::function<void(std::string_view)>& piece) {
                textInPieces(piece);
            });
            return;
        }
        logs.push_back(svc::ReviewedLog{title_, svc::renderLog(*this), root_});
        svc::answerSource().logReviewed(logs.back().title, logs.back().rendered);
    } catch (...) {
        // Showing the log is best effort; the operation that asked goes on.
    }
}

void SystemLogClass::textInPieces(const std::function<void(std::string_view)>& piece) const {
    if (!title_.empty()) piece(title_ + "\n");
    if (file_) {
        std::fflush(file_);
        std::rewind(file_);
        char b[1 << 16];
        for (std::size_t n; (n = std::fread(b, 1, sizeof b, file_)) > 0;) piece(std::string_view(b, n));
        std::fseek(file_, 0, SEEK_END);
    }
    std::string rest;
    svc::renderInto(root_, title_.empty() ? 0 : 1, rest);
    piece(rest);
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
        if (c.written) {
            renderChildren(c, depth + 1, out);
            continue;
        }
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

std::string renderLog(const SystemLogClass& log) { return log.text(); }

void renderInto(const LogEntry& root, int depth, std::string& out) { renderChildren(root, depth, out); }

const std::vector<ReviewedLog>& reviewedLogs() { return reviewed(); }
void clearReviewedLogs() { reviewed().clear(); }

std::vector<std::string> linesOfKind(const LogEntry& root, Short kind) {
    std::vector<std::string> out;
    collect(root, kind, out);
    return out;
}

}  // namespace host::svc

std::string host::SystemLogClass::text() const {
    std::string out;
    textInPieces([&](std::string_view p) { out += p; });
    return out;
}
