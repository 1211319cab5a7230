#pragma once
// The advance payments of a quarterly VAT-7D: by the one-third rule from the previous quarter's
// declaration, and from the first two months of the quarter computed as monthly returns.
#include <string>

#include "engine/vatcalc/vat_queue.h"

// Exported. For quarter `kwartal` of `rok` (the VAT-7D being edited is in the thread's PodNag
// buffer, which is left as it was): `w1`, `w2` the one-third-rule advances of the first and second
// month, `w3`, `w4` the advances from the months' own computation, all whole units. The third
// argument is not read; `wersja` is the form version (1 and 6 compute differently). Returns 0, or
// non-zero when a pair could not be computed: that pair keeps the values the caller passed and a
// kind-4 line in the thread's system log says why.
Short OBLICZZALICZKI_VAT7D(Long kwartal, Long rok, Short nieuzywany, Decimal& w1, Decimal& w2, Decimal& w3, Decimal& w4,
                           Short wersja);

namespace vat7d {

// One month computed as a monthly return, from the keys of its VAT-7 computation.
struct Miesiac {
    Decimal nalezny;          // due tax
    Decimal odliczenia;       // deductible tax, the carry-in included
    Decimal doZaplaty;        // due - deductible when positive, else 0
    Decimal doPrzeniesienia;  // deductible - due when positive, else 0
};

// The box arithmetic of one month: `przeniesienie` the carry-in, `struktura` the sales structure
// in percent, `zaokraglanie` whole units rounded (else cut), `wersja` the form version.
Miesiac obliczMiesiac(const VatQueue& q, const Decimal& przeniesienie, const Decimal& struktura, bool zaokraglanie,
                      Short wersja);

// The item query of the previous quarter's declarations.
std::string zapytaniePoprzedniegoKwartalu(Long rokPoprzedni, Long kwartalPoprzedni);

}  // namespace vat7d
