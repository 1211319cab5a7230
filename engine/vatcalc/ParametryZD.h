#pragma once
// The parameters window of the bad-debt corrections made from the VAT register ("Wg parametrów"):
// the VAT register and the date of the correction documents.
#include <string>

#include "host/rt/types.h"

// Offers the VAT registers of `rodzajRejestru` (1 purchase, 2 sales) from the host's register
// queue, with `rejestr` selected when it is among them, and `data` (today when it is 0). Confirmed
// ("Zatwierdź"): the chosen register (clipped; the proposal when no row was chosen) goes into
// `rejestr`, the date into `data`, and GLOBALRESPONSE is 1. Cancelled or closed otherwise: both
// arguments stay as they were and GLOBALRESPONSE is 2. Exported by name.
void VAT_ParametryZD(Byte rodzajRejestru, std::string& rejestr, Long& data);
