# Two sessions on one declaration, two hyk processes on one database file: A opens it and waits, B
# saves it, then A's save is refused with 1012 and A is offered the stored declaration; B's save is
# what is stored (A read again and saved its own change over it, or kept its values unsaved).
hyk_script_test(hyk_dwie_sesje_vatue
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${hyk_dwie_sesje}_vatue_a.txt
       ${hyk_dwie_sesje}_vatue_b.txt
       "SELECT 'REGON ' || POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = 9022 AND POE_Nazwa = 'REGON'"
       @EXPECT@
       @UNEXPECTED@
  EXPECT "== Informacja VAT-UE (5) [VAT_UE_5] =="
         "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika"
         "? [30468]"
         "= Nie"
         "?sRegon entry = 222222222"
         "! [1012]"
         "? [30468]"
         "= Nie"
         "[1213] Wprowadzono zmiany. Czy zapisać zmiany? = Nie"
         "== session B"
         "REGON 111111111"
  UNEXPECTED "= Tak"
  TIMEOUT 300)
