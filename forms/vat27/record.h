#pragma once
// The VAT-27 form versions are records of the summary engine (family Vat27): identity, the header
// items with their printed box numbers, the two sections, the correction mode and the period rule.
// The four forms (version 2, grouped version 2, grouped version 1, version 1) are four records;
// the grouped version 1 is the grouped record with its box numbers patched, version 1 the plain
// record with the same patch and period rule. The records are found by the summary
// registry (type code and PON_Wersja).
#include "forms/summary/version.h"
#include "host/rt/types.h"

namespace vat27 {

inline constexpr Short GidTyp = 7697;
inline constexpr Short KindQuarterly = 24;
inline constexpr Short KindMonthly = 26;
// The separate correction VAT-27K: its type and its two kinds.
inline constexpr Short GidTypK = 7698;
inline constexpr Short KindQuarterlyK = 25;
inline constexpr Short KindMonthlyK = 27;

using Record = summary::SummaryVersion;

extern const Record& v2;      // VAT_27_2
extern const Record& v2grp;   // VAT_27_2GRP
extern const Record& v1grp;   // VAT_27_1GRP
extern const Record& v1;      // VAT_27_1
extern const Record& k1;      // VAT_27K_1

// The two sections of every VAT-27 record: supplies, then services.
inline const summary::SectionDef& sekcjaDostaw(const Record& r) { return r.sections[0]; }
inline const summary::SectionDef& sekcjaUslug(const Record& r) { return r.sections[1]; }

}  // namespace vat27
