#pragma once
// The register file of other programs written from this system's register: the 132-field
// Mazovia record of RekordImportu.h, one line per trade document, so that the import reads back
// the same documents. Written as "vat_r.txt" in the export folder of the configuration group by the
// host's text file (a private temporary file beside it, put in place only when complete; a name
// that holds no regular file is refused).
#include <filesystem>
#include <functional>
#include <string>

#include "host/rt/types.h"

namespace vatregister {

struct WynikZapisuRejestru {
    std::string plik;      // the file written ("" when nothing was)
    Long zapisane = 0;     // documents written
    Long pominiete = 0;    // documents left out (more than 18 line groups, a line the file cannot hold, or a
                           // kind the import cannot make: a purchase's internal document, a bad-debt relief
                           // correction), reported by message 2862, one a reason with the first few named
    std::string blad;      // why the file was not written
    std::string cel;       // the file's name, written or not
    bool odrzucony = false;   // not written: the name holds something that is not a regular file
    bool zostaje = false;     // not written: the file under the name stays, as the caller said
};

// With `gidNumer` one document (`gidTyp`, `gidNumer`); else every trade document of the register
// of the VAT year and month (0: the whole year). Register "*": the register named in `tekst`;
// every purchase register for "<-Z->", every sales register for "<-S->", and every register of
// both sides for another all-register marker ("<-W->") or an empty text. No document written: no
// file (the one under the name stays). A regular file already under the name is replaced only when
// `zastapic` (given) answers true for its name, asked once the documents are written.
WynikZapisuRejestru ZapiszPlikRejestru(Long firma, Short gidTyp, const std::string& rejestr, Short rok, Short miesiac,
                                       Long gidNumer, const std::string& tekst,
                                       const std::function<bool(const std::string&)>& zastapic = {});

// The register file's name: "vat_r.txt" in the configuration's export folder (the current folder
// when none is set).
std::filesystem::path PlikRejestruWFolderze();

// The host's call: the file written and reported (message with the path and the count). A file
// already under the name is replaced only when the user answers yes to the question; otherwise
// nothing is written and the message says the file stays. With no document to write it writes
// nothing, asks nothing and says so.
void REJVAT2COMMA(Long firma, Short gidTyp, std::string rejestr, Short rok, Short miesiac, Long gidNumer,
                  std::string tekst);

}  // namespace vatregister
