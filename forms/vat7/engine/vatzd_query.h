#pragma once
// The VAT-ZD positions of one side of an attachment as the form reads and counts them: one row
// per position with its amounts summed by rate and VAT flag, joined with the contractor's address
// (a position without a rate line or an address is not a position). The numbers are the form's
// own (attachment id, side).
#include <string>

#include "host/rt/types.h"

namespace vat7 {

// The derived table `a` over PodElemDok and PodElemDokVat of one attachment and side, with the
// address join after it.
inline std::string pozycjeVatZDSql(Long idZalacznika, Byte strona) {
    return "( SELECT PED_Lp AS Lp, PED_TRPTyp, PED_TRPNumer, PED_TRPLp, PEV_PONNumer, PEV_PEDLp, "
           "SUM(PEV_Netto) AS Netto, SUM(PEV_Vat) AS Vat, "
           "SUM(CASE WHEN PEV_StawkaPod = 5 THEN PEV_Netto ELSE 0 END) AS Netto5, "
           "SUM(CASE WHEN PEV_StawkaPod = 5 THEN PEV_Vat ELSE 0 END) AS Vat5, "
           "SUM(CASE WHEN PEV_StawkaPod = 7 THEN PEV_Netto ELSE 0 END) AS Netto7, "
           "SUM(CASE WHEN PEV_StawkaPod = 7 THEN PEV_Vat ELSE 0 END) AS Vat7, "
           "SUM(CASE WHEN PEV_StawkaPod = 8 THEN PEV_Netto ELSE 0 END) AS Netto8, "
           "SUM(CASE WHEN PEV_StawkaPod = 8 THEN PEV_Vat ELSE 0 END) AS Vat8, "
           "SUM(CASE WHEN PEV_StawkaPod = 23 THEN PEV_Netto ELSE 0 END) AS Netto23, "
           "SUM(CASE WHEN PEV_StawkaPod = 23 THEN PEV_Vat ELSE 0 END) AS Vat23, "
           "SUM(CASE WHEN PEV_StawkaPod = 0 AND PEV_FlagaVat = 1 THEN PEV_Netto ELSE 0 END) AS Netto0, "
           "SUM(CASE WHEN PEV_StawkaPod = 0 AND PEV_FlagaVat = 0 THEN PEV_Netto ELSE 0 END) AS NettoZW, "
           "SUM(CASE WHEN PEV_StawkaPod = 0 AND PEV_FlagaVat = 2 THEN PEV_Netto ELSE 0 END) AS NettoNP, "
           "MIN(PEV_Lp) AS PEVLp, PED_DataWystawienia, PED_TerminPlat, PED_NrFaktury, PED_KnANumer, PED_KntNumer "
           "FROM HYK.PodElemDok INNER JOIN HYK.PodElemDokVat ON PED_PONNumer = PEV_PONNumer and PED_Lp = PEV_PEDLp "
           "WHERE PED_PONNumer = " +
           std::to_string(idZalacznika) + " AND PED_StronaWD= " + std::to_string(int(strona)) +
           " "
           "group by PED_TRPTyp, PED_TRPNumer, PED_TRPLp, PEV_PONNumer, PEV_PEDLp, PED_DataWystawienia, PED_TerminPlat, "
           "PED_NrFaktury, PED_KnANumer, PED_KntNumer, PED_Lp "
           ") a "
           "inner join HYK.KntAdresy on a.PED_KnANumer = KnA_GIDNumer ";
}

// The positions of one side as a list shows them, by issue date then position: the derived table's
// columns in order (0 Lp .. 19 PEVLp), then invoice number, city, acronym, NIP, issue date, due date.
inline std::string pozycjeVatZDListaSql(Long idZalacznika, Byte strona) {
    return "select a.Lp, a.PED_TRPTyp, a.PED_TRPNumer, a.PED_TRPLp, a.PEV_PONNumer, a.PEV_PEDLp, a.Netto, a.Vat, a.Netto5, "
           "a.Vat5, a.Netto7, a.Vat7, a.Netto8, a.Vat8, a.Netto23, a.Vat23, a.Netto0, a.NettoZW, a.NettoNP, a.PEVLp, "
           "a.PED_NrFaktury, KnA_Miasto, KnA_Akronim, KnA_NipE, a.PED_DataWystawienia, a.PED_TerminPlat from " +
           pozycjeVatZDSql(idZalacznika, strona) + "order by a.PED_DataWystawienia, a.PEV_PEDLp";
}

// Deletes the VAT-ZD annexes the form of declaration `glowna` wrote that hold nothing (no
// positions, no correction documents): beside a linked notification they are no VAT-ZD of their
// own. The SQL result (0 when done). The form's save and the notification's link call it.
int UsunPusteZalacznikiVatZD(Long glowna);
// Deletes the annex `id` when it is such an annex. The SQL result.
int UsunZalacznikVatZDGdyPusty(Long id);

}  // namespace vat7
