#pragma once
// The records of VAT-UE (2) and VAT-UEK (2) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue2;
extern const summary::SummaryVersion& uek2;
// The same records, safe to read from another file's static initialiser.
const summary::SummaryVersion& wersjaUe2();
const summary::SummaryVersion& wersjaUek2();

}  // namespace vatue
