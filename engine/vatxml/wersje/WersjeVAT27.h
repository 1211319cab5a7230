#pragma once
// What the VAT-27 documents vary: PON_Wersja 1 (plain) and 2 (grouped) are form (1), 3 (plain) and 4
// (grouped) form (2); the quarterly kind 24 and the type VAT-27K differ in a few values.
#include "host/rt/types.h"

namespace vatxml::wersje {

struct WersjaVAT27 {
    const char* kodSystemowy;
    const char* wersjaSchemy;
    const char* wariant;
    const char* pozCelu;          // the poz attribute of CelZlozenia
    const char* przestrzen;       // form namespace path of the monthly kind 26
    const char* przestrzenInna;   // of every other kind
    const char* typy;             // types namespace path
    const char* sumaDostaw;
    const char* sumaUslug;
    const char* telefon;
    const char* dataWypelnienia;
    const char* pouczenie;
    Short rokMinimalny;
};

// The record of a PON_Wersja (3 and above: form (2)).
const WersjaVAT27& wersjaVAT27(Short wersja);
// Grouped by contractor: type 7697 with PON_Wersja 2 or 4, type 7698 with 2.
bool grupowanaVAT27(Short gidTyp, Short wersja);

}  // namespace vatxml::wersje
