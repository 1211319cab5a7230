#pragma once
// Codes of register files kept by other programs, converted to this host's codes, and the
// predicates on document types and transaction kinds that the register import reads.
#include <string>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace host {

// One VAT rate of the host's configuration: rate and source rate in percent (0 for an ordinary
// rate; only a rate derived from another one has a source rate), VAT flag (0 exempt, 1 taxed,
// 2 not subject).
struct GrpPod {
    Decimal Stawka;
    Decimal Zrodlowa;
    Byte Flaga = 1;
};
// The host's VAT-rate queue (process-wide; tests may change it and put `domyslneGrpPod` back).
std::vector<GrpPod>& QueueGrpPod();
std::vector<GrpPod> domyslneGrpPod();

// The payment form code of an import file: 1 cash -> 10, 2 transfer -> 20; any other code is
// a transfer (20) and `nieznana` is set so the caller can warn.
Long KONWERTUJFORMEPLATNOSCIEXPIMP(Long kod, bool* nieznana = nullptr);

// A VAT line group of an import file: flag, rate and source rate (percent).
struct GrupaVatExp {
    Byte LFLAGA = 0;
    Decimal NSTAWKA;
    Decimal NZRODLOWA;
};
// Converts the group in place: flags 0, 1 and 2 pass unchanged, the rate stays, the source rate
// is that of the first entry of QueueGrpPod with the same rate and flag 1 (0 when none). False
// (the group unchanged) for any other flag.
bool KONWERTUJWARTOSCIVATEXP(GrupaVatExp& grupa);

// Sales types of the register (18xx, 19xx, 20xx) and purchase types (13xx, 14xx, 15xx).
bool CZYPRZYCHOD(Long typ);
bool CZYPRZYJECIE(Long typ);
// Transaction kinds of intra-EU supply and acquisition: 6-13, 16-19, 21, 24.
bool CZYVATWEWNATRZUNIJNY(Long expoNorm);
// The short symbol of a document type ("FZ", "FS", ...); "" for a type without one.
std::string TYPDOKUMENTU(Long typ);

}  // namespace host
