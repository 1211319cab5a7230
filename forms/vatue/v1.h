#pragma once
// The records of VAT-UE (1) and VAT-UEK (1) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue1;
extern const summary::SummaryVersion& uek1;
// The same records, safe to read from another file's static initialiser.
const summary::SummaryVersion& wersjaUe1();
const summary::SummaryVersion& wersjaUek1();

}  // namespace vatue
