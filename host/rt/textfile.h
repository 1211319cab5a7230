#pragma once
// The host's text file for writers that hand it their text line by line.
//
// Mode 4 (`Zapis`) makes a new file that replaces a regular file of that name (anything else under
// the name is refused: a device, a pipe, a folder, a link): the text goes to a
// private temporary file beside it, which `Zamknij` puts in place only when every line was
// written, so a failed or abandoned run leaves the earlier file as it was. Lines are written as
// given, without a line ending of their own (the writers' lines end where their format allows).
// The file put in place gets the mode an ordinary new file would get, or the mode of the file it
// replaces.
#include <cstdio>
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

class PlikTekstowyClass {
public:
    static constexpr Long Zapis = 4;

    PlikTekstowyClass() = default;
    PlikTekstowyClass(const PlikTekstowyClass&) = delete;
    PlikTekstowyClass& operator=(const PlikTekstowyClass&) = delete;
    ~PlikTekstowyClass();  // an open file is abandoned

    // Opens the file for `mode`; 1 on success, 0 on failure (its reason in `OstatniBlad`).
    // An earlier file still open is abandoned first.
    Long Init(Long mode, std::string_view fileName);
    // Appends one line; 1 on success, 0 on failure (a failed file stays failed until `Init`).
    Long DodajWiersz(std::string_view line);
    // Puts the file in place; 1 when it is there with every line, 0 otherwise (the temporary file
    // is removed and the earlier file stays).
    Long Zamknij();
    // Drops what was written; the earlier file stays. Harmless when nothing is open.
    void Porzuc();

    bool Otwarty() const { return plik_ != nullptr; }
    const std::string& NazwaPliku() const { return nazwa_; }
    const std::string& OstatniBlad() const { return blad_; }

private:
    std::FILE* plik_ = nullptr;
    std::string nazwa_, tymczasowy_, blad_;
    bool nieudany_ = false;
};

}  // namespace host
