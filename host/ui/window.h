#pragma once
// Headless windows: a window is built from a definition (its controls in declaration order), keeps
// the controls' properties, and runs an event loop on the thread that opened it.
//
// A window procedure builds its form object, which owns a `Window`, binds the controls' use
// variables, opens the window and runs the loop:
//
//     Window w{def()};                 // def(): a static WindowDef
//     w.use("?lRok", lRok);            // live variables, or w.useRecord<PodNag>() for "?PON:..."
//     w.open();                        // posts OpenWindow, then GainFocus
//     while (w.next()) {               // one event at a time: w.event(), w.field(), KEYCODE()
//         if (w.event() == EVENT::Accepted && w.field() == w.id("?Oblicz")) ...
//         if (...) w.cycle();          // end the event without its default action
//     }
//     w.close();
//
// `next()` first finishes the previous event (its default action unless cycled: CloseWindow and
// CloseDown end the loop; an accepted button marked `acceptAll` starts the accept-all pass), then
// takes the next posted event. When none is posted the window is idle: the process's driver (a
// test script, the terminal, or the default that closes the window as a user would with Esc)
// acts on it, and events posted from other threads wake it.
//
// Controls are addressed by number (1.. in declaration order; created controls get the next
// numbers) or by label ("?Name", case-insensitive); control 0 is the window itself. Operations on
// a control that does not exist are ignored and reads give empty values, as the host does.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/db/record.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"
#include "host/ui/events.h"
#include "host/ui/list_format.h"
#include "host/ui/list_marks.h"
#include "host/ui/menu.h"

namespace host::ui {

enum class ControlType : Byte {
    Button, Entry, Spin, Text, Check, Radio, Option, DropList, Combo, List, Prompt, String, Sheet, Tab,
    Group, Region, Image, Toolbar, Panel, Box, Line, Item,
    End  // closes the innermost sheet, tab, group, option or toolbar of a definition; not a control
};
std::string_view typeName(ControlType t);

// ---------------------------------------------------------------------------------------------
// Definitions.

struct ControlDef {
    ControlType type = ControlType::Prompt;
    std::string label;                // "?Name"; may be empty (the control still gets a number)
    std::string text;                 // caption, header, prompt text
    std::string picture;              // entries, spins, strings: "@n04"; list boxes: the list format
    std::vector<std::string> from;    // entries of a drop list or combo
    std::string radioValue;           // the value a radio gives its option ("" = its text)
    std::string tipText, iconName;
    bool startHidden = false, startDisabled = false, startReadOnly = false;
    bool required = false;            // the accept-all pass stops at it while it is blank or zero
    bool startsAcceptAll = false;     // a button whose accepted event starts the accept-all pass
    bool immediate = false;           // a list box that reports scrolling as scroll events
    std::optional<std::pair<Long, Long>> valueRange;  // a spin's lowest and highest value
    Long x = 0, y = 0, w = 0, h = 0;  // the designed place and size (dialog units)

