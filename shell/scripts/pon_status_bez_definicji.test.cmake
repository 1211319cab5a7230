# A user-defined declaration whose definition cannot be read (the CIT-8 return pointed at a
# definition that is not there): the editor says so when it opens, and a status change is refused
# with the reason, never without a word; the stored status and approver stay.
hyk_script_test(hyk_script_pon_status_bez_definicji
  EXPORT PONEDYCJA
  ARGS --podnag 9023 --request 2
  BEFORE sql "UPDATE HYK.PodNag SET PON_DPNID = 999 WHERE PON_GIDNumer = 9023"
  SCRIPT pon_status_bez_definicji.txt
  AFTER sql "SELECT 'status ' || PON_Status || ' zatwierdzil ' || PON_OpeZatNumer FROM HYK.PodNag WHERE PON_GIDNumer = 9023"
  EXPECT "! [1010] Błąd odczytu rekordu z tabeli DefPodNag"
         "> select ?sStatus Zatwierdzona"
         "! [2861] Nie odczytano definicji deklaracji (DPN_ID=999): deklaracji nie można zaakceptować ani zapisać."
         "?sStatus droplist = Zaakceptowana"
         "status 1 zatwierdzil 0")
