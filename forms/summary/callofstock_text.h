#pragma once
// The two fixed-width texts of a call-off stock row: the main contractor (POE_Nazwa) and the
// replaced one (POE_Opis), packed and unpacked by the slice widths of the version record. Widths
// count characters. The database stores texts clipped, so a read pads before slicing.
#include <string>
#include <string_view>

#include "forms/summary/version.h"
#include "host/rt/types.h"

namespace summary {

struct CallOffStockText {
    // main contractor
    std::string kraj, nip, akronim, knaAkronim;
    // replaced contractor
    std::string zKraj, zNip, zAkronim;
    Long zKntNumer = 0, zKnaIdGrupy = 0, zKnaId = 0;
    std::string zKnaAkronim;

    std::string packMain(const CallOffStockDef& d) const;
    std::string packReplaced(const CallOffStockDef& d) const;
    void unpackMain(std::string_view text, const CallOffStockDef& d);
    void unpackReplaced(std::string_view text, const CallOffStockDef& d);
    bool operator==(const CallOffStockText&) const = default;
};

}  // namespace summary
