#pragma once
// The checks the register's imports (a register file's records and a scanned invoice) make of
// every VAT line they store: what may be right but usually is a slip, said of the line and
// stored as it stands, so that the same line is warned of whichever way it came in.
#include <string>
#include <vector>

#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace host::erp {

struct UwagaLiniiVat {
    bool stawki = false;  // the VAT is not its rate's share of the net (else: net and VAT of opposite signs)
    std::string tekst;    // what is wrong, with the amounts: no name of the line, no closing stop
};

// `flaga` 1 for a taxed line (an exempt or not subject one has no VAT due), `stawka` its rate in
// percent. Net and VAT of opposite signs; a VAT other than the rate's share of the net beyond the
// rounding of an invoice reckoned item by item (a grosz, or 0.1 % of the net).
std::vector<UwagaLiniiVat> uwagiLiniiVat(Byte flaga, const Decimal& stawka, const Decimal& netto, const Decimal& vat);

}  // namespace host::erp
