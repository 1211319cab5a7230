# VAT-7K (8) accepted with a refund split over the 60- and 180-day terms only: two receivable lines,
# numbered 1 and 2 (the empty 25-day term takes no number), due on the 60th and the 180th day
# counted from the first day of the month after the quarter (1 October 2014).
hyk_script_test(hyk_script_zwrot_terminy_7k8
  EXPORT VAT_7
  SCRIPT zwrot_terminy_7k8.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 8 AND PON_Rok = 2014 AND PON_Miesiac = 3 AND PON_Status = 0"
  AFTER sql "SELECT 'status ' || P.PON_Status || ', linie ' || IFNULL((SELECT group_concat(l, ', ') FROM (SELECT T.TRP_GIDLp || ' rodzaj ' || T.TRP_Typ || ' kwota ' || printf('%.2f', T.TRP_Kwota) || ' termin ' || date(T.TRP_Termin - 36163 + 2415021) AS l FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer ORDER BY T.TRP_GIDLp)), 'brak') FROM HYK.PodNag P WHERE P.PON_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7K (8) [VAT_7K_8] =="
         "> select ?sStatus Zaakceptowana"
         "status 1, linie 1 rodzaj 2 kwota 200.00 termin 2014-11-29, 2 rodzaj 2 kwota 400.00 termin 2015-03-29"
  UNEXPECTED "[E]"
             "? ["
             "hyk:")
