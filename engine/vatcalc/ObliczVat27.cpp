#include "engine/vatcalc/ObliczVat27.h"

#include <fmt/format.h>

#include "engine/vatcalc/ObliczVatUE.h"
#include "engine/vatcalc/OkresArgumentu.h"
#include "host/rt/exports.h"
#include "host/rt/text.h"

using host::Queue;

namespace vatcalc {
namespace {

// The line joins of one level: document, VAT line, its split by declaration period, the line's
// contractor address. `n` numbers the aliases of the level (tn1, tv1, ts1, ka1...).
std::string lineJoins(int n) {
    return fmt::format("FROM HYK.TraNag tn{0} JOIN HYK.TraVat tv{0} ON tv{0}.TRV_GIDTyp=tn{0}.TRN_GIDTyp AND "
                       "tv{0}.TRV_GIDNumer=tn{0}.TRN_GIDNumer JOIN HYK.TraSVat ts{0} ON ts{0}.TSV_GIDTyp=tv{0}.TRV_GIDTyp "
                       "AND ts{0}.TSV_GIDNumer=tv{0}.TRV_GIDNumer AND ts{0}.TSV_GIDLp=tv{0}.TRV_GIDLp JOIN HYK.KntAdresy "
                       "ka{0} ON ka{0}.KnA_GIDNumer=tv{0}.TrV_KnANumer ",
                       n);
}

// A qualifying VAT line of the period, on the aliases of level n.
std::string qualifyingLine(int n, Short rok, const std::string& period) {
    return fmt::format("tn{0}.TRN_Stan>=3 AND ts{0}.TSV_DeklRok={1} AND ts{0}.TSV_DeklMiesiac {2} AND "
                       "tv{0}.TRV_ExpoNorm=20 AND ts{0}.TSV_RozliczacP=1 AND tv{0}.TrV_StawkaPod=0 AND "
                       "tv{0}.TrV_FlagaVat=2 AND tn{0}.TRN_TrnTyp IN (3,13,20) AND tv{0}.TRV_GIDTyp IN "
                       "(2033,2041,2037,2045,1824,1832,1828,1836) ",
                       n, rok, period);
}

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

}  // namespace

std::string vat27QueryText(Short rok, Short okres, Byte kwartalnie, int rodzajZakupu) {
    const std::string period = monthList(rok, okres, kwartalnie);
    // The card type is written with a unary plus on every level: the planner must not start from
    // the card key (KntTyp) and search the period's lines again for every address of a card,
    // which grew with addresses times lines when the database has no statistics; each level
    // starts from the period's lines and looks the address up by its number.
    // Level 1: the latest document date of each card, over its qualifying lines of goods or
    // services that are no data correction.
    std::string latestDate = "SELECT ka1.KnA_KntNumer, MAX(tn1.TRN_Data2) TRNData2 " + lineJoins(1) + "WHERE " +
                             qualifyingLine(1, rok, period) +
                             "AND +ka1.KnA_KntTyp=32 AND ts1.TSV_RodzajZakupu IN (1,5) AND tv1.TrV_KorektaDanych=0 "
                             "GROUP BY ka1.KnA_KntNumer";
    // Level 2: the highest document number of that date, per card.
    std::string latestDocument = "SELECT ka2.KnA_KntNumer, MAX(tn2.TrN_GIDNumer) TrNGIDNumer " + lineJoins(2) +
                                 "JOIN (" + latestDate +
                                 ") tk ON tk.KnA_KntNumer=ka2.KnA_KntNumer AND tk.TRNData2=tn2.TRN_Data2 WHERE " +
                                 qualifyingLine(2, rok, period) +
                                 "AND +ka2.KnA_KntTyp=32 AND ts2.TSV_RodzajZakupu IN (1,5) AND "
                                 "tv2.TrV_KorektaDanych=0 GROUP BY ka2.KnA_KntNumer";
    // Level 3: the address data on that document's lines (no data corrections) of the card. The
    // cross join keeps the cards' documents outermost, so each document's lines are looked up by
    // their key instead of passing over every line of these document types of all periods.
    std::string contractorData =
        "SELECT DISTINCT ka3.KnA_KntNumer, ka3.KnA_NipE, ka3.KnA_NipPrefiks, ka3.KnA_Nazwa1, ka3.KNA_Nazwa2, "
        "ka3.KNA_Nazwa3 FROM (" +
        latestDocument +
        ") td CROSS JOIN HYK.TraVat tv3 JOIN HYK.KntAdresy ka3 ON ka3.KnA_GIDNumer=tv3.TrV_KnANumer WHERE "
        "td.TrNGIDNumer=tv3.TRV_GIDNumer AND td.KnA_KntNumer=ka3.KnA_KntNumer AND tv3.TrV_KorektaDanych=0 "
        "AND tv3.TRV_GIDTyp IN (2033,2041,2037,2045,1824,1832,1828,1836)";
    // Level 4: every qualifying line of the period counts towards its card.
    std::string common =
        "SELECT ka.KNA_NIPPrefiks, ka.KNA_NIPE, ka.KNA_Nazwa1 + ' ' + ka.KNA_Nazwa2 + ' ' + ka.KNA_Nazwa3, "
        "SUM(TSV_NettoR) suma, 0, ka.KnA_KntNumer "
        "FROM HYK.TraNag tn JOIN HYK.TraVat tv ON tv.TRV_GIDTyp=tn.TRN_GIDTyp AND tv.TRV_GIDNumer=tn.TRN_GIDNumer "
        "JOIN HYK.TraSVat ts ON ts.TSV_GIDTyp=tv.TRV_GIDTyp AND ts.TSV_GIDNumer=tv.TRV_GIDNumer AND "
        "ts.TSV_GIDLp=tv.TRV_GIDLp JOIN HYK.KntAdresy ka1 ON ka1.KnA_GIDNumer=tv.TrV_KnANumer AND +ka1.KnA_KntTyp=32 "
        "JOIN (" +
        contractorData + ") ka ON ka.KnA_KntNumer=ka1.KnA_KntNumer WHERE " +
        fmt::format("tn.TRN_Stan>=3 AND ts.TSV_DeklRok={} AND ts.TSV_DeklMiesiac {} AND tv.TRV_ExpoNorm=20 AND "
                    "ts.TSV_RozliczacP=1 AND tv.TrV_StawkaPod=0 AND tv.TrV_FlagaVat=2 AND tn.TRN_TrnTyp IN (3,13,20) "
                    "AND tv.TRV_GIDTyp IN (2033,2041,2037,2045,1824,1832,1828,1836) ",
                    rok, period);
    std::string s = host::CLIP(host::LEFT(common));
    s += fmt::format("AND ts.TSV_RodzajZakupu= {} ", rodzajZakupu);
    s += "GROUP BY ka.KnA_KntNumer, ka.KNA_NIPPrefiks, ka.KNA_NIPE, ka.KnA_Nazwa1, ka.KNA_Nazwa2, ka.KNA_Nazwa3 ";
    return host::CLIP(s);
}

}  // namespace vatcalc

