#pragma once
// The counterparty VAT-status check of the register: the counterparties of the marked documents
// (Polish addresses with a well-formed NIP, each once per date) are checked against the VAT
// taxpayer register through the host's checker, and each status is written to the system log.
// Modes: 0 the current status, 1 on each document's issue date, 2 on a date asked in the window
// "Data" (`SPRAWDZSTATUSVATPARAM`).
#include <string>
#include <string_view>
#include <vector>

#include "host/erp/vat_status.h"
#include "host/rt/types.h"

struct KntAdresy;

namespace vatregister {

enum : Byte { StatusBiezacy = 0, StatusNaDzienDokumentu = 1, StatusNaDzien = 2 };

// The NIP shape: ten digits (dashes and blanks removed first), the first not 0 and the second
// and third not both 0. The whole NIP must match.
bool KsztaltNipu(std::string_view nip);

// The status of an address on a day from its VAT dates, or from the KntVat history where the
// dates do not decide (0 when the history has nothing).
Byte StatusKontrahenta(const KntAdresy& adres, Long dzien);

// The lists of the marked rows (their identifiers in marked order).
struct ListyStatusuVat {
    std::vector<host::TLISTAKONTRAHENTOWVAT> kontrahenci;
    std::vector<host::TKNAPODATNICY> podatnicy;
};
ListyStatusuVat PrzygotujListeKontrahentow(const std::vector<std::string>& zaznaczone, Byte tryb, Long data,
                                           Byte zakupSprzedaz);

// The command of the window.
void SprawdzStatusVat(Byte tryb, const std::vector<std::string>& zaznaczone, Byte zakupSprzedaz);

// The window "Data": the chosen day, 0 when cancelled; the global response 1 or 2.
Long SPRAWDZSTATUSVATPARAM();

}  // namespace vatregister
