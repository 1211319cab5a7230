#pragma once
// The window hooks the recording extension saw on this thread, each named once, in the order of
// its first call: what a window's hook list and its order come to.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/svc/callbacks.h"

namespace host::test {

inline constexpr std::array<std::string_view, 7> WindowHookNames{
    "CALLBACKONINIT", "CALLBACKSETCONTROLIDS", "CALLBACKAFTERWINDOWOPENING", "CALLBACKEVENTS",
    "CALLBACKEVENTSAFTERHANDLING", "CALLBACKONRETURN", "CALLBACKONEXIT"};

inline std::vector<std::string> windowHooksCalled() {
    std::vector<std::string> out;
    for (const auto& c : svc::callbackCalls())
        if (std::find(WindowHookNames.begin(), WindowHookNames.end(), c.name) != WindowHookNames.end() &&
            std::find(out.begin(), out.end(), c.name) == out.end())
            out.push_back(c.name);
    return out;
}

// The last window hook called (the closing order: CALLBACKONEXIT ends a window).
inline std::string lastWindowHook() {
    const auto& calls = svc::callbackCalls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (std::find(WindowHookNames.begin(), WindowHookNames.end(), it->name) != WindowHookNames.end()) return it->name;
    return {};
}

}  // namespace host::test
