#pragma once
// The host's contractor programming interface, as far as the module uses it: NOWYKONTRAHENT
// opens a new contractor card in memory from the record below (its acronym checked at once),
// ZAMKNIJKONTRAHENT saves it, writing the KntKarty card and its first KntAdresy address in one
// transaction of its own (a savepoint inside the caller's), or drops it (mode -1). Calls return 0
// or a result code below; HYKAPIKOMUNIKATY gives the text (functions 12 and 13). The call log
// and the armed failures are those of the document interface (`erp::failDocumentApiCall` with
// function 12 or 13, `erp::documentApiCalls`).
#include <string>
#include <string_view>

#include "host/rt/types.h"

namespace host {

// The contractor record of NOWYKONTRAHENT. Texts are cut to the card's column widths.
struct KontrahentAPI {
    Long TRYB = 0;          // 2: no questions (batch)
    std::string AKRONIM;    // (21) required, unique
    std::string NAZWA1;     // (51)
    std::string NAZWA2;     // (51)
    std::string NAZWA3;     // (251)
    std::string ULICA;      // (51)
    std::string KODP;       // (11)
    std::string MIASTO;     // (31)
    std::string NIPPREFIKS; // (3) EU country prefix; also the card's country when given
    std::string NIPE;       // (21) NIP without the prefix
    Long EXPOKRAJ = 0;      // 1 domestic, 2 export, 3 EU (0 not given: domestic)
    Long FLAGI = 0;
};

// The saved card's identifier, filled by ZAMKNIJKONTRAHENT.
struct GIDKontrahentaAPI {
    Short KTYP = 0;
    Long KFIRMA = 0;
    Long KNUMER = 0;
    Short KLP = 0;
};

enum : Byte {
    FnNowyKontrahent = 12,
    FnZamknijKontrahent = 13,
};

enum : Long {
    ApiMissingAcronym = 1201,   // AKRONIM is empty
    ApiAcronymExists = 1202,    // a card (or an open contractor) has the acronym already
};

// A VAT number as a card keeps it and the summaries write it: blanks and hyphens out, letters upper
// case ("de 811-907-980" is "DE811907980"). The card's save and the register import both use it.
std::string NumerVatKarty(std::string_view nip);
// Whether a number's first two characters are an EU VAT prefix: a code of the EU group of the
// country table, or "EL", the prefix Greece's VAT numbers carry in place of its country code GR.
bool PrefiksVatUE(std::string_view kod);

// Opens a new contractor of the calling thread; `handle` is 0 when refused.
Long NOWYKONTRAHENT(Long access, Long& handle, KontrahentAPI& record, Byte option = 0);
// Mode 0 or 1 saves (the thread's KntKarty and KntAdresy buffers then hold the saved rows) and
// closes; -1 drops the open contractor. A failed save writes nothing and leaves it open.
Long ZAMKNIJKONTRAHENT(Long handle, GIDKontrahentaAPI& gid, Long mode, Byte option = 1);

namespace erp {
// The text of a contractor interface code; empty when the code is not one of its own.
std::string contractorApiText(Long code);
// Drops the calling thread's open contractors (test reset).
void resetContractorApi();
}  // namespace erp

}  // namespace host