    // Chained modifiers.
    ControlDef& hide() { startHidden = true; return *this; }
    ControlDef& disable() { startDisabled = true; return *this; }
    ControlDef& readOnly() { startReadOnly = true; return *this; }
    ControlDef& req() { required = true; return *this; }
    ControlDef& acceptAll() { startsAcceptAll = true; return *this; }
    ControlDef& imm() { immediate = true; return *this; }
    ControlDef& range(Long low, Long high) { valueRange = {low, high}; return *this; }
    ControlDef& tip(std::string t) { tipText = std::move(t); return *this; }
    ControlDef& icon(std::string i) { iconName = std::move(i); return *this; }
    ControlDef& value(std::string v) { radioValue = std::move(v); return *this; }
    ControlDef& at(Long x_, Long y_, Long w_, Long h_) { x = x_; y = y_; w = w_; h = h_; return *this; }
};

// Builders, one per control kind.
ControlDef button(std::string label, std::string text = {});
ControlDef entry(std::string label, std::string picture = {});
ControlDef spin(std::string label, std::string picture = {});
ControlDef textBox(std::string label);
ControlDef check(std::string label, std::string text = {});
ControlDef option(std::string label, std::string text = {});   // contains radios up to end()
ControlDef radio(std::string label, std::string text = {});
ControlDef dropList(std::string label, std::vector<std::string> from = {});
ControlDef combo(std::string label, std::vector<std::string> from = {});
ControlDef listBox(std::string label, std::string format = {});
ControlDef prompt(std::string label, std::string text = {});
ControlDef string(std::string label, std::string textOrPicture = {});  // "@..." is a picture
ControlDef sheet(std::string label);                             // contains tabs up to end()
ControlDef tab(std::string label, std::string text = {});        // contains controls up to end()
ControlDef group(std::string label, std::string text = {});      // contains controls up to end()
ControlDef region(std::string label);
ControlDef image(std::string label, std::string file = {});
ControlDef toolbar(std::string label);                           // contains controls up to end()
ControlDef end();

struct WindowDef {
    WindowDef(std::string title_, std::string name_, std::vector<ControlDef> controls_)
        : title(std::move(title_)), name(std::move(name_)), controls(std::move(controls_)) {}
    std::string title;
    std::string name;                 // the procedure or resource name drivers may target
    std::vector<ControlDef> controls; // in declaration order, End entries closing containers
    std::string iconName;
    Long width = 0, height = 0;
};

// ---------------------------------------------------------------------------------------------
// Use variables: a control's link to a live variable or to a field of a per-thread record buffer.

class UseVar {
public:
    UseVar() = default;
    UseVar(Byte& v);
    UseVar(Short& v);
    UseVar(Long& v);
    UseVar(Decimal& v, int scale = 2);
    UseVar(std::string& v, int width = 0);
    // A field of the calling thread's record buffer of table T (`host::db::buf<T>()`).
    template <class T>
    static UseVar field(std::string_view name);

