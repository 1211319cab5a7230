#pragma once
// Period kinds of the VAT-7 family: what depends on a period being a month or a quarter (the
// period text, the predecessor filter and its acceptance, the last day, the quarterly flag passed
// to the services, the month the payment term counts from). The quarterly kind serves VAT-7K and,
// with the advances module on top, VAT-7D.
#include <string>

#include "forms/vat7/engine/form_version.h"
#include "host/db/schema/declarations.h"
#include "host/rt/decimal.h"
#include "host/rt/types.h"

namespace vat7 {

// "2020.05" for a month, "2020.III" for a quarter.
std::string periodText(PeriodKind k, Short rok, Short okres);
// The quarter as the forms name it: "I", "II", "III", and "IV" for any other value.
std::string quarterText(Short kwartal);
// The period of the recent-objects text: "05/2020" for a month, "II/2020" for a quarter.
std::string recentPeriodText(PeriodKind k, Short rok, Short okres);
// The recent-objects description of a declaration: "<type>:<id>:0:VAT-7K (14) II/2020:R_Deklaracje.ico".
std::string recentObjectText(const FormVersion& v, Long gidNumer, Short rok, Short okres);
Long lastDayOfPeriod(PeriodKind k, Short rok, Short okres);
// The months a period covers: the month itself, or the three months of the quarter.
struct PeriodMonths {
    Short first, last;
};
PeriodMonths periodMonths(PeriodKind k, Short okres);
// The flag the services take (0 monthly, 1 quarterly).
Byte quarterlyFlag(PeriodKind k);

// The due dates of the payment lines of a period, counted from the first day of the month after
// the period (month m + 1, or 3k + 1 for a quarter; January of the next year after December and
// after the fourth quarter): the base date is its 25th day, the 60-day and 180-day refunds fall
// on its 60th and 180th day.
struct PaymentTerms {
    Long firstDay;   // first day of the month after the period
    Long base;       // 25th day: tax to pay, refunds within 25 days and to the VAT account
    Long day60;      // refund within 60 days
    Long day180;     // refund within 180 days
};
PaymentTerms paymentTerms(PeriodKind k, Short rok, Short okres);

// The view filter of the previous declaration (key PON:KeyMiesiac) and the acceptance of its last
// row, by the record's predecessor rule (which also says whether the period is a month or a
// quarter). A cancelled declaration (status 3) is never a predecessor.
// `cancelled`: the cancelled ones of the same periods instead (which are no predecessor).
std::string predecessorFilter(PredecessorRule r, Short rok, Short okres, Long ownId, bool cancelled = false);
bool acceptsPredecessor(PredecessorRule r, Short rok, Short okres, const PodNag& row);
// The row is of the period a predecessor is looked for in, whatever its status.
bool ofPreviousPeriod(PredecessorRule r, Short rok, Short okres, const PodNag& row);

// The item of the accepted predecessor carried into item 29; `kwota(item)` reads one of its items.
template <class Read>
Short carriedItem(PredecessorRule r, Read&& kwota) {
    if (r != PredecessorRule::V8) return 99;
    // Tax of its own, or corrections that left a surplus: what it carried forward; else what it
    // carried in itself.
    if (!kwota(Short(70)).isZero()) return 99;
    return kwota(Short(132)) + kwota(Short(133)) < Decimal{} ? Short(99) : Short(29);
}

}  // namespace vat7
