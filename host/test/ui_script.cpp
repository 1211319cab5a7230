#include "host/test/ui_script.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include <chrono>

namespace host::test {
namespace {

long nowMs() {
    using namespace std::chrono;
    return long(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A step waits this long for its window before the script gives up.
constexpr long WaitLimitMs = 5000;

}  // namespace

UiScript::UiScript() { ui::setDriver(this); }

UiScript::~UiScript() {
    ui::setDriver(nullptr);
    std::lock_guard lock(m_);
    for (auto& s : steps_) ADD_FAILURE() << "window step not run: " << describe(s);
}

UiScript& UiScript::in(std::string target) {
    std::lock_guard lock(m_);
    target_ = std::move(target);
    return *this;
}

UiScript& UiScript::add(Step s) {
    std::lock_guard lock(m_);
    s.target = target_;
    s.seq = nextSeq_++;
    steps_.push_back(std::move(s));
    return *this;
}

UiScript& UiScript::command(std::string line) {
    Kind kind = line.rfind("menu ", 0) == 0 ? Kind::Menu : Kind::Command;
    return add(Step(kind, kind == Kind::Menu ? line.substr(5) : std::move(line)));
}
UiScript& UiScript::check(std::function<void(ui::Window&)> fn) {
    Step s(Kind::Check, "check");
    s.fn = std::move(fn);
    return add(std::move(s));
}
UiScript& UiScript::menu(std::string item) { return add(Step(Kind::Menu, std::move(item))); }
UiScript& UiScript::calendar(std::string date) { return add(Step(Kind::Dialog, std::move(date), ui::DialogKind::Calendar)); }
UiScript& UiScript::file(std::string path) { return add(Step(Kind::Dialog, std::move(path), ui::DialogKind::File)); }
UiScript& UiScript::folder(std::string path) { return add(Step(Kind::Dialog, std::move(path), ui::DialogKind::Folder)); }
UiScript& UiScript::pick(std::string value) { return add(Step(Kind::Dialog, std::move(value), ui::DialogKind::Picker)); }

size_t UiScript::pending() const {
    std::lock_guard lock(m_);
    return steps_.size();
}

UiScript& UiScript::closeWhenDone(bool on) {
    std::lock_guard lock(m_);
    closeWhenDone_ = on;
    return *this;
}

std::string UiScript::describe(const Step& s) {
    std::string where = s.target.empty() ? std::string() : " in \"" + s.target + "\"";
    switch (s.kind) {
    case Kind::Command: return s.text + where;
    case Kind::Check: return "check" + where;
    case Kind::Menu: return "menu " + s.text;
    case Kind::Dialog: return std::string(ui::dialogKindName(s.dialog)) + " " + s.text;
    }
    return s.text;
}

ui::IdleAction UiScript::idle(ui::Window& w) {
    Step step;
    {
        std::lock_guard lock(m_);
        if (steps_.empty()) {
            if (!closeWhenDone_) return ui::IdleAction::Wait;
            // A window that refuses every close (a warning, no question) would be closed forever.
            if (++closesWithoutStep_ > 200) {
                std::fprintf(stderr, "window \"%s\" refused 200 closes: the test is stopped\n", w.title().c_str());
                std::abort();
            }
            return ui::IdleAction::Close;
        }
        closesWithoutStep_ = 0;
        Step& front = steps_.front();
        bool mine = front.target.empty() || w.matches(front.target);
        if (front.kind == Kind::Dialog) {
            ADD_FAILURE() << "window \"" << w.title() << "\" went idle while the script expected a dialog: "
                          << describe(front);
            steps_.pop_front();
            return ui::IdleAction::Close;
        }
        if (!mine) {
            // Another window is to act: wait for it, within limits.
            if (waitingFor_ != front.seq) {
                waitingFor_ = front.seq;
                waitingSince_ = nowMs();
            } else if (nowMs() - waitingSince_ > WaitLimitMs) {
                ADD_FAILURE() << "no idle window for step: " << describe(front) << " (window \"" << w.title()
                              << "\" was idle)";
                steps_.clear();
                waitingFor_ = 0;
                return ui::IdleAction::Close;
            }
            return ui::IdleAction::Wait;
        }
        waitingFor_ = 0;
        step = std::move(front);
        steps_.pop_front();
    }
    if (step.kind == Kind::Check) {
        step.fn(w);
        return ui::IdleAction::Acted;
    }
    std::string line = step.kind == Kind::Menu ? "menu " + step.text : step.text;
    if (auto why = ui::runCommand(w, line); !why.empty()) {
        ADD_FAILURE() << "window step \"" << line << "\" in \"" << w.title() << "\" failed: " << why;
        return ui::IdleAction::Acted;
    }
    return ui::IdleAction::Acted;
}

Long UiScript::popup(const ui::Menu& menu) {
    std::lock_guard lock(m_);
    if (steps_.empty() || steps_.front().kind != Kind::Menu) {
        ADD_FAILURE() << "unexpected popup: " << menu.text()
                      << (steps_.empty() ? std::string() : " (next step: " + describe(steps_.front()) + ")");
        return 0;
    }
    std::string item = steps_.front().text;
    steps_.pop_front();
    if (item.empty()) return 0;
    auto found = menu.find(item);
    if (!found) {
        ADD_FAILURE() << "popup has no item " << item << ": " << menu.text();
        return 0;
    }
    if (!found->enabled) ADD_FAILURE() << "popup item " << item << " is disabled: " << menu.text();
    return found->number;
}

std::optional<std::string> UiScript::dialog(const ui::DialogRequest& request) {
    std::lock_guard lock(m_);
    if (steps_.empty() || steps_.front().kind != Kind::Dialog || steps_.front().dialog != request.kind) {
        ADD_FAILURE() << "unexpected " << ui::dialogKindName(request.kind) << " dialog \"" << request.title << "\""
                      << (steps_.empty() ? std::string() : " (next step: " + describe(steps_.front()) + ")");
        return std::nullopt;
    }
    std::string value = steps_.front().text;
    steps_.pop_front();
    if (value.empty()) return std::nullopt;
    return value;
}

std::vector<std::string> shownRows(const ui::Window& w, std::string_view list, int columns) {
    std::vector<std::string> rows;
    auto* l = w.list(list);
    for (size_t n = 1; l && n <= l->rows(); ++n) {
        std::string row;
        for (int k = 1; k <= columns; ++k) row += (k > 1 ? "|" : "") + w.cellText(list, Long(n), k);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace host::test
