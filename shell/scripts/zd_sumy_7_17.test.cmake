# The VAT-ZD totals "(zaokrąglone)" of VAT-7 (17) and its edition 2018B are whole units, halves away
# from zero, unless the declaration keeps its amounts in cents (item 171), when they are the exact
# totals: a generated creditor position corrected in place to a net of 4000.56 and a VAT of 920.40 at
# 23 % shows 5001.00 and 1000.00 beside the exact 5000.56 and 1000.40, or the exact amounts twice,
# and the position keeps the corrected amounts. "NAME|EXPORT|ITEM 171|NET ROUNDED|VAT ROUNDED".
foreach(wiersz IN ITEMS "7_17|VAT_7_17|0|5001.00|1000.00" "7_17_grosze|VAT_7_17|1|5000.56|1000.40"
                        "2018b|VAT_7_17_2018B|0|5001.00|1000.00" "2018b_grosze|VAT_7_17_2018B|1|5000.56|1000.40")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 eksport)
  list(GET wiersz 2 grosze)
  list(GET wiersz 3 netto)
  list(GET wiersz 4 vat)
  hyk_script_test(hyk_script_zd_sumy_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_sumy_7_17.txt
    ARGS --podnag 9043 --request 2 "2026;11"
    BEFORE sql "UPDATE HYK.PodNag SET PON_Rok = 2026, PON_Miesiac = 11 WHERE PON_GIDNumer IN (9043, 9044)" &&
           sql "UPDATE HYK.PodElem SET POE_KwotaL = ${grosze} WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 171" &&
           sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDNumer = 9043 AND POE_GIDLp = 195"
    AFTER sql "SELECT 'pozycja 23% ' || printf('%.2f', SUM(PEV_Netto)) || ' / ' || printf('%.2f', SUM(PEV_Vat)) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = 9044 AND PEV_StawkaPod = 23"
    EXPECT "> press ?btnPrzelczVATZD"
           "1: 5000.00 | 5000.00 | 1000.00 | 1000.00 | 4000.00 | 920.00 |"
           "> edit ?bqWierzyciel 1 11 4000.56"
           "> edit ?bqWierzyciel 1 12 920.40"
           "1: ${netto} | 5000.56 | ${vat} | 1000.40 | 4000.56 | 920.40 |"
           "> press ?Cli_Zapisz"
           "pozycja 23% 4000.56 / 920.40"
    UNEXPECTED "[E]"
               "[2862]")
endforeach()
