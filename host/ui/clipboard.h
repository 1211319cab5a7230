#pragma once
// The clipboard of the window runtime: one text, process-wide. The host program writes it to the
// file named by HYK_CLIPBOARD when it ends, so a terminal session can hand it on.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

// Puts the text on the clipboard (replacing it) and records the action ("SETCLIPBOARD <length>").
void SETCLIPBOARD(std::string_view text);
// The text on the clipboard ("" when none).
std::string CLIPBOARD();

// Where the popup of a control would open on the screen (look and feel: recorded, both 0, so the
// popup opens at the mouse).
void WSPOLRZEDNEPOPUP(Long control, Long& x, Long& y);

namespace ui {
// The file the clipboard is written to when the session ends (HYK_CLIPBOARD); "" when none.
std::string clipboardFile();
// Writes the clipboard to the file named by HYK_CLIPBOARD; nothing when the variable is unset or
// the clipboard was never set. False when the file cannot be written (why in `blad`, when given).
bool writeClipboardFile(std::string* blad = nullptr);
}  // namespace ui

}  // namespace host