    bool bound() const { return static_cast<bool>(get_); }
    Value get() const { return get_ ? get_() : Value{}; }
    void set(const Value& v) const { if (set_) set_(v); }
    const FieldSpec& spec() const { return spec_; }
    bool numeric() const { return spec_.type != FieldType::String; }

private:
    std::function<Value()> get_;
    std::function<void(const Value&)> set_;
    FieldSpec spec_;
};

template <class T>
UseVar UseVar::field(std::string_view name) {
    UseVar u;
    const Field<T>* f = T::table().layout.find(name);
    if (!f) return u;
    u.spec_ = *f;
    u.get_ = [f] { return f->get(host::db::buf<T>()); };
    u.set_ = [f](const Value& v) { f->set(host::db::buf<T>(), v); };
    return u;
}

// ---------------------------------------------------------------------------------------------
// List boxes: a queue seen through its row layout.

class ListBinding {
public:
    virtual ~ListBinding() = default;
    virtual size_t rows() const = 0;
    virtual size_t fields() const = 0;
    virtual const FieldSpec& fieldSpec(size_t field) const = 0;             // 0-based
    virtual Value cell(size_t row, size_t field) const = 0;                 // row 1-based, as stored
    virtual void setCell(size_t row, size_t field, const Value& v) = 0;
    virtual bool fetch(size_t row) = 0;                                     // into the queue's buffer
    // Inserts a row of the queue's buffer before `row` (beyond the end: appends); deletes a row.
    virtual void insertRow(size_t row) = 0;
    virtual void deleteRow(size_t row) = 0;
    virtual void clear() = 0;
    // Sorts by fields (0-based index, descending), stable.
    virtual void sort(const std::vector<std::pair<int, bool>>& keys) = 0;
    int fieldIndex(std::string_view name) const;                            // -1 when none
};

// Orders two values: numbers by value, texts by their text.
int compareValues(const Value& a, const Value& b);
// Sorts a list by an order text: field names separated by commas, '-' before a name for
// descending order; `prefix` ("BRW2::") is dropped from the names; unknown names are skipped.
void sortList(ListBinding& list, std::string_view order, std::string_view prefix = {});

template <class Row>
class QueueBinding : public ListBinding {
public:
    explicit QueueBinding(Queue<Row>& q) : q_(q), l_(Row::layout()) {}
    // The queue seen through another layout of its row (a list that shows other columns).
    QueueBinding(Queue<Row>& q, const Layout<Row>& l) : q_(q), l_(l) {}
    size_t rows() const override { return q_.records(); }
    size_t fields() const override { return l_.fields.size(); }
    const FieldSpec& fieldSpec(size_t f) const override { return l_.fields.at(f); }
    Value cell(size_t row, size_t f) const override {
        if (row < 1 || row > q_.records() || f >= fields()) return {};
        return l_.fields[f].stored(q_[row - 1]);
    }
    void setCell(size_t row, size_t f, const Value& v) override {
        if (row < 1 || row > q_.records() || f >= fields()) return;
        l_.fields[f].set(q_[row - 1], v);
    }
    bool fetch(size_t row) override { return q_.get(row); }
    void insertRow(size_t row) override { q_.addAt(row); }
    void deleteRow(size_t row) override {
        if (q_.get(row)) q_.del();
    }
    void clear() override { q_.free(); }
    void sort(const std::vector<std::pair<int, bool>>& keys) override {
        auto& fs = l_.fields;
        q_.sortBy([&](const Row& a, const Row& b) {
            for (auto [f, desc] : keys) {
                int c = compareValues(fs[size_t(f)].get(a), fs[size_t(f)].get(b));
                if (c != 0) return desc ? c > 0 : c < 0;
            }
            return false;
        });
    }

private:
    Queue<Row>& q_;
    const Layout<Row>& l_;
};

struct CellColors {
    Long normalFG = -1, normalBG = -1, selectedFG = -1, selectedBG = -1;  // -1: the list's default
};

// ---------------------------------------------------------------------------------------------
// Controls.

struct Control {
    Long number = 0;
    ControlType type = ControlType::Prompt;
    std::string label;
    Long parent = 0;                  // the containing sheet, tab, group, option or toolbar
    std::string text;                 // caption (header of a list: its format holds the columns)
    std::string picture;              // value picture; list boxes: the format string
    std::vector<std::string> from;    // drop-list entries
    std::string radioValue;
    // The switch (a label) a disabled control waits for, when the window says: a refused command
    // names it.
    std::string waitsFor;
    std::string tip, icon;
    // What the form says the control is where no prompt beside it says so (a box's printed number).
    std::string prompt;
    Long background = -1;             // background colour 0x00BBGGRR; -1: the window's own
    bool hidden = false, disabled = false, readOnly = false, required = false;
    bool startsAcceptAll = false, immediate = false;
    Long selected = 0;                // list row, drop-list entry or sheet tab (1-based), 0 none
    // The values a user may give a control with a range (a spin): what lies outside is refused.
    // Amounts keep their decimals: a limit of 12.34 takes 12.34 and refuses 12.35.
    std::optional<std::pair<Decimal, Decimal>> range;
    Long x = 0, y = 0, w = 0, h = 0;
    UseVar use;
    // List boxes.
    std::shared_ptr<ListBinding> list;
    int markField = -1;               // 0-based field holding the row's mark (MARK), -1 none
    int markIconField = -1;           // 0-based field of the mark column's icon, -1 none
    std::vector<std::string> icons;   // icon list: icon n of a cell is icons[n-1]
    Long items = 10;                  // rows the list shows
    Long top = 1;                     // row shown on the list's top line (1-based)
    Long thumb = 0;                   // vertical thumb position 0..100
    Long mouseRow = -1;               // row under the mouse at the last click (-1 none, 0 header)
    Long mouseColumn = 0;             // column under the mouse at the last click
    bool onIcon = false;              // the last click hit the icon of its cell
    std::vector<std::string> totals;  // the list's totals line, one text per column (empty: none)
    // The list format as parsed from `picture`, kept while that text stays the same: every cell
    // the list shows reads it.
    struct ParsedFormat {
        std::string text;
        std::optional<ListFormat> format;
    };
    mutable std::shared_ptr<const ParsedFormat> parsedFormat;
    Long keyEvent = 0;                // when set, keys for the control are posted as this event
    Long hotKey = 0;                  // a key that presses the control wherever it is pressed (0 none)
    // Properties the runtime keeps for others: by name (user properties) and by number.
    std::map<std::string, std::string> userProps;  // names upper-cased
    std::map<Long, std::string> props;
};

// The value a radio gives its option when chosen: its own value, else, over a text, its caption
// and, over a number, its place among the option's radios (1-based).
std::string radioValueOf(const Control& option, const Control& radio, Long place);

// A control by number or label.
struct Ctl {
    Ctl(Long n) : number(n) {}
    Ctl(const char* l) : label(l) {}
    Ctl(std::string_view l) : label(l) {}
    Ctl(const std::string& l) : label(l) {}
    Long number = 0;
    std::string_view label;
};

struct Event {
    Long code = 0;
    Long control = 0;
    Long key = 0;             // the key code the event carries (0: none)
    Long notifyCode = 0, notifyThread = 0, notifyParameter = 0;
};

// What a driver did with an idle window.
enum class IdleAction : Byte { Acted, Wait, Close };

class Window {
public:
    explicit Window(const WindowDef& def);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // -- the window --------------------------------------------------------------------------
    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }   // the procedure name drivers target
    // The size the window was designed with (0 when its definition gives none).
    Long designedWidth() const { return designedWidth_; }
    Long designedHeight() const { return designedHeight_; }
    bool matches(std::string_view target) const;             // title or name, case-insensitive
    long thread() const { return thread_; }
    // Which opening of a window in the process this is: a window opened where a closed one stood
    // (the same object or address) is told apart from it.
    unsigned long opening() const { return opening_; }

