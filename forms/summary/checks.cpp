// The SQL checks of a summary declaration: one live declaration per period.
#include "forms/summary/form_data.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/svc/messages.h"

namespace summary {

using host::db::buf;

Step SummaryData::SprawdzOkres() {
    const auto& p = buf<PodNag>();
    const auto& id = v_->id;
    // A form that serves quarters: its own quarter, or the quarter of its month; the months of a
    // quarter (the record's text takes them as a range).
    const bool kwartalami = v_->period.kind == PeriodKind::QuarterOrMonth;
    const Short q = kwartalami && kwartalna() ? Okres : Short((Okres - 1) / 3 + 1);
    std::vector<host::Value> par{std::int64_t(id.quarterlyKind), std::int64_t(p.Rok), std::int64_t(q),
                                 std::int64_t(id.monthlyKind), std::int64_t(p.Rok)};
    if (!kwartalami) par.push_back(std::int64_t(Okres));
    else if (kwartalna()) par.insert(par.end(), {std::int64_t(3 * q - 2), std::int64_t(3 * q)});
    else par.insert(par.end(), {std::int64_t(Okres), std::int64_t(Okres)});
    bool odmowa = false;
    int rc = host::db::runSqlParams(
        v_->checks.periodConflict, par,
        [&](const std::vector<host::Value>& r) {
            const Long gid = Long(host::valueInt(r[0]));
            const Short typ = Short(host::valueInt(r[1]));
            const int status = int(host::valueInt(r[2]));
            // Several corrections of one kind may exist for a period, never a quarterly and a monthly one.
            if (gid != p.GIDNumer && status != 3 && (!correction() || typ != p.TypPodatku)) odmowa = true;
        });
    if (rc != 0) {
        blad_ = host::db::POBIERZBLADADO();
        host::HYKERR(120, "PodNag", blad_, "SprawdzOkres");
        return Step::Refused;
    }
    if (odmowa) {
        host::HYKERR(8450);
        return Step::Refused;
    }
    return Step::GoOn;
}

std::pair<Short, Short> SummaryData::wersjePozniejszychKorekt() const {
    const auto& c = v_->checks;
    // A correction that follows the version of what it corrects is refused by its own version's ones.
    return c.laterOfWorkingVersion ? std::pair{Wersja, Wersja} : std::pair{c.laterFrom, c.laterTo};
}

}  // namespace summary
