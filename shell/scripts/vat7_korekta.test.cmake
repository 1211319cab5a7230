# October 2026 filed, filed again (refused), corrected with the same amounts and corrected lower:
# the payment lines are the filing's tax, nothing, and a refund of the difference.
hyk_script_test(hyk_script_vat7_korekta
  EXPORT VAT7LISTA
  SCRIPT vat7_korekta.txt
  AFTER sql "SELECT P.PON_Numer || ' ' || IFNULL(C.POE_Opis, 0) || ' ' || IFNULL(T.TRP_Typ, 0) || ' ' || CASE WHEN T.TRP_Kwota IS NULL THEN '-' ELSE printf('%.2f', T.TRP_Kwota) END || ' ' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 94 LEFT JOIN HYK.PodElem C ON C.POE_GIDTyp = P.PON_GIDTyp AND C.POE_GIDNumer = P.PON_GIDNumer AND C.POE_GIDLp = 137 LEFT JOIN HYK.TraPlat T ON T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2026 AND P.PON_Miesiac = 10 AND P.PON_Status = 1 ORDER BY P.PON_Numer"
  EXPECT "?sStatus droplist = Zaakceptowana"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> select ?sStatus Zaakceptowana"
         "! [2861] Za okres 2026.10 złożono już deklarację VAT-7 (numer 1, status \"Zaakceptowana\"). Drugiej deklaracji za ten okres nie można złożyć: zmiany składa się korektą (cel złożenia \"2. korekta deklaracji\")."
         "?VAT7:Liczba_137 option = 1.00"
         "?sStatus droplist = Bufor"
         "?sStatus droplist = Zaakceptowana"
         "?VAT7:Liczba_94 spin = 1415.00"
         "?sStatus droplist = Zaakceptowana"
         "1 0 1 1915.00 1915.00"
         "2 1 0 - 1915.00"
         "3 1 2 500.00 1415.00"
  UNEXPECTED "[8090]"
             "[E]")
