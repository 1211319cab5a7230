#pragma once
// What remains unpaid of an invoice's payment line as at a day: the bad-debt relief's one measure
// of the debt, used where positions are proposed, where their documents are made and where a
// return with them is accepted, so that the three never disagree.
#include <optional>

#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vatzd {

struct Niezaplacone {
    Decimal kwota;        // in the system currency where the line has one, else in its own
    Decimal linii;        // the line alone, without the invoice's corrections
    Decimal korekt;       // what the invoice's corrections (their own payment lines) add, as a rule below 0
};

// The line's remaining amount now, with every settlement dated after `dzien` given back (a payment
// recorded after the day does not count on it; `dzien` 0: now), and, on the invoice's last payment
// line, the remaining amounts of the invoice's correction documents as at that day, as the ERP
// settles a correction against the invoice it corrects (a correction dated after the day is not
// counted). nullopt when the line does not exist. A prolonged line (type 7942) is taken alone.
std::optional<Niezaplacone> NiezaplaconeNaDzien(Short trpTyp, Long trpNumer, Short trpLp, Long dzien);

}  // namespace vatzd
