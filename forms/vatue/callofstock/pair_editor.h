#pragma once
// VATUEKEdycjaPoz: the editor of one call-off stock position of a VAT-UEK (5) declaration, a
// "was" and an "is" row stored as a pair (consecutive item numbers, one shared POE_Pozycja). The
// VAT-UEK form calls it with the request in GLOBALREQUEST (1 insert, 2 change, 6 view) and the
// declaration in the PodNag buffer; it answers 1 in GLOBALRESPONSE when the pair was written.
// Both rows are written in one transaction when the user saves; nothing is written before.
#include "forms/summary/form_data.h"
#include "host/rt/types.h"

namespace vatue::cos {

inline constexpr const char* NazwaEdytoraPary = "VATUEKEdycjaPoz";

// The pair handed to the editor and read back: the declaration and both sides.
struct PozycjaVATUEK {
    Long GidNumer = 0;
    summary::QTParyCoS para;
};

void VATUEKEdycjaPoz(PozycjaVATUEK& pozycja);

}  // namespace vatue::cos
