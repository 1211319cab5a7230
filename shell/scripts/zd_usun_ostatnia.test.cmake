# Deleting the last row of a list leaves its selection on the row that is now last (it stayed past
# the rows, "1 rows, row 2 selected", and the next "Usuń pozycje" did nothing): on VAT-7K (12)'s
# creditor positions the second delete takes the position left, and none is stored.
hyk_script_test(hyk_script_zd_usun_ostatnia
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT zd_usun_ostatnia.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 195"
      && sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) SELECT PON_GIDNumer, n, 2033, 1, 3, n, 3, 3, 'FS-' || n || '/06/2026', 82352, 82366, 0 FROM HYK.PodNag, (SELECT 1 AS n UNION SELECT 2) WHERE PON_GIDTyp = 7714 AND PON_Glowna = 9060"
      && sql "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT PED_PONNumer, PED_Lp, PED_Lp, 23, 1, 100 * PED_Lp, 23 * PED_Lp FROM HYK.PodElemDok JOIN HYK.PodNag ON PON_GIDNumer = PED_PONNumer WHERE PON_Glowna = 9060"
  AFTER sql "SELECT 'pozycji ' || COUNT(*) FROM HYK.PodElemDok D JOIN HYK.PodNag Z ON Z.PON_GIDNumer = D.PED_PONNumer WHERE Z.PON_Glowna = 9060"
  EXPECT "?bqWierzyciel list 2 rows, row 2 selected"
         "> press ?btnWZDDelete"
         "?bqWierzyciel list 1 rows, row 1 selected"
         "> press ?btnWZDDelete"
         "?bqWierzyciel list 0 rows"
         "> press ?Cli_Zapisz"
         "pozycji 0"
  UNEXPECTED "[E]" "row 2 selected\n  ?btnWZDDelete" "hyk:")
