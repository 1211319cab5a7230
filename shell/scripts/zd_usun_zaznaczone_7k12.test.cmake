# "Usuń pozycje" of VAT-7K (12) with marked positions deletes those, not the current one, with
# their rate rows; the count of VAT-ZD sheets follows the one position left.
set(hyk_zd_pozycja_7k12
    "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) SELECT PON_GIDNumer, n, 2033, 1, 3, n, 3, 3, 'FS-' || n || '/06/2026', 82352, 82366, 0 FROM HYK.PodNag, (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3) WHERE PON_GIDTyp = 7714 AND PON_Glowna = 9060")
set(hyk_zd_stawki_7k12
    "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT PED_PONNumer, PED_Lp, PED_Lp, 23, 1, 100 * PED_Lp, 23 * PED_Lp FROM HYK.PodElemDok JOIN HYK.PodNag ON PON_GIDNumer = PED_PONNumer WHERE PON_Glowna = 9060")
hyk_script_test(hyk_script_zd_usun_zaznaczone_7k12
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT zd_usun_zaznaczone_7k12.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 195"
      && sql "${hyk_zd_pozycja_7k12}" && sql "${hyk_zd_stawki_7k12}"
  AFTER sql "SELECT 'pozycja ' || D.PED_Lp || ' ' || D.PED_NrFaktury || ' stawek ' || (SELECT COUNT(*) FROM HYK.PodElemDokVat V WHERE V.PEV_PONNumer = D.PED_PONNumer) || ' arkuszy ' || (SELECT printf('%.0f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 196) FROM HYK.PodElemDok D JOIN HYK.PodNag Z ON Z.PON_GIDNumer = D.PED_PONNumer WHERE Z.PON_Glowna = 9060"
  EXPECT "?bqWierzyciel list 3 rows"
         "> key ?bqWierzyciel Space"
         "1: * [~check120.ico] 1 | 1 |"
         "> press ?btnWZDDelete"
         "?bqWierzyciel list 1 rows"
         "1: [~check020.ico] 0 | 2 | ELTECH"
         "1: 200.00 | 200.00 | 46.00 | 46.00 | 200.00 | 46.00 |"
         "> press ?Cli_Zapisz"
         "pozycja 2 FS-2/06/2026 stawek 1 arkuszy 1"
  UNEXPECTED "[E]"
             "FS-1/06/2026 stawek"
             "FS-3/06/2026 stawek"
             "hyk:")
