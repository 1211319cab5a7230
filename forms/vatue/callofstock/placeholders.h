#pragma once
// The small pieces of the call-off stock section: the country-code test of its editors and
// additions, the placeholder editor of a VAT-UEK call-off stock element and two empty exports.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace vatue {

// 1 when either code is blank (blanks around removed) or both are the same (case counts), else 0.
Byte CzyZgodneKraje(std::string_view a, std::string_view b);

}  // namespace vatue

// The element editor of the VAT-UEK call-off stock section: an empty window that writes nothing
// and always answers 2. The element (an opaque group) is not read.
void VATUEKEDYCJAELEM(std::string element);
// Exports without callers: they return at once.
void VUECOSCZYDUPLIKACJAPOZYCJI();
void VUECOSCZYKNTGLOWNYZASTAPIONYTAKISAM();
