#pragma once
// AFW documents: brings the VAT register in line with a declaration. For each of the four VAT
// amounts of boxes 36/37 (ids 1, 2) and 38/39 (ids 3, 4) the declared amount is compared with the
// VAT of the matching register lines of the period; every difference becomes a VAT line of an AFW
// document (document interface type 22), at most one document per box pair, dated the last day
// of the period. Every step is written to the thread's system log.
#include <optional>
#include <string>
#include <string_view>

#include "engine/vatcalc/afw_queue.h"
#include "host/rt/types.h"

// rok, okres (month 1-12, or quarter 1-4 when kwartalny is non-zero), kwartalny, the declared
// values (read only), rezerwa (neither read nor written). Result: see Vat7GenerujAfwSig.
Short VAT7_GENERUJAFW(Long rok, Byte okres, Byte kwartalny, WartosciDoAfwQueue& wartosci, Long& rezerwa);

namespace vatcalc {

// The AFW values of the configuration group. The group as the host layer declares it has no
// fields for them yet, so they are read by these names from the group's rows of the settings
// table (operator 0, key "Grupa_konfiguracji"), like the group's other values.
// The document interface's type of an AFW document, which it stores as the document's kind
// (`TrN_TrNTyp`) of an internal sale (type 2036).
inline constexpr Long TypDokumentuAfw = 22;
inline constexpr const char* KonfigGenerujAfw = "GenerujAFW";  // switch, a byte: 0 = no AFW documents
inline constexpr const char* KonfigRejestrAfw = "RejestrAFW";  // VAT register symbol of the documents (5)
inline constexpr const char* KonfigStawkaAfw = "StawkaAFW";    // rate text (7), e.g. "A 23%"

struct KonfiguracjaAfw {
    Byte generuj = 0;
    std::string rejestr;
    std::string stawka;
};
KonfiguracjaAfw konfiguracjaAfw();

// The rate of the AFW lines from the configuration text, times 100 (2300 for 23 %): the
// characters from the third up to the one before the first "%". nullopt when they are not a
// rate of 0 to 999.99 with at most two decimals (point or comma); such a text is refused, never
// taken as 0.
std::optional<Long> stawkaAfwZTekstu(std::string_view tekst);

// The register query of one period (the VAT of the register lines per value id).
std::string zapytanieVatAfw(Long rok, Byte okres, Byte kwartalny);

// Title of the AFW log: "... za 2020.05" for a month, "... za 2020.III" for a quarter.
std::string tytulLoguAfw(Long rok, Byte okres, Byte kwartalny);

}  // namespace vatcalc
