#pragma once
// The extension hooks of a declaration form's window. Called by the VAT-7 family window
// (forms/vat7/window) and the summary shell (forms/summary/window: every VAT-UE/UEK version, VAT-27,
// VAT-27K, VAT-ZD), which hold one WindowHooks each and call its steps where their procedure stands:
// the start after the procedure manager, the control registry and the open window after the window
// opens, every event before and after its handling, the return and the exit while closing. Every
// version of both lists each of the host's window hooks, so no form's record narrows the list.
#include "host/ui/extension_hooks.h"

namespace okna {

inline constexpr host::HookList HakiFormularza = host::AllWindowHooks;

}  // namespace okna
