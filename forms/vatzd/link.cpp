// The link of a VAT-ZD notification to its main declaration: the exported lookup, the texts of
// the main declaration, the rules for linking and unlinking, and the main declaration's boxes that
// follow the link.
#include <fmt/format.h>

#include <optional>

#include "forms/vat7/engine/form_data.h"
#include "forms/vat7/engine/vatzd_query.h"
#include "forms/vat7/versions/registry.h"
#include "forms/vatzd/zawiadomienie.h"
#include "host/db/connection.h"
#include "host/db/record.h"
#include "host/db/schema/declaration_changes.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"
#include "host/svc/messages.h"

Long VATZD_PRZYLACZ(Long id, Short rok, Byte miesiac, Byte kwartal) {
    const Long rodzaj = kwartal != 0 ? 15 : 1;
    Long wynik = 0;
    // Of several open declarations the latest filed one (highest number, then id) is proposed. The
    // VAT-ZD annex the declaration's form writes at every save holds options only while it has no
    // positions: it is no other VAT-ZD, and the declaration drops it once the notification is linked.
    // A VAT-7K is quarterly by its kind: its form keeps the quarter in its month and stores no
    // quarter flag, so the flag is asked of the monthly kind only.
    host::db::runSqlParams(
        "select g.PON_GIDNumer from hyk.PodNag g where g.PON_TypPodatku = ? and g.PON_Rok = ? and g.PON_Miesiac = ? and "
        "(g.PON_Kwartal = ? or g.PON_TypPodatku = 15) and g.PON_Status = 0 and NOT EXISTS (select 1 from hyk.PodNag z where g.PON_GIDNumer = z.PON_Glowna "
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

Long zapisanaGlowna(Long id) {
    Long glowna = 0;
    host::db::runSqlParams("SELECT PON_Glowna FROM HYK.PodNag WHERE PON_GIDTyp = ? AND PON_GIDNumer = ?",
                           {std::int64_t{GidTypZD}, std::int64_t{id}},
                           [&](const std::vector<host::Value>& r) { glowna = Long(host::valueInt(r[0])); });
    return glowna;
}

namespace {
constexpr Short PoleZawiadomienia = 195, PoleLiczbyZalacznikow = 196;

bool niezapisane(const char* tabela) {
    host::HYKERR(1012, tabela, host::db::POBIERZBLADADO());
    return false;
}
}  // namespace

bool UzgodnijDeklaracjeGlowna(Long glowna) {
    if (glowna <= 0) return true;
    const auto g = czytajDeklaracje(glowna);
    if (!g) return true;
    // What the declaration files of its VAT-ZD changed here, outside its window's save: a window
    // holding it elsewhere must not write its older copy back.
    if (host::db::markDeclarationChanged(glowna) != 0) return niezapisane("PodNag");
    const auto* v = vat7::findVersion(g->GIDTyp, g->Wersja);
    if (!v || v->features.vatZd == vat7::VatZdMode::None) return true;
    // The notification the declaration's form takes for its VAT-ZD: the last one linked.
    Long zd = 0;
    if (host::db::EXECSQL_LONG("SELECT ifnull(max(PON_GIDNumer), 0) FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Wersja = 2 "
                               "AND PON_Glowna = " + std::to_string(glowna),
                               zd) != 0)
        return niezapisane("PodNag");
    Decimal tak, zalacznikow;
    if (zd > 0) {
        if (vat7::UsunPusteZalacznikiVatZD(glowna) != 0) {
            host::HYKERR(1010, "PodNag - Usuwanie załączników ", host::db::POBIERZBLADADO());
            return false;
        }
        Long n = 0;
        if (host::db::EXECSQL_LONG("select count(*) from " + vat7::pozycjeVatZDSql(zd, 0), n) != 0) return niezapisane("PodElemDok");
        tak = Decimal(1);
        // Eight creditor positions to an attachment, as the declaration's form counts them.
        zalacznikow = Decimal(long(n == 0 ? 0 : (n - 1) / 8 + 1));
    } else {
        // No notification left: an annex of the declaration's own with creditor positions keeps the
        // box as the declaration's form set it; without one there is no VAT-ZD to report.
        Long n = 0;
        if (host::db::EXECSQL_LONG("SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_StronaWD = 0 AND PED_PONNumer IN (SELECT "
                                   "PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = " +
                                       std::to_string(glowna) + ")",
                                   n) != 0)
            return niezapisane("PodElemDok");
        if (n > 0) return true;
    }
    const std::string gdzie = " WHERE POE_GIDTyp = ? AND POE_GIDNumer = ? AND POE_GIDLp = ?";
    if (host::db::runSqlParams("UPDATE HYK.PodElem SET POE_Opis = ?, POE_KwotaL = 0" + gdzie,
                               {vat7::liczbaJakoTekst(tak), std::int64_t{g->GIDTyp}, std::int64_t{glowna},
                                std::int64_t{PoleZawiadomienia}}) != 0 ||
        host::db::runSqlParams("UPDATE HYK.PodElem SET POE_KwotaL = ?, POE_KwotaM = 1" + gdzie,
                               {zalacznikow, std::int64_t{g->GIDTyp}, std::int64_t{glowna},
                                std::int64_t{PoleLiczbyZalacznikow}}) != 0)
        return niezapisane("PodElem");
    return true;
}

bool NumerujVatZD(PodNag& zd) {
    bool zapisany = false;
    if (zd.GIDNumer > 0 &&
        host::db::runSqlParams("SELECT PON_Rok, PON_Miesiac, PON_Kwartal, PON_Numer FROM HYK.PodNag WHERE PON_GIDTyp = ? AND "
                               "PON_GIDNumer = ?",
                               {std::int64_t{GidTypZD}, std::int64_t{zd.GIDNumer}}, [&](const std::vector<host::Value>& r) {
                                   zapisany = host::valueInt(r[0]) == zd.Rok && host::valueInt(r[1]) == zd.Miesiac &&
                                              (host::valueInt(r[2]) != 0) == (zd.Kwartal != 0) &&
                                              host::valueInt(r[3]) == zd.Numer && zd.Numer > 0;
                               }) != 0)
        return false;
    if (zapisany) return true;
    // The next of its own period: the kind, year and month, and the period kind (month or
    // quarter, which number apart), without its own row (added at opening as a month's).
    std::optional<Long> max;
    if (host::db::runSqlParams("SELECT ISNULL(MAX(PON_Numer), 0) FROM HYK.PodNag WHERE PON_TypPodatku = ? AND PON_Rok = ? AND "
                               "PON_Miesiac = ? AND (CASE WHEN PON_Kwartal <> 0 THEN 1 ELSE 0 END) = ? AND PON_GIDNumer <> ?",
                               {std::int64_t{TypPodatkuZD}, std::int64_t{zd.Rok}, std::int64_t{zd.Miesiac},
                                std::int64_t{zd.Kwartal != 0 ? 1 : 0}, std::int64_t{zd.GIDNumer}},
                               [&](const std::vector<host::Value>& r) { max = Long(host::valueInt(r[0])); }) != 0 ||
        !max)
        return false;
    zd.Numer = *max + 1;
    return true;
}

bool UzgodnijDeklaracjeGlowne(Long dotad, Long teraz) {
    return (dotad == teraz || UzgodnijDeklaracjeGlowna(dotad)) && UzgodnijDeklaracjeGlowna(teraz);
}

bool moznaPrzylaczyc(const PodNag& w) {
    if (w.TypPodatku == 1 || w.TypPodatku == 15) return true;
    host::HYKERR(30522, "Zawiadomienie VAT-ZD można dołączyć tylko do deklaracji VAT-7 lub VAT-7K.");
    return false;
}

}  // namespace vatzd
