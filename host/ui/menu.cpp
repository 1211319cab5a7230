#include "host/ui/menu.h"

#include <optional>

#include "host/rt/layout.h"
#include "host/ui/driver.h"

namespace host::ui {
namespace {

std::string trimBlanks(std::string_view s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

// Splits at top-level '|' (not inside braces).
std::vector<std::string_view> splitItems(std::string_view text) {
    std::vector<std::string_view> out;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        else if (text[i] == '}') --depth;
        else if (text[i] == '|' && depth == 0) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(text.substr(start));
    return out;
}

MenuItem parseItem(std::string_view raw) {
    MenuItem m;
    std::string_view s = raw;
    if (trimBlanks(s) == "-") {
        m.separator = true;
        m.enabled = false;
        return m;
    }
    // Markers in front, in any order.
    for (;;) {
        if (!s.empty() && s[0] == '~') { m.enabled = false; s.remove_prefix(1); continue; }
        if (!s.empty() && s[0] == '+') { m.checked = true; s.remove_prefix(1); continue; }
        if (s.size() > 1 && s[0] == '-') { s.remove_prefix(1); continue; }
        if (!s.empty() && s[0] == '[') {
            size_t e = s.find(']');
            if (e == std::string_view::npos) break;
            m.icon = std::string(s.substr(1, e - 1));
            s.remove_prefix(e + 1);
            continue;
        }
        break;
    }
    size_t brace = s.find('{');
    if (brace != std::string_view::npos && !s.empty() && s.back() == '}') {
        m.text = std::string(s.substr(0, brace));
        for (auto part : splitItems(s.substr(brace + 1, s.size() - brace - 2)))
            m.children.push_back(parseItem(part));
    } else {
        m.text = std::string(s);
    }
    m.name = shortName(m.text);
    return m;
}

void numberItems(std::vector<MenuItem>& items, Long& next) {
    for (auto& m : items) {
        if (!m.children.empty()) {
            m.number = 0;
            numberItems(m.children, next);
        } else {
            m.number = m.separator ? 0 : next++;
        }
    }
}

std::string write(const std::vector<MenuItem>& items) {
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += '|';
        auto& m = items[i];
        if (m.separator) { out += '-'; continue; }
        if (!m.enabled) out += '~';
        if (m.checked) out += '+';
        if (!m.icon.empty()) out += "[" + m.icon + "]";
        out += m.text;
        if (!m.children.empty()) out += "{" + write(m.children) + "}";
    }
    return out;
}

template <class Items, class Pred>
auto findIn(Items& items, Pred pred) -> decltype(&items[0]) {
    for (auto& m : items) {
        if (!m.children.empty()) {
            if (auto r = findIn(m.children, pred)) return r;
        } else if (pred(m)) {
            return &m;
        }
    }
    return nullptr;
}

struct PendingChoice {
    std::optional<std::string> choice;
};
PendingChoice& pending() {
    thread_local PendingChoice p;
    return p;
}

}  // namespace

std::string shortName(std::string_view itemText) {
    std::string_view s = itemText.substr(0, itemText.find('\t'));
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return trimBlanks(out);
}

Menu Menu::parse(std::string_view text) {
    Menu menu;
    if (trimBlanks(text).empty()) return menu;
    for (auto part : splitItems(text)) menu.items.push_back(parseItem(part));
    menu.renumber();
    return menu;
}

std::string Menu::text() const { return write(items); }

void Menu::renumber() {
    Long next = 1;
    numberItems(items, next);
}

const MenuItem* Menu::byNumber(Long n) const {
    return findIn(items, [&](const MenuItem& m) { return n > 0 && m.number == n; });
}
const MenuItem* Menu::byName(std::string_view name) const {
    std::string want = trimBlanks(name);
    return findIn(items, [&](const MenuItem& m) { return !m.separator && iequals(m.name, want); });
}
MenuItem* Menu::byName(std::string_view name) {
    std::string want = trimBlanks(name);
    return findIn(items, [&](const MenuItem& m) { return !m.separator && iequals(m.name, want); });
}
const MenuItem* Menu::find(std::string_view choice) const {
    std::string c = trimBlanks(choice);
    if (c.size() > 1 && c[0] == '#') {
        try {
            size_t used = 0;
            Long n = Long(std::stol(c.substr(1), &used));
            return used == c.size() - 1 ? byNumber(n) : nullptr;  // "#3x" is no item number
        } catch (...) {
            return nullptr;
        }
    }
    return byName(c);
}
Long Menu::count() const {
    Long n = 0;
    findIn(items, [&](const MenuItem& m) {
        if (m.number > 0) ++n;
        return false;
    });
    return n;
}

void setPendingMenuChoice(std::string choice) { pending().choice = std::move(choice); }

Long choosePopup(const Menu& menu) {
    if (menu.empty()) return 0;
    Long n = 0;
    if (auto p = std::move(pending().choice)) {
        pending().choice.reset();
        auto item = menu.find(*p);
        n = item ? item->number : 0;
    } else {
        n = driver().popup(menu);
    }
    auto item = menu.byNumber(n);
    return item && item->enabled ? n : 0;
}

}  // namespace host::ui

namespace host {

Long POPUP(std::string_view menuText, Long, Long, Long) { return ui::choosePopup(ui::Menu::parse(menuText)); }

void HYKPopupClass::Init() {
    menu_ = {};
    LastChoice.clear();
}

void HYKPopupClass::AddMenu(std::string_view menuText) {
    auto more = ui::Menu::parse(menuText);
    for (auto& m : more.items) menu_.items.push_back(std::move(m));
    menu_.renumber();
}

void HYKPopupClass::AddItem(std::string_view text, std::string_view name) {
    auto parsed = ui::Menu::parse(text);
    if (parsed.items.empty()) return;
    auto item = parsed.items.front();
    if (!name.empty()) item.name = std::string(name);
    menu_.items.push_back(std::move(item));
    menu_.renumber();
}

void HYKPopupClass::SetItemEnable(std::string_view name, bool enable) {
    if (auto m = menu_.byName(name)) m->enabled = enable;
}
void HYKPopupClass::SetItemCheck(std::string_view name, bool checked) {
    if (auto m = menu_.byName(name)) m->checked = checked;
}
std::string HYKPopupClass::GetItemName(Long numberItems) const {
    auto m = menu_.byNumber(numberItems);
    return m ? m->name : std::string();
}
bool HYKPopupClass::GetItemEnabled(Long numberItems) const {
    auto m = menu_.byNumber(numberItems);
    return m && m->enabled;
}
Long HYKPopupClass::GetItemNumber(std::string_view name) const {
    auto m = menu_.byName(name);
    return m ? m->number : 0;
}
Long HYKPopupClass::Ask() {
    Long n = ui::choosePopup(menu_);
    LastChoice = GetItemName(n);
    return n;
}

}  // namespace host
