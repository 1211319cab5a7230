#pragma once
// VATUEEDYCJAPOZ: the editor of one call-off stock position of a VAT-UE (5) declaration (a PodElem
// row with an item number 16001-21000). Called with the request in GLOBALREQUEST (1 insert, 2
// change, 3 delete, 6 view; 0 takes it from the editor's own global-thread record, else view),
// the row in the PodElem buffer and the declaration in the PodNag buffer; answers 1 in
// GLOBALRESPONSE when it wrote or deleted, else 2.
//
// An insert adds its row at opening (the item number is read and the row added under one write
// lock, so two editors never share a number); saving writes it again, cancelling removes it.
#include <string>

#include "host/rt/types.h"

namespace vatue::cos {

inline constexpr const char* NazwaEdytora = "VATUEEdycjaPoz";
inline constexpr Long IdEdytora = 8685;

// One side of a position: the main or the replaced contractor with its chosen address.
struct Kontrahent {
    std::string KnaAkronim;
    Long GidNumer = 0, KnaIdGrupy = 0, KnaId = 0;
    std::string Kod, Nip, Akronim;
    bool operator==(const Kontrahent&) const = default;
};

}  // namespace vatue::cos

void VATUEEDYCJAPOZ();
