#include "host/ui/driver.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <mutex>
#include <sstream>

#include "host/rt/date.h"
#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/ui/file_name.h"
#include "host/ui/ribbon.h"

namespace host::ui {
namespace {

class DefaultDriver : public Driver {
public:
    IdleAction idle(Window&) override { return IdleAction::Close; }
    Long popup(const Menu&) override { return 0; }
    std::optional<std::string> dialog(const DialogRequest&) override { return std::nullopt; }
};

std::mutex driverMutex;
Driver* installed = nullptr;

DefaultDriver& defaultDriver() {
    static DefaultDriver d;
    return d;
}

std::string trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// The next blank-separated word; the rest stays in `s`.
std::string word(std::string_view& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) {
        s = {};
        return {};
    }
    s.remove_prefix(b);
    size_t e = s.find(' ');
    std::string w(s.substr(0, e));
    s = e == std::string_view::npos ? std::string_view() : s.substr(e + 1);
    return w;
}

std::optional<Long> number(std::string_view s) {
    try {
        size_t used = 0;
        long v = std::stol(std::string(s), &used);
        if (used != s.size()) return std::nullopt;
        return Long(v);
    } catch (...) {
        return std::nullopt;
    }
}

std::string why(const Window& w, std::string_view label) {
    auto p = w.find(label);
    if (!p) return "no control " + std::string(label);
    if (!w.enabled(p->number)) {
        const std::string until = w.waitsFor(p->number);
        if (until.empty()) return std::string(label) + " is disabled";
        // Not a control: what it waits for, in the window's words.
        if (until[0] != '?') return std::string(label) + " is disabled: " + until;
        // A list waited for is chosen from, not switched on.
        if (const Control* u = w.find(until);
            u && (u->type == ControlType::DropList || u->type == ControlType::Combo || u->type == ControlType::List))
            return std::string(label) + " is disabled until an entry of " + until + " is chosen (select " + until +
                   " N first)";
        return std::string(label) + " is disabled until " + until + " is on (set " + until + " on first)";
    }
    if (!w.shown(p->number)) return std::string(label) + " is hidden";
    return std::string(label) + " does not take that";
}

// Why a row of a list cannot be chosen; "" when it can (or the control is no list).
std::string noRow(const Window& w, std::string_view label, Long row) {
    auto p = w.find(label);
    if (!p || p->type != ControlType::List || !w.enabled(p->number) || !w.shown(p->number)) return {};
    Long rows = p->list ? Long(p->list->rows()) : 0;
    if (row >= 1 && row <= rows) return {};
    return std::string(label) + " has no row " + std::to_string(row) + " (" + std::to_string(rows) + " rows)";
}

// The children of a sheet (its tabs) or of an option (its radios), in their order.
std::vector<Long> childrenOf(const Window& w, Long parent, ControlType type) {
    std::vector<Long> r;
    for (Long n : w.numbers())
        if (const Control* c = w.find(n); c->parent == parent && c->type == type) r.push_back(n);
    return r;
}

// Why tab N of a sheet cannot be chosen, naming the tabs there are; "" when it can (or the
// control is no sheet).
std::string noTab(const Window& w, std::string_view label, Long tab) {
    auto p = w.find(label);
    if (!p || p->type != ControlType::Sheet || !w.enabled(p->number) || !w.shown(p->number)) return {};
    auto tabs = childrenOf(w, p->number, ControlType::Tab);
    if (tab >= 1 && tab <= Long(tabs.size())) {
        Long t = tabs[size_t(tab - 1)];
        if (w.enabled(t) && !w.find(t)->hidden) return {};
    }
    // A tab that is there but cannot be chosen is named as such, not as missing.
    std::string why = std::string(label) + " has no tab " + std::to_string(tab) + " to choose; its tabs:";
    if (tab >= 1 && tab <= Long(tabs.size())) {
        std::string caption = w.caption(tabs[size_t(tab - 1)]);
        std::erase(caption, '&');
        why = std::string(label) + ": tab " + std::to_string(tab) + " \"" + trim(caption) + "\" is " +
              (w.find(tabs[size_t(tab - 1)])->hidden ? "hidden" : "disabled") + "; its tabs:";
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        std::string caption = w.caption(tabs[i]);
        std::erase(caption, '&');  // the accelerator's mark is not part of what the tab reads
        why += (i ? " |" : "") + std::string(" ") + std::to_string(i + 1) + " \"" + trim(caption) + "\"";
        if (w.find(tabs[i])->hidden) why += " (hidden)";
        else if (!w.enabled(tabs[i])) why += " (disabled)";
    }
    return why;
}

bool sameValue(const Value& a, const std::string& b) {
    auto da = valueDecimal(a), db = valueDecimal(Value(b));
    if (da && db) return *da == *db;
    return valueText(a) == b;
}

}  // namespace

