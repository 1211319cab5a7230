# VAT-7 family status changes and saves that must be refused. An accepted declaration that a later
# correction builds on stays out of "Bufor": the demo's correction of November 2017 accepted, then
# its base refused the way back, both keeping their payment lines (the base's tax and the
# difference, together the correction's box 54).
hyk_script_test(hyk_script_vat7_korekta_podstawa
  EXPORT VAT7LISTA
  SCRIPT vat7_korekta_podstawa.txt
  AFTER sql "SELECT 'numer ' || P.PON_Numer || ' status ' || P.PON_Status || ' pole 54 ' || printf('%.2f', E.POE_KwotaL) || ' platnosci ' || IFNULL((SELECT group_concat(T.TRP_Typ || ':' || printf('%.2f', T.TRP_Kwota), ' ') FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer), '-') FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 94 WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2017 AND P.PON_Miesiac = 11 ORDER BY P.PON_Numer"
  EXPECT "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Zaakceptowana (Bufor | Zaakceptowana | Zatwierdzona)"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> select ?sStatus Bufor"
         "! [2861] Do edytowanej deklaracji została już wystawiona korekta. Aby anulować lub zmienić status na bufor należy w pierwszej kolejności usunąć lub anulować korektę."
         "> show"
         "?sStatus droplist = Zaakceptowana (Bufor | Zaakceptowana | Zatwierdzona)"
         "numer 1 status 1 pole 54 110.00 platnosci 1:110.00"
         "numer 2 status 1 pole 54 1030.00 platnosci 1:920.00"
  UNEXPECTED "[8090]"
             "[E]")