    // -- controls ----------------------------------------------------------------------------
    Long id(std::string_view label) const;                   // 0 when there is none
    Control* find(Ctl c);
    const Control* find(Ctl c) const;
    std::vector<Long> numbers() const;                       // every control, ascending
    // Creates a control at run time (number 0: the next free number); returns its number.
    Long create(ControlType type, std::string label = {}, Ctl parent = Long(0), Long number = 0);
    void destroy(Ctl c);

    // Use variables.
    void use(Ctl c, UseVar u);
    template <class T>
    void useField(Ctl c, std::string_view field) { use(c, UseVar::field<T>(field)); }
    // Binds every unbound control labelled "?<prefix>:<Field>" of table T to T's buffer field.
    template <class T>
    void useRecord();

    // Properties (see Control). `text` is what the control shows: the formatted use variable of
    // a value control (entry, spin, text, string with a use variable, drop list, combo), else
    // its caption; `setText` of a value control stores typed input into the use variable
    // (false when the text is not a value of its picture), of another control sets the caption.
    std::string text(Ctl c) const;
    bool setText(Ctl c, std::string_view text);
    // The range a user's value must keep to (nullopt: none); the program may change it.
    std::optional<std::pair<Decimal, Decimal>> range(Ctl c) const;
    void setRange(Ctl c, Long low, Long high) { setRange(c, Decimal(low), Decimal(high)); }
    void setRange(Ctl c, Decimal low, Decimal high);
    std::string caption(Ctl c) const;
    void setCaption(Ctl c, std::string text);
    Value value(Ctl c) const;
    void setValue(Ctl c, const Value& v);
    bool enabled(Ctl c) const;          // own flag and every container's
    bool hidden(Ctl c) const;           // own flag or a container's
    bool shown(Ctl c) const;            // not hidden, and on the selected tab of every sheet it is on
    bool readOnly(Ctl c) const;
    void enable(Ctl c) { setFlag(c, &Control::disabled, false); }
    void disable(Ctl c) { disable(c, {}); }
    // Disabled until the switch `until` (a label) is on; or until a condition said in words (a text
    // that does not start with '?', shown beside the control).
    void disable(Ctl c, std::string until);
    // The switch a disabled control waits for, its own or its container's ("" when none is known).
    std::string waitsFor(Ctl c) const;
    void hide(Ctl c) { setFlag(c, &Control::hidden, true); }
    void unhide(Ctl c) { setFlag(c, &Control::hidden, false); }
    void setReadOnly(Ctl c, bool on) { setFlag(c, &Control::readOnly, on); }
    void setRequired(Ctl c, bool on) { setFlag(c, &Control::required, on); }
    std::string icon(Ctl c) const;
    void setIcon(Ctl c, std::string icon);
    std::string tip(Ctl c) const;
    void setTip(Ctl c, std::string tip);
    // What a control is, as a user reads it beside the control: the prompt the form gave it, else
    // the caption of the one prompt standing right before it (a prompt of its own, not one of a
    // row of prompts over a row of fields), else its tool-tip; a button or check without a caption
    // is its tool-tip. "" when the window says nothing.
    std::string promptOf(Ctl c, bool tipToo = true) const;  // tipToo: a field with no prompt is named by its tip
    void setPrompt(Ctl c, std::string prompt);
    Long background(Ctl c) const;       // -1 (the window's own colour) for a missing control
    void setBackground(Ctl c, Long colour);
    Long parent(Ctl c) const;
    void setFrom(Ctl c, std::vector<std::string> entries);
    std::vector<std::string> from(Ctl c) const;
    Long selection(Ctl c) const;        // list row, drop-list entry, sheet tab; 0 none
    void setSelection(Ctl c, Long n);   // a drop list also stores the entry in its use variable
    Long selectedTab(Ctl sheet) const;  // the number of the selected tab control, 0 none
    // A list's visible part: the row on its top line and its number of lines (`items`). The
    // selection moved by keys or by setSelection scrolls the list as little as shows the selected
    // row (a page key keeps the selection's line); the program may put any row on the top line.
    Long listTop(Ctl list) const;
    void setListTop(Ctl list, Long row);
    std::string prop(Ctl c, std::string_view name) const;
    void setProp(Ctl c, std::string_view name, std::string value);
    std::string prop(Ctl c, Long id) const;
    void setProp(Ctl c, Long id, std::string value);
    void display(Ctl = Long(0)) {}      // redisplay: nothing to draw

