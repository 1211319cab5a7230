#pragma once
// The field editor of a definition, window "Pole definicji deklaracji" (`DPEEdycja`, procedure
// 8641), with the list columns tab, and the list column editor "Edycja pola listy" (`DPKEdycja`).
// Both: global request 1/2/3/6 (0 = 6); DPEEdycja takes the DefPodElem buffer (the field) and the
// DefPodNag buffer (the definition), DPKEdycja the DefPodElemKolumny buffer (the column) and the
// DefPodElem buffer (its list field); global response 1 when something was written.
#include <string>

#include "host/db/schema/declarations.h"
#include "host/rt/types.h"

void DPEEdycja();
void DPKEdycja();

namespace definicje {

// The rules of the field editor on a record, without a window (the window applies them).
struct StanPolaElementu {
    bool strona = true, definicja = true, numer = true, id = true, wspolrzedne = true, wspolrzedneOpisu = true;
    bool bezwzgledne = true, wymagane = true, platnosc = true, nieaktywne = true, ukryte = true;
    bool pusteGdy0 = true, definiowalne = true, precyzja = true, wyrazenie = true, kolumny = false;
    bool kolumnyAktywne = false, agregacja = false, limity = true, obliczPrzy = true, nieLicz = true;
};
// Applies the type rules to the element (values a rule clears) and answers the control states.
StanPolaElementu RegulyTypu(DefPodElem& e, Byte platnosciDefinicji);
// The field number from its boxes for L sub-levels, and the boxes of a number.
Long ZlozNumer(Byte poziomy, Long a, Byte b, Byte c, Byte d);
void RozlozNumer(Byte poziomy, Long numer, Long& a, Byte& b, Byte& c, Byte& d);

}  // namespace definicje
