#pragma once
// What a form's record says of its tax office (engine/okna/urzad.h carries the rule out): a record
// header of its own, so that the version tables need not include the database layer.
#include <cstddef>

#include "engine/vatlist/Dispatcher.h"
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

// The item in which a declaration of type `gidTyp` stores the code of its office (0: none): box
// 155 of the VAT-7 family, item 55 of the summaries. The code stands only beside its office: a
// declaration addressed to no office files under no code.
constexpr Short pozycjaKoduUrzedu(Short gidTyp) {
    namespace typ = vatlist::typ;
    switch (gidTyp) {
    case typ::VAT7: case typ::VAT7K: case typ::VAT7D: return 155;
    case typ::VATUE: case typ::VATUEA: case typ::VATUEB: case typ::VATUEK: case typ::VAT27: case typ::VAT27K: return 55;
    default: return 0;
    }
}

}  // namespace okna
