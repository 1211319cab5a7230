#pragma once
// The question a window asks after its save was refused because another user saved the record
// after the window read it (the watch's 89, reported as 1012): read the stored record again, or
// keep the user's values on the screen, unsaved (a save of them stays refused until it is read).

namespace host::svc {

// True when the user chose to read the stored record again.
bool odczytacPonownieZmieniony();

}  // namespace host::svc
