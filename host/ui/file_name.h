#pragma once
// The host's file name: asks the user for one (the file dialog) or checks a given one.
//
// Mode 2 (`Zapis`) is a name to save under: it must name a file (not a folder) in a folder that
// exists. The file itself may or may not exist; nothing is deleted here.
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

// Before a file the user named is written (a writer's file dialog asks it for the name chosen, a
// writer that takes its name from its settings asks it itself): true when no file is under the
// name or the user lets it be replaced (8095); false after "Nie", when 8096 says nothing was
// written and the file stays as it was. A regular file is asked about whatever number of names it
// has (a hard link is a file under the name: replaced, the other names keep its text); anything
// else under the name is the writer's to refuse.
bool ZastapicPlik(const std::string& path);

class NazwaPlikuClass {
public:
    static constexpr Long Zapis = 2;

    // The mode, the proposed name (with its folder) and the filter ("XML|*.xml": label and pattern
    // pairs, '|' between all). 1 on success, 0 for a mode this host has no use for.
    Long Init(Long mode, std::string_view proposed, std::string_view filter);
    // Asks the user (the file dialog, with the filter's first pattern as the default extension).
    // 1 when a name was chosen (then `Nazwa` holds it), 0 when cancelled or when the user would
    // not replace the file under it.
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
