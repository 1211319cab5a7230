#include "engine/vatcalc/NiezaplaconeNaDzien.h"

#include <cstdint>
#include <string>
#include <vector>

#include "host/db/sql.h"

namespace vatzd {
namespace {

// The remaining amount of one payment line as at the day, in the system currency where the line
// has it; false when there is no such line.
bool pozostajeLinii(std::int64_t typ, std::int64_t numer, std::int64_t lp, Long dzien, Decimal& kwota) {
    bool jest = false;
    host::db::runSqlParams(
        "SELECT CASE WHEN P.TRP_PozostajeSys <> 0 THEN P.TRP_PozostajeSys ELSE P.TRP_Pozostaje END, "
        "(SELECT ifnull(sum(CASE WHEN P.TRP_PozostajeSys <> 0 THEN R.ROZ_KwotaSys ELSE R.ROZ_Kwota END), 0) "
        "FROM HYK.Rozrachunki R WHERE ? > 0 AND R.ROZ_Data > ? AND ((R.ROZ_TrpTyp = P.TRP_GIDTyp AND R.ROZ_TrpNumer = "
        "P.TRP_GIDNumer AND R.ROZ_TrpLp = P.TRP_GIDLp) OR (R.ROZ_DokTyp = P.TRP_GIDTyp AND R.ROZ_DokNumer = "
        "P.TRP_GIDNumer AND R.ROZ_DokLp = P.TRP_GIDLp))) FROM HYK.TraPlat P WHERE P.TRP_GIDTyp = ? AND "
        "P.TRP_GIDNumer = ? AND P.TRP_GIDLp = ?",
        {std::int64_t(dzien), std::int64_t(dzien), typ, numer, lp}, [&](const std::vector<host::Value>& w) {
            jest = true;
            kwota = (host::valueDecimal(w[0]).value_or(Decimal{}) + host::valueDecimal(w[1]).value_or(Decimal{})).rescale(2);
        });
    return jest;
}

}  // namespace

std::optional<Niezaplacone> NiezaplaconeNaDzien(Short trpTyp, Long trpNumer, Short trpLp, Long dzien) {
    Niezaplacone n;
    if (!pozostajeLinii(trpTyp, trpNumer, trpLp, dzien, n.linii)) return std::nullopt;
    // The corrections settle against the invoice's last line: the remainder of an instalment
    // before it stays as it is.
    std::int64_t ostatnia = 0;
    host::db::runSqlParams("SELECT max(TRP_GIDLp) FROM HYK.TraPlat WHERE TRP_GIDTyp = ? AND TRP_GIDNumer = ?",
                           {std::int64_t(trpTyp), std::int64_t(trpNumer)},
                           [&](const std::vector<host::Value>& w) { ostatnia = host::valueInt(w[0]); });
    if (ostatnia == trpLp) {
        std::vector<std::vector<std::int64_t>> linie;
        host::db::runSqlParams(
            "SELECT P.TRP_GIDTyp, P.TRP_GIDNumer, P.TRP_GIDLp FROM HYK.TraNag K JOIN HYK.TraPlat P ON P.TRP_GIDTyp = "
            "K.TRN_GIDTyp AND P.TRP_GIDNumer = K.TRN_GIDNumer WHERE K.TRN_ZwrTyp = ? AND K.TRN_ZwrNumer = ? AND "
            "K.TRN_ZwrNumer <> 0 AND K.TRN_TrNTyp NOT IN (34, 35) AND (? = 0 OR K.TRN_Data2 <= ?) ORDER BY 1, 2, 3",
            {std::int64_t(trpTyp), std::int64_t(trpNumer), std::int64_t(dzien), std::int64_t(dzien)},
            [&](const std::vector<host::Value>& w) {
                linie.push_back({host::valueInt(w[0]), host::valueInt(w[1]), host::valueInt(w[2])});
            });
        for (const auto& l : linie) {
            Decimal k;
            if (pozostajeLinii(l[0], l[1], l[2], dzien, k)) n.korekt += k;
        }
    }
    n.kwota = n.linii + n.korekt;
    return n;
}

}  // namespace vatzd
