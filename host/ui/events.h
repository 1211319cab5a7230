#pragma once
// Event codes and key codes of the window runtime, by the names the module uses
// (`EVENT::Accepted`, `KEY::Ctrl + KEY::A`).
//
// Field events (sent to a control) are below 0x100, window events from 0x100, the runtime's own
// from 0x200, user events from 0x400 (the module's own use 0x500 and up). Key codes are a key's
// own code plus 0x100 with Shift, 0x200 with Ctrl and 0x400 with Alt; mouse buttons have codes
// of their own (1 left, 2 right, 5 double click).
#include <optional>
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host::EVENT {

// Field events.
inline constexpr Long Accepted = 0x01;
inline constexpr Long NewSelection = 0x02;
inline constexpr Long ScrollUp = 0x03;
inline constexpr Long ScrollDown = 0x04;
inline constexpr Long PageUp = 0x05;
inline constexpr Long PageDown = 0x06;
inline constexpr Long ScrollTop = 0x07;
inline constexpr Long ScrollBottom = 0x08;
inline constexpr Long Locate = 0x09;
inline constexpr Long AlertKey = 0x10;
inline constexpr Long PreAlertKey = 0x11;
inline constexpr Long ScrollDrag = 0x15;
inline constexpr Long TabChanging = 0x16;
inline constexpr Long Rejected = 0x1B;
inline constexpr Long HeaderPressed = 0x28;  // a list's column header was clicked

// Window events.
inline constexpr Long Selected = 0x101;
inline constexpr Long CloseWindow = 0x201;
inline constexpr Long CloseDown = 0x202;
inline constexpr Long OpenWindow = 0x203;
inline constexpr Long LoseFocus = 0x205;
inline constexpr Long GainFocus = 0x206;
inline constexpr Long Notify = 0x20A;      // a notification (code, thread, parameter) arrived
inline constexpr Long Sized = 0x221;       // the window was resized (the resizer runs)
inline constexpr Long Completed = 0x225;   // the accept-all pass accepted every control

// User events.
inline constexpr Long User = 0x400;

}  // namespace host::EVENT

namespace host::KEY {

// Mouse.
inline constexpr Long MouseLeft = 1;
inline constexpr Long MouseRight = 2;
inline constexpr Long MouseLeft2 = 5;  // double click
// Keys.
inline constexpr Long Backspace = 0x08;
inline constexpr Long Tab = 0x09;
inline constexpr Long Enter = 0x0D;
inline constexpr Long ShiftKey = 0x10;  // the Shift key itself
inline constexpr Long CtrlKey = 0x11;   // the Ctrl key itself
inline constexpr Long Esc = 0x1B;
inline constexpr Long Space = 0x20;
inline constexpr Long PgUp = 0x21;
inline constexpr Long PgDn = 0x22;
inline constexpr Long End = 0x23;
inline constexpr Long Home = 0x24;
inline constexpr Long Left = 0x25;
inline constexpr Long Up = 0x26;
inline constexpr Long Right = 0x27;
inline constexpr Long Down = 0x28;
inline constexpr Long Insert = 0x2D;
inline constexpr Long Delete = 0x2E;
inline constexpr Long Digit0 = 0x30;  // '0'..'9' are 0x30..0x39
inline constexpr Long A = 0x41;       // 'A'..'Z' are 0x41..0x5A
inline constexpr Long C = 0x43;
inline constexpr Long R = 0x52;
inline constexpr Long NumPlus = 0x6B;  // "+" of the numeric keypad
inline constexpr Long F1 = 0x70;      // F1..F12 are 0x70..0x7B
inline constexpr Long F10 = 0x79;
// Modifiers, added to a key's code.
inline constexpr Long Shift = 0x100;
inline constexpr Long Ctrl = 0x200;
inline constexpr Long Alt = 0x400;

// The key without its modifiers, and the modifiers alone.
inline constexpr Long code(Long key) { return key & 0xFF; }
inline constexpr Long modifiers(Long key) { return key & 0x700; }

}  // namespace host::KEY

namespace host::ui {

// Key names as drivers write them: "Space", "Shift+Down", "Ctrl+A", "Ctrl+Shift+3", "F10",
// "MouseRight", "MouseLeft2" (double click), "Esc", or a number. nullopt for an unknown name.
std::optional<Long> parseKey(std::string_view name);
std::string keyName(Long key);
// A short name of an event code for logs and the terminal ("Accepted", "0x500").
std::string eventName(Long event);

}  // namespace host::ui