namespace {
[[nodiscard]] bool readVat27(const std::string& sql, Queue<QTTRANSVAT27>& target) {
    host::db::SQLQueryClass<QTTRANSVAT27> query;
    query.Init(target);
    query.ZdefiniujKolumny(6);
    query.UstawZapytanie(sql);
    if (query.Wykonaj() != 0) {
        target.free();
        return false;
    }
    return true;
}
}  // namespace

Short OBLICZ_VAT27(Short rok, Short okres, Queue<QTTRANSVAT27>& towary, Queue<QTTRANSVAT27>& uslugi, Byte kwartalnie,
                   Byte) {
    vatcalc::okres::miesiacLubKwartal(2, "okres", okres, kwartalnie == 1);
    vatcalc::ServiceCall call("Oblicz_VAT27");
    if (!call.start()) return call.ZakonczProcedure();
    towary.free();
    if (!readVat27(vatcalc::vat27QueryText(rok, okres, kwartalnie, 1), towary)) return call.ZakonczProcedure();
    uslugi.free();
    if (!readVat27(vatcalc::vat27QueryText(rok, okres, kwartalnie, 5), uslugi)) return call.ZakonczProcedure();
    call.Wynik = 1;
    return call.ZakonczProcedure();
}

HOST_EXPORT(OBLICZ_VAT27, "rok", "okres", "towary", "uslugi", "kwartalnie", "wersja")
