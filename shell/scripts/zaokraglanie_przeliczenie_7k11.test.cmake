# A typed box 42 of VAT-7K (11) is rounded to whole units and the totals follow it before the save:
# the stored input tax (box 51) and tax to pay (box 54) take the rounded amount, not the amounts
# of before the typing.
hyk_script_test(hyk_script_zaokraglanie_przeliczenie_7k11
  EXPORT VAT7LISTA
  SCRIPT zaokraglanie_przeliczenie_7k11.txt
  AFTER sql "SELECT '42/51/54 ' || printf('%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 29 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 73 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 94 THEN E.POE_KwotaL END)) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = 7696 AND P.PON_Wersja = 11 AND P.PON_Rok = 2017 AND P.PON_Miesiac = 4 GROUP BY P.PON_GIDNumer"
  EXPECT "== Deklaracja VAT-7K (11) [VAT_7K_11] =="
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "42/51/54 1235.00/9865.00/11525.00"
  UNEXPECTED "[8090]"
             "[E]"
             "? [")
