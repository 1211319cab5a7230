# The VAT-ZD totals of a VAT-7K (14) under "(zaokrąglone)" are whole units also when the declaration
# keeps its amounts in cents (item 171): a position's VAT at 23 % corrected to 989.40 shows a VAT
# total of 1085.00 beside the exact 1085.40, and the position keeps the corrected amount.
hyk_script_test(hyk_script_zd_sumy_7k14
  EXPORT VAT7LISTA
  SCRIPT zd_sumy_7k14.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1 WHERE POE_GIDLp = 171 AND POE_GIDNumer IN (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0)"
  AFTER sql "SELECT 'VAT 23% ' || printf('%.2f', SUM(V.PEV_Vat)) FROM HYK.PodElemDokVat V JOIN HYK.PodNag Z ON Z.PON_GIDNumer = V.PEV_PONNumer JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE V.PEV_StawkaPod = 23 AND G.PON_GIDTyp = 7696 AND G.PON_Wersja = 14"
  EXPECT "> press ?btnPrzelczVATZD"
         "1: 5500.00 | 5500.00 | 1085.00 | 1085.00 |"
         "> edit ?bqWierzyciel 1 12 989.40"
         "1: 5500.00 | 5500.00 | 1085.00 | 1085.40 | 4300.00 | 989.40 |"
         "> press ?Cli_Zapisz"
         "VAT 23% 989.40"
  UNEXPECTED "[E]"
             "[2862]"
             "| 1085.40 | 1085.40 |")
