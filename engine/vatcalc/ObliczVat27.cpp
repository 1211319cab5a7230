#include "engine/vatcalc/ObliczVat27.h"

#include <fmt/format.h>

#include "engine/vatcalc/ObliczVatUE.h"
#include "engine/vatcalc/OkresArgumentu.h"
#include "host/db/sql.h"
#include "host/rt/exports.h"

using host::Queue;

namespace vatcalc {
namespace {

// The period's months as a list: for a quarter the planner without statistics estimates a range
// of months as so few lines that it scans the per-card subqueries once for every line instead of
// indexing them; three listed months are estimated as three months.
std::string monthList(Short rok, Short okres, Byte kwartalnie) {
    if (kwartalnie != 1) return periodCondition(rok, okres, kwartalnie, false);
    const Months m = monthsOf(rok, okres, kwartalnie, false);
    std::string s = "IN (";
    for (Short month = m.first; month <= m.last; ++month) s += fmt::format("{}{}", month == m.first ? "" : ",", month);
    return s + ")";
}

constexpr const char* DocumentTypes = "2033,2041,2037,2045,1824,1832,1828,1836";

}  // namespace

std::string vat27QueryText(Short rok, Short okres, Byte kwartalnie) {
    // The period's qualifying lines of goods and services, read once through the period index of
    // their splits, each joined to its line, document and address by key, with what the steps
    // below take of them.
    std::string s = fmt::format(
        "WITH linie AS MATERIALIZED (SELECT ka.KnA_KntNumer KntNumer, tn.TRN_Data2 Data2, tn.TrN_GIDNumer GIDNumer, "
        "ts.TSV_RodzajZakupu Rodzaj, ts.TSV_NettoR NettoR, tv.TrV_KorektaDanych KorektaDanych FROM HYK.TraSVat ts "
        "JOIN HYK.TraVat tv ON tv.TRV_GIDTyp=ts.TSV_GIDTyp AND tv.TRV_GIDNumer=ts.TSV_GIDNumer AND "
        "tv.TRV_GIDLp=ts.TSV_GIDLp JOIN HYK.TraNag tn ON tn.TRN_GIDTyp=tv.TRV_GIDTyp AND "
        "tn.TRN_GIDNumer=tv.TRV_GIDNumer JOIN HYK.KntAdresy ka ON ka.KnA_GIDNumer=tv.TrV_KnANumer WHERE "
        "ts.TSV_DeklRok={} AND ts.TSV_DeklMiesiac {} AND ts.TSV_RozliczacP=1 AND ts.TSV_RodzajZakupu IN (1,5) AND "
        "tv.TRV_ExpoNorm=20 AND tv.TrV_StawkaPod=0 AND tv.TrV_FlagaVat=2 AND tv.TRV_GIDTyp IN ({}) AND "
        "tn.TRN_Stan>=3 AND tn.TRN_TrnTyp IN ({}) AND +ka.KnA_KntTyp=32), ",
        rok, monthList(rok, okres, kwartalnie), DocumentTypes, rules::vat27TransactionTypes);
    // The latest document date of each card, over its lines that are no data correction; then the
    // highest document number of that date.
    s += "daty AS (SELECT KntNumer, MAX(Data2) Data2 FROM linie WHERE KorektaDanych=0 GROUP BY KntNumer), "
         "dokumenty AS (SELECT l.KntNumer, MAX(l.GIDNumer) GIDNumer FROM daty d JOIN linie l ON "
         "l.KntNumer=d.KntNumer AND l.Data2=d.Data2 WHERE l.KorektaDanych=0 GROUP BY l.KntNumer), ";
    // The address data on that document's lines (no data corrections) of the card: each
    // document's lines looked up by their key.
    s += fmt::format(
        "dane AS (SELECT DISTINCT ka3.KnA_KntNumer, ka3.KnA_NipE, ka3.KnA_NipPrefiks, ka3.KnA_Nazwa1, ka3.KNA_Nazwa2, "
        "ka3.KNA_Nazwa3 FROM dokumenty td CROSS JOIN HYK.TraVat tv3 JOIN HYK.KntAdresy ka3 ON "
        "ka3.KnA_GIDNumer=tv3.TrV_KnANumer WHERE td.GIDNumer=tv3.TRV_GIDNumer AND td.KntNumer=ka3.KnA_KntNumer AND "
        "tv3.TrV_KorektaDanych=0 AND tv3.TRV_GIDTyp IN ({})), ",
        DocumentTypes);
    // Every line counts towards its card and kind; a card's sum goes with each of its address data.
    s += "sumy AS (SELECT KntNumer, Rodzaj, SUM(NettoR) suma FROM linie GROUP BY KntNumer, Rodzaj) "
         "SELECT ka.KNA_NIPPrefiks, ka.KNA_NIPE, ka.KNA_Nazwa1 + ' ' + ka.KNA_Nazwa2 + ' ' + ka.KNA_Nazwa3, s.suma, 0, "
         "ka.KnA_KntNumer, s.Rodzaj FROM sumy s JOIN dane ka ON ka.KnA_KntNumer=s.KntNumer ORDER BY s.Rodzaj, "
         "ka.KnA_KntNumer, ka.KNA_NIPPrefiks, ka.KNA_NIPE, ka.KnA_Nazwa1, ka.KNA_Nazwa2, ka.KNA_Nazwa3";
    return s;
}

}  // namespace vatcalc

Short OBLICZ_VAT27(Short rok, Short okres, Queue<QTTRANSVAT27>& towary, Queue<QTTRANSVAT27>& uslugi, Byte kwartalnie,
                   Byte) {
    vatcalc::okres::miesiacLubKwartal(2, "okres", okres, kwartalnie == 1);
    vatcalc::ServiceCall call("Oblicz_VAT27");
    if (!call.start()) return call.ZakonczProcedure();
    // Both kinds in one read; the queues take the rows only when it ran to its end.
    Queue<QTTRANSVAT27> t, u;
    const int rc = host::db::runSql(vatcalc::vat27QueryText(rok, okres, kwartalnie), [&](const std::vector<host::Value>& r) {
        auto& q = host::valueInt(r[6]) == 5 ? u : t;
        q.buf = QTTRANSVAT27{};
        q.fillBuffer(std::vector<host::Value>(r.begin(), r.begin() + 6));
        q.add();
    });
    towary.free();
    if (rc != 0) return call.ZakonczProcedure();
    towary = std::move(t);
    uslugi = std::move(u);
    call.Wynik = 1;
    return call.ZakonczProcedure();
}

HOST_EXPORT(OBLICZ_VAT27, "rok", "okres", "towary", "uslugi", "kwartalnie", "wersja")
