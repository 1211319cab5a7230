# Two sessions on one declaration, two hyk processes on one database file: A opens it and waits, B
# saves it, then A's save is refused with 1012 and A is offered the stored declaration; B's save is
# what is stored (A read again and saved its own change over it, or kept its values unsaved).
hyk_script_test(hyk_dwie_sesje_pon
  RUNNER dwie_sesje_uruchom.sh
  ARGS PONLISTA
       ${hyk_dwie_sesje}_pon_a.txt
       ${hyk_dwie_sesje}_pon_b.txt
       "SELECT 'p4 ' || printf('%.2f', A.POE_KwotaL) || ' p5 ' || printf('%.2f', B.POE_KwotaL) || ' uwagi ' || P.PON_Uwagi FROM HYK.PodNag P JOIN HYK.PodElem A ON A.POE_GIDNumer = P.PON_GIDNumer AND A.POE_GIDLp = 4 JOIN HYK.PodElem B ON B.POE_GIDNumer = P.PON_GIDNumer AND B.POE_GIDLp = 5 WHERE P.PON_DPNID = 1"
       @EXPECT@
       @UNEXPECTED@
       ${hyk_dwie_sesje}_pon_przygotuj.txt
  EXPECT "?p4 spin = 250.00"
         "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika"
         "? [30468]"
         "= Tak"
         "?p4 spin = 100.00"
         "?p5 spin = 5705.20"
         "?PON:Uwagi entry = po odczycie"
         "== Deklaracje podatkowe [PonLista] =="
         "== session B"
         "p4 100.00 p5 5705.20 uwagi po odczycie"
  TIMEOUT 300)
