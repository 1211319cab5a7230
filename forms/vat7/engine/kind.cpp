#include "forms/vat7/engine/kind.h"

#include <fmt/format.h>

#include "host/rt/date.h"
#include "host/rt/text.h"

namespace vat7 {
namespace {

constexpr Short TaxVat7 = 1, TaxVat7K = 15, TaxVat7D = 16;

std::string numText(long v) { return std::to_string(v); }

}  // namespace

std::string periodText(PeriodKind k, Short rok, Short okres) {
    if (k == PeriodKind::Quarterly) return numText(rok) + "." + quarterText(okres);
    return numText(rok) + "." + (okres < 10 ? "0" : "") + numText(okres);
}

std::string quarterText(Short kwartal) { return kwartal >= 1 && kwartal <= 3 ? host::toRoman(kwartal) : "IV"; }

std::string recentPeriodText(PeriodKind k, Short rok, Short okres) {
    if (k == PeriodKind::Quarterly) return quarterText(okres) + "/" + numText(rok);
    return fmt::format("{:02}/{}", okres, rok);
}

std::string recentObjectText(const FormVersion& v, Long gidNumer, Short rok, Short okres) {
    return fmt::format("{}:{}:0:{} ({}) {}:R_Deklaracje.ico", v.id.gidTyp, gidNumer, v.kindData.shortName,
                       v.id.shownVersion, recentPeriodText(v.period, rok, okres));
}

Long lastDayOfPeriod(PeriodKind k, Short rok, Short okres) {
    if (k == PeriodKind::Quarterly) return host::lastDayOfQuarter(rok, okres);
    return host::lastDayOfMonth(rok, okres);
}

PeriodMonths periodMonths(PeriodKind k, Short okres) {
    if (k == PeriodKind::Quarterly) return {Short(3 * okres - 2), Short(3 * okres)};
    return {okres, okres};
}

Byte quarterlyFlag(PeriodKind k) { return k == PeriodKind::Quarterly ? 1 : 0; }

PaymentTerms paymentTerms(PeriodKind k, Short rok, Short okres) {
    // The period's last month; DATE wraps month 13 into January of the next year.
    const Short ostatniMiesiac = k == PeriodKind::Quarterly ? Short(3 * okres) : okres;
    const Long pierwszy = host::DATE(ostatniMiesiac + 1, 1, rok);
    return {pierwszy, pierwszy + 24, pierwszy + 59, pierwszy + 179};
}

namespace {
// The combined filter: a VAT-7K or VAT-7D of quarter 4y + q, or a VAT-7 of month 12y + m.
std::string combinedFilter(long quarter, long month, Long ownId) {
    return " (((PON_TypPodatku=" + numText(TaxVat7D) + " OR PON_TypPodatku=" + numText(TaxVat7K) + ") " +
           " AND 4*PON_Rok+PON_Miesiac=" + numText(quarter) + ") " + " OR (PON_TypPodatku=" + numText(TaxVat7) +
           " AND 12*PON_Rok+PON_Miesiac=" + numText(month) + ")) " + " AND PON_GIDNumer<>" + numText(ownId);
}
bool combinedAccepts(long quarter, long month, const PodNag& r) {
    if ((r.TypPodatku == TaxVat7D || r.TypPodatku == TaxVat7K) && 4L * r.Rok + r.Miesiac == quarter) return true;
    return r.TypPodatku == TaxVat7 && 12L * r.Rok + r.Miesiac == month;
}
}  // namespace

namespace {
// The rules that look at the previous quarter's quarterly forms too.
bool withQuarters(PredecessorRule r) { return r == PredecessorRule::Monthly || r == PredecessorRule::Quarterly; }
bool quarterStart(Short m) { return m == 1 || m == 4 || m == 7 || m == 10; }
}  // namespace

std::string predecessorFilter(PredecessorRule r, Short y, Short m, Long ownId, bool cancelled) {
    std::string f;
    // A quarter always looks at the previous quarter or at the last month before it.
    if (r == PredecessorRule::Quarterly)
        f = combinedFilter(4L * y + m - 1, 12L * y + 3 * m - 3, ownId);
    else if (withQuarters(r) && quarterStart(m))
        f = combinedFilter(4L * y + (m - 1) / 3, 12L * y + m - 1, ownId);
    else
        f = "PON_TypPodatku=" + numText(TaxVat7) + " AND 12*PON_Rok+PON_Miesiac<" + numText(12L * y + m) +
            " AND PON_GIDNumer<>" + numText(ownId);
    // Decision: a cancelled return ("Anulowana") settles nothing, so its amount carried forward is no
    // surplus of the next period; the latest declaration of the period that still stands is taken.
    return f + (cancelled ? " AND PON_Status=3" : " AND PON_Status<>3");
}

bool acceptsPredecessor(PredecessorRule rule, Short y, Short m, const PodNag& r) {
    return r.Status != 3 && ofPreviousPeriod(rule, y, m, r);
}

bool ofPreviousPeriod(PredecessorRule rule, Short y, Short m, const PodNag& r) {
    if (rule == PredecessorRule::Quarterly) return combinedAccepts(4L * y + m - 1, 12L * y + 3 * m - 3, r);
    const long previousMonth = 12L * y + m - 1;
    if (withQuarters(rule) && quarterStart(m)) return combinedAccepts(4L * y + (m - 1) / 3, previousMonth, r);
    return r.TypPodatku == TaxVat7 && 12L * r.Rok + r.Miesiac == previousMonth;
}

}  // namespace vat7
