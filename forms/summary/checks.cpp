// The SQL checks of a summary declaration: one live declaration per period, and the period
// checks of the forms that file and correct in one form.
#include <fmt/format.h>

#include <tuple>

#include "forms/summary/checks.h"
#include "forms/summary/form_data.h"
#include "host/db/transaction.h"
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
    const bool kwartaly = kwartalami();
    const Short q = kwartaly && kwartalna() ? Okres : Short((Okres - 1) / 3 + 1);
    std::vector<host::Value> par{std::int64_t(id.quarterlyKind), std::int64_t(p.Rok), std::int64_t(q),
                                 std::int64_t(id.monthlyKind), std::int64_t(p.Rok)};
    if (!kwartaly) par.push_back(std::int64_t(Okres));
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

// ---- the checks of the forms that file and correct in one form ------------------------------------

namespace {

host::Value liczbaSql(Long x) { return host::Value{std::int64_t{x}}; }

// The first value of a statement (0 when it gives none); false when it failed.
bool pierwsza(std::string_view sql, const std::vector<host::Value>& p, Long& out) {
    out = 0;
    return host::db::runSqlParams(sql, p, [&](const std::vector<host::Value>& r) {
               if (!r.empty() && !host::valueIsNull(r[0])) out = Long(host::valueInt(r[0]));
           }) == 0;
}

// A refused save leaves nothing: the open transaction goes back before anything else happens.
void wycofajOtwarta() {
    if (host::db::OTRANS().Aktywna()) host::db::OTRANS().Rollback();
}

}  // namespace

std::string tekstOkresu(bool miesiecznie, Short rok, Short okres) {
    return miesiecznie ? fmt::format("miesiącu {:04}/{:02}", rok, okres) : fmt::format("kwartale {:04}/{}", rok, okres);
}

void brakPodstawy(const SummaryVersion& v, const std::string& okres) {
    const std::string t = fmt::format(fmt::runtime(v.checks.noBaseText), okres);
    host::HYKERR(30415, t, t, std::string(v.checks.noBaseHint));
}

Step sprawdzDeklaracjeOkresu(const SummaryVersion& v, const PodNag& p, Short typ, Short okres) {
    if (p.Status == 0 || p.Status == 3) return Step::GoOn;
    const auto& id = v.id;
    // Bound: quarterly kind, year, quarter, monthly kind, year, first and last month.
    std::vector<host::Value> arg;
    if (typ == id.quarterlyKind)
        arg = {liczbaSql(id.quarterlyKind), liczbaSql(p.Rok), liczbaSql(okres), liczbaSql(id.monthlyKind), liczbaSql(p.Rok),
               liczbaSql(3 * okres - 2), liczbaSql(3 * okres)};
    else
        arg = {liczbaSql(id.quarterlyKind), liczbaSql(p.Rok), liczbaSql((okres - 1) / 3 + 1), liczbaSql(id.monthlyKind),
               liczbaSql(p.Rok), liczbaSql(okres), liczbaSql(okres)};
    struct Wiersz {
        Long id, korekta, numer, status;
    };
    std::vector<Wiersz> w;
    const int rc = host::db::runSqlParams(v.checks.periodDeclarations, arg, [&](const std::vector<host::Value>& r) {
        w.push_back({Long(host::valueInt(r[0])), Long(host::valueInt(r[1])), Long(host::valueInt(r[2])), Long(host::valueInt(r[3]))});
    });
    if (rc != 0) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        wycofajOtwarta();
        return Step::Refused;
    }
    for (const auto& r : w) {
        if (r.id == p.GIDNumer) continue;
        if (p.Korekta == 0 && r.korekta == 0 && r.status != 0 && r.status != 3) {
            wycofajOtwarta();
            host::HYKERR(8450);
            return Step::Refused;
        }
        if (p.Korekta > 0 && r.korekta > 0 && r.status == 0 && r.numer < p.Numer) {
            wycofajOtwarta();
            brakPodstawy(v, tekstOkresu(typ == id.monthlyKind, p.Rok, okres));
            return Step::Refused;
        }
    }
    return Step::GoOn;
}

Step sprawdzPodstaweKorekty(const SummaryVersion& v, const PodNag& p, Short rok, Short okres, bool& odrzucona) {
    odrzucona = false;
    const auto& id = v.id;
    // An accepted filing of the other kind covering the period counts as one of an earlier
    // correction: its kind and its first and last period.
    Long inny = 0, od = 0, doo = 0;
    if (p.TypPodatku == id.quarterlyKind) std::tie(inny, od, doo) = std::tuple{Long(id.monthlyKind), Long(3 * okres - 2), Long(3 * okres)};
    else if (p.TypPodatku == id.monthlyKind) std::tie(inny, od, doo) = std::tuple{Long(id.quarterlyKind), Long((okres + 2) / 3), Long((okres + 2) / 3)};
    else return Step::GoOn;
    // Bound: year, id, period, number, kind, other kind, its first and last period, version; year,
    // period, id, kind, version.
    const std::vector<host::Value> arg = {liczbaSql(rok),    liczbaSql(p.GIDNumer),  liczbaSql(okres), liczbaSql(p.Numer),
                                          liczbaSql(p.TypPodatku), liczbaSql(inny), liczbaSql(od),    liczbaSql(doo),
                                          liczbaSql(p.Wersja), liczbaSql(rok),     liczbaSql(okres), liczbaSql(p.GIDNumer),
                                          liczbaSql(p.TypPodatku), liczbaSql(p.Wersja)};
    Long wynik = 0;
    if (!pierwsza(v.checks.correctionBase, arg, wynik)) {
        // A check that cannot run cannot allow the correction.
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        odrzucona = true;
        return Step::Refused;
    }
    if (wynik == 1) {
        odrzucona = true;
        brakPodstawy(v, tekstOkresu(p.TypPodatku == id.monthlyKind, rok, okres));
        return Step::Refused;
    }
    return Step::GoOn;
}

Step pozniejszaDeklaracja(const SummaryVersion& v, const PodNag& p, Short rok, Short okres, bool& jest) {
    Long w = 0;
    // Bound: year, period, id, number, kind.
    if (!pierwsza(v.checks.laterDeclaration,
                  {liczbaSql(rok), liczbaSql(okres), liczbaSql(p.GIDNumer), liczbaSql(p.Numer), liczbaSql(p.TypPodatku)}, w)) {
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    jest = w != 0;
    return Step::GoOn;
}

Step sprawdzPozniejszaKorekte(const SummaryVersion& v, const PodNag& p) {
    Long m = 0;
    // Bound: kind, year, month, version, number.
    if (!pierwsza(v.checks.laterCorrection,
                  {liczbaSql(p.TypPodatku), liczbaSql(p.Rok), liczbaSql(p.Miesiac), liczbaSql(v.id.ponWersja), liczbaSql(p.Numer)},
                  m)) {
        // The check could not run: refuse the status change and keep the window.
        wycofajOtwarta();
        host::HYKERR(120, "PodNag", host::db::POBIERZBLADADO());
        return Step::Refused;
    }
    if (m > 0) {
        host::HYKERR(30415, std::string(v.checks.laterCorrectionText));
        return Step::Refused;
    }
    return Step::GoOn;
}

}  // namespace summary
