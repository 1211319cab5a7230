#pragma once
// The host's VAT-status checker of counterparties: a client of the public VAT taxpayer register
// (its address is the configuration group's `AdresRejestruVat`; empty: not configured). Answers
// are written to the contractor addresses (the four VAT dates) and to the `KntVat` history; each
// failure is an error line in the thread's system log and nothing is written for what was not
// answered: the checker never guesses a status.
//
// Register requests (the register's own shapes): GET {address}/api/search/nips/{nip,...}?date=
// YYYY-MM-DD for up to 30 NIPs, GET {address}/api/search/nip/{nip}?date=YYYY-MM-DD for one;
// 200 {"result":{"subjects":[...]}} (one: {"result":{"subject":{...}|null}}), 400 {"code",
// "message"} for a wrong parameter (an invalid NIP).
#include <string>
#include <vector>

#include "host/rt/types.h"

namespace host {

// The checker's counterparty list: an address, its NIP and acronym, the side (1 purchase,
// 2 sales) and the day to check (0: today).
struct TLISTAKONTRAHENTOWVAT {
    Long KNANUMER = 0;
    std::string KNANIP;      // (25)
    std::string KNAAKRONIM;  // (51)
    Byte VATTYP = 0;
    Long DATANADZIEN = 0;
};

// The taxpayer list of a refresh: an address, its NIP and bank account (not used here).
struct TKNAPODATNICY {
    Long KNAGIDNUMER = 0;
    std::string NIP;              // (21)
    std::string RACHUNEKBANKOWY;  // (51)
};

// Status codes of KntVat.
enum : Byte {
    StatusVatNiezarejestrowany = 0,
    StatusVatCzynny = 1,
    StatusVatZwolniony = 2,
    StatusVatNieaktywnyVIES = 3,
    StatusVatAktywnyVIES = 4,
    StatusVatNiepoprawnyNip = 9,
};

// The log entry of a status, and its kind (2 information, 3 warning, 4 error).
struct OpisStatusuVat {
    std::string tekst;
    Short rodzaj = 4;
};
OpisStatusuVat opisStatusuVat(Byte status);
// "Weryfikacja statusu kontrahenta: X (NIP) na dzień d17": the level of one counterparty.
std::string poziomWeryfikacjiVat(const std::string& akronim, const std::string& nip, Long dzien);

class StatusWVatCheckerClass {
public:
    // Asks the register about the NIPs of the list for today, in batches of at most 30, and
    // writes for each answered address its four VAT dates and one KntVat row of today. A batch
    // the register refuses as a whole (400) is asked again one NIP at a time; a NIP it calls
    // invalid gets status 9. `przetworzone` counts the entries answered, in list order; at the
    // first failure it stops there, `tekst` (at most 100 characters) says why and the log has
    // it. Returns 0 when every entry was answered.
    Long AktualizujWieluPodatnikowPoNipach(std::vector<TKNAPODATNICY>& lista, std::string& tekst, Long& przetworzone);
    // Asks the register about each entry on its day (today for 0), writes the KntVat row of that
    // day and logs the status under the entry's level. Returns 0 when every entry was answered.
    Long SprawdzSeryjnieStatusVATKontrahenta(std::vector<TLISTAKONTRAHENTOWVAT>& lista);

    long timeoutMs = 5000;
};

}  // namespace host
