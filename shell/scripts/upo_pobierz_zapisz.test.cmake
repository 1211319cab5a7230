# The same in the summaries' forms: "Pobieranie UPO" in an accepted VAT-UE (4) and VAT-27 (1) whose
# sending is in progress shows the refusal and approves nothing; the user's approval saved after it
# keeps the sending's status (ID_SQL marks the declaration sent and gives its id).
foreach(forma IN ITEMS "vatue4|VAT_UE_4|17|7686|6" "vat27_1|VAT_27_1|24|7697|1")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 eksport)
  list(GET forma 2 rodzaj)
  list(GET forma 3 typ)
  list(GET forma 4 wersja)
  foreach(przypadek IN ITEMS "no-receipt|brak potwierdzenia UPO" "junk|potwierdzenie UPO nie jest poprawnym dokumentem XML")
    string(REPLACE "|" ";" przypadek "${przypadek}")
    list(GET przypadek 0 tryb)
    list(GET przypadek 1 komunikat)
    hyk_script_test(hyk_script_upo_${nazwa}_${tryb}
      GATEWAY --bad-answer ${tryb}
      EXPORT ${eksport}
      SCRIPT upo_pobierz_zapisz.txt
      ARGS --podnag @ID@ --request 2 "${rodzaj}"
      BEFORE sql "${hyk_bramka_adres}"
      ID_SQL "UPDATE HYK.PodElem SET POE_Opis = CASE POE_GIDLp WHEN 161 THEN 'REF-UPO' WHEN 162 THEN '301' ELSE 'Dokument w trakcie przetwarzania' END WHERE POE_GIDTyp = ${typ} AND POE_GIDLp BETWEEN 161 AND 163 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 1) RETURNING POE_GIDNumer"
      AFTER sql "SELECT 'stan ' || (SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_GIDNumer = @ID@) || ' ' || group_concat(POE_Opis, '|') FROM (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = ${typ} AND POE_GIDNumer = @ID@ AND POE_GIDLp IN (161, 162, 163, 164, 220) ORDER BY POE_GIDLp)"
      EXPECT "?sStatusUPO entry = Wysłano/trwa przetwarzanie"
             "> press ?PobierzUPO"
             "! [1002] Nieoczekiwana wartość: niepoprawna odpowiedź bramki: ${komunikat}"
             "?sStatus droplist = Zaakceptowana"
             "?sStatusUPO entry = Wysłano/trwa przetwarzanie"
             "> select ?sStatus Zatwierdzona"
             "> press ?Cli_Zapisz"
             "stan 2 REF-UPO|301|Dokument w trakcie przetwarzania||"
      UNEXPECTED "Wysłano/nie odebrano UPO"
                 "Wysłano/odebrano UPO")
  endforeach()
endforeach()
