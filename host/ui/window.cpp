#include "host/ui/window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "host/rt/picture.h"
#include "host/rt/text.h"
#include "host/rt/threads.h"
#include "host/svc/messages.h"
#include "host/ui/driver.h"

namespace host::ui {

// ---------------------------------------------------------------------------------------------
// Registry of open windows, per thread, innermost last. Process-wide, one mutex.

struct Registry {
    std::mutex m;
    std::map<long, std::vector<Window*>> byThread;

    static Registry& get() {
        static Registry r;
        return r;
    }
};

namespace {

struct ThreadUi {
    Long keyCode = 0;
};
ThreadUi& threadUi() {
    thread_local ThreadUi t;
    return t;
}

std::string trimText(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string upperText(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isContainer(ControlType t) {
    return t == ControlType::Sheet || t == ControlType::Tab || t == ControlType::Group || t == ControlType::Option ||
           t == ControlType::Toolbar;
}

bool numericPicture(std::string_view p) {
    return p.size() > 1 && p[0] == '@' && std::string_view("nNdDeEpP").find(p[1]) != std::string_view::npos;
}

bool blankValue(const Value& v) {
    if (valueIsNull(v)) return true;
    if (auto s = std::get_if<std::string>(&v)) return trimText(*s).empty();
    if (auto d = std::get_if<Decimal>(&v)) return *d == Decimal{};
    return valueInt(v) == 0;
}

bool datePicture(std::string_view p) { return p.size() > 1 && p[0] == '@' && (p[1] == 'd' || p[1] == 'D'); }

// The text of a value as a control shows it. A date of day 0 is no date: empty, whatever the
// picture (day 0 would read 28.12.1800).
std::string showValue(const Value& v, const std::string& picture) {
    if (valueIsNull(v)) return {};
    if (datePicture(picture)) {
        const auto* s = std::get_if<std::string>(&v);
        if (s ? Decimal::parse(trimText(*s)).value_or(Decimal{}).isZero() : blankValue(v)) return {};
    }
    std::string out;
    if (picture.empty() || picture[0] != '@') {
        out = valueText(v);
    } else if (auto s = std::get_if<std::string>(&v)) {
        out = FORMAT(std::string_view(*s), picture);
    } else if (auto i = std::get_if<std::int64_t>(&v)) {
        out = FORMAT(*i, picture);
    } else if (auto d = std::get_if<Decimal>(&v)) {
        out = FORMAT(*d, picture);
    } else if (auto r = std::get_if<double>(&v)) {
        out = FORMAT(Decimal::fromDouble(*r), picture);
    }
    return trimText(out);
}

// The characters an entry with a text picture ("@s4") takes; 0 for any other picture.
std::size_t szerokoscTekstu(std::string_view picture) {
    if (picture.size() < 3 || picture[0] != '@' || (picture[1] != 's' && picture[1] != 'S')) return 0;
    std::size_t n = 0;
    for (char z : picture.substr(2)) {
        if (z < '0' || z > '9') return 0;
        n = n * 10 + std::size_t(z - '0');
    }
    return n;
}

// Typed input as a value of the use variable; nullopt when it is none.
std::optional<Value> readInput(std::string_view text, const UseVar& use, const std::string& picture) {
    if (!use.numeric()) {
        // A date entry over a text variable keeps the day number as text, as a date field would.
        if (!datePicture(picture)) return Value(std::string(text));
        auto d = DEFORMAT(text, picture);
        if (!d) return std::nullopt;
        return Value(d->isZero() ? std::string() : d->rescale(0).toString());
    }
    std::optional<Decimal> d;
    if (numericPicture(picture)) {
        d = DEFORMAT(text, picture);
    } else {
        auto t = trimText(text);
        // An amount takes a text as the host database converts it: no exponent.
        d = t.empty() ? std::optional<Decimal>(Decimal{})
                      : use.spec().type == FieldType::Decimal ? Decimal::parsePlain(t) : Decimal::parse(t);
    }
    if (!d) return std::nullopt;
    if (use.spec().type == FieldType::Decimal || use.spec().type == FieldType::Real) return Value(*d);
    if (d->rescale(0) != *d) return std::nullopt;  // a fraction for a whole number
    return Value(std::int64_t(std::stoll(d->rescale(0).toString())));
}

}  // namespace

std::string radioValueOf(const Control& option, const Control& radio, Long place) {
    if (!radio.radioValue.empty()) return radio.radioValue;
    // An unbound option holds the chosen place.
    if (!option.use.bound() || option.use.numeric()) return std::to_string(place);
    return radio.text;
}

std::string_view typeName(ControlType t) {
    static const char* names[] = {"button", "entry", "spin",   "text",    "check", "radio",  "option", "droplist",
                                  "combo",  "list",  "prompt", "string",  "sheet", "tab",    "group",  "region",
                                  "image",  "toolbar", "panel", "box",    "line",  "item",   "end"};
    return names[size_t(t)];
}

// ---------------------------------------------------------------------------------------------
// Builders.

namespace {
ControlDef make(ControlType t, std::string label, std::string text = {}, std::string picture = {}) {
    ControlDef d;
    d.type = t;
    d.label = std::move(label);
    d.text = std::move(text);
    d.picture = std::move(picture);
    return d;
}
}  // namespace

ControlDef button(std::string label, std::string text) { return make(ControlType::Button, std::move(label), std::move(text)); }
ControlDef entry(std::string label, std::string picture) { return make(ControlType::Entry, std::move(label), {}, std::move(picture)); }
ControlDef spin(std::string label, std::string picture) { return make(ControlType::Spin, std::move(label), {}, std::move(picture)); }
ControlDef textBox(std::string label) { return make(ControlType::Text, std::move(label)); }
ControlDef check(std::string label, std::string text) { return make(ControlType::Check, std::move(label), std::move(text)); }
ControlDef option(std::string label, std::string text) { return make(ControlType::Option, std::move(label), std::move(text)); }
ControlDef radio(std::string label, std::string text) { return make(ControlType::Radio, std::move(label), std::move(text)); }
ControlDef dropList(std::string label, std::vector<std::string> from) {
    auto d = make(ControlType::DropList, std::move(label));
    d.from = std::move(from);
    return d;
}
ControlDef combo(std::string label, std::vector<std::string> from) {
    auto d = make(ControlType::Combo, std::move(label));
    d.from = std::move(from);
    return d;
}
ControlDef listBox(std::string label, std::string format) { return make(ControlType::List, std::move(label), {}, std::move(format)); }
ControlDef prompt(std::string label, std::string text) { return make(ControlType::Prompt, std::move(label), std::move(text)); }
ControlDef string(std::string label, std::string textOrPicture) {
    if (!textOrPicture.empty() && textOrPicture[0] == '@') return make(ControlType::String, std::move(label), {}, std::move(textOrPicture));
    return make(ControlType::String, std::move(label), std::move(textOrPicture));
}
ControlDef sheet(std::string label) { return make(ControlType::Sheet, std::move(label)); }
ControlDef tab(std::string label, std::string text) { return make(ControlType::Tab, std::move(label), std::move(text)); }
ControlDef group(std::string label, std::string text) { return make(ControlType::Group, std::move(label), std::move(text)); }
ControlDef region(std::string label) { return make(ControlType::Region, std::move(label)); }
ControlDef image(std::string label, std::string file) { return make(ControlType::Image, std::move(label), std::move(file)); }
ControlDef toolbar(std::string label) { return make(ControlType::Toolbar, std::move(label)); }
ControlDef end() { return make(ControlType::End, {}); }

// ---------------------------------------------------------------------------------------------
// Use variables.

UseVar::UseVar(Byte& v) {
    spec_.type = FieldType::Byte;
    get_ = [&v] { return Value(std::int64_t(v)); };
    set_ = [&v, s = spec_](const Value& x) { assignField(v, x, s); };
}
UseVar::UseVar(Short& v) {
    spec_.type = FieldType::Short;
    get_ = [&v] { return Value(std::int64_t(v)); };
    set_ = [&v, s = spec_](const Value& x) { assignField(v, x, s); };
}
UseVar::UseVar(Long& v) {
    spec_.type = FieldType::Long;
    get_ = [&v] { return Value(std::int64_t(v)); };
    set_ = [&v, s = spec_](const Value& x) { assignField(v, x, s); };
}
UseVar::UseVar(Decimal& v, int scale) {
    spec_.type = FieldType::Decimal;
    spec_.width = 15;
    spec_.scale = scale;
    get_ = [&v] { return Value(v); };
    set_ = [&v, s = spec_](const Value& x) { assignField(v, x, s); };
}
UseVar::UseVar(std::string& v, int width) {
    spec_.type = FieldType::String;
    spec_.width = width;
    get_ = [&v] { return Value(v); };
    set_ = [&v, s = spec_](const Value& x) { assignField(v, x, s); };
}

int compareValues(const Value& a, const Value& b) {
    bool an = std::holds_alternative<std::string>(a), bn = std::holds_alternative<std::string>(b);
    if (!an && !bn) {
        auto da = valueDecimal(a).value_or(Decimal{}), db = valueDecimal(b).value_or(Decimal{});
        return da < db ? -1 : db < da ? 1 : 0;
    }
    auto ta = valueText(a), tb = valueText(b);
    return ta < tb ? -1 : tb < ta ? 1 : 0;
}

void sortList(ListBinding& list, std::string_view order, std::string_view prefix) {
    std::vector<std::pair<int, bool>> keys;
    size_t start = 0;
    while (start <= order.size()) {
        size_t comma = order.find(',', start);
        std::string name = trimText(order.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        bool desc = false;
        if (!name.empty() && (name[0] == '-' || name[0] == '+')) {
            desc = name[0] == '-';
            name = trimText(std::string_view(name).substr(1));
        }
        if (!prefix.empty() && name.size() >= prefix.size() && iequals(std::string_view(name).substr(0, prefix.size()), prefix))
            name = name.substr(prefix.size());
        if (int f = list.fieldIndex(name); f >= 0) keys.emplace_back(f, desc);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (!keys.empty()) list.sort(keys);
}

int ListBinding::fieldIndex(std::string_view name) const {
    for (size_t i = 0; i < fields(); ++i)
        if (iequals(fieldSpec(i).name, name)) return int(i);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The window.

Window::Window(const WindowDef& def)
    : title_(def.title), name_(def.name), designedWidth_(def.width), designedHeight_(def.height) {
    std::vector<Long> containers;
    Long n = 0;
    for (auto& d : def.controls) {
        if (d.type == ControlType::End) {
            if (!containers.empty()) containers.pop_back();
            continue;
        }
        Control c;
        c.number = ++n;
        c.type = d.type;
        c.label = d.label;
        c.parent = containers.empty() ? 0 : containers.back();
        c.text = d.text;
        c.picture = d.picture;
        c.from = d.from;
        c.radioValue = d.radioValue;
        c.tip = d.tipText;
        c.icon = d.iconName;
        c.hidden = d.startHidden;
        c.disabled = d.startDisabled;
        c.readOnly = d.startReadOnly;
        c.required = d.required;
        c.startsAcceptAll = d.startsAcceptAll;
        c.immediate = d.immediate;
        if (d.valueRange) c.range = std::make_pair(Decimal(d.valueRange->first), Decimal(d.valueRange->second));
        c.x = d.x, c.y = d.y, c.w = d.w, c.h = d.h;
        if (c.type == ControlType::List && !c.picture.empty())
            if (auto f = ListFormat::parse(c.picture)) c.picture = f->text();
        if (c.type == ControlType::Sheet) c.selected = 1;
        controls_.emplace(c.number, std::move(c));
        if (isContainer(d.type)) containers.push_back(n);
    }
    indexLabels();
}

Window::~Window() { close(); }

bool Window::matches(std::string_view target) const {
    return target.empty() || target == "*" || iequals(trimText(title_), trimText(target)) || iequals(trimText(name_), trimText(target));
}

namespace {
std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char& ch : r)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return r;
}

// Whether `label` lowered is `lowered`, without a copy.
bool lowersTo(std::string_view label, std::string_view lowered) {
    if (label.size() != lowered.size()) return false;
    for (std::size_t i = 0; i < label.size(); ++i) {
        const char ch = label[i] >= 'A' && label[i] <= 'Z' ? char(label[i] - 'A' + 'a') : label[i];
        if (ch != lowered[i]) return false;
    }
    return true;
}

// A form's engine creates and destroys its controls one by one, hundreds of them: each one
// changes the index by its own label, not by indexing every control again.
void indexLabel(std::unordered_map<std::string, Long>& labels, const std::string& label, Long number) {
    auto [it, added] = labels.emplace(lowerAscii(label), number);
    if (!added && number < it->second) it->second = number;
}

void unindexLabel(std::unordered_map<std::string, Long>& labels, const std::map<Long, Control>& controls,
                  const std::string& label, Long number) {
    auto it = labels.find(lowerAscii(label));
    if (it == labels.end() || it->second != number) return;
    // The next control of that label, if any, takes its place.
    for (auto& [n, c] : controls)
        if (lowersTo(c.label, it->first)) {
            it->second = n;
            return;
        }
    labels.erase(it);
}
}  // namespace

void Window::indexLabels() {
    labels_.clear();
    labels_.reserve(controls_.size());
    for (auto& [n, c] : controls_) labels_.emplace(lowerAscii(c.label), n);  // the first (lowest) stays
}

Long Window::id(std::string_view label) const {
    std::string want = trimText(label);
    if (want.empty()) return 0;
    if (auto it = labels_.find(lowerAscii(want)); it != labels_.end()) return it->second;
    // Labels are written with their '?'; one given without it still finds its control.
    if (want[0] != '?')
        for (auto& [n, c] : controls_)
            if (c.label.size() > 1 && iequals(std::string_view(c.label).substr(1), want)) return n;
    return 0;
}

Control* Window::find(Ctl c) {
    Long n = c.label.empty() ? c.number : id(c.label);
    auto it = controls_.find(n);
    return it == controls_.end() ? nullptr : &it->second;
}
const Control* Window::find(Ctl c) const { return const_cast<Window*>(this)->find(c); }

std::vector<Long> Window::numbers() const {
    std::vector<Long> out;
    for (auto& [n, c] : controls_) out.push_back(n);
    return out;
}

Long Window::create(ControlType type, std::string label, Ctl parent, Long number) {
    if (number <= 0) number = controls_.empty() ? 1 : controls_.rbegin()->first + 1;
    Control c;
    c.number = number;
    c.type = type;
    c.label = std::move(label);
    if (auto p = find(parent)) c.parent = p->number;
    auto [it, added] = controls_.insert_or_assign(number, std::move(c));
    // A control put in the place of another takes its label out of the index with it.
    if (added) indexLabel(labels_, it->second.label, number);
    else indexLabels();
    return number;
}

void Window::destroy(Ctl c) {
    if (auto p = find(c)) {
        const Long number = p->number;
        const std::string label = std::move(p->label);
        controls_.erase(number);
        unindexLabel(labels_, controls_, label, number);
    }
}

void Window::use(Ctl c, UseVar u) {
    if (auto p = find(c)) p->use = std::move(u);
}

bool Window::isValueControl(const Control& c) const {
    switch (c.type) {
    case ControlType::Entry: case ControlType::Spin: case ControlType::Text: case ControlType::DropList:
    case ControlType::Combo: return true;
    case ControlType::String: return c.use.bound();
    default: return false;
    }
}

std::string Window::text(Ctl c) const {
    auto p = find(c);
    if (!p) return c.number == 0 && c.label.empty() ? title_ : std::string();
    if (!isValueControl(*p)) return p->text;
    if (p->use.bound()) return showValue(p->use.get(), p->picture);
    if ((p->type == ControlType::DropList || p->type == ControlType::Combo) && p->selected >= 1 &&
        size_t(p->selected) <= p->from.size())
        return p->from[size_t(p->selected - 1)];
    return p->text;
}

bool Window::setText(Ctl c, std::string_view text) {
    auto p = find(c);
    if (!p) {
        if (c.number == 0 && c.label.empty()) title_ = std::string(text);
        return false;
    }
    if (!isValueControl(*p) || !p->use.bound()) {
        p->text = std::string(text);
        return true;
    }
    auto v = readInput(text, p->use, p->picture);
    if (!v) return false;
    setValue(c, *v);
    return true;
}

std::optional<std::pair<Decimal, Decimal>> Window::range(Ctl c) const {
    auto p = find(c);
    return p ? p->range : std::nullopt;
}

void Window::setRange(Ctl c, Decimal low, Decimal high) {
    if (auto p = find(c)) p->range = std::make_pair(low, high);
}

std::string Window::caption(Ctl c) const {
    auto p = find(c);
    if (!p) return c.number == 0 && c.label.empty() ? title_ : std::string();
    return p->text;
}
void Window::setCaption(Ctl c, std::string text) {
    if (auto p = find(c)) p->text = std::move(text);
    else if (c.number == 0 && c.label.empty()) title_ = std::move(text);
}

Value Window::value(Ctl c) const {
    auto p = find(c);
    if (!p) return {};
    if (p->use.bound()) return p->use.get();
    if (p->type == ControlType::Check || p->type == ControlType::Sheet || p->type == ControlType::List ||
        p->type == ControlType::Option)
        return std::int64_t(p->selected);
    return p->text;
}

void Window::setValue(Ctl c, const Value& v) {
    auto p = find(c);
    if (!p) return;
    if (p->use.bound()) p->use.set(v);
    else if (p->type == ControlType::Check || p->type == ControlType::Sheet) p->selected = Long(valueInt(v));
    else p->text = valueText(v);
    if (p->type == ControlType::DropList || p->type == ControlType::Combo) {
        std::string t = trimText(valueText(p->use.bound() ? p->use.get() : v));
        p->selected = 0;
        for (size_t i = 0; i < p->from.size(); ++i)
            if (trimText(p->from[i]) == t) { p->selected = Long(i + 1); break; }
    }
}

bool Window::enabled(Ctl c) const {
    for (auto p = find(c); p; p = p->parent ? find(p->parent) : nullptr)
        if (p->disabled) return false;
    return find(c) != nullptr;
}
bool Window::hidden(Ctl c) const {
    auto start = find(c);
    if (!start) return true;
    for (auto p = start; p; p = p->parent ? find(p->parent) : nullptr)
        if (p->hidden) return true;
    return false;
}
bool Window::shown(Ctl c) const {
    auto start = find(c);
    if (!start || hidden(c)) return false;
    // A tab that is not the selected one of its sheet is not shown, nor is what it holds.
    for (auto p = start; p; p = p->parent ? find(p->parent) : nullptr)
        if (p->type == ControlType::Tab && p->parent && selectedTab(p->parent) != p->number) return false;
    return true;
}
bool Window::readOnly(Ctl c) const {
    auto p = find(c);
    return p && p->readOnly;
}
void Window::setFlag(Ctl c, bool Control::*flag, bool on) {
    if (auto p = find(c)) p->*flag = on;
}
void Window::disable(Ctl c, std::string until) {
    if (auto p = find(c)) p->disabled = true, p->waitsFor = std::move(until);
}
std::string Window::waitsFor(Ctl c) const {
    for (auto p = find(c); p; p = p->parent ? find(p->parent) : nullptr)
        if (p->disabled) return p->waitsFor;
    return {};
}
bool Window::accessible(const Control& c) const { return enabled(c.number) && shown(c.number); }

std::string Window::icon(Ctl c) const { auto p = find(c); return p ? p->icon : std::string(); }
void Window::setIcon(Ctl c, std::string icon) { if (auto p = find(c)) p->icon = std::move(icon); }
std::string Window::tip(Ctl c) const { auto p = find(c); return p ? p->tip : std::string(); }
void Window::setTip(Ctl c, std::string tip) { if (auto p = find(c)) p->tip = std::move(tip); }
void Window::setPrompt(Ctl c, std::string prompt) { if (auto p = find(c)) p->prompt = std::move(prompt); }

namespace {

bool isPromptControl(const Control& c) {
    return c.type == ControlType::Prompt || (c.type == ControlType::String && !c.use.bound());
}

bool holdsValue(const Control& c) {
    switch (c.type) {
    case ControlType::Entry: case ControlType::Spin: case ControlType::Text: case ControlType::Combo:
    case ControlType::DropList: case ControlType::Option: case ControlType::Check:
        return true;
    case ControlType::String: return c.use.bound();
    default: return false;
    }
}

// A control a user acts on or reads a value from, as against the prompts, frames and pictures
// around it.
bool interactive(const Control& c) {
    switch (c.type) {
    case ControlType::Button: case ControlType::List: case ControlType::Radio: case ControlType::Item: return true;
    default: return holdsValue(c);
    }
}

std::string trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

}  // namespace

std::string Window::promptOf(Ctl c, bool tipToo) const {
    const Control* p = find(c);
    if (!p) return {};
    if (!p->prompt.empty()) return p->prompt;
    if (p->type == ControlType::Button || p->type == ControlType::Check) return trimmed(p->text).empty() ? p->tip : "";
    if (!holdsValue(*p)) return {};
    if (p->type == ControlType::Option && !trimmed(p->text).empty()) return trimmed(p->text);
    // Declaration order pairs a prompt with the field after it, where the two stand alone between
    // prompts and frames; where several prompts stand over several fields, or a field shares its
    // prompt with the controls after it, the order says nothing of which is whose.
    auto at = controls_.find(p->number);
    auto before = at, after = std::next(at);
    auto sibling = [&](auto it) { return it != controls_.end() && it->second.parent == p->parent; };
    if (at != controls_.begin() && sibling(--before) && isPromptControl(before->second) &&
        !trimmed(before->second.text).empty() && !(sibling(after) && interactive(after->second))) {
        auto first = before;
        if (before == controls_.begin() || !(sibling(--first) && isPromptControl(first->second)))
            return trimmed(before->second.text);
    }
    return tipToo ? p->tip : std::string{};
}
Long Window::background(Ctl c) const { auto p = find(c); return p ? p->background : -1; }
void Window::setBackground(Ctl c, Long colour) { if (auto p = find(c)) p->background = colour; }
Long Window::parent(Ctl c) const { auto p = find(c); return p ? p->parent : 0; }

void Window::setFrom(Ctl c, std::vector<std::string> entries) {
    if (auto p = find(c)) {
        p->from = std::move(entries);
        if (size_t(p->selected) > p->from.size()) p->selected = 0;
    }
}
std::vector<std::string> Window::from(Ctl c) const { auto p = find(c); return p ? p->from : std::vector<std::string>{}; }

Long Window::selection(Ctl c) const {
    auto p = find(c);
    if (!p) return 0;
    // Rows taken from a list's queue (a deleted row) leave its selection on the last row left, as
    // the host's list control does: a selection past the rows would name no row to act on.
    if (p->type == ControlType::List && p->list) return std::min<Long>(p->selected, Long(p->list->rows()));
    return p->selected;
}

void Window::setSelection(Ctl c, Long n) {
    auto p = find(c);
    if (!p) return;
    p->selected = n;
    if ((p->type == ControlType::DropList || p->type == ControlType::Combo) && n >= 1 && size_t(n) <= p->from.size() &&
        p->use.bound())
        p->use.set(p->from[size_t(n - 1)]);
    if (p->type == ControlType::Sheet && p->use.bound()) p->use.set(std::int64_t(n));
    if (p->type == ControlType::List) showListSelection(*p);
}

Long Window::listTop(Ctl c) const {
    auto p = find(c);
    if (!p) return 0;
    const Long rows = p->list ? Long(p->list->rows()) : 0;
    return std::clamp<Long>(p->top, 1, std::max<Long>(rows, 1));
}

void Window::setListTop(Ctl c, Long row) {
    if (auto p = find(c)) p->top = std::max<Long>(row, 1);
}

void Window::showListSelection(Control& c) {
    if (c.selected < 1) return;
    if (c.selected < c.top) c.top = c.selected;
    else if (c.selected > c.top + std::max<Long>(c.items, 1) - 1) c.top = c.selected - std::max<Long>(c.items, 1) + 1;
    c.top = std::max<Long>(c.top, 1);
}

Long Window::selectedTab(Ctl sheetCtl) const {
    auto s = find(sheetCtl);
    if (!s) return 0;
    Long index = 0;
    for (auto& [n, c] : controls_)
        if (c.parent == s->number && c.type == ControlType::Tab && ++index == s->selected) return n;
    return 0;
}

std::string Window::prop(Ctl c, std::string_view name) const {
    auto p = find(c);
    if (!p && !(c.number == 0 && c.label.empty())) return {};
    auto& props = p ? p->userProps : windowProps_;
    auto it = props.find(upperText(name));
    return it == props.end() ? std::string() : it->second;
}
void Window::setProp(Ctl c, std::string_view name, std::string value) {
    auto p = find(c);
    if (p) p->userProps[upperText(name)] = std::move(value);
    else if (c.number == 0 && c.label.empty()) windowProps_[upperText(name)] = std::move(value);
}
std::string Window::prop(Ctl c, Long pid) const {
    auto p = find(c);
    auto& props = p ? p->props : windowNumberedProps_;
    if (!p && !(c.number == 0 && c.label.empty())) return {};
    auto it = props.find(pid);
    return it == props.end() ? std::string() : it->second;
}
void Window::setProp(Ctl c, Long pid, std::string value) {
    auto p = find(c);
    if (p) p->props[pid] = std::move(value);
    else if (c.number == 0 && c.label.empty()) windowNumberedProps_[pid] = std::move(value);
}

// -- list boxes --------------------------------------------------------------------------------

void Window::bindList(Ctl c, std::shared_ptr<ListBinding> binding) {
    if (auto p = find(c)) p->list = std::move(binding);
}
ListBinding* Window::list(Ctl c) const { auto p = find(c); return p ? p->list.get() : nullptr; }

std::string Window::format(Ctl c) const { auto p = find(c); return p ? p->picture : std::string(); }

bool Window::setFormat(Ctl c, std::string_view fmt) {
    auto p = find(c);
    if (!p) return false;
    auto f = ListFormat::parse(trimText(fmt));
    if (!f) return false;
    p->picture = f->text();
    return true;
}

namespace {
// The control's list format, parsed once per text of it.
const ListFormat* parsedListFormat(const Control* p) {
    if (!p) return nullptr;
    if (!p->parsedFormat || p->parsedFormat->text != p->picture)
        p->parsedFormat = std::make_shared<const Control::ParsedFormat>(
            Control::ParsedFormat{p->picture, ListFormat::parse(p->picture)});
    return p->parsedFormat->format ? &*p->parsedFormat->format : nullptr;
}
}  // namespace

std::optional<ListFormat> Window::listFormat(Ctl c) const {
    const ListFormat* f = parsedListFormat(find(c));
    if (!f) return std::nullopt;
    return *f;
}

void Window::setMarkField(Ctl c, std::string_view field, std::string_view iconField) {
    auto p = find(c);
    if (!p || !p->list) return;
    p->markField = p->list->fieldIndex(field);
    p->markIconField = iconField.empty() ? -1 : p->list->fieldIndex(iconField);
    if (p->markIconField < 0) return;
    // The check icons at their host numbers; the list's other icons keep theirs.
    if (p->icons.size() < size_t(MarkIconOff)) p->icons.resize(size_t(MarkIconOff));
    p->icons[size_t(MarkIconOn - 1)] = MarkIconOnFile;
    p->icons[size_t(MarkIconOff - 1)] = MarkIconOffFile;
}
bool Window::marked(Ctl c, Long row) const {
    auto p = find(c);
    if (!p || !p->list || p->markField < 0) return false;
    return valueInt(p->list->cell(size_t(row), size_t(p->markField))) != 0;
}
void Window::setMarked(Ctl c, Long row, bool on) {
    auto p = find(c);
    if (!p || !p->list || p->markField < 0) return;
    p->list->setCell(size_t(row), size_t(p->markField), std::int64_t(on ? 1 : 0));
    if (p->markIconField >= 0) p->list->setCell(size_t(row), size_t(p->markIconField), std::int64_t(markIcon(on)));
}
std::vector<Long> Window::markedRows(Ctl c) const {
    std::vector<Long> out;
    auto p = find(c);
    if (!p || !p->list) return out;
    for (size_t r = 1; r <= p->list->rows(); ++r)
        if (marked(c, Long(r))) out.push_back(Long(r));
    return out;
}
std::vector<Long> Window::rowsToActOn(Ctl c, WhenNoneMarked none) const {
    // The selection as the list shows it: after rows were taken it stays on the last one left.
    const Long s = selection(c);
    std::optional<Long> wybrany;
    if (s >= 1) wybrany = s;
    return ui::rowsToActOn(markedRows(c), wybrany, none);
}

std::string Window::cellText(Ctl c, Long row, int column) const {
    auto p = find(c);
    const ListFormat* f = parsedListFormat(p);
    if (!p || !p->list || !f) return {};
    int field = f->valueField(column);
    if (field < 0 || size_t(field) >= p->list->fields()) return {};
    return columnText(c, column, p->list->cell(size_t(row), size_t(field)));
}

std::string Window::columnText(Ctl c, int column, const Value& v) const {
    const ListFormat* f = parsedListFormat(find(c));
    if (!f || column < 1 || size_t(column) > f->columns.size()) return {};
    auto& pic = f->columns[size_t(column - 1)].picture;
    return showValue(v, pic.empty() ? std::string() : "@" + pic);
}

CellColors Window::cellColors(Ctl c, Long row, int column) const {
    CellColors out;
    auto p = find(c);
    const ListFormat* f = parsedListFormat(p);
    if (!p || !p->list || !f) return out;
    int field = f->colorField(column);
    if (field < 0 || size_t(field + 3) >= p->list->fields()) return out;
    auto at = [&](int i) { return Long(valueInt(p->list->cell(size_t(row), size_t(field + i)))); };
    return CellColors{at(0), at(1), at(2), at(3)};
}

Long Window::cellIcon(Ctl c, Long row, int column) const {
    auto p = find(c);
    const ListFormat* f = parsedListFormat(p);
    if (!p || !p->list || !f) return 0;
    int field = f->iconField(column);
    if (field < 0 || size_t(field) >= p->list->fields()) return 0;
    return Long(valueInt(p->list->cell(size_t(row), size_t(field))));
}

Long Window::cellLevel(Ctl c, Long row, int column) const {
    auto p = find(c);
    const ListFormat* f = parsedListFormat(p);
    if (!p || !p->list || !f) return 0;
    int field = f->treeField(column);
    if (field < 0 || size_t(field) >= p->list->fields()) return 0;
    return Long(valueInt(p->list->cell(size_t(row), size_t(field))));
}

std::vector<std::string> Window::renderRow(Ctl c, Long row) const {
    std::vector<std::string> out;
    auto p = find(c);
    const ListFormat* f = parsedListFormat(p);
    if (!p || !p->list || !f) return out;
    for (int col = 1; col <= int(f->columns.size()); ++col) {
        std::string cell;
        if (Long level = cellLevel(c, row, col); level != 0) cell.append(size_t(std::abs(level) - 1) * 2, ' ');
        if (Long ic = cellIcon(c, row, col); ic > 0) {
            cell += "[" + (size_t(ic) <= p->icons.size() ? p->icons[size_t(ic - 1)] : std::to_string(ic)) + "]";
            std::string t = cellText(c, row, col);
            if (!t.empty()) cell += " " + t;
        } else {
            cell += cellText(c, row, col);
        }
        // An underlined column (a link) shows its text between underscores.
        if (f->columns[size_t(col - 1)].underline && cell.find_first_not_of(' ') != std::string::npos)
            cell = "_" + cell + "_";
        out.push_back(std::move(cell));
    }
    return out;
}

// -- alerts --------------------------------------------------------------------------------------

void Window::alert(Long key, Ctl c) {
    Long n = 0;
    if (!(c.number == 0 && c.label.empty())) {
        auto p = find(c);
        if (!p) return;
        n = p->number;
    }
    if (!alerted(key, n)) alerts_.emplace(n, key);
}
void Window::setHotKey(Ctl c, Long key) {
    if (auto p = find(c)) p->hotKey = key;
}

bool Window::alerted(Long key, Ctl c) const {
    Long n = 0;
    if (!(c.number == 0 && c.label.empty())) {
        auto p = find(c);
        if (!p) return false;
        n = p->number;
    }
    auto [b, e] = alerts_.equal_range(n);
    for (auto it = b; it != e; ++it)
        if (it->second == key) return true;
    return false;
}

// -- life and events -----------------------------------------------------------------------------

void Window::open() {
    if (open_) return;
    static std::atomic<unsigned long> openings{0};
    opening_ = ++openings;
    thread_ = THREAD();
    {
        auto& r = Registry::get();
        std::lock_guard lock(r.m);
        r.byThread[thread_].push_back(this);
    }
    open_ = true;
    ended_ = break_ = false;
    post(EVENT::OpenWindow);
    post(EVENT::GainFocus);
}

void Window::close() {
    if (!open_) return;
    auto& r = Registry::get();
    std::lock_guard lock(r.m);
    auto& v = r.byThread[thread_];
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (v.empty()) r.byThread.erase(thread_);
    open_ = false;
}

void Window::postEvent(const Event& e, bool front) {
    {
        std::lock_guard lock(m_);
        if (front) queue_.push_front(e);
        else queue_.push_back(e);
    }
    cv_.notify_all();
}

namespace {
// Marks the span of a user action (they nest: a tab chosen by its number is a click on it).
struct UserActionSpan {
    explicit UserActionSpan(int& depth) : depth_(depth) { ++depth_; }
    ~UserActionSpan() { --depth_; }
    UserActionSpan(const UserActionSpan&) = delete;
    UserActionSpan& operator=(const UserActionSpan&) = delete;
    int& depth_;
};
}  // namespace

void Window::post(Long event, Ctl c, Long key) {
    Long n = 0;
    if (!(c.number == 0 && c.label.empty())) {
        auto p = find(c);
        n = p ? p->number : c.number;
    }
    // What the user clicks, types into or picks takes the focus as the action is made; an event
    // the program posts to a control (a button pressed for the user, a tab's own refresh) leaves
    // the focus where the program put it.
    if (userActing_ && n && (event == EVENT::Accepted || event == EVENT::NewSelection)) focus_ = n;
    postEvent(Event{event, n, key});
}

bool Window::takeEvent(Event& e) {
    std::lock_guard lock(m_);
    if (queue_.empty()) return false;
    e = queue_.front();
    queue_.pop_front();
    return true;
}

bool Window::next() {
    if (hasCurrent_) finishCurrent();
    for (;;) {
        if (ended_) return false;
        if (break_) {
            ended_ = true;
            return false;
        }
        Event e;
        if (takeEvent(e)) {
            current_ = e;
            hasCurrent_ = true;
            cycled_ = false;
            if (e.key) SETKEYCODE(e.key);
            // The accept-all pass walks the controls with the focus, as the runtime does.
            if (pass_.running && e.code == EVENT::Accepted && e.control && e.control == pass_.control) focus_ = e.control;
            return true;
        }
        switch (driver().idle(*this)) {
        case IdleAction::Acted: break;
        case IdleAction::Close: userClose(); break;
        case IdleAction::Wait: {
            std::unique_lock lock(m_);
            cv_.wait_for(lock, std::chrono::milliseconds(20), [&] { return !queue_.empty(); });
            break;
        }
        }
    }
}

void Window::finishCurrent() {
    hasCurrent_ = false;
    const Event e = current_;
    if (pass_.running) {
        if (e.code == EVENT::Accepted && e.control == pass_.control) {
            if (pass_.rejected) {
                pass_.running = false;
                if (!pass_.stoppedAt) pass_.stoppedAt = e.control;
            } else {
                startPass(pass_.control);
            }
        } else if (e.code == EVENT::Completed) {
            pass_.running = false;
        }
    }
    if (!cycled_) {
        switch (e.code) {
        case EVENT::CloseWindow:
        case EVENT::CloseDown: ended_ = true; break;
        case EVENT::PreAlertKey: postEvent(Event{EVENT::AlertKey, e.control, e.key}, true); break;
        // A refused value keeps the user on its control, whichever window it is.
        case EVENT::Rejected: focus_ = e.control ? e.control : focus_; break;
        case EVENT::Accepted:
            if (auto p = find(e.control); p && p->startsAcceptAll && !pass_.running) {
                pass_ = {};
                startPass(0);
            }
            break;
        default: break;
        }
    }
    cycled_ = false;
}

bool Window::takesPass(const Control& c) const {
    switch (c.type) {
    case ControlType::Entry: case ControlType::Spin: case ControlType::Text: case ControlType::Check:
    case ControlType::Option: case ControlType::DropList: case ControlType::Combo: break;
    default: return false;
    }
    return accessible(c) && !c.readOnly;
}

Long Window::blankRequired() const {
    for (const auto& [number, c] : controls_)
        if (takesPass(c) && c.required && blankValue(value(number))) return number;
    return 0;
}

void Window::startPass(Long after) {
    pass_.running = true;
    pass_.rejected = false;
    for (auto it = controls_.upper_bound(after); it != controls_.end(); ++it) {
        const Control& c = it->second;
        if (!takesPass(c)) continue;
        if (c.required && blankValue(value(c.number))) {
            pass_.running = false;
            pass_.stoppedAt = c.number;
            focus_ = c.number;
            return;
        }
        pass_.control = c.number;
        postEvent(Event{EVENT::Accepted, c.number, 0}, true);
        return;
    }
    pass_.control = 0;
    postEvent(Event{EVENT::Completed, 0, 0}, true);
}

void Window::selectAll() {
    pass_ = {};
    startPass(0);
}

void Window::reject() {
    if (pass_.running) pass_.rejected = true;
}

void Window::select(Ctl c) {
    auto p = find(c);
    if (!p) return;
    focus_ = p->number;
    if (pass_.running && hasCurrent_ && current_.code == EVENT::Accepted && current_.control == pass_.control) {
        pass_.rejected = true;
        pass_.stoppedAt = p->number;
    }
}

bool Window::press(Ctl c) {
    auto p = find(c);
    if (!p || !enabled(p->number) || hidden(p->number)) return false;
    post(EVENT::Accepted, p->number);
    return true;
}

// -- what a user does ----------------------------------------------------------------------------

bool Window::userPress(Ctl c, Long key) {
    const UserActionSpan acting(userActing_);
    auto p = find(c);
    // A tab's header is there to be clicked while another tab is selected: the tab needs only
    // its own flags and a sheet the user can reach.
    if (p && p->type == ControlType::Tab) {
        auto s = p->parent ? find(p->parent) : nullptr;
        if (!s || hidden(p->number) || !enabled(p->number) || !accessible(*s)) return false;
    } else if (!p || !accessible(*p)) {
        return false;
    }
    switch (p->type) {
    case ControlType::Check: {
        // A read-only check box shows what the program set; a click changes nothing.
        if (p->readOnly) return false;
        bool on = valueInt(value(p->number)) != 0;
        setValue(p->number, std::int64_t(on ? 0 : 1));
        post(EVENT::Accepted, p->number, key);
        return true;
    }
    case ControlType::Radio: {
        auto opt = find(p->parent);
        // A read-only option group shows its choice; a click changes nothing.
        if (!opt || opt->readOnly || p->readOnly) return false;
        Long index = 0;
        for (auto& [n, r] : controls_)
            if (r.parent == opt->number && r.type == ControlType::Radio) {
                ++index;
                if (n == p->number) break;
            }
        opt->selected = index;
        if (opt->use.bound()) {
            const std::string v = radioValueOf(*opt, *p, index);
            if (opt->use.numeric()) opt->use.set(std::int64_t(valueInt(Value(v))));
            else opt->use.set(v);
        }
        post(EVENT::Accepted, opt->number, key);
        return true;
    }
    case ControlType::Tab: {
        auto s = find(p->parent);
        if (!s) return false;
        Long index = 0;
        for (auto& [n, t] : controls_)
            if (t.parent == s->number && t.type == ControlType::Tab) {
                ++index;
                if (n == p->number) break;
            }
        setSelection(s->number, index);
        post(EVENT::NewSelection, s->number, key);
        return true;
    }
    default:
        post(EVENT::Accepted, p->number, key);
        return true;
    }
}

bool Window::userSelect(Ctl c, Long n) {
    const UserActionSpan acting(userActing_);
    auto p = find(c);
    if (!p || !accessible(*p)) return false;
    switch (p->type) {
    case ControlType::List:
        if (!p->list || n < 1 || size_t(n) > p->list->rows()) return false;
        p->selected = n;
        p->mouseRow = n;
        p->onIcon = false;
        post(EVENT::NewSelection, p->number, KEY::MouseLeft);
        return true;
    case ControlType::DropList:
    case ControlType::Combo:
        if (p->readOnly || n < 1 || size_t(n) > p->from.size()) return false;
        setSelection(p->number, n);
        post(EVENT::NewSelection, p->number, KEY::MouseLeft);
        post(EVENT::Accepted, p->number, KEY::MouseLeft);
        return true;
    case ControlType::Sheet:
    case ControlType::Option: {
        auto want = p->type == ControlType::Sheet ? ControlType::Tab : ControlType::Radio;
        Long index = 0;
        for (auto& [num, k] : controls_)
            if (k.parent == p->number && k.type == want && ++index == n) return userPress(num);
        return false;
    }
    default: return false;
    }
}

bool Window::userType(Ctl c, std::string_view text, bool* taken) {
    const UserActionSpan acting(userActing_);
    if (taken) *taken = true;
    auto p = find(c);
    if (!p || !accessible(*p) || p->readOnly) return false;
    if (p->type == ControlType::DropList) {
        for (size_t i = 0; i < p->from.size(); ++i)
            if (iequals(trimText(p->from[i]), trimText(text))) return userSelect(p->number, Long(i + 1));
        return false;
    }
    if (!isValueControl(*p) || p->type == ControlType::String) return false;
    // An entry takes no more characters than its text picture shows: what is typed beyond them is
    // not kept (an office code of four digits stays four digits).
    std::string przyciety;
    if (const std::size_t szerokosc = p->type == ControlType::Entry ? szerokoscTekstu(p->picture) : 0;
        szerokosc > 0 && charLength(text) > szerokosc) {
        przyciety = cut(text, szerokosc);
        text = przyciety;
    }
    // An amount its variable's type cannot hold is refused, and said: it could be neither stored nor
    // computed with.
    if (p->use.bound() && p->use.spec().type == FieldType::Decimal) {
        const auto v = readInput(text, p->use, p->picture);
        const auto d = v ? valueDecimal(*v) : std::nullopt;
        if (d && !d->fits(p->use.spec().width, p->use.spec().scale)) {
            HYKERR(2861, outsideDecimalText(trimText(text), p->label, p->use.spec()));
            if (taken) *taken = false;
            post(EVENT::Rejected, p->number, KEY::Tab);
            return true;
        }
    }
    // A value outside the control's range is refused as an unreadable one is: the control keeps
    // its value (a month 13 never reaches the list's filter).
    bool inRange = true;
    if (p->range) {
        auto v = p->use.bound() ? readInput(text, p->use, p->picture) : std::optional<Value>(std::string(text));
        auto d = v ? valueDecimal(*v) : std::nullopt;
        inRange = d && *d >= p->range->first && *d <= p->range->second;
    }
    if (!inRange || !setText(p->number, text)) {
        if (taken) *taken = false;
        post(EVENT::Rejected, p->number, KEY::Tab);
        return true;
    }
    if (p->type == ControlType::Combo) setValue(p->number, value(p->number));  // keeps the selection in step
    post(EVENT::Accepted, p->number, KEY::Tab);
    return true;
}

void Window::moveListSelection(Control& c, Long key) {
    Long rows = c.list ? Long(c.list->rows()) : 0;
    if (rows == 0) return;
    Long s = std::clamp<Long>(c.selected, 1, rows);
    const Long line = s - c.top;
    switch (KEY::code(key)) {
    case KEY::Up: s = std::max<Long>(1, s - 1); break;
    case KEY::Down: s = std::min(rows, s + 1); break;
    case KEY::PgUp: s = std::max<Long>(1, s - c.items); break;
    case KEY::PgDn: s = std::min(rows, s + c.items); break;
    case KEY::Home: s = 1; break;
    case KEY::End: s = rows; break;
    default: break;
    }
    // A page turns the visible rows with the selection.
    if (KEY::code(key) == KEY::PgUp || KEY::code(key) == KEY::PgDn) c.top = std::max<Long>(s - line, 1);
    c.selected = s;
    showListSelection(c);
}

bool Window::userKey(Ctl c, Long key) {
    const UserActionSpan acting(userActing_);
    Control* p = nullptr;
    if (!(c.number == 0 && c.label.empty())) {
        p = find(c);
        if (!p || !accessible(*p)) return false;
    } else if (focus_) {
        p = find(focus_);
    }
    Long n = p ? p->number : 0;
    SETKEYCODE(key);
    if (alerted(key, n) || alerted(key, Long(0))) {
        post(EVENT::PreAlertKey, n, key);  // AlertKey follows unless the handler cycles it
        return true;
    }
    if (p && p->keyEvent) {
        post(p->keyEvent, n, key);
        return true;
    }
    for (auto& [m, h] : controls_)
        if (h.hotKey != 0 && h.hotKey == key && userPress(m)) return true;
    Long base = KEY::code(key);
    if (base == KEY::Esc && KEY::modifiers(key) == 0) {
        userClose();
        return true;
    }
    if (p && p->type == ControlType::List) {
        switch (base) {
        case KEY::Up: case KEY::Down: case KEY::PgUp: case KEY::PgDn: case KEY::Home: case KEY::End:
            if (p->immediate) {
                Long ev = base == KEY::Up ? EVENT::ScrollUp : base == KEY::Down ? EVENT::ScrollDown
                        : base == KEY::PgUp ? EVENT::PageUp : base == KEY::PgDn ? EVENT::PageDown
                        : base == KEY::Home ? EVENT::ScrollTop : EVENT::ScrollBottom;
                post(ev, n, key);
            } else {
                moveListSelection(*p, key);
                post(EVENT::NewSelection, n, key);
            }
            return true;
        case KEY::Enter:
        case KEY::MouseLeft2: post(EVENT::Accepted, n, key); return true;
        case KEY::Space:
            if (p->markField >= 0 && p->selected >= 1) setMarked(n, p->selected, !marked(n, p->selected));
            post(EVENT::NewSelection, n, key);
            return true;
        case KEY::MouseLeft:
        case KEY::MouseRight: post(EVENT::NewSelection, n, key); return true;
        default: return true;
        }
    }
    if (p && p->type == ControlType::Button && (base == KEY::Enter || base == KEY::Space)) return userPress(n);
    if (p && p->type == ControlType::Spin && (base == KEY::Up || base == KEY::Down) && !p->readOnly) {
        // Up and Down move a spin by its step (its property "Krok", 1 unless set), kept inside its
        // range; the new value is accepted as typed input would be.
        const Decimal krok = Decimal::parse(prop(n, "Krok")).value_or(Decimal(1));
        const Decimal biezaca = valueDecimal(value(n)).value_or(Decimal(0));
        Decimal nowa = base == KEY::Up ? biezaca + krok : biezaca - krok;
        if (p->range) nowa = std::clamp(nowa, p->range->first, p->range->second);
        if (nowa != biezaca && setText(n, nowa.toString())) post(EVENT::Accepted, n, KEY::Tab);
        return true;
    }
    return true;
}

bool Window::userClick(Ctl c, Long row, Long column, Long key, bool onIcon) {
    auto p = find(c);
    if (!p || !accessible(*p) || p->type != ControlType::List) return false;
    // A left click lands on a row the list shows: below the rows it would act on the selected
    // row instead. The right button opens the list's popup anywhere, an empty list's too.
    bool onRow = p->list && row >= 1 && size_t(row) <= p->list->rows();
    if (!onRow && KEY::code(key) != KEY::MouseRight) return false;
    p->mouseRow = row;
    p->mouseColumn = column;
    p->onIcon = onIcon;
    if (onRow) p->selected = row;
    return userKey(p->number, key);
}

bool Window::userHeader(Ctl c, Long column) {
    auto p = find(c);
    if (!p || !accessible(*p) || p->type != ControlType::List) return false;
    p->mouseRow = 0;
    p->mouseColumn = column;
    post(EVENT::HeaderPressed, p->number, KEY::MouseLeft);
    return true;
}

void Window::setCellEditor(Long control, std::function<bool(Long, Long, std::string_view)> editor) {
    cellEditors_[control] = std::move(editor);
}

bool Window::userEdit(Ctl c, Long row, Long column, std::string_view text) {
    auto p = find(c);
    if (!p || !accessible(*p) || !p->list || row < 1 || size_t(row) > p->list->rows()) return false;
    auto it = cellEditors_.find(p->number);
    if (it == cellEditors_.end()) return false;
    p->selected = row;
    return it->second(row, column, text);
}

void Window::userClose() { post(EVENT::CloseWindow, Long(0), KEY::Esc); }

void Window::addMenuSource(Long control, std::function<Menu()> build) {
    menuSources_.emplace_back(control, std::move(build));
}

std::string Window::chooseFromMenuSource(std::string_view item) {
    const UserActionSpan acting(userActing_);
    std::string disabled;
    for (auto& [control, build] : menuSources_) {
        auto p = find(control);
        if (!p || !accessible(*p)) continue;
        const Menu menu = build();
        const MenuItem* found = menu.find(item);
        if (!found) continue;
        // A disabled item chosen would be dismissed without a word.
        if (!found->enabled) {
            if (disabled.empty()) {
                disabled = std::string(item) + " is disabled in the popup of " + p->label;
                if (!found->waitsFor.empty()) disabled += " until " + found->waitsFor;
            }
            continue;
        }
        setPendingMenuChoice(std::string(item));
        post(EVENT::Accepted, control, KEY::MouseLeft);
        return {};
    }
    return disabled.empty() ? "no popup of the window offers " + std::string(item) : disabled;
}

Menu Window::menuOf(Ctl c) const {
    const auto p = find(c);
    if (!p) return {};
    for (const auto& [control, build] : menuSources_)
        if (control == p->number) return build();
    return {};
}

// ---------------------------------------------------------------------------------------------

Window* topWindow(long thread) {
    if (thread == 0) thread = THREAD();
    auto& r = Registry::get();
    std::lock_guard lock(r.m);
    auto it = r.byThread.find(thread);
    return it == r.byThread.end() || it->second.empty() ? nullptr : it->second.back();
}

std::vector<Window*> openWindows() {
    std::vector<Window*> out;
    auto& r = Registry::get();
    std::lock_guard lock(r.m);
    for (auto& [t, v] : r.byThread) out.insert(out.end(), v.begin(), v.end());
    return out;
}

Window* waitForWindow(std::string_view target, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        for (auto w : openWindows())
            if (w->matches(target)) return w;
        if (std::chrono::steady_clock::now() > deadline) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace host::ui

namespace host {

Long KEYCODE() { return ui::threadUi().keyCode; }
void SETKEYCODE(Long key) { ui::threadUi().keyCode = key; }

namespace {
bool postToThread(const ui::Event& e, long thread) {
    if (thread == 0) thread = THREAD();
    auto& r = ui::Registry::get();
    std::lock_guard lock(r.m);
    auto it = r.byThread.find(thread);
    if (it == r.byThread.end() || it->second.empty()) return false;
    it->second.back()->postEvent(e);
    return true;
}
}  // namespace

bool POST(Long event, Long control, long thread, Long key) {
    return postToThread(ui::Event{event, control, key}, thread);
}

bool NOTIFY(Long code, long thread, Long parameter) {
    return postToThread(ui::Event{EVENT::Notify, 0, 0, code, Long(THREAD()), parameter}, thread);
}

Long NOTIFICATION(Long* thread, Long* parameter) {
    auto w = ui::topWindow();
    if (!w || w->event() != EVENT::Notify) return 0;
    if (thread) *thread = w->current().notifyThread;
    if (parameter) *parameter = w->current().notifyParameter;
    return w->current().notifyCode;
}

}  // namespace host
