#pragma once
// Scripted users for window tests. A `UiScript` is the process's window driver while it lives:
// its steps run in order, each when its target window (by title or procedure name; none: whatever
// window is idle) is idle, on that window's thread. Popups and dialogs take the next step, which
// must answer them (`menu`, `calendar`, `file`, `pick`); an unexpected popup or dialog, a step
// that cannot be done (a disabled button) and steps left over fail the test. A window that is
// idle when no step is left is closed as a user would (Esc).
//
//     UiScript s;
//     s.in("Deklaracje").press("?Insert").menu("VAT720")
//      .check([](ui::Window& w) { EXPECT_FALSE(w.enabled("?Delete")); })
//      .close();
//     VAT7LISTA();
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/driver.h"
#include "host/ui/window.h"

namespace host::test {

class UiScript : public ui::Driver {
public:
    UiScript();
    ~UiScript() override;
    UiScript(const UiScript&) = delete;
    UiScript& operator=(const UiScript&) = delete;

    // The window the following steps target ("" any idle window).
    UiScript& in(std::string target);
    // Steps (see ui::runCommand for the commands).
    UiScript& command(std::string line);
    UiScript& press(const std::string& label) { return command("press " + label); }
    UiScript& select(const std::string& label, long n) { return command("select " + label + " " + std::to_string(n)); }
    UiScript& type(const std::string& label, const std::string& text) { return command("type " + label + " " + text); }
    UiScript& key(const std::string& label, const std::string& key) { return command("key " + label + " " + key); }
    UiScript& close() { return command("close"); }
    // Inspection or any other work on the idle window.
    UiScript& check(std::function<void(ui::Window&)> fn);
    // Answers, in order with the steps: a popup's item (short name or "#n"; "" dismisses it),
    // a calendar date (YYYY-MM-DD), a file or folder path, a picker value; nullopt-like "" cancels.
    UiScript& menu(std::string item);
    UiScript& calendar(std::string date);
    UiScript& file(std::string path);
    UiScript& folder(std::string path);
    UiScript& pick(std::string value);

    // Steps not yet run.
    size_t pending() const;
    // Whether an idle window with no steps left is closed (default) or waits for events.
    UiScript& closeWhenDone(bool on);

    ui::IdleAction idle(ui::Window& w) override;
    Long popup(const ui::Menu& menu) override;
    std::optional<std::string> dialog(const ui::DialogRequest& request) override;

private:
    enum class Kind { Command, Check, Menu, Dialog };
    struct Step {
        Step() = default;
        Step(Kind k, std::string t, ui::DialogKind d = ui::DialogKind::Picker) : kind(k), text(std::move(t)), dialog(d) {}
        Kind kind = Kind::Command;
        std::string target;
        std::string text;
        ui::DialogKind dialog = ui::DialogKind::Picker;
        std::function<void(ui::Window&)> fn;
        unsigned long seq = 0;
    };
    UiScript& add(Step s);
    static std::string describe(const Step& s);

    mutable std::mutex m_;
    std::deque<Step> steps_;
    std::string target_;
    bool closeWhenDone_ = true;
    int closesWithoutStep_ = 0;
    // A step waiting for a window that is not idle: since when.
    unsigned long nextSeq_ = 1;
    unsigned long waitingFor_ = 0;
    long waitingSince_ = 0;
};

// A scripted user that also keeps every popup it was shown, in order, with its items as built.
class MenuRecordingScript : public UiScript {
public:
    std::vector<ui::Menu> menu;
    Long popup(const ui::Menu& m) override {
        menu.push_back(m);
        return UiScript::popup(m);
    }
};

// The rows of a list control as shown: the texts of its first `columns` columns joined by "|".
std::vector<std::string> shownRows(const ui::Window& w, std::string_view list, int columns);

}  // namespace host::test
