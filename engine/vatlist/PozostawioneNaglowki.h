#pragma once
// Headers left behind by a killed window. The summary forms (VAT-UE, VAT-UEK, VAT-27, VAT-27K) and
// VAT-ZD add their "Bufor" header when they open a new declaration and remove it when they are
// left without a save; a window killed before its first save leaves it. The declaration list
// removes them when it opens.
namespace vatlist {

// Removes the current operator's headers of those forms that are in "Bufor", hold nothing (no
// items, VAT-ZD positions, annexes or attachments), were never saved (a save of those forms always
// records the modifying operator; the header as added at opening has none) and that no window
// shows now (the row's lock, host/db/record_lock.h). Another user's header, a saved one and one a
// window is working on stay. Answers how many went; nothing goes when the removal fails.
int UsunPozostawioneNaglowki();

}  // namespace vatlist
