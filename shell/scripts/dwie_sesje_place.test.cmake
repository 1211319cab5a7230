# Two sessions on one payroll declaration: A opens the PIT-4 and waits, B saves it, then A's save is
# refused with 1012 and A is asked whether to read the stored declaration again; after "Tak" A
# shows B's tax, and A's next save (its withheld remuneration) is stored beside it.
hyk_script_test(hyk_dwie_sesje_place
  RUNNER dwie_sesje_uruchom.sh
  ARGS DEKLLISTA
       ${hyk_dwie_sesje}_place_a.txt
       ${hyk_dwie_sesje}_place_b.txt
       "SELECT 'podatek ' || printf('%.2f', A.POE_KwotaL) || ' potracone ' || printf('%.2f', B.POE_KwotaL) FROM HYK.PodNag P JOIN HYK.PodElem A ON A.POE_GIDNumer = P.PON_GIDNumer AND A.POE_Pozycja = 1 JOIN HYK.PodElem B ON B.POE_GIDNumer = P.PON_GIDNumer AND B.POE_Pozycja = 2 WHERE P.PON_GIDTyp = 6272 AND P.PON_TypPodatku = 3 AND P.PON_Miesiac = 11"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika"
         "? [30468] Rekord został w tym czasie zapisany przez innego użytkownika. Czy odczytać go ponownie?"
         "= Tak"
         "?PIT4:KWOTA_POBRANYPODATEK entry = 100.00"
         "== session B"
         "podatek 100.00 potracone 7.00"
  UNEXPECTED "[120]"
  TIMEOUT 300)