std::string_view dialogKindName(DialogKind k) {
    switch (k) {
    case DialogKind::Calendar: return "calendar";
    case DialogKind::File: return "file";
    case DialogKind::Picker: return "pick";
    case DialogKind::Folder: return "folder";
    }
    return "pick";
}

Driver& driver() {
    std::lock_guard lock(driverMutex);
    return installed ? *installed : static_cast<Driver&>(defaultDriver());
}

void setDriver(Driver* d) {
    std::lock_guard lock(driverMutex);
    installed = d;
}

std::optional<std::string> askDialog(const DialogRequest& request) { return driver().dialog(request); }

std::optional<std::size_t> pickedRow(const std::vector<std::string>& rows, std::string_view answer) {
    auto key = [](std::string_view s) { return UPPER(CLIP(LEFT(s))); };
    const std::string wanted = key(answer);
    if (wanted.empty()) return std::nullopt;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (key(rows[i]) == wanted) return i;
    if (wanted.size() < 9 && std::all_of(wanted.begin(), wanted.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const std::size_t n = std::stoul(wanted);
        if (n >= 1 && n <= rows.size()) return n - 1;
    }
    return std::nullopt;
}

std::string runCommand(Window& w, std::string_view line) {
    std::string_view rest = line;
    std::string verb = word(rest);
    auto fail = [&](std::string_view label) { return why(w, label); };
    if (verb == "press") {
        std::string label = trim(rest);
        // A name that is no control's label is a ribbon item's caption.
        if (!label.starts_with('?') && !w.find(label)) return pressRibbonItem(w, label);
        return w.userPress(label) ? std::string() : fail(label);
    }
    if (verb == "set") {
        // A switch put into a stated state: a list remembers its switches, so pressing one would
        // turn it off where it was left on.
        std::string label = word(rest);
        std::string state = trim(rest);
        const Control* p = w.find(label);
        if (!p) return "no control " + label;
        if (state != "on" && state != "off") return "set needs on or off: " + std::string(line);
        if (p->type != ControlType::Check) return label + " is no check box: set takes a check box or a toggle";
        if ((valueInt(w.value(p->number)) != 0) == (state == "on")) return {};
        return w.userPress(label) ? std::string() : fail(label);
    }
    if (verb == "select") {
        std::string label = word(rest);
        std::string what = trim(rest);
        if (!w.find(label)) return "no control " + label;
        if (auto n = number(what)) {
            if (auto e = noRow(w, label, *n); !e.empty()) return e;
            if (auto e = noTab(w, label, *n); !e.empty()) return e;
            return w.userSelect(label, *n) ? std::string() : fail(label);
        }
        auto p = w.find(label);
        if (p && (p->type == ControlType::DropList || p->type == ControlType::Combo))
            return w.userType(label, what) ? std::string() : fail(label);
        return "select needs a number: " + std::string(line);
    }
    if (verb == "type") {
        std::string label = word(rest);
        std::string text = trim(rest);
        bool taken = true;
        if (!w.userType(label, text, &taken)) return fail(label);
        if (taken) return {};
        std::string why = label + " does not take \"" + text + "\"";
        if (auto r = w.range(label)) {
            // A date's range reads as dates, in the control's own picture, not as day numbers.
            const auto* c = w.find(label);
            const bool data = c && c->picture.size() > 2 && c->picture[0] == '@' && (c->picture[1] == 'd' || c->picture[1] == 'D');
            auto tekst = [&](const Decimal& v) { return data ? FORMAT(v.toInt64(), c->picture) : v.toString(); };
            why += ": it takes " + tekst(r->first) + ".." + tekst(r->second);
        }
        return why;
    }
    if (verb == "key") {
        std::string first = word(rest);
        std::string label, keyText;
        if (!first.empty() && first[0] == '?') label = first, keyText = trim(rest);
        else keyText = first;
        if (keyText.empty()) return "key needs a key name: " + std::string(line);
        auto key = parseKey(keyText);
        if (!key) return "unknown key " + keyText;
        bool ok = label.empty() ? w.userKey(Long(0), *key) : w.userKey(label, *key);
        return ok ? std::string() : fail(label);
    }
    if (verb == "click") {
        std::string label = word(rest);
        // A button takes no row: a click presses it with the key it came with (a double click, Ctrl
        // or Shift held), which its handler may read; a button that reports its clicks with their
        // keys (such as an export's Ctrl+click) gets them as its key event.
        if (const Control* b = w.find(label); b && b->type == ControlType::Button) {
            Long key = KEY::MouseLeft;
            for (std::string m = word(rest); !m.empty(); m = word(rest)) {
                if (m == "ctrl") key |= KEY::Ctrl;
                else if (m == "shift") key |= KEY::Shift;
                else if (m == "double") key = KEY::modifiers(key) | KEY::MouseLeft2;
                else return "unknown click modifier " + m + " (a button takes double, ctrl or shift)";
            }
            if (KEY::modifiers(key) != 0 && b->keyEvent) return w.userKey(label, key) ? std::string() : fail(label);
            return w.userPress(label, key) ? std::string() : fail(label);
        }
        auto row = number(word(rest));
        if (!row) return "click needs a row: " + std::string(line);
        Long column = 1, key = KEY::MouseLeft;
        bool onIcon = false;
        for (std::string m = word(rest); !m.empty(); m = word(rest)) {
            if (auto n = number(m)) column = *n;
            else if (m == "icon") onIcon = true;
            else if (m == "right") key = KEY::MouseRight;
            else if (m == "double") key = KEY::MouseLeft2;
            else if (m == "ctrl") key |= KEY::Ctrl;
            else if (m == "shift") key |= KEY::Shift;
            else return "unknown click modifier " + m;
        }
        if (KEY::code(key) != KEY::MouseRight)
            if (auto e = noRow(w, label, *row); !e.empty()) return e;
        return w.userClick(label, *row, column, key, onIcon) ? std::string() : fail(label);
    }
    if (verb == "header") {
        std::string label = word(rest);
        auto column = number(trim(rest));
        if (!column) return "header needs a column: " + std::string(line);
        return w.userHeader(label, *column) ? std::string() : fail(label);
    }
    if (verb == "edit") {
        std::string label = word(rest);
        auto row = number(word(rest));
        auto column = number(word(rest));
        if (!row || !column) return "edit needs a row and a column: " + std::string(line);
        return w.userEdit(label, *row, *column, trim(rest)) ? std::string() : fail(label);
    }
    if (verb == "menu") {
        std::string item = trim(rest);
        return w.chooseFromMenuSource(item);
    }
    if (verb == "close" && trim(rest).empty()) {
        w.userClose();
        return {};
    }
    return "unknown command: " + std::string(line);
}

namespace {

// The window as text; `all`: every control, shown or not (what a change anywhere in it alters).
std::string renderWindow(const Window& w, bool all) {
    std::ostringstream out;
    out << "== " << w.title();
    if (!w.name().empty()) out << " [" << w.name() << "]";
    out << " ==\n";
    for (Long n : w.numbers()) {
        const Control& c = *w.find(n);
        if (!all && !w.shown(n)) continue;
        bool show = true;
        std::string what;
        switch (c.type) {
        case ControlType::Button: what = "\"" + c.text + "\""; break;
        case ControlType::Check: what = "\"" + c.text + "\" " + (valueInt(w.value(n)) ? "[x]" : "[ ]"); break;
        case ControlType::Option: what = "= " + valueText(w.value(n)); break;
        case ControlType::Entry: case ControlType::Spin: case ControlType::Text: case ControlType::Combo:
            what = "= " + w.text(n);
            break;
        case ControlType::DropList: {
            what = "= " + w.text(n) + " (";
            for (size_t i = 0; i < c.from.size(); ++i) what += (i ? " | " : "") + c.from[i];
            what += ")";
            break;
        }
        case ControlType::String: show = c.use.bound(); what = "= " + w.text(n); break;
        case ControlType::Sheet: {
            Long t = w.selectedTab(n);
            what = "tab " + (t ? w.caption(t) : std::string("-"));
            break;
        }
        case ControlType::List: {
            auto rows = c.list ? c.list->rows() : 0;
            what = std::to_string(rows) + " rows";
            if (Long s = w.selection(n); s && rows) what += ", row " + std::to_string(s) + " selected";
            break;
        }
        default: show = false;
        }
        if (!show) continue;
        out << "  " << n << " " << (c.label.empty() ? std::string("(no label)") : c.label) << " " << typeName(c.type)
            << " " << what;
        if (!w.enabled(n)) {
            out << " (disabled)";
            // What it waits for, where that is no switch of the window (those are named when it is used).
            if (const std::string u = w.waitsFor(n); !u.empty() && u.front() != '?') out << " (until " << u << ")";
        }
        if (c.readOnly) out << " (read-only)";
        // What the control is: its box number or prompt, a bare button's tool-tip or icon.
        if (std::string is = w.promptOf(n); !is.empty()) out << "  \"" << is << "\"";
        else if ((c.type == ControlType::Button || c.type == ControlType::Check) && c.text.empty() && !c.icon.empty())
            out << "  [" << c.icon << "]";
        // The height of a list or a sheet where the window gives it: a window makes room for one
        // list at another's expense.
        if ((c.type == ControlType::List || c.type == ControlType::Sheet) && c.h > 0) out << "  height " << c.h;
        out << "\n";
        // An option's radios with the caption and value of each, the chosen one marked: the
        // value alone does not say what was chosen, nor which radio to press for another.
        if (c.type == ControlType::Option) {
            auto radios = childrenOf(w, n, ControlType::Radio);
            const Value chosen = w.value(n);
            for (size_t i = 0; i < radios.size(); ++i) {
                const Control& r = *w.find(radios[i]);
                const std::string v = radioValueOf(c, r, Long(i + 1));
                out << (sameValue(chosen, v) ? "    > " : "      ") << (r.label.empty() ? "(no label)" : r.label)
                    << " = " << v << " \"" << r.text << "\"";
                if (!w.enabled(r.number)) out << " (disabled)";
                out << "\n";
            }
        }
        if (c.type == ControlType::List && c.list) {
            if (auto f = w.listFormat(n)) {
                out << "      ";
                for (size_t i = 0; i < f->columns.size(); ++i) out << (i ? " | " : "") << f->columns[i].header;
                out << "\n";
            }
            for (Long r = 1; r <= Long(c.list->rows()); ++r) {
                out << (r == w.selection(n) ? "    > " : "      ") << r << ":";
                if (w.marked(n, r)) out << " *";
                auto cells = w.renderRow(n, r);
                for (size_t i = 0; i < cells.size(); ++i) out << (i ? " | " : " ") << cells[i];
                out << "\n";
            }
            if (!c.totals.empty()) {
                out << "      totals:";
                for (size_t i = 0; i < c.totals.size(); ++i) out << (i ? " | " : " ") << c.totals[i];
                out << "\n";
            }
        }
    }
    // The window's ribbon tab, which stands in for its tool bar: what `press CAPTION` reaches.
    for (const auto& i : ribbonItemsOf(w)) {
        out << "  ribbon " << i.group << ": " << (i.caption.empty() ? i.icon : "\"" + i.caption + "\"");
        if (i.dropDown) out << " drop-down";
        if (!i.visible) out << " (hidden)";
        else if (!i.enabled) out << " (disabled)";
        out << "\n";
    }
    return out.str();
}

}  // namespace

std::string render(const Window& w) { return renderWindow(w, false); }

std::string state(const Window& w) { return renderWindow(w, true); }

}  // namespace host::ui

