# The amounts of a VAT-ZD position edited in place take 0 to 9 999 999 999: on a new VAT-7 (15)
# with its positions generated, -50 and 10 000 000 000 typed as the position's VAT at 23 % put the
# cell back, and the saved position keeps its VAT lines as generated.
hyk_script_test(hyk_script_zd_ksieg_kwota
  EXPORT VAT_7_15
  SCRIPT zd_ksieg_kwota.txt
  ARGS --request 1 2026 11
  AFTER sql "SELECT 'VAT 23% ' || printf('%.2f', SUM(CASE WHEN V.PEV_StawkaPod = 23 THEN V.PEV_Vat END)) || ', 8% ' || printf('%.2f', SUM(CASE WHEN V.PEV_StawkaPod = 8 THEN V.PEV_Vat END)) AS wynik FROM HYK.PodElemDokVat V JOIN HYK.PodNag Z ON Z.PON_GIDNumer = V.PEV_PONNumer JOIN HYK.PodNag G ON G.PON_GIDNumer = Z.PON_Glowna WHERE G.PON_GIDTyp = 2768 AND G.PON_Wersja = 16 AND G.PON_Rok = 2026"
  EXPECT "== Deklaracja VAT-7 (15) [VAT_7_15] =="
         "> press ?btnPrzelczVATZD"
         "| FS-22/08/2026 | 03.08.2026 | 17.08.2026 | 5000.00 | 1000.00 | 4000.00 | 920.00 | 1000.00 | 80.00 |"
         "> edit ?bqWierzyciel 1 12 -50"
         "| 5000.00 | 1000.00 | 4000.00 | 920.00 | 1000.00 | 80.00 |"
         "> edit ?bqWierzyciel 1 12 10000000000"
         "> press ?Cli_Zapisz"
         "VAT 23% 920.00, 8% 80.00"
  UNEXPECTED "[8090]"
             "[E]"
             "[2862]"
             "-50.00")
