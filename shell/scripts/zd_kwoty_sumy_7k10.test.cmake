# The VAT-ZD totals of the quarterly forms of 2016 and 2015: whole units, halves away from zero,
# under "(zaokrąglone)" beside the exact sums, and an amount corrected in place moves only its own
# rate's total and the sum of its kind (net or VAT); the amount typed again as it stands changes
# nothing. The corrected amounts are stored as typed. Each case: name|PON_Wersja|title.
foreach(przypadek IN ITEMS "7k10|10|Deklaracja VAT-7K (10) [VAT_7K_10]" "7k9|9|Deklaracja VAT-7K (9) [VAT_7K_9]")
  hyk_case("${przypadek}" nazwa wersja tytul)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  set(zd "(SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Glowna = ${deklaracja})")
  hyk_script_test(hyk_script_zd_kwoty_sumy_${nazwa}
    EXPORT VAT_7
    SCRIPT zd_kwoty_sumy_7k10.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT ${deklaracja}"
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp = 195 AND POE_GIDNumer = ${deklaracja}"
        && sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPFirma, PED_TRPNumer, PED_TRPLp, PED_KnANumer, PED_KntNumer, PED_NrFaktury, PED_DataWystawienia, PED_TerminPlat, PED_StronaWD) SELECT ${zd}, 1, 2033, 1, 1, 3, 3, 3, 'FS-1/01/2016', 76200, 76214, 0 UNION ALL SELECT ${zd}, 2, 2033, 1, 2, 3, 3, 3, 'FS-2/01/2016', 76200, 76214, 0"
        && sql "INSERT INTO HYK.PodElemDokVat (PEV_PONNumer, PEV_PEDLp, PEV_Lp, PEV_StawkaPod, PEV_FlagaVat, PEV_Netto, PEV_Vat) SELECT ${zd}, 1, 1, 23, 1, 1000, 230 UNION ALL SELECT ${zd}, 1, 2, 8, 1, 100, 8 UNION ALL SELECT ${zd}, 1, 3, 0, 0, 34.5, 0 UNION ALL SELECT ${zd}, 2, 1, 23, 1, 100, 45.94"
    AFTER sql "SELECT 'pozycja ' || PEV_PEDLp || ' stawka ' || printf('%d', PEV_StawkaPod) || '/' || PEV_FlagaVat || ': ' || printf('%.2f', PEV_Netto) || ' ' || printf('%.2f', PEV_Vat) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = ${zd} ORDER BY PEV_PEDLp, PEV_Lp"
    EXPECT "== ${tytul} =="
           "1: 1235.00 | 1234.50 | 284.00 | 283.94 | 1100.00 | 275.94 | 100.00 | 8.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 34.50 | 0.00"
           "> edit ?bqWierzyciel 2 11 150.00"
           "1: 1285.00 | 1284.50 | 284.00 | 283.94 | 1150.00 | 275.94 | 100.00 | 8.00 |"
           "> edit ?bqWierzyciel 1 14 10.00"
           "1: 1285.00 | 1284.50 | 286.00 | 285.94 | 1150.00 | 275.94 | 100.00 | 10.00 |"
           "> edit ?bqWierzyciel 1 20 40.00"
           "1: 1290.00 | 1290.00 | 286.00 | 285.94 | 1150.00 | 275.94 | 100.00 | 10.00 | 0.00 | 0.00 | 0.00 | 0.00 | 0.00 | 40.00 | 0.00"
           "> edit ?bqWierzyciel 1 11 1000.00"
           "> press ?Cli_Zapisz"
           "pozycja 1 stawka 23/1: 1000.00 230.00"
           "pozycja 1 stawka 8/1: 100.00 10.00"
           "pozycja 1 stawka 0/0: 40.00 0.00"
           "pozycja 2 stawka 23/1: 150.00 45.94"
    UNEXPECTED "[E]"
               "[2862]"
               "hyk:")
endforeach()
