#pragma once
// The driver of the windows: whoever plays the user. One driver serves the process (every
// window on every thread): the test harness's script, the terminal of `hyk`, or the default.
//
// The window runtime asks the driver
//  - when a window is idle (no event waiting): act on it (run a command, post events), wait for
//    events from other threads, or close it;
//  - when a popup menu is shown: which item (0: none);
//  - when a dialog asks for a value (calendar, file dialog, picker): the answer, or none.
// The default driver closes an idle window as a user would (Esc), dismisses popups and cancels
// dialogs.
//
// Commands, as drivers write them (one per line; labels with their '?'):
//   press ?X               press a button, toggle a check, choose a radio or a tab
//   press CAPTION          click the item of the window's ribbon tab with that caption (an item
//                          shown by its icon alone: the icon's name), as the host does: its
//                          mirrored tool-bar control takes the click, a drop-down shows its popup
//   set ?X on|off          put a check box or toggle into that state (pressed only when it is not)
//   select ?X N            choose row N of a list, entry N (or the entry text) of a drop list,
//                          tab N of a sheet, radio N of an option
//   type ?X TEXT           type TEXT into an entry, spin, text or combo (then Accepted)
//   key [?X] KEY           press a key on a control (or the focused one): "Space", "Ctrl+A"
//   click ?X ROW [COLUMN] [icon|right|double|ctrl|shift]   a mouse click on a list row
//   click ?X [ctrl|shift]  a click on a button (with Ctrl or Shift held: for a button that reports
//                          its clicks with their keys)
//   header ?X COLUMN       click a list's column header
//   edit ?X ROW COLUMN TEXT   edit a list's cell in place (lists with an edit-in-place manager)
//   menu NAME              choose NAME from a popup (also from an idle window's popup buttons)
//   close                  close the window (Esc)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/rt/types.h"
#include "host/ui/menu.h"
#include "host/ui/window.h"

namespace host::ui {

enum class DialogKind : Byte { Calendar, File, Picker, Folder };
std::string_view dialogKindName(DialogKind k);  // "calendar", "file", "pick", "folder"

struct DialogRequest {
    DialogKind kind = DialogKind::Picker;
    std::string title;
    std::string initial;   // the value the dialog opens with (a date as YYYY-MM-DD)
    // A pick list's rows: the answer has to name one of them (see `pickedRow`); empty for a dialog
    // that takes any value.
    std::vector<std::string> rows;
    // A file dialog for a file the caller writes: the answer is not looked for anywhere (a
    // relative one names a file in the proposed name's folder).
    bool save = false;
};

// The 0-based row of a pick list an answer names: a row's text (letter case and blanks around it
// do not count) or its number; nullopt when it names none.
std::optional<std::size_t> pickedRow(const std::vector<std::string>& rows, std::string_view answer);

class Driver {
public:
    virtual ~Driver() = default;
    virtual IdleAction idle(Window& w) = 0;
    virtual Long popup(const Menu& menu) = 0;
    virtual std::optional<std::string> dialog(const DialogRequest& request) = 0;
    // Whether the files this driver answers writers' file dialogs with are the program's own (the
    // demo's user, which takes the proposed names in the demo's folders): they are replaced
    // without a question.
    virtual bool namesOwnFiles() const { return false; }
};

// The process's driver (the default when none is installed) and its replacement (nullptr puts
// the default back). The driver must outlive its use.
Driver& driver();
void setDriver(Driver* d);

// Runs one command on an idle window. Returns "" when it was done, else the reason it was not
// ("?X is disabled", "no control ?X", "unknown command").
std::string runCommand(Window& w, std::string_view line);

// The window as text: title, then one line per control that is shown (number, label, type,
// text or value, flags), list boxes followed by their rows, then the items of its ribbon tab
// ("ribbon GROUP: "CAPTION" [drop-down] [(hidden)|(disabled)]").
std::string render(const Window& w);

// Every control of the window as text, shown or not: what tells that a command changed the
// window where the shown part stays as it was (a computation that fills another tab).
std::string state(const Window& w);

// Asks the driver a dialog; nullopt when cancelled.
std::optional<std::string> askDialog(const DialogRequest& request);

}  // namespace host::ui

namespace host {

// The calendar: the date chosen (a day number), or `date` unchanged when the user cancels.
Long KALENDARZ(Long date = 0, Long option = 0);
// The file dialogs' flag for a name the caller writes (the system dialog's "ask before replacing"):
// a relative answer names a file in the folder of the proposed name (the folder the dialog opens
// in), and a name that holds a file is taken only when the user lets it be replaced
// (`ZastapicPlik`); "Nie" ends the dialog as cancelled.
inline constexpr Long PlikDoZapisu = 2;

// The file dialog: true when a file was chosen; it goes into `file`.
bool FILEDIALOG(std::string_view title, std::string& file, std::string_view filter = {}, Long flags = 0);

// One entry of a file dialog's filter list: what the user reads, and the pattern.
struct FileFilter {
    std::string label;
    std::string pattern;
};
// The host's file dialog: `name` holds the proposed name (with its folder) and receives the chosen
// one. Non-zero when a file was chosen, 0 when cancelled. A chosen name without an extension gets
// the default one ("*.xml" gives ".xml"). Of `flags` only `PlikDoZapisu` counts here (the others,
// as `owner`, concern drawing and are kept).
Long HYKFILEDIALOG(Long owner, std::string_view title, std::string& name, const std::vector<FileFilter>& filters,
                   std::string_view defaultExtension, Long flags);
// The host's folder dialog: `folder` holds the proposed folder and receives the chosen one, ending
// with a separator (so a caller that splits it as a file path keeps the whole folder). Non-zero
// when a folder was chosen, 0 when cancelled. `flags` concern drawing and are kept.
Long HYKDIRDIALOG(std::string_view title, std::string& folder, Long flags);

}  // namespace host
