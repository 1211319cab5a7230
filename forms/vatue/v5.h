#pragma once
// The records of VAT-UE (5) and VAT-UEK (5) on the summary engine.
#include "forms/summary/version.h"

namespace vatue {

extern const summary::SummaryVersion& ue5;
extern const summary::SummaryVersion& uek5;

// A record's entry in the form-version directory (a monthly form), under its generation's name.
void registerRecord(const summary::SummaryVersion& v, std::string_view generation);

}  // namespace vatue
