# Receipt answers with status 200 that are not the declaration's receipt: an empty "Potwierdzenie"
# and a whole receipt of another taxpayer. POBIERZUPO on the demo's sent VAT-7 (20), which holds a
# confirmed receipt: each is refused naming why (the group it hands back printed on lines of its
# own), the command ends with status 1 and the items
# 162-164, 220-230, 232, 233 read back unchanged; in an accepted VAT-UE (4) whose sending is in
# progress "Pobieranie UPO" approves nothing, and the user's approval saved after it keeps the
# sending's status.
foreach(przypadek IN ITEMS "empty-receipt|potwierdzenie UPO bez pola NazwaPodmiotuPrzyjmujacego"
                           "other-nip|potwierdzenie UPO innego podatnika (NIP 1111111111)")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 tryb)
  list(GET przypadek 1 komunikat)
  hyk_script_test(hyk_pobierzupo_obce_${tryb}
    EXPORT POBIERZUPO ARGS @ID@ RC 1
    GATEWAY --bad-answer ${tryb}
    BEFORE sql "${hyk_bramka_adres}"
    ID_SQL "SELECT POE_GIDNumer FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDLp = 161 AND POE_Opis <> ''"
    AFTER sql "SELECT 'upo ' || group_concat(CASE WHEN POE_GIDLp IN (162, 163) THEN POE_Opis ELSE POE_Opis <> '' END, '|') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND (POE_GIDLp BETWEEN 162 AND 164 OR POE_GIDLp BETWEEN 220 AND 233) AND POE_GIDLp <> 231 ORDER BY POE_GIDLp)"
    EXPECT "! [1002] Nieoczekiwana wartość: niepoprawna odpowiedź bramki: ${komunikat}"
           "Grupa:" "RefId: "
           "upo 200|Dokument przyjęty|1|1|1|1|1|1|1|1|0|1|1|0|1|1"
    UNEXPECTED "Grupa = ")
  hyk_script_test(hyk_script_upo_obce_vatue4_${tryb}
    EXPORT VAT_UE_4 ARGS --podnag @ID@ --request 2 17
    SCRIPT upo_pobierz_zapisz.txt
    GATEWAY --bad-answer ${tryb}
    BEFORE sql "${hyk_bramka_adres}"
    ID_SQL "UPDATE HYK.PodElem SET POE_Opis = CASE POE_GIDLp WHEN 161 THEN 'REF-UPO' WHEN 162 THEN '301' ELSE 'Dokument w trakcie przetwarzania' END WHERE POE_GIDTyp = 7686 AND POE_GIDLp BETWEEN 161 AND 163 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 6 AND PON_Status = 1) RETURNING POE_GIDNumer"
    AFTER sql "SELECT 'stan ' || (SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_GIDNumer = @ID@) || ' ' || group_concat(POE_Opis, '|') FROM (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDNumer = @ID@ AND POE_GIDLp IN (161, 162, 163, 164, 220) ORDER BY POE_GIDLp)"
    EXPECT "?sStatusUPO entry = Wysłano/trwa przetwarzanie"
           "> press ?PobierzUPO"
           "! [1002] Nieoczekiwana wartość: niepoprawna odpowiedź bramki: ${komunikat}"
           "?sStatus droplist = Zaakceptowana"
           "?sStatusUPO entry = Wysłano/trwa przetwarzanie"
           "> press ?Cli_Zapisz"
           "stan 2 REF-UPO|301|Dokument w trakcie przetwarzania||"
    UNEXPECTED "Wysłano/nie odebrano UPO" "Wysłano/odebrano UPO")
endforeach()
