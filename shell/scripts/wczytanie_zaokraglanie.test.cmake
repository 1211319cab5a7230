# A declaration loaded accepted and put back to "Bufor" rounds its recalculation as the computation
# did: one of each record, with a working amount of 50 groszy made before, accepted, opened again,
# put back, box 36 typed and accepted again keeps its rounded purchase box, its tax to pay or surplus
# and its payment line.
foreach(przypadek IN ITEMS
        "7k12|VAT-7K (12)|9060|201|13800.50|status 1 48/52 13801.00/4990.00 94/97 0.00/5041.00 platnosci 0 0.00"
        "7k11|VAT-7K (11)|9058|201|4700.50|status 1 48/52 4701.00/4030.00 94/97 12659.00/0.00 platnosci 1 12659.00"
        "7_17|VAT-7 (17)|9043|203|1840.50|status 1 48/52 0.00/1841.00 94/97 5739.00/0.00 platnosci 1 5739.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 formularz)
  list(GET przypadek 2 id)
  list(GET przypadek 3 pozycja)
  list(GET przypadek 4 kwota)
  list(GET przypadek 5 zapisane)
  hyk_script_test(hyk_script_wczytanie_zaokraglanie_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT wczytanie_zaokraglanie_${nazwa}.txt
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = ${kwota} WHERE POE_GIDNumer = ${id} AND POE_GIDLp = ${pozycja}"
    AFTER sql "SELECT 'status ' || P.PON_Status || ' 48/52 ' || printf('%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 48 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 52 THEN E.POE_KwotaL END)) || ' 94/97 ' || printf('%.2f/%.2f', SUM(CASE WHEN E.POE_GIDLp = 94 THEN E.POE_KwotaL END), SUM(CASE WHEN E.POE_GIDLp = 97 THEN E.POE_KwotaL END)) || ' platnosci ' || (SELECT COUNT(*) || ' ' || printf('%.2f', TOTAL(T.TRP_Kwota)) FROM HYK.TraPlat T WHERE T.TRP_GIDTyp = P.PON_GIDTyp AND T.TRP_GIDNumer = P.PON_GIDNumer) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDNumer = ${id} GROUP BY P.PON_GIDNumer"
    EXPECT "== Deklaracja ${formularz}"
           "?sStatus droplist = Zaakceptowana"
           "> select ?sStatus Bufor"
           "> type ?VAT7:Liczba_116 0"
           "> press ?Cli_Zapisz"
           "== Deklaracje [VAT7Lista] =="
           "${zapisane}"
    UNEXPECTED "[8090]"
               "[E]"
               "? ["
               "[2861]")
endforeach()
