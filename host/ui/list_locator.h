#pragma once
// The type-ahead locator of a drop list: the letters, digits and blanks typed on the list find
// its first entry that begins with them (case and leading or trailing blanks aside); a key that
// finds nothing after the keys typed before it starts the search anew from itself, and Backspace
// takes the last key back. A choice made otherwise (the mouse, a number) starts the next search
// afresh.
#include <string>
#include <string_view>

#include "host/ui/window.h"

namespace host::ui {

class ListLocatorClass {
public:
    // Binds the locator to the list and alerts its keys there.
    void Init(Window& w, std::string_view lista);
    // Every event of the window goes here; true when a typed key moved the list's selection to
    // another entry (the caller takes that entry as chosen).
    bool TakeEvent(Long event);

private:
    Window* w_ = nullptr;
    Long lista_ = 0;
    std::string szukany_;
};

}  // namespace host::ui
