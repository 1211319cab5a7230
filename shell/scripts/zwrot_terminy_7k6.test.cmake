# VAT-7K (6) accepted in the fourth quarter with a refund over the 60- and 180-day terms only: two
# receivable lines numbered 1 and 2, their terms counted from 1 January of the next year (the 60th
# day 1 March 2013, the 180th 29 June 2013), none for the empty 25-day term.
hyk_script_test(hyk_script_zwrot_terminy_7k6
  EXPORT VAT_7
  SCRIPT zwrot_terminy_7k6.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 6 AND PON_Rok = 2012 AND PON_Miesiac = 4 AND PON_Status = 0"
  AFTER sql "SELECT 'status ' || P.PON_Status || ', linie ' || IFNULL((SELECT group_concat(l, ', ') FROM (SELECT T.TRP_GIDLp || ' rodzaj ' || T.TRP_Typ || ' kwota ' || printf('%.2f', T.TRP_Kwota) || ' termin ' || date(T.TRP_Termin - 36163 + 2415021) AS l FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer ORDER BY T.TRP_GIDLp)), 'brak') FROM HYK.PodNag P WHERE P.PON_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7K (6) [VAT_7K_6] =="
         "> select ?sStatus Zaakceptowana"
         "status 1, linie 1 rodzaj 2 kwota 100.00 termin 2013-03-01, 2 rodzaj 2 kwota 200.00 termin 2013-06-29"
  UNEXPECTED "[E]"
             "? ["
             "hyk:")
