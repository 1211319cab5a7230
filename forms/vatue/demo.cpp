// VAT-UE (5) of the latest complete month of the register that has intra-community lines, made
// headless through the summary engine for the host program's demo: the period search opens the
// month's declaration (a second run takes over the stored one and adds none), the computation
// fills sections C, D and E, the save stores them, and the result is described as text.
#include <fmt/format.h>

#include <string>

#include "forms/summary/form_data.h"
#include "forms/vatue/v5.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/date.h"
#include "host/rt/exports.h"

namespace {

using host::db::buf;
using summary::Step;

}  // namespace

// raport: the description. 0 when the declaration was computed and saved (or shown, when the
// month's declaration is no longer in "Bufor").
Short VATUE_5_DEMO(std::string& raport) {
    const auto& v = vatue::ue5;
    const Long dzis = host::TODAY();
    const int biezacy = host::YEAR(dzis) * 12 + host::MONTH(dzis) - 1;
    host::Value rok, miesiac;
    host::db::runSqlParams(
        "SELECT TRV_DeklRok, TRV_DeklMiesiac FROM HYK.TraVat WHERE TRV_ExpoNorm IN (6,7,8,9,10,11,12,13,16,17,18,19,21) "
        "AND TRV_DeklRok * 12 + TRV_DeklMiesiac - 1 < ? ORDER BY TRV_DeklRok DESC, TRV_DeklMiesiac DESC LIMIT 1",
        {std::int64_t(biezacy)}, [&](const std::vector<host::Value>& r) {
            rok = r[0];
            miesiac = r[1];
        });
    if (host::valueIsNull(rok)) {
        raport += "VAT-UE (5): the register has no intra-community lines before the current month\n";
        return 0;
    }
    host::db::BufferGuard<PodNag> zachowany;
    summary::SummaryData f(v, v.id.monthlyKind);
    host::db::CLEAR<PodNag>();
    auto& p = buf<PodNag>();
    p.Rok = Short(host::valueInt(rok));
    p.Miesiac = Short(host::valueInt(miesiac));
    f.ZadanieWejsciowe = f.Zadanie = 1;
    f.NowaDeklaracja = true;
    if (f.UstawStatus() != Step::GoOn) return 1;
    const bool nowa = f.Zadanie == 1;
    const bool bufor = p.Status == 0;
    if (bufor && (f.ObliczFormularz() != Step::GoOn || f.ZapiszFormularz() != Step::GoOn)) {
        if (nowa) (void)f.UsunNaglowek();
        return 1;
    }
    raport += fmt::format("{} for {:02}/{:04} ({}), number {}, status {}, id {}\n", v.id.title, p.Miesiac, p.Rok,
                          nowa ? "new" : bufor ? "taken over and recomputed" : "stored, shown as it is", p.Numer,
                          f.sStatus, p.GIDNumer);
    static constexpr const char* nazwy[] = {"C supplies", "D acquisitions", "E services"};
    for (std::size_t i = 0; i < f.sekcje.size(); ++i) {
        const auto& s = f.sekcje[i];
        raport += fmt::format("  section {}: {} position(s), {} continuation sheet(s)\n", nazwy[i], s.grupy.records(),
                              s.arkusze);
        for (const auto& g : s.grupy)
            raport += fmt::format("    {:<3}{:<22}{:>14}{}\n", g.Kraj, g.Nip, g.Wartosc.toString(2),
                                  g.Trojstronne ? "  triangular" : "");
        raport += fmt::format("    total {} (triangular {})\n", s.sumaN.toString(2), s.sumaT.toString(2));
    }
    const auto cos = host::valueInt(host::db::scalar(
        "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp BETWEEN ? AND ?",
        {std::int64_t{p.GIDTyp}, std::int64_t{p.GIDNumer}, std::int64_t{v.callOffStock.firstItem},
         std::int64_t{v.callOffStock.lastItem}}));
    raport += fmt::format("  call-off stock rows: {}\n", cos);
    return 0;
}

HOST_EXPORT(VATUE_5_DEMO, "raport")
