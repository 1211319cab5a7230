#pragma once
// The records of VAT-UE (5) and VAT-UEK (5) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue5;
extern const summary::SummaryVersion& uek5;

}  // namespace vatue
