#pragma once
// One position row of a summary declaration, whatever service computed it: the VAT-27 services'
// row (name, previous amount, change bits) with the VAT-UE service's triangular flag and address
// acronym. The sections, corrections and store of the engine hold only this row; each
// computation adapter copies its service's queue into it.
#include <string>

#include "engine/vatcalc/vatue_queues.h"
#include "host/rt/decimal.h"
#include "host/rt/layout.h"
#include "host/rt/queue.h"
#include "host/rt/types.h"

namespace summary {

struct WierszSekcji {
    std::string Kraj;
    std::string Nip;
    std::string Nazwa;
    Decimal Wartosc;
    Long Trojstronne = 0;
    Long Jest = 0;
    Long KntNumer = 0;
    Long KnaNumer = 0;
    Long KnaPierwotny = 0;
    Byte ZmianaDanych = 0;
    Long CzyscKnt = 0;
    Decimal WartoscBylo;
    std::string Akronim;
    Short IdGrupa1 = 0;
    Short IdGrupa2 = 0;

    WierszSekcji() = default;
    // The services' rows, field by field (implicit: a service's queue row is a position row).
    WierszSekcji(const QTTRANSAKCJE3B& r);
    WierszSekcji(const QTTRANSVAT27& r);
    WierszSekcji(const QTTRANSVAT27B& r);
    static const host::Layout<WierszSekcji>& layout();
};
using WierszeSekcji = host::Queue<WierszSekcji>;

// A service's queue copied into position rows (`do_` emptied first).
template <class R>
void kopiujWiersze(const host::Queue<R>& z, WierszeSekcji& do_) {
    do_.free();
    for (const auto& r : z) do_.add(WierszSekcji(r));
}

}  // namespace summary
