#include "host/ui/events.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

#include "host/rt/layout.h"

namespace host::ui {
namespace {

constexpr std::array<std::pair<const char*, Long>, 28> keyNames{{
    {"MouseLeft", KEY::MouseLeft}, {"MouseRight", KEY::MouseRight}, {"MouseLeft2", KEY::MouseLeft2},
    {"Backspace", KEY::Backspace}, {"Tab", KEY::Tab},               {"Enter", KEY::Enter},
    {"ShiftKey", KEY::ShiftKey},   {"CtrlKey", KEY::CtrlKey},       {"Esc", KEY::Esc},
    {"Space", KEY::Space},         {"PgUp", KEY::PgUp},             {"PgDn", KEY::PgDn},
    {"End", KEY::End},             {"Home", KEY::Home},             {"Left", KEY::Left},
    {"Up", KEY::Up},               {"Right", KEY::Right},           {"Down", KEY::Down},
    {"Insert", KEY::Insert},       {"Delete", KEY::Delete},         {"Ins", KEY::Insert},
    {"Del", KEY::Delete},          {"Escape", KEY::Esc},            {"DoubleClick", KEY::MouseLeft2},
    {"RightClick", KEY::MouseRight}, {"Click", KEY::MouseLeft},     {"PageUp", KEY::PgUp},
    {"NumPlus", KEY::NumPlus},
}};

constexpr std::array<std::pair<const char*, Long>, 19> eventNames{{
    {"Accepted", EVENT::Accepted},     {"NewSelection", EVENT::NewSelection}, {"ScrollUp", EVENT::ScrollUp},
    {"ScrollDown", EVENT::ScrollDown}, {"PageUp", EVENT::PageUp},             {"PageDown", EVENT::PageDown},
    {"ScrollTop", EVENT::ScrollTop},   {"ScrollBottom", EVENT::ScrollBottom}, {"AlertKey", EVENT::AlertKey},
    {"ScrollDrag", EVENT::ScrollDrag}, {"Rejected", EVENT::Rejected},         {"CloseWindow", EVENT::CloseWindow},
    {"CloseDown", EVENT::CloseDown},   {"OpenWindow", EVENT::OpenWindow},     {"GainFocus", EVENT::GainFocus},
    {"Notify", EVENT::Notify},         {"Completed", EVENT::Completed},       {"PreAlertKey", EVENT::PreAlertKey},
    {"HeaderPressed", EVENT::HeaderPressed},
}};

std::optional<Long> baseKey(std::string_view s) {
    for (auto& [n, k] : keyNames)
        if (iequals(s, n)) return k;
    if (s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0])))
        return Long(std::toupper(static_cast<unsigned char>(s[0])));
    if (s.size() >= 2 && (s[0] == 'F' || s[0] == 'f')) {
        try {
            int n = std::stoi(std::string(s.substr(1)));
            if (n >= 1 && n <= 12) return KEY::F1 + n - 1;
        } catch (...) {
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Long> parseKey(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
        if (name.size() == 1) return Long(name[0]);  // the digit key
        try {
            return Long(std::stol(std::string(name), nullptr, 0));
        } catch (...) {
            return std::nullopt;
        }
    }
    Long mods = 0;
    for (;;) {
        size_t plus = name.find('+');
        if (plus == std::string_view::npos || plus + 1 == name.size()) break;
        auto m = name.substr(0, plus);
        if (iequals(m, "Shift")) mods |= KEY::Shift;
        else if (iequals(m, "Ctrl")) mods |= KEY::Ctrl;
        else if (iequals(m, "Alt")) mods |= KEY::Alt;
        else return std::nullopt;
        name.remove_prefix(plus + 1);
    }
    auto k = baseKey(name);
    if (!k) return std::nullopt;
    return *k | mods;
}

std::string keyName(Long key) {
    std::string out;
    if (key & KEY::Ctrl) out += "Ctrl+";
    if (key & KEY::Shift) out += "Shift+";
    if (key & KEY::Alt) out += "Alt+";
    Long k = KEY::code(key);
    for (auto& [n, v] : keyNames)
        if (v == k) return out + n;
    if ((k >= '0' && k <= '9') || (k >= 'A' && k <= 'Z')) return out + char(k);
    if (k >= KEY::F1 && k < KEY::F1 + 12) return out + "F" + std::to_string(k - KEY::F1 + 1);
    return out + std::to_string(k);
}

std::string eventName(Long event) {
    for (auto& [n, v] : eventNames)
        if (v == event) return n;
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", unsigned(event));
    return buf;
}

}  // namespace host::ui
