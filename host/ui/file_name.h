#pragma once
// The host's file name: asks the user for one (the file dialog) or checks a given one.
//
// Mode 2 (`Zapis`) is a name to save under: it must name a file (not a folder) in a folder that
// exists. The file itself may or may not exist; nothing is deleted here.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

class NazwaPlikuClass {
public:
    static constexpr Long Zapis = 2;

    // The mode, the proposed name (with its folder) and the filter ("XML|*.xml": label and pattern
    // pairs, '|' between all). 1 on success, 0 for a mode this host has no use for.
    Long Init(Long mode, std::string_view proposed, std::string_view filter);
    // Asks the user (the file dialog, with the filter's first pattern as the default extension).
    // 1 when a name was chosen (then `Nazwa` holds it), 0 when cancelled.
    Long PytajONazwe();
    void UstawNazwe(std::string_view name);
    // 1 when `Nazwa` is usable for the mode, else 0 with the reason in `OstatniBlad`.
    Long SprawdzNazwe();

    const std::string& Nazwa() const { return nazwa_; }
    const std::string& OstatniBlad() const { return blad_; }

private:
    Long tryb_ = 0;
    std::string nazwa_, filtr_, blad_;
};

}  // namespace host
