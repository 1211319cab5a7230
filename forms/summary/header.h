#pragma once
// The header routines the summary forms share beside SummaryData (the VAT-27 form class reads
// them until its header moves into the engine).
#include "host/rt/types.h"

namespace summary {

// Deletes a provisional header with all it owns (the schema's cascade removes its rows); the
// statement's result code (0: done).
int usunNaglowek(Short gidTyp, Long gidNumer);

}  // namespace summary
