#pragma once
// The records of VAT-UE (3B) and VAT-UEK (3B) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue3b;
extern const summary::SummaryVersion& uek3b;
// The same records, safe to read from another file's static initialiser (an older record is
// written on them there).
const summary::SummaryVersion& wersjaUe3b();
const summary::SummaryVersion& wersjaUek3b();

}  // namespace vatue
