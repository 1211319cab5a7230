# The demo's VAT-7K (13), (12) and (11) in "Bufor", each opened from the declaration list for its
# quarter in its own form, recomputed and saved without a message or refusal; what each keeps: its
# rows (113 for the company on G19, 115 on G18, 110 on G17), its quarter, the tax totals of boxes 41 and 51 from the
# register, and boxes 54, 56 and 62 as its surplus rule gives them.
hyk_script_test(hyk_script_vat7k_13_12_11
  EXPORT VAT7LISTA
  SCRIPT vat7k_13_12_11.txt
  AFTER sql "SELECT 'wersja ' || P.PON_Wersja || ' ' || P.PON_Rok || '.' || P.PON_Miesiac || ' status ' || P.PON_Status || ' pozycje ' || COUNT(*) || ' 41/51 ' || printf('%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 70 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 73 THEN E.POE_KwotaL END)) || ' 54/56/62 ' || printf('%.2f/%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 94 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 97 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 99 THEN E.POE_KwotaL END)) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = 7696 AND P.PON_Wersja IN (11, 12, 13) GROUP BY P.PON_GIDNumer ORDER BY P.PON_Wersja DESC"
  EXPECT "> select ?sTypDeklaracji VAT-7K"
         "> press ?Change"
         "== Deklaracja VAT-7K (13) [VAT_7K_13] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> press ?Change"
         "== Deklaracja VAT-7K (12) [VAT_7K_12] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> press ?Change"
         "== Deklaracja VAT-7K (11) [VAT_7K_11] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "wersja 13 2019.2 status 0 pozycje 113 41/51 7077.00/3726.00 54/56/62 3351.00/0.00/0.00"
         "wersja 12 2018.1 status 0 pozycje 115 41/51 13750.00/18790.00 54/56/62 0.00/5040.00/5040.00"
         "wersja 11 2017.4 status 0 pozycje 110 41/51 21390.00/8630.00 54/56/62 12760.00/0.00/0.00"
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "[2862]")
