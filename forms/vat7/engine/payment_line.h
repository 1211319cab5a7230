#pragma once
// One payment line of a declaration towards its tax office, as GENERUJPLATNOSCIVAT7 writes it
// (kind 1 tax to pay, 2 refund or overpayment).
#include <string>

#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vat7 {

struct LiniaPlatnosci {
    Short lp;
    Byte typ;
    Decimal kwota;
    Long termin;
    Byte flagaVat7D;
    std::string opis;
};

}  // namespace vat7
