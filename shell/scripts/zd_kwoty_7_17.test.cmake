# The VAT-ZD amounts of VAT-7 (17) are corrected in place only in the rate columns and never below
# zero: a VAT of -5 at 23 % is refused (the generated position keeps 920.00), and the "Korekta VAT"
# column opens no editor.
hyk_script_test(hyk_script_zd_kwoty_7_17
  EXPORT VAT_7_17
  SCRIPT zd_kwoty_7_17.txt
  RC 1
  ARGS --podnag 9043 --request 2 "2026;11"
  BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 11 WHERE PON_GIDNumer IN (9043, 9044)" &&
         sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 195"
  AFTER sql "SELECT 'VAT 23% ' || printf('%.2f', SUM(PEV_Vat)) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = 9044 AND PEV_StawkaPod = 23"
  EXPECT "> edit ?bqWierzyciel 1 12 -5"
         "1: 5000.00 | 5000.00 | 1000.00 | 1000.00 | 4000.00 | 920.00 |"
         "> edit ?bqWierzyciel 1 10 10"
         "?bqWierzyciel does not take that"
         "VAT 23% 920.00"
  UNEXPECTED "[E]"
             "| -5.00 |")
