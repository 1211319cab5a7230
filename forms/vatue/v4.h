#pragma once
// The records of VAT-UE (4) and VAT-UEK (4) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue4;
extern const summary::SummaryVersion& uek4;

}  // namespace vatue
