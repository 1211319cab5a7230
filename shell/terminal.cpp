#include "shell/terminal.h"

#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "host/erp/editors.h"
#include "host/svc/global_request.h"
#include "host/svc/error_manager.h"
#include "host/svc/system_log.h"
#include "host/ui/ribbon.h"

namespace hyk::shell {
namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "answer X" or "menu X" -> X; anything else as it stands.
std::string argumentOf(const std::string& cmd, const char* verb) {
    std::string v = std::string(verb) + " ";
    return cmd.rfind(v, 0) == 0 ? trim(cmd.substr(v.size())) : cmd;
}

// Lower case for the captions' letters: ASCII and the Polish capitals they may contain.
std::string lowerWord(std::string s) {
    static const std::pair<const char*, const char*> polish[] = {
        {"Ą", "ą"}, {"Ć", "ć"}, {"Ę", "ę"}, {"Ł", "ł"}, {"Ń", "ń"}, {"Ó", "ó"}, {"Ś", "ś"}, {"Ź", "ź"}, {"Ż", "ż"}};
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (auto [upper, lower] : polish)
        for (size_t at = s.find(upper); at != std::string::npos; at = s.find(upper, at)) s.replace(at, 2, lower);
    return s;
}

// "OK (ok) | Anuluj (cancel)": what a question offers.
std::string buttonList(host::Short buttons) {
    std::string r;
    for (host::Short b : host::svc::buttonsOf(buttons)) {
        if (!r.empty()) r += " | ";
        r += std::string(host::svc::buttonCaption(b)) + " (" + std::string(host::svc::buttonName(b)) + ")";
    }
    return r;
}

// The question's button a word names, by its caption or its name, in any case.
std::optional<host::Short> buttonNamed(host::Short buttons, const std::string& word) {
    const std::string w = lowerWord(word);
    for (host::Short b : host::svc::buttonsOf(buttons))
        if (w == lowerWord(std::string(host::svc::buttonCaption(b))) || w == host::svc::buttonName(b)) return b;
    return std::nullopt;
}

// The answer that drops what a question would keep: the "save changes?" questions of the forms
// and editors are answered "Nie" once the input has ended, so that only what the script saved
// stays. Other questions take their default answer.
std::optional<host::Short> answerWhenClosing(const host::svc::ShownMessage& q) {
    using host::svc::MessageOrigin;
    const bool keepChanges = (q.origin == MessageOrigin::Message && q.number == 1213) ||
                             (q.origin == MessageOrigin::StandardWarning && q.number == 33);
    if (keepChanges && (q.buttons & host::ButtonNo)) return host::ButtonNo;
    return std::nullopt;
}

// The label of a command's control ("press ?X", "type ?X 12", "key ?X Space"); "" for none.
std::string labelOf(const std::string& cmd) {
    size_t at = cmd.find(' ');
    if (at == std::string::npos) return {};
    size_t b = cmd.find_first_not_of(' ', at);
    if (b == std::string::npos || cmd[b] != '?') return {};
    size_t e = cmd.find(' ', b);
    return cmd.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

// "?X \"caption\"", with the tab it stands on when that tab is not the one shown.
std::string describeFocus(const host::ui::Window& w, host::Long n) {
    const host::ui::Control* c = w.find(n);
    std::string r = c->label.empty() ? "(no label)" : c->label;
    std::string caption = c->text;
    // A field without a caption of its own (an entry, a drop-down) is named as the form names it.
    if (caption.empty()) caption = w.promptOf(n);
    if (!caption.empty()) r += " \"" + caption + "\"";
    for (const host::ui::Control* p = c->parent ? w.find(c->parent) : nullptr; p; p = p->parent ? w.find(p->parent) : nullptr)
        if (p->type == host::ui::ControlType::Tab) {
            if (w.shown(p->number)) break;
            // Named as `select ?SHEET N` chooses it, with its caption as the tab shows it.
            host::Long index = 0;
            for (host::Long n : w.numbers())
                if (const host::ui::Control* t = w.find(n); t->type == host::ui::ControlType::Tab && t->parent == p->parent) {
                    ++index;
                    if (n == p->number) break;
                }
            std::string tab = w.caption(p->number);
            std::erase(tab, '&');
            r += " on tab " + std::to_string(index) + " \"" + trim(tab) + "\"";
            break;
        }
    return r;
}

}  // namespace

Terminal::Terminal(const std::string& scriptPath) : out_(&std::cout) {
    if (!scriptPath.empty()) {
        // A folder opens as a stream that is simply empty: it would end the session as if done.
        std::error_code ec;
        if (std::filesystem::is_directory(scriptPath, ec)) throw std::runtime_error("cannot read script " + scriptPath);
        script_.open(scriptPath);
        if (!script_) throw std::runtime_error("cannot read script " + scriptPath);
        useScript_ = true;
        source_ = scriptPath;
        scriptFolder_ = std::filesystem::absolute(scriptPath, ec).parent_path().string();
    }
    // Commands piped in are a script as well; only a user at the keyboard may try again.
    stopsOnFailure_ = useScript_ || !::isatty(STDIN_FILENO);
    if (source_.empty()) source_ = "input";
    host::svc::setAnswerSource(this);
    host::ui::setDriver(this);
}

void Terminal::setOutput(std::ostream& out) {
    std::lock_guard lock(m_);
    // What went to the stream before comes first where both streams end in one file.
    out_->flush();
    out_ = &out;
}

Terminal::~Terminal() {
    reportHostEditors();
    host::ui::setDriver(nullptr);
    host::svc::setAnswerSource(nullptr);
}

std::optional<std::string> Terminal::nextCommand() {
    std::lock_guard lock(m_);
    if (ended_) return std::nullopt;
    std::string line;
    std::istream& in = useScript_ ? static_cast<std::istream&>(script_) : std::cin;
    if (!useScript_) *out_ << "> " << std::flush;
    while (std::getline(in, line)) {
        ++lineNumber_;
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (useScript_) *out_ << "> " << line << "\n";
        command_ = line;
        return line;
    }
    ended_ = true;
    *out_ << "(end of input)\n";
    return std::nullopt;
}

std::optional<host::Short> Terminal::answer(const host::svc::ShownMessage& q) {
    std::lock_guard lock(m_);
    printHeld();
    const std::string offered = buttonList(q.buttons);
    *out_ << "? [" << q.number << "] " << q.text << " (answer " << offered << ")\n" << std::flush;
    for (;;) {
        auto cmd = nextCommand();
        if (!cmd) return answerWhenClosing(q);
        std::string word = argumentOf(*cmd, "answer");
        if (auto b = buttonNamed(q.buttons, word)) return *b;
        // Only the question's own buttons answer it: a word it does not offer would otherwise
        // be taken as some other button, or as none, without a word.
        cannotCarryOut("\"" + word + "\" is not a button of this question: answer " + offered);
    }
}

void Terminal::shown(const host::svc::ShownMessage& m) {
    if (m.captured) return;
    std::lock_guard lock(m_);
    // What a window says while it is closed at the end of the input is held: a refusal is said
    // once, in the line that gives the window up, and anything else is printed before what follows.
    if (closing_ && !m.question()) {
        held_.push_back("[" + std::to_string(m.number) + "] " + m.text);
        return;
    }
    printHeld();
    *out_ << (m.question() ? "  -> " : "! ") << "[" << m.number << "] " << m.text;
    if (m.question()) *out_ << " = " << host::svc::buttonCaption(m.answer);
    *out_ << "\n";
}

void Terminal::logReviewed(std::string_view title, std::string_view rendered) {
    logReviewedInPieces(title, [&](const std::function<void(std::string_view)>& piece) { piece(rendered); });
}

void Terminal::logReviewedInPieces(std::string_view title, const LogPieces& text) {
    std::lock_guard lock(m_);
    *out_ << "--- system log" << (title.empty() ? "" : ": ") << title << "\n";
    text([this](std::string_view piece) { *out_ << piece; });
    *out_ << "---\n";
}

host::ui::IdleAction Terminal::idle(host::ui::Window& w) {
    std::lock_guard lock(m_);
    reportHostEditors();
    if (ended_) return closeAtEnd(w);
    printHeld();
    // Printed again after any change of the window, also one outside the part it shows.
    std::string view = host::ui::render(w), state = host::ui::state(w);
    if (shownWindow_ != w.opening() || shownView_ != view || shownState_ != state) {
        *out_ << view << std::flush;
        shownWindow_ = w.opening();
        shownView_ = view;
        shownState_ = std::move(state);
    }
    reportMovedFocus(w);
    for (;;) {
        auto cmd = nextCommand();
        if (!cmd) return closeAtEnd(w);
        if (*cmd == "show") {
            *out_ << host::ui::render(w) << std::flush;
            continue;
        }
        // Where the caret stands, which the window's print does not say.
        if (*cmd == "focus") {
            const host::Long f = w.focus();
            *out_ << "  focus: " << (f && w.find(f) ? describeFocus(w, f) : std::string("none")) << "\n" << std::flush;
            continue;
        }
        if (cmd->rfind("answer", 0) == 0) {
            cannotCarryOut("no question is waiting");
            continue;
        }
        const host::Long focusBefore = w.focus();
        if (auto why = host::ui::runCommand(w, *cmd); !why.empty()) {
            cannotCarryOut(why);
            continue;
        }
        rememberFocus(w, *cmd, focusBefore);
        return host::ui::IdleAction::Acted;
    }
}

// What the command acted on takes the focus (its control, or the sheet or option holding it); a
// window that moves the focus elsewhere wants the user there (a required field left empty), and
// the host shows that by the caret alone, which the terminal must say.
void Terminal::rememberFocus(const host::ui::Window& w, const std::string& cmd, host::Long focusBefore) {
    commandWindow_ = w.opening();
    focusTargets_.clear();
    focusTargets_.push_back(focusBefore);
    if (auto label = labelOf(cmd); !label.empty())
        if (const host::ui::Control* c = w.find(label)) {
            focusTargets_.push_back(c->number);
            if (c->parent) focusTargets_.push_back(c->parent);
        }
    // A ribbon item clicked: the tool-bar control it mirrors took the click.
    if (cmd.rfind("press ", 0) == 0)
        if (auto item = host::ribbonItemNamed(w, trim(cmd.substr(6))); item && item->control)
            focusTargets_.push_back(item->control);
}

// The ERP's own editors (a trade or customs document, a payment, a document's form) are not part of
// this program: the host answers each call as cancelled, so a command that opened one (the
// register's new internal document, `menu FW`) would otherwise end with nothing entered and not a
// word said.
void Terminal::reportHostEditors() {
    const auto calls = host::erp::editorCalls();
    for (std::size_t i = editorCallsSeen_; i < calls.size(); ++i) {
        const auto& c = calls[i];
        if (c.answer != host::response::Cancelled) continue;
        *out_ << "  (the ERP's editor " << c.name << " is not part of this program: nothing was entered or changed";
        if (!c.numbers.empty() && c.numbers[0]) *out_ << "; document type " << c.numbers[0];
        *out_ << ")\n";
    }
    if (calls.size() > editorCallsSeen_) *out_ << std::flush;
    editorCallsSeen_ = calls.size();
}

void Terminal::reportMovedFocus(const host::ui::Window& w) {
    if (commandWindow_ != w.opening()) return;
    commandWindow_ = 0;
    const host::Long f = w.focus();
    if (f == 0 || !w.find(f)) return;
    for (host::Long t : focusTargets_)
        if (t == f) return;
    *out_ << "  focus: " << describeFocus(w, f) << "\n" << std::flush;
}

// At the end of the input every window is closed. One that is idle again after its close refused
// it: with a message (changes it will not drop) it is given up at once, with one line that says
// why and how the script keeps it from refusing; one that says nothing is asked again a number of
// times (it may close in steps). A window given up has its loop ended without its closing steps.
host::ui::IdleAction Terminal::closeAtEnd(host::ui::Window& w) {
    constexpr int RefusalsGivenUp = 20;
    if (closing_ != w.opening()) {
        printHeld();
        closing_ = w.opening();
        refusedCloses_ = 0;
        return host::ui::IdleAction::Close;
    }
    ++refusedCloses_;
    if (held_.empty() && refusedCloses_ < RefusalsGivenUp) return host::ui::IdleAction::Close;
    std::string why;
    for (const auto& m : held_) why += (why.empty() ? "" : " ") + m;
    held_.clear();
    closing_ = 0;
    *out_ << "  window \"" << w.title() << "\" refuses to close at the end of input"
              << (why.empty() ? "" : " (" + why + ")") << ": it is left without closing. " << howToClose(w) << "\n"
              << std::flush;
    leftOpen_ = true;
    w.breakLoop();
    return host::ui::IdleAction::Acted;
}

// The script's way out of a refused close: its window's save button, which ends the changes
// the window keeps.
std::string Terminal::howToClose(const host::ui::Window& w) {
    for (host::Long n : w.numbers())
        if (const host::ui::Control* c = w.find(n); c->startsAcceptAll && !c->label.empty() && w.enabled(n))
            return "Save it first in the script: press " + c->label;
    return "Save or undo its changes first in the script";
}

void Terminal::printHeld() {
    for (const auto& m : held_) *out_ << "! " << m << "\n";
    held_.clear();
}

host::Long Terminal::popup(const host::ui::Menu& menu) {
    std::lock_guard lock(m_);
    printHeld();
    *out_ << "popup:\n";
    for (host::Long n = 1; n <= menu.count(); ++n) {
        auto item = menu.byNumber(n);
        *out_ << "  " << n << " " << item->name;
        if (item->text != item->name) *out_ << " \"" << item->text << "\"";
        if (!item->enabled) *out_ << " (disabled)";
        *out_ << "\n";
    }
    for (;;) {
        auto cmd = nextCommand();
        if (!cmd) return 0;
        std::string choice = argumentOf(*cmd, "menu");
        if (choice == "cancel") return 0;
        auto item = menu.find(choice);
        if (!item && !choice.empty() && std::isdigit(static_cast<unsigned char>(choice[0])))
            item = menu.find("#" + choice);
        if (item && item->enabled) return item->number;
        cannotCarryOut(item ? "that item is disabled" : "no such item: " + choice);
    }
}

std::optional<std::string> Terminal::dialog(const host::ui::DialogRequest& request) {
    std::lock_guard lock(m_);
    printHeld();
    *out_ << "? " << host::ui::dialogKindName(request.kind) << " \"" << request.title << "\"";
    if (!request.initial.empty()) *out_ << " [" << request.initial << "]";
    *out_ << " (answer VALUE|cancel)\n";
    for (;;) {
        auto cmd = nextCommand();
        if (!cmd) return std::nullopt;
        if (*cmd == "cancel" || *cmd == "answer cancel") return std::nullopt;
        // Only an answer fills the dialog: a window command typed while it waits would otherwise
        // become the file name ("show.xml").
        if (cmd->rfind("answer ", 0) == 0) {
            std::string value = argumentOf(*cmd, "answer");
            // A pick list takes one of its rows: an answer naming none would be an empty choice.
            if (!value.empty() && !request.rows.empty() && !host::ui::pickedRow(request.rows, value)) {
                cannotCarryOut("\"" + value + "\" is no row of this list: answer a row's number or its text");
                if (ended_) return std::nullopt;
                continue;
            }
            if (!value.empty()) return request.save ? value : besideScript(request.kind, value);
        }
        cannotCarryOut("the " + std::string(host::ui::dialogKindName(request.kind)) +
                       " dialog is waiting: it takes answer VALUE or cancel");
        if (ended_) return std::nullopt;
    }
}

// A script's file to read names a file relative to the folder hyk runs in; one not found there but
// beside the script is the script's own (its data file), so the script runs from any folder. A file
// to write is never looked for: its dialog places a relative name in the folder it proposes.
std::string Terminal::besideScript(host::ui::DialogKind kind, const std::string& value) const {
    if (kind != host::ui::DialogKind::File || !useScript_ || scriptFolder_.empty()) return value;
    const std::filesystem::path p(value);
    std::error_code ec;
    if (p.is_absolute() || std::filesystem::exists(std::filesystem::symlink_status(p, ec))) return value;
    const std::filesystem::path obok = std::filesystem::path(scriptFolder_) / p;
    return std::filesystem::exists(std::filesystem::symlink_status(obok, ec)) ? obok.string() : value;
}

// From a script a command that cannot be carried out ends the session: the commands after it
// assume what it did. At the keyboard the user reads why and tries again.
void Terminal::cannotCarryOut(const std::string& why) {
    *out_ << "  " << why << "\n";
    if (!stopsOnFailure_) return;
    failure_ = source_ + " line " + std::to_string(lineNumber_) + ": " + command_ + ": " + why;
    *out_ << std::flush;
    std::cerr << "hyk: " << failure_ << "; the script stops\n" << std::flush;
    ended_ = true;
}

void Terminal::endOfSession() {
    std::lock_guard lock(m_);
    printHeld();
    closing_ = 0;
    // Only a file is read on: a pipe may be held open by whoever started the session.
    if (ended_ || !useScript_) return;
    // Commands no window took: the windows closed before them (or never opened).
    if (auto cmd = nextCommand()) cannotCarryOut("no window is open to take it");
}

void Terminal::printLog(std::ostream& out) {
    auto& log = host::OGE().SystemLog();
    if (!log.root().children.empty()) out << "--- system log\n" << host::svc::renderLog(log) << "---\n";
}

}  // namespace hyk::shell
