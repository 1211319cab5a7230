#pragma once
// What a form's record says of its tax office (engine/okna/urzad.h carries the rule out): a record
// header of its own, so that the version tables need not include the database layer.
#include <cstddef>

#include "host/rt/types.h"

namespace okna {

// What of the office's names a form keeps beside its code: none, the name, or the name, a blank
// and its second line.
enum class NazwaUrzedu : Byte { Brak, Nazwa, NazwaIDrugaLinia };

// A form's office, as its record states it.
struct ZasadyUrzedu {
    NazwaUrzedu nazwa = NazwaUrzedu::Nazwa;
    std::size_t dlugoscKodu = 128, dlugoscNazwy = 128;
    // The reference carries the company of the host configuration, type 4304 and line 0 (else the
    // office's own identifier, as its record holds it).
    bool odwolanieFirmy = false;
    // The company's data name the office with its second line, where a pick in the list names it
    // alone (the VAT-27 forms).
    bool kartaZDrugaLinia = false;
};

}  // namespace okna
