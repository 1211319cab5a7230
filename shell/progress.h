#pragma once
// The progress of long runs on standard error, and the keys that break off an interruptible one:
// Ctrl+C and, at the terminal, Esc. Outside such a run Ctrl+C ends the program as it always does.
namespace hyk::shell {

void showProgress();

}  // namespace hyk::shell
