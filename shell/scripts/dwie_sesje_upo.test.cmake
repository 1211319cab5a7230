# Two users: B fetches the receipt of the VAT-UE (4) that A holds open (in a form switched to
# read-only, so that only the receipt's items change); A's save of its older copy is refused as a
# change by another station (the receipt moved the header's change counter), and A, having read the
# declaration again, fetches the receipt and is approved by it.
hyk_script_test(hyk_dwie_sesje_upo
  GATEWAY
  RUNNER dwie_sesje_uruchom.sh
  ARGS VAT7LISTA
       ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_upo_a.txt
       ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_upo_b.txt
       "SELECT 'upo ' || P.PON_Status || ' ' || group_concat(E.POE_Opis, '|') FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp IN (162, 220) WHERE P.PON_GIDTyp = 7686 AND P.PON_Wersja = 6 AND P.PON_Rok = 2017 AND P.PON_Miesiac = 9 GROUP BY P.PON_GIDNumer"
       @EXPECT@
       @UNEXPECTED@
       ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_upo_przygotuj.txt
       "${hyk_bramka_adres}"
  EXPECT "?sStatusUPO entry = Wysłano/trwa przetwarzanie"
         "! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika"
         "= Tak"
         "?sStatusUPO entry = Wysłano/odebrano UPO"
         "?sStatus droplist = Zatwierdzona (Zatwierdzona | Anulowana)"
         "== session B"
         "> press ?PobierzUPO"
         "?sStatusUPO entry = Wysłano/odebrano UPO"
         "upo 2 200|Bramka testowa"
  UNEXPECTED "[1002]"
  TIMEOUT 300)
