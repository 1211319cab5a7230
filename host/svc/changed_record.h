#pragma once
// The question a window asks after its save was refused because another user saved the record
// after the window read it (the watch's 89, reported as 1012): read the stored record again, or
// keep the user's values on the screen, unsaved (a save of them stays refused until it is read).
// The question says so: "Nie" is no way to save the edits over the other user's change.
#include <string>

namespace host::svc {

// The question's text; `szczegoly` (e.g. " (zmienione pola: ...)") follows the first sentence.
std::string pytanieOZmienionym(const std::string& szczegoly = {});

// True when the user chose to read the stored record again.
bool odczytacPonownieZmieniony();

}  // namespace host::svc