    // List boxes.
    template <class Row>
    void bindList(Ctl c, Queue<Row>& q) { bindList(c, std::make_shared<QueueBinding<Row>>(q)); }
    void bindList(Ctl c, std::shared_ptr<ListBinding> binding);
    ListBinding* list(Ctl c) const;
    std::string format(Ctl c) const;                  // the normal form of its format
    bool setFormat(Ctl c, std::string_view format);   // false (and unchanged) when not a format
    std::optional<ListFormat> listFormat(Ctl c) const;
    // The row field holding the mark, and the field of the icon the mark column shows (kept in
    // step with the mark: list_marks.h).
    void setMarkField(Ctl c, std::string_view field, std::string_view iconField = {});
    bool marked(Ctl c, Long row) const;
    void setMarked(Ctl c, Long row, bool on);
    std::vector<Long> markedRows(Ctl c) const;
    // The rows an action on the list takes: the marked ones, else the selected one or none.
    std::vector<Long> rowsToActOn(Ctl c, WhenNoneMarked none) const;
    // The row as shown: one text per column, formatted by the column's picture, with the icon's
    // name (in brackets) before the text and two blanks per tree level after the first.
    std::vector<std::string> renderRow(Ctl c, Long row) const;
    std::string cellText(Ctl c, Long row, int column) const;
    // A value as column `column` of a list shows it (the column's picture).
    std::string columnText(Ctl c, int column, const Value& v) const;
    CellColors cellColors(Ctl c, Long row, int column) const;
    Long cellIcon(Ctl c, Long row, int column) const;  // 0 none
    Long cellLevel(Ctl c, Long row, int column) const; // 0 when the column is no tree

    // Alerted keys: a key pressed on a control (0: anywhere) that has it alerted is posted as
    // EVENT::PreAlertKey to that control, and EVENT::AlertKey follows unless that is cycled.
    void alert(Long key, Ctl c = Long(0));
    bool alerted(Long key, Ctl c) const;
    // A control's hot key: pressed on any control of the window (and alerted on none), it presses
    // that control while the control is enabled and shown, as a click would.
    void setHotKey(Ctl c, Long key);

    // -- events ------------------------------------------------------------------------------
    void open();
    void close();
    bool isOpen() const { return open_; }
    bool next();
    Long event() const { return current_.code; }
    Long field() const { return current_.control; }
    const Event& current() const { return current_; }
    void cycle() { cycled_ = true; }
    bool cycled() const { return cycled_; }
    void breakLoop() { break_ = true; }
    bool ended() const { return ended_; }
    // Thread-safe. Posts to this window; `front` puts it before the events already waiting.
    void post(Long event, Ctl c = Long(0), Long key = 0);
    void postEvent(const Event& e, bool front = false);
    // Posts Accepted to a control that is enabled and not hidden; false when it is not.
    bool press(Ctl c);
    // Focus; during the accept-all pass it rejects the pass at that control.
    void select(Ctl c);
    Long focus() const { return focus_; }
    // The accept-all pass: every input control in number order gets Accepted; a control that
    // rejects (its handler calls select() or reject()) stops the pass there, else Completed
    // follows the last one.
    void selectAll();
    bool acceptAllRunning() const { return pass_.running; }
    void reject();
    Long passStoppedAt() const { return pass_.stoppedAt; }