namespace host {

Long KALENDARZ(Long date, Long) {
    ui::DialogRequest r{ui::DialogKind::Calendar, "Kalendarz", date > 0 ? formatIsoDate(date) : std::string(), {}};
    auto answer = ui::askDialog(r);
    if (!answer) return date;
    if (auto d = parseIsoDate(*answer)) return *d;
    if (auto d = DEFORMAT(*answer, "@d17"); d && *d != Decimal{}) return Long(std::stol(d->rescale(0).toString()));
    return date;
}

namespace {

// A file or folder dialog's answer; an empty answer is a cancel.
bool askPath(ui::DialogKind kind, std::string_view title, std::string& path, bool save = false) {
    ui::DialogRequest r{kind, std::string(title), path, {}};
    r.save = save;
    auto answer = ui::askDialog(r);
    if (!answer || answer->empty()) return false;
    path = *answer;
    return true;
}

// A writer's file dialog: the answer, a relative one in the proposed name's folder (the current
// folder for a bare proposed name, and then named by its whole path), with the
// default extension (`ext`: ".xml"; none for a folder, which is handed on as it stands for the
// writer to refuse, never made a hidden file in it), taken when no file is under it or the user
// lets it be replaced.
bool askFile(std::string_view title, std::string& file, Long flags, std::string_view ext) {
    const bool save = (flags & PlikDoZapisu) != 0;
    std::string chosen = file;
    if (!askPath(ui::DialogKind::File, title, chosen, save)) return false;
    namespace fs = std::filesystem;
    std::error_code ec;
    if (save && fs::path(chosen).is_relative()) {
        const fs::path folder = fs::path(file).parent_path();
        chosen = folder.empty() ? fs::absolute(chosen, ec).string() : (folder / chosen).string();
    }
    const bool folder = chosen.ends_with('/') || fs::is_directory(chosen, ec);
    if (!folder && !ext.empty() && ext != "." && fs::path(chosen).extension().empty()) chosen += ext;
    if (save && !folder && !ui::driver().namesOwnFiles() && !ZastapicPlik(chosen)) return false;
    file = chosen;
    return true;
}

}  // namespace

bool FILEDIALOG(std::string_view title, std::string& file, std::string_view, Long flags) {
    return askFile(title, file, flags, {});
}

Long HYKDIRDIALOG(std::string_view title, std::string& folder, Long) {
    std::string chosen = folder;
    if (!askPath(ui::DialogKind::Folder, title, chosen)) return 0;
    if (!chosen.ends_with('/')) chosen += '/';
    folder = chosen;
    return 1;
}

Long HYKFILEDIALOG(Long, std::string_view title, std::string& name, const std::vector<FileFilter>&,
                   std::string_view defaultExtension, Long flags) {
    std::string ext(defaultExtension);
    if (ext.starts_with("*")) ext.erase(0, 1);
    return askFile(title, name, flags, ext) ? 1 : 0;
}

}  // namespace host
