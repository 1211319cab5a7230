# The VAT-ZD totals of VAT-7 (16) outside company 257: "(zaokrąglone)" shows whole units, halves away
# from zero, beside the exact totals: two creditor positions of 617.28 net and 0.25 VAT at 23 % show
# 1235.00 beside 1234.56 and 1.00 beside 0.50; the positions are left as they were.
set(deklaracja "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17)")
set(zd "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${deklaracja})")
hyk_script_test(hyk_script_zd_sumy_7_16
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT zd_sumy_7_16.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17"
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp = 195 AND POE_GIDNumer = ${deklaracja}"
      && sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) SELECT ${zd}, n, 2033, 1, 3, n, 3, 3, 'FS-' || n || '/11/2016', 76200, 76214, 0 FROM (SELECT 1 AS n UNION SELECT 2)"
      && sql "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT PED_PONNumer, PED_Lp, 1, 23, 1, 617.28, 0.25 FROM HYK.PodElemDok WHERE PED_PONNumer = ${zd}"
  AFTER sql "SELECT 'pozycje 23% ' || printf('%.2f', SUM(PEV_Netto)) || ' / ' || printf('%.2f', SUM(PEV_Vat)) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = ${zd}"
  EXPECT "== Deklaracja VAT-7 (16) [VAT_7_16] =="
         "> select ?CurrentTab 9"
         "?bqWierzycielSumy list 1 rows"
         "1: 1235.00 | 1234.56 | 1.00 | 0.50 | 1234.56 | 0.50 |"
         "pozycje 23% 1234.56 / 0.50"
  UNEXPECTED "[E]"
             "hyk:")
