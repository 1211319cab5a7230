#pragma once
// The records of VAT-UE (3) and VAT-UEK (3) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue3;
extern const summary::SummaryVersion& uek3;
// The same records, safe to read from another file's static initialiser.
const summary::SummaryVersion& wersjaUe3();
const summary::SummaryVersion& wersjaUek3();

}  // namespace vatue
