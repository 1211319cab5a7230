# A computed VAT-7K (5) takes box 47 from item 99 of the declaration of the quarter before, locks it,
# and stores it with the amounts that follow from it (box 55 and the tax to pay, box 58).
hyk_script_test(hyk_script_vat7k_5_poprzednia
  EXPORT VAT7LISTA
  SCRIPT vat7k_5_poprzednia.txt
  AFTER sql "SELECT '47/55/58 ' || printf('%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 29 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 73 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 94 THEN E.POE_KwotaL END)) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = 7696 AND P.PON_Wersja = 5 AND P.PON_Rok = 2010 AND P.PON_Miesiac = 4 GROUP BY P.PON_GIDNumer"
  EXPECT "== Deklaracja VAT-7K (5) [VAT_7K_5] =="
         "?VAT7:Liczba_29 spin = 3621.00 (disabled)  \"47.\""
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "47/55/58 3621.00/12494.00/933.00"
  UNEXPECTED "[E]"
             "hyk:")
