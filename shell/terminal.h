#pragma once
// The terminal driver of `hyk`: plays the user of the windows and answers the questions, from
// the --script file or, without one, from stdin.
//
// When a window is idle the terminal prints it (its controls and list rows, again only after a
// change of the window, also one outside the tab it shows) and reads commands: the window
// commands of host/ui/driver.h (`press ?X`, `select ?List 3`, `type ?lRok 2024`, `key ?List
// Ctrl+A`, `menu NAME`, `close`...), `show` (print the window again), `focus` (say where the
// caret stands: `focus: ?PON:Rok`).
// A control's line ends with what the window says it is: the number the printed form gives a box
// or the prompt standing before it (`?VAT7:Liczba_65 spin = 14549.00  "19."`), or, for a button
// without a caption, its tool-tip (`?Cli_Zapisz button ""  "Zapisz zmiany"`) or its icon.
// `set ?X on|off` puts a check box or toggle into that state and does nothing when it is there
// already (a list remembers its switches from the last session: pressing one may turn it off).
// A window whose ribbon tab stands in for its tool bar lists the tab's items after its controls
// (`ribbon Ogólne: "Drukuj" drop-down`, with "(hidden)" or "(disabled)"); `press CAPTION` (no '?',
// the caption as listed, in any case; an item shown by its icon alone by the icon's name) clicks
// one as the host does: the tool-bar control it mirrors takes the click, and an item with a
// drop-down shows its popup, which `menu NAME` answers.
// Questions take `answer BUTTON`, one of their own buttons by caption or name (`answer ok`,
// `answer Anuluj`, `answer tak`); any other word is refused and the question stays open. Popups
// take `menu NAME` (or the name, or "#n", or `cancel`); dialogs take only `answer VALUE` or
// `cancel`. Lines starting with '#' are comments. At the end of the input (or when a script
// stops) every window still open is closed without saving: a "save changes?" question is
// answered "Nie", so a new record the window primed goes as a cancel removes it; other questions
// take their default answers. A window that moves the focus after a command (to a field it
// wants filled) has that said.
// A command that cannot be carried out (no such control, popup item or button, no question
// waiting, no window left to take it) is refused at the keyboard; from a script (or piped input)
// it ends the input there, naming the line, and the session ends with status 1. A message the
// system shows (a refused save) is the system's answer, not such a failure.
#include <fstream>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "host/svc/messages.h"
#include "host/ui/driver.h"

namespace hyk::shell {

class Terminal : public host::svc::AnswerSource, public host::ui::Driver {
public:
    explicit Terminal(const std::string& scriptPath);
    ~Terminal() override;
    // Questions.
    std::optional<host::Short> answer(const host::svc::ShownMessage& question) override;
    void shown(const host::svc::ShownMessage& m) override;
    void logReviewed(std::string_view title, std::string_view rendered) override;
    void logReviewedInPieces(std::string_view title, const LogPieces& text) override;
    // Windows.
    host::ui::IdleAction idle(host::ui::Window& w) override;
    host::Long popup(const host::ui::Menu& menu) override;
    std::optional<std::string> dialog(const host::ui::DialogRequest& request) override;
    // Where the session's lines go (standard output unless set): the `sql` command and the
    // database's opening send theirs to standard error, so that only rows and results are on
    // standard output.
    void setOutput(std::ostream& out);
    // Prints the thread's system log if anything was written to it and not yet reviewed.
    void printLog(std::ostream& out);
    // A window refused every close at the end of the input and was left without closing.
    bool windowLeftOpen() const { return leftOpen_; }
    // After the job: a command that no window took is one that could not be carried out.
    void endOfSession();
    // Why the script stopped ("FILE line N: COMMAND: reason"), empty while every command was
    // carried out.
    const std::string& failure() const { return failure_; }

private:
    std::optional<std::string> nextCommand();
    host::ui::IdleAction closeAtEnd(host::ui::Window& w);
    static std::string howToClose(const host::ui::Window& w);
    void printHeld();
    void cannotCarryOut(const std::string& why);
    void rememberFocus(const host::ui::Window& w, const std::string& cmd, host::Long focusBefore);
    void reportMovedFocus(const host::ui::Window& w);
    void reportHostEditors();
    std::string besideScript(host::ui::DialogKind kind, const std::string& value) const;
    std::ifstream script_;
    std::ostream* out_;
    bool useScript_ = false;
    bool stopsOnFailure_ = false;
    bool ended_ = false;
    std::string source_;       // the script's path, or "input"
    std::string scriptFolder_; // the script's folder, absolute
    int lineNumber_ = 0;       // of the line read last
    std::string command_;      // the command read last
    std::string failure_;
    std::recursive_mutex m_;
    // The window printed last (by its opening) and how: printed again after a change or when
    // another window (or a new one where a closed one was) takes the commands.
    unsigned long shownWindow_ = 0;
    std::string shownView_, shownState_;
    // At the end of the input: the window being closed (by its opening, 0 between closes), how
    // many closes in a row it refused, the messages it showed meanwhile, and whether one was given up.
    unsigned long closing_ = 0;
    int refusedCloses_ = 0;
    std::vector<std::string> held_;
    bool leftOpen_ = false;
    // The window the last command acted on (by its opening) and the controls whose focus it
    // explains; cleared once that window is idle again.
    unsigned long commandWindow_ = 0;
    std::vector<host::Long> focusTargets_;
    // The host editor calls already reported (their count in the host's call log).
    std::size_t editorCallsSeen_ = 0;
};

}  // namespace hyk::shell
