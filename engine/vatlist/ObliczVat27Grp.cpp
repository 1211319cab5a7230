#include "engine/vatlist/ObliczVat27Grp.h"

#include <fmt/format.h>

#include "engine/vatcalc/ObliczVatUE.h"
#include "host/db/connection.h"
#include "host/rt/errors.h"
#include "host/rt/exports.h"

using host::Queue;

namespace vatlist {

// The module's T-SQL text in SQLite form, with three changes the SQL adapter cannot make: the name
// comparison of the mark carries the Polish case-insensitive collation (a computed name has none in
// SQLite, and the adapter refuses COLLATE), names are joined with || (the NOT NULL name columns make
// no part NULL), and the leading ';' of ";with" is dropped (one statement is prepared). Goods and
// services come from one statement: the period's lines are read once into lastDok (materialized,
// as its three uses read it), and the groups are those of each purchase kind, given as the last
// column.
std::string vat27GrpQueryText(Short rok, Short okres, Byte kwartalnie) {
    std::string s;
    s += "with lastDok as MATERIALIZED ( SELECT TRN_Data2, TrN_GIDNumer, TsV_NettoR , KnA_KntNumer, KnA_GIDNumer, KnA_Nip, "
         "KnA_NipPrefiks, KNA_Nazwa1 || ' ' || KNA_Nazwa2 || ' ' || KNA_Nazwa3 KNANazwa, TrN_GIDTyp , ROW_NUMBER() "
         "over (partition by KNA_KntNumer, KNA_KNAPierwotny order by TRN_Data2 desc, TRN_GIDNumer desc, "
         "TrV_KorektaDanych) rn , ROW_NUMBER() over (partition by KNA_NIP order by TRN_Data2 desc, TRN_GIDNumer "
         "desc, TrV_KorektaDanych) rn2 , TrV_KnANumer, KnA_KnaPierwotny, TsV_RodzajZakupu FROM HYK.TraNag tn3  JOIN "
         "HYK.TraVat tv3 ON tv3.TRV_GIDTyp=tn3.TRN_GIDTyp AND tv3.TRV_GIDNumer=tn3.TRN_GIDNumer ";
    s += "JOIN HYK.TraSVat ts3 ON tv3.TRV_GIDTyp=ts3.TSV_GIDTyp AND tv3.TRV_GIDNumer=ts3.TSV_GIDNumer and "
         "tv3.TRV_GIDLp = ts3.TSV_GIDLp join HYK.KntAdresy ON KnA_GIDNumer = TrV_KnANumer  WHERE tn3.TRN_Stan>=3 AND "
         "ts3.TSV_DeklRok=";
    s += std::to_string(rok);
    s += " AND ts3.TSV_DeklMiesiac " + vatcalc::periodCondition(rok, okres, kwartalnie, false) + " ";
    s += "AND tv3.TRV_ExpoNorm = 20 AND ts3.TSV_RozliczacP=1 AND tv3.TrV_StawkaPod = 0 AND tv3.TrV_FlagaVat = 2 AND "
         "KnA_KntTyp = 32 ";
    s += fmt::format("AND tn3.TRN_TrnTyp IN ({}) ", vatcalc::rules::vat27TransactionTypes);
    s += "AND tv3.TRV_GIDTyp in (2033,2041,2037,2045,1824,1832,1828,1836) ";
    s += "AND ts3.TSV_RodzajZakupu IN (1,5) ";
    s += ") ";
    s += "select l1.KNA_NIPPrefiks, l1.KNA_NIP, l1.KNANazwa, sum(l2.TSV_NettoR) TSV_NettoR, 0, l1.KnA_KntNumer , ";
    s += " l1.KnA_GIDNumer, l2.KnA_KnaPierwotny, case when l3.KNANazwa = l1.KNANazwa COLLATE PL then 16 else 0 end "
         "NazwaGr, ";
    s += " 0 CzyscKNT, 0.00 WartoscBylo, 0 IDGrupa1, 0 IDGrupa2, l2.TsV_RodzajZakupu RodzajZakupu ";
    s += "from  ";
    s += "( ";
    s += "select * from lastDok where rn=1 ";
    s += ") l1 ";
    s += "join lastDok l2 on l2.KnA_KntNumer = l1.KnA_KntNumer and l1.KnA_KnaPierwotny = l2.KnA_KnaPierwotny ";
    s += "left join lastDok l3 on l1.KnA_Nip = l3.KnA_Nip and l3.rn2 = 1 ";
    s += "group by l2.TsV_RodzajZakupu, l1.KnA_KntNumer,  l2.KnA_KnaPierwotny, l1.KnA_GIDNumer, l1.KNA_NIPPrefiks, "
         "l1.KNA_NIP, l1.KNANazwa, l3.KNANazwa ";
    return s;
}

}  // namespace vatlist

namespace {

// Runs the statement into the two queues by the purchase kind of its last column: the first nine
// columns fill the first nine fields, the rest stay zero. A failure sets the error slots as the SQL
// layer does, leaves the goods queue empty and the services queue as given.
[[nodiscard]] bool readGroups(const std::string& sql, Queue<QTTRANSVAT27B>& towary, Queue<QTTRANSVAT27B>& uslugi) {
    constexpr size_t columns = 9;
    towary.free();
    try {
        Queue<QTTRANSVAT27B> t, u;
        host::db::Statement st(sql);
        while (st.step()) {
            auto row = st.row();
            auto& q = host::valueInt(row.back()) == 5 ? u : t;
            row.resize(columns);
            q.buf = QTTRANSVAT27B{};
            q.fillBuffer(row);
            q.add();
        }
        towary = std::move(t);
        uslugi = std::move(u);
        host::clearError();
        return true;
    } catch (const host::db::DbError& e) {
        host::setFileError(host::ErrFileSystem, {}, std::to_string(e.code), e.what());
    } catch (const std::exception& e) {
        host::setFileError(host::ErrFileSystem, {}, "1", e.what());
    }
    return false;
}

}  // namespace

Short OBLICZ_VAT27_GRP(Short rok, Short okres, Queue<QTTRANSVAT27B>& towary, Queue<QTTRANSVAT27B>& uslugi,
                       Byte kwartalnie, Byte) {
    vatcalc::ServiceCall call("Oblicz_VAT27_Grp");
    if (!call.start()) return call.ZakonczProcedure();
    if (!readGroups(vatlist::vat27GrpQueryText(rok, okres, kwartalnie), towary, uslugi)) return call.ZakonczProcedure();
    call.Wynik = 1;
    return call.ZakonczProcedure();
}

HOST_EXPORT(OBLICZ_VAT27_GRP, "rok", "okres", "towary", "uslugi", "kwartalnie", "wersja")