    // -- what a user does (drivers) -----------------------------------------------------------
    // Each acts only on a control that is enabled and shown, and returns false otherwise.
    // Button, check (toggles), radio, tab; `key`: the mouse key the click came with (a double
    // click, or a click with Ctrl or Shift held, which the control's handler may read).
    bool userPress(Ctl c, Long key = KEY::MouseLeft);
    bool userSelect(Ctl c, Long n);              // list row, drop-list entry, sheet tab, radio of an option
    // Input; Rejected (and `*taken` false) when the text is not a value of the picture.
    bool userType(Ctl c, std::string_view text, bool* taken = nullptr);
    bool userKey(Ctl c, Long key);               // alerted key, list key event, list moves
    bool userClick(Ctl c, Long row, Long column, Long key = KEY::MouseLeft, bool onIcon = false);
    bool userHeader(Ctl c, Long column);
    void userClose();                            // CloseWindow with Esc
    // Named popup menus reachable from the window (popup buttons register their check control).
    void addMenuSource(Long control, std::function<Menu()> build);
    // Chooses the item from the first popup that offers it: "" when done, else why not (no popup
    // offers it, or it is disabled there).
    std::string chooseFromMenuSource(std::string_view item);
    // The menu a control's popup would show now (built afresh); empty when it has none.
    Menu menuOf(Ctl c) const;
    // Edit in place: the editor of a list's cells (row, column, typed text) -> accepted.
    void setCellEditor(Long control, std::function<bool(Long, Long, std::string_view)> editor);
    bool userEdit(Ctl c, Long row, Long column, std::string_view text);

private:
    friend struct Registry;
    void setFlag(Ctl c, bool Control::*flag, bool on);
    bool accessible(const Control& c) const;
    bool isValueControl(const Control& c) const;
    void finishCurrent();
    void startPass(Long after);
    bool takeEvent(Event& e);
    void moveListSelection(Control& c, Long key);
    static void showListSelection(Control& c);

    std::string title_, name_;
    std::map<Long, Control> controls_;
    // Lower-case label -> lowest control number with it, kept as controls come and go, so a
    // look-up by label does not walk a window of hundreds of controls.
    std::unordered_map<std::string, Long> labels_;
    void indexLabels();
    long thread_ = 0;
    unsigned long opening_ = 0;
    Long designedWidth_ = 0, designedHeight_ = 0;
    bool open_ = false, ended_ = false, break_ = false, cycled_ = false, hasCurrent_ = false;
    Event current_;
    Long focus_ = 0;
    int userActing_ = 0;  // inside a user* action: its Accepted/NewSelection events take the focus
    struct Pass {
        bool running = false;
        bool rejected = false;
        Long control = 0;     // the control the pass has just offered
        Long stoppedAt = 0;
    } pass_;
    std::multimap<Long, Long> alerts_;  // control -> key
    std::map<std::string, std::string> windowProps_;
    std::map<Long, std::string> windowNumberedProps_;
    std::vector<std::pair<Long, std::function<Menu()>>> menuSources_;
    std::map<Long, std::function<bool(Long, Long, std::string_view)>> cellEditors_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::deque<Event> queue_;
};

template <class T>
void Window::useRecord() {
    const std::string prefix = T::table().prefix;
    for (auto& [n, c] : controls_) {
        if (c.use.bound() || c.label.size() < prefix.size() + 3 || c.label[0] != '?') continue;
        std::string_view l = c.label;
        if (!iequals(l.substr(1, prefix.size()), prefix) || l[prefix.size() + 1] != ':') continue;
        auto u = UseVar::field<T>(l.substr(prefix.size() + 2));
        if (u.bound()) c.use = std::move(u);
    }
}

// ---------------------------------------------------------------------------------------------
// Threads and their windows.

// The open windows of a thread, the innermost last.
Window* topWindow(long thread = 0);   // 0: the calling thread
std::vector<Window*> openWindows();
// Waits until a window matching the target (title or name) is open; nullptr after the timeout.
Window* waitForWindow(std::string_view target, int timeoutMs = 5000);

}  // namespace host::ui

namespace host {

// The calling thread's last key code, as the event being handled carried it.
Long KEYCODE();
void SETKEYCODE(Long key);
// Posts an event to a control of the top window of a thread (0: the calling thread); false when
// that thread has no window.
bool POST(Long event, Long control = 0, long thread = 0, Long key = 0);
// Posts a notification (EVENT::Notify with code, sender thread and parameter) to a thread's top
// window; the handler reads it with NOTIFICATION.
bool NOTIFY(Long code, long thread, Long parameter = 0);
// The notification being handled on this thread's top window: its code (0 when the event is no
// notification), and the sender's thread and the parameter.
Long NOTIFICATION(Long* thread = nullptr, Long* parameter = nullptr);

}  // namespace host
