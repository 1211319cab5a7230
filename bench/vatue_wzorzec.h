#pragma once
// The plainest statement that gives the VAT-UE computations' per-address rows (the bench rows of the
// summary computations and forms measure against it): the period's lines through the index the
// schema has on their declaration period (?1 the year, ?2 and ?3 the first and last month), the
// intra-community kinds kept by a condition on the line alone (so that a domestic line costs no
// read of its header), each kept line joined to its header by key, the rules that need the header
// (state, transaction type, a purchase is never a supply, a line has a header) checked there, one
// grouping by kind, triangular flag and address with whole-number keys, the addresses and cards
// joined to those few groups, in no order; services apart from supplies (purchase kinds 1, 5 and
// 8 only), as the forms with a services section count them. Columns: prefix, VAT number, net,
// triangular flag, card number, kind (1 supplies, 2 acquisitions, 3 services), primary address,
// address, acronym.

namespace bench {

inline constexpr const char* WzorzecVatUe =
    "SELECT a.KNA_NIPPrefiks, a.KNA_NIPE, g.s, g.t, a.KNA_KntNumer, g.r, a.KNA_KnAPierwotny, a.KNA_GIDNumer, "
    "COALESCE(k.KNT_Akronim, a.KNA_Akronim) FROM (SELECT CASE WHEN v.TRV_ExpoNorm IN (10,11,12,13) THEN 2 WHEN "
    "v.TRV_RodzajZakupu IN (1,5) THEN 1 ELSE 3 END r, CASE WHEN v.TRV_ExpoNorm IN (8,9,18,19,12,13) THEN 1 ELSE 0 "
    "END t, CASE WHEN n.TRN_GIDNumer IS NOT NULL THEN n.TRN_KnATyp ELSE d.SAN_KNATyp END at, CASE WHEN "
    "n.TRN_GIDNumer IS NOT NULL THEN n.TRN_KnANumer ELSE d.SAN_KNANumer END an, SUM(v.TRV_NettoP + v.TRV_NettoR) s "
    "FROM HYK.TraVat v LEFT JOIN HYK.TraNag n ON n.TRN_GIDTyp = v.TRV_GIDTyp AND n.TRN_GIDNumer = v.TRV_GIDNumer AND "
    "n.TRN_Stan >= 3 AND (v.TRV_ExpoNorm IN (10,11,12,13) OR n.TRN_TrNTyp NOT IN (2,4,10,21)) LEFT JOIN HYK.SadNag "
    "d ON d.SAN_GIDTyp = v.TRV_GIDTyp AND d.SAN_GIDNumer = v.TRV_GIDNumer AND d.SAN_Stan >= 3 WHERE v.TRV_DeklRok = "
    "?1 AND v.TRV_DeklMiesiac BETWEEN ?2 AND ?3 AND v.TRV_RozliczacP = 1 AND v.TRV_GIDTyp NOT IN (1489,1497,2001,"
    "2009,2034,2042,2005,2013,14339,2010,2000,2008,1616,1624,1617,1625,1600,1089,1601,3344,1490,1498,2039,2047,"
    "3376,2004,2003) AND (v.TRV_ExpoNorm IN (10,11,12,13) OR (v.TRV_ExpoNorm IN (6,7,8,9,16,17,18,19,21) AND "
    "v.TRV_RodzajZakupu IN (1,5,8))) AND (v.TRV_ExpoNorm IN (10,11,12,13) OR n.TRN_GIDNumer IS NULL OR "
    "n.TRN_VatTyp <> 1) AND (n.TRN_GIDNumer IS NOT NULL OR d.SAN_GIDNumer IS NOT NULL) GROUP BY 1, 2, 3, 4) g JOIN "
    "HYK.KntAdresy a ON a.KNA_GIDTyp = g.at AND a.KNA_GIDNumer = g.an LEFT JOIN HYK.KntKarty k ON k.KNT_GIDTyp = "
    "a.KNA_KntTyp AND k.KNT_GIDNumer = a.KNA_KntNumer WHERE g.s <> 0";

}  // namespace bench
