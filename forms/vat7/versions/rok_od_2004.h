#pragma once
// The year spin of the windows whose year runs from 2004 (VAT-7 (15) and the windows built on it,
// VAT-7K (7)): the control made anew in place of the inherited one, its tip given after this run.
#include "forms/vat7/window/window_data.h"

namespace vat7 {

inline host::ui::ControlDef rokOd2004() { return host::ui::spin("?PON:Rok", "@n04").range(2004, 2100); }
inline constexpr LayoutPatch RokOd2004[] = {
    {LayoutPatch::Op::Drop, "?PON:Rok"},
    {LayoutPatch::Op::InsertAfter, "?RokPrompt", {}, rokOd2004},
};

}  // namespace vat7
