// One record line of the register import file: any line is read into the record or refused with
// the field and the reason; a record read from a line is written back to a line that reads again.
#include <string>

#include "engine/vatregister/RekordImportu.h"
#include "fuzz/support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view wiersz = fuzz::bytes(data, size);
    (void)vatregister::PolaWiersza(wiersz);
    const vatregister::WynikOdczytu w = vatregister::OdczytajWiersz(wiersz);
    if (!w.ok()) return 0;
    const std::string zapisany = vatregister::ZapiszWiersz(w.rekord);
    const vatregister::WynikOdczytu znowu = vatregister::OdczytajWiersz(zapisany);
    if (!znowu.ok()) fuzz::fault("a record read from a line does not read back: " + znowu.blad + " in " + zapisany);
    if (vatregister::ZapiszWiersz(znowu.rekord) != zapisany) fuzz::fault("a record written twice differs: " + zapisany);
    return 0;
}
