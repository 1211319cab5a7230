#pragma once
// The records of VAT-UE (4) and VAT-UEK (4) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue4;
extern const summary::SummaryVersion& uek4;
// The same records, safe to read from another file's static initialiser (an older record is
// written on them there).
const summary::SummaryVersion& wersjaUe4();
const summary::SummaryVersion& wersjaUek4();

}  // namespace vatue
