// The link of a VAT-ZD notification to its main declaration: the exported lookup, the texts of
// the main declaration, and the rules for linking and unlinking.
#include <fmt/format.h>

#include "forms/vatzd/zawiadomienie.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"

Long VATZD_PRZYLACZ(Long id, Short rok, Byte miesiac, Byte kwartal) {
    const Long rodzaj = kwartal != 0 ? 15 : 1;
    Long wynik = 0;
    // Of several open declarations the latest filed one (highest number, then id) is proposed. The
    // VAT-ZD annex the declaration's form writes at every save holds options only while it has no
    // positions: it is no other VAT-ZD, and the declaration drops it once the notification is linked.
    host::db::runSqlParams(
        "select g.PON_GIDNumer from hyk.PodNag g where g.PON_TypPodatku = ? and g.PON_Rok = ? and g.PON_Miesiac = ? and "
        "g.PON_Kwartal = ? and g.PON_Status = 0 and NOT EXISTS (select 1 from hyk.PodNag z where g.PON_GIDNumer = z.PON_Glowna "
        "and z.PON_GIDTyp = 7714 and z.PON_GIDNumer <> ? and (z.PON_Wersja = 2 or exists (select 1 from hyk.PodElemDok "
        "where PED_PONNumer = z.PON_GIDNumer))) order by g.PON_Numer desc, g.PON_GIDNumer desc",
        {std::int64_t{rodzaj}, std::int64_t{rok}, std::int64_t{miesiac}, std::int64_t{kwartal}, std::int64_t{id}},
        [&](const std::vector<host::Value>& r) {
            if (wynik == 0) wynik = Long(host::valueInt(r[0]));
        });
    return wynik;
}
HOST_EXPORT(VATZD_PRZYLACZ, "id", "rok", "miesiac", "kwartal")

namespace vatzd {

TekstyGlownej tekstyGlownej(const PodNag& g) {
    TekstyGlownej t;
    t.rodzaj = g.TypPodatku == 1 ? fmt::format("VAT-7({})", g.Wersja - 1) : fmt::format("VAT-7K({})", g.Wersja);
    t.okres = fmt::format("{:04}.{:02}", g.Rok, g.Miesiac);
    t.status = g.Status == 1 ? "Zaakceptowana" : g.Status == 2 ? "Zatwierdzona" : g.Status == 3 ? "Anulowana" : "Bufor";
    return t;
}

std::optional<PodNag> czytajDeklaracje(Long id) {
    std::optional<PodNag> wynik;
    const auto& t = PodNag::table();
    std::string kolumny;
    for (const auto& c : t.columns) kolumny += (kolumny.empty() ? "\"" : ", \"") + c.column + "\"";
    host::db::Statement st("SELECT " + kolumny + " FROM HYK.\"" + t.name + "\" WHERE PON_GIDNumer = ?");
    st.bind(1, std::int64_t{id});
    if (st.step()) {
        PodNag p;
        host::db::detail::load(p, st.row());
        wynik = p;
    }
    return wynik;
}

bool moznaOdlaczyc(const PodNag& g) {
    const char* powod = g.Status == 1 ? "zaakceptowana" : g.Status == 2 ? "zatwierdzona" : g.Status == 3 ? "anulowana" : nullptr;
    if (!powod) return true;
    host::HYKERR(30522, fmt::format("Deklaracja nadrzędna została {} nie można odłączyć załącznika.", powod));
    return false;
}

bool moznaPrzylaczyc(const PodNag& w) {
    if (w.TypPodatku == 1 || w.TypPodatku == 15) return true;
    host::HYKERR(30522, "Zawiadomienie VAT-ZD można dołączyć tylko do deklaracji VAT-7 lub VAT-7K.");
    return false;
}

}  // namespace vatzd
