// The library's version stamp: `CHECKINGVERSIONS` carries the module's version banner in the
// library image, where support looks for it; calling it has no effect.
#include <algorithm>
#include <string>

#include "host/rt/exports.h"

namespace {

// Kept in the image even though nothing reads it.
[[gnu::used]] const char* const BanerWersji[] = {
    "\r\n\r\n  VersionPR  \r\n\r\n",
    "\r\n    *** Wersja modułu:  2020.2.0.2044  ***    ",
    "\r\n    *** Driver bazy:    MSSQL  ***    ",
    "\r\n    *** SQL MODE:       1 ***    ",
    "\r\n    *** Tryb_generacji: PEŁNA ***   ",
    "                           \r\n\r\n",
};

}  // namespace

void CHECKINGVERSIONS() {
    // Each banner line passes through the procedure's 100-character work string, as in the module;
    // the texts only need to be there, so nothing is done with it.
    std::string robocze;
    for (const char* tekst : BanerWersji) {
        robocze = tekst;
        robocze.resize(std::min<std::size_t>(robocze.size(), 100));
    }
}

HOST_EXPORT(CHECKINGVERSIONS)
