# Two sessions on one declaration, two hyk processes on one database file: A opens it and waits, B
# saves it, then A's save is refused with 1012 and A is offered the stored declaration; B's save is
# what is stored (A read again and saved its own change over it, or kept its values unsaved).
hyk_script_test(hyk_dwie_sesje_vat7
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${hyk_dwie_sesje}_vat7_a.txt
       ${hyk_dwie_sesje}_vat7_b.txt
       "SELECT '116 ' || printf('%.2f', A.POE_KwotaL) || ' 94 ' || printf('%.2f', B.POE_KwotaL) FROM HYK.PodElem A JOIN HYK.PodElem B ON B.POE_GIDNumer = A.POE_GIDNumer AND B.POE_GIDLp = 94 WHERE A.POE_GIDNumer = 9009 AND A.POE_GIDLp = 116"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "?VAT7:Liczba_116 spin = 1000.00"
         "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika"
         "? [30468] Rekord został w tym czasie zapisany przez innego użytkownika. Czy odczytać go ponownie?"
         "= Tak"
         "?VAT7:Liczba_116 spin = 500.00"
         "?VAT7:Liczba_94 spin = 5553.00"
         "== session B"
         "116 500.00 94 5553.00"
  UNEXPECTED "[1213]"
  TIMEOUT 300)
# "Nie" keeps A's values on the screen, and the question says what that leaves: no save of them
# from this window (the next one is refused again) until the declaration is read again.
hyk_script_test(hyk_dwie_sesje_vat7_nie
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${hyk_dwie_sesje}_vat7_nie_a.txt
       ${hyk_dwie_sesje}_vat7_b.txt
       "SELECT '116 ' || printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDNumer = 9009 AND POE_GIDLp = 116"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika"
         "? [30468] Rekord został w tym czasie zapisany przez innego użytkownika. Czy odczytać go ponownie? \"Nie\" zostawia wprowadzone zmiany na ekranie, ale tego okna nie da się z nimi zapisać: każdy zapis będzie odrzucany, dopóki rekord nie zostanie odczytany ponownie (zmiany trzeba wtedy wprowadzić jeszcze raz)."
         "= Nie"
         "?VAT7:Liczba_116 spin = 1000.00"
         "! [1012] Błąd aktualizacji rekordu w tabeli PodNag"
         "= Tak"
         "?VAT7:Liczba_116 spin = 500.00"
         "== session B"
         "116 500.00"
  TIMEOUT 300)
