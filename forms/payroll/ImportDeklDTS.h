#pragma once
// The payroll import window "Import deklaracji z ZA VU" (`ImportDeklDTS`): a transfer set of the
// application 'Płace', the staging through the set's linked server (`HYK.ImportListPlacLumeno`),
// the staged declarations still waiting (DDN_VT 0), marking and the import of the marked ones
// (`ImportujDeklDTS`). It answers 2 to its caller in every case.
#include <string>

#include "host/rt/types.h"

Short ImportDeklDTS();

namespace payroll {

// The identifier column: eight digits split 2/2/4 ("01/02/2020"); empty for 0.
std::string identyfikatorDts(Long identyfikator);

// A parameter of a transfer set (`DTSZmienne`), trimmed; "" when the set has none.
std::string parametrZestawu(Long zestaw, const char* nazwa);
// The transfer of a set, after the user agreed: the set's linked server (its login and the
// deciphered password, or the settings' transfer login on a trusted connection) and the staging
// `HYK.ImportListPlacLumeno` (set, 2). False when the staging failed (message 1002 shown).
bool przeniesZestaw(Long zestaw);

}  // namespace payroll
