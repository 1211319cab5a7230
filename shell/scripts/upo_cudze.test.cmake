# Receipts that are not the sending's own, against the demo's sent VAT-7 (20) 9020 (a confirmed
# receipt and its _UPO.xml file), each from a stand-in gateway of its own whose receipts carry the
# company's NIP (upo_cudze.sh prints what the command showed and what is stored after it). A
# receipt of another reference or another form code, or one whose NIP1 is another taxpayer's while
# the company's NIP stands only in a comment, a CDATA block, a nested element or a second NIP1, is
# refused naming why: the items 162-164 and 220-233 and the file stay as they were (9020 stays
# "Zaakceptowana"). A receipt of
# this sending whose Przyjeto is "nie" replaces neither the confirmed receipt nor its file: it is
# shown and kept in a file beside it (NAME_UPO_2.xml); the sending's own receipt replaces the
# confirmed one and its file. Each case: KIND|what the command shows|stored items|items and file.
set(hyk_upo_obce "status 1|pozycje bez zmian|162=200|163=Dokument przyjęty|226=5252498634|228=tak|233=VAT-7|deklaracja 1|plik bez zmian")
set(hyk_upo_blad "! [1002] Nieoczekiwana wartość: niepoprawna odpowiedź bramki: potwierdzenie UPO")
foreach(przypadek IN ITEMS
        "other-ref|${hyk_upo_blad} innej wysyłki (numer referencyjny ffffffffffffffffffffffffffffffff)|${hyk_upo_obce}"
        "other-form|${hyk_upo_blad} innego formularza (VAT-UE)|${hyk_upo_obce}"
        "nip-comment|${hyk_upo_blad} innego podatnika (NIP 1111111111)|${hyk_upo_obce}"
        "nip-cdata|${hyk_upo_blad} innego podatnika (NIP 1111111111)|${hyk_upo_obce}"
        "nip-nested|${hyk_upo_blad} innego podatnika (NIP 1111111111)|${hyk_upo_obce}"
        "nip-twice|${hyk_upo_blad} z polem NIP1 więcej niż raz|${hyk_upo_obce}"
        "not-taken|! [2861] Deklaracja nie została przyjęta (Przyjeto: nie). Deklaracja ma potwierdzone UPO, które zostaje bez zmian. Tę odpowiedź zapisano obok: |status 0|pozycje bez zmian|162=200|163=Dokument przyjęty|226=5252498634|228=tak|233=VAT-7|deklaracja 1|plik bez zmian|obok: VAT7_2026_5_UPO_2.xml Przyjeto=nie ref="
        "same-ref|status 0|pozycje zmienione|162=200|163=Dokument przyjęty|226=5252498634|228=tak|233=VAT-7|deklaracja 1|plik zmieniony")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek rodzaj)
  hyk_script_test(hyk_upo_cudze_${rodzaj}
    GATEWAY --bad-answer ${rodzaj} --nip 5252498634
    RUNNER upo_cudze.sh
    ARGS @GATEWAY@ @EXPECT@ @UNEXPECTED@
    EXPECT ${przypadek}
    UNEXPECTED "[E]" "hyk:")
endforeach()
# The same answers to "Pobieranie UPO" in the VAT-7 (20) form of the accepted 9002 (given the demo's
# sending items of 9020, the sending still in progress): a receipt of another form code, or one
# saying the declaration was not taken, approves nothing (9002 stays "Zaakceptowana"); the
# sending's own receipt approves it. Each case: KIND|the form's texts|what is stored.
foreach(przypadek IN ITEMS
        "other-form|${hyk_upo_blad} innego formularza (VAT-UE)|?sStatus droplist = Zaakceptowana|?sStatusUPO entry = Wysłano/trwa przetwarzanie|stan 1 upo 301"
        "not-taken|! [2861] Deklaracja nie została przyjęta (Przyjeto: nie)|?sStatus droplist = Zaakceptowana|?sStatusUPO entry = Odrzucono|stan 1 upo 499"
        "same-ref|?sStatus droplist = Zatwierdzona|?sStatusUPO entry = Wysłano/odebrano UPO|stan 2 upo 200")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek rodzaj)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/upo_cudze_9002_${rodzaj}.txt "press ?PobierzUPO\nshow\n")
  hyk_script_test(hyk_script_upo_cudze_9002_${rodzaj}
    GATEWAY --bad-answer ${rodzaj} --nip 5252498634
    EXPORT VAT_7 ARGS --podnag 9002 --request 2
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/upo_cudze_9002_${rodzaj}.txt
    BEFORE sql "${hyk_bramka_adres}"
        && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM, POE_Pozycja, POE_TypPodatku, POE_Rok, POE_Miesiac) SELECT E.POE_GIDTyp, E.POE_GIDFirma, 9002, E.POE_GIDLp, E.POE_Nazwa, CASE E.POE_GIDLp WHEN 162 THEN '301' WHEN 163 THEN 'Dokument w trakcie przetwarzania' ELSE E.POE_Opis END, E.POE_KwotaL, E.POE_KwotaM, E.POE_Pozycja, P.PON_TypPodatku, P.PON_Rok, P.PON_Miesiac FROM HYK.PodElem E, HYK.PodNag P WHERE E.POE_GIDTyp = 2768 AND E.POE_GIDNumer = 9020 AND E.POE_GIDLp IN (161, 162, 163, 231) AND P.PON_GIDTyp = 2768 AND P.PON_GIDNumer = 9002"
    AFTER sql "SELECT 'stan ' || PON_Status || ' upo ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9002 AND POE_GIDLp = 162) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_GIDNumer = 9002"
    EXPECT "> press ?PobierzUPO" ${przypadek}
    UNEXPECTED "[E]" "hyk:")
endforeach()
# The receipt of a correction of that month (9920, the period's second declaration, sent under a
# reference of its own): it is stored with the correction, and its file goes beside the
# correction's own file (named as its export proposes it); the first filing's confirmed receipt
# stays as it was.
hyk_script_test(hyk_upo_korekta_obok
  GATEWAY --bad-answer same-ref --nip 5252498634
  RUNNER upo_cudze.sh
  ARGS @GATEWAY@ @EXPECT@ @UNEXPECTED@ korekta
  EXPECT "status 0" "pozycje bez zmian" "deklaracja 1" "plik bez zmian" "korekta 162=200"
         "obok: VAT7_2026_5_2_UPO.xml Przyjeto=tak ref=c0ffeec0ffeec0ffeec0ffeec0ffee01"
  UNEXPECTED "[1002]" "[E]" "hyk:" "zawiera potwierdzone UPO innej wysyłki" "VAT7_2026_5_UPO_2.xml")
# The sending's own receipt longer than 10,240 characters (a comment before its end) is read whole:
# stored as the receipt it is, its file written whole (it ends with the receipt's end), no
# temporary file left beside it.
hyk_script_test(hyk_upo_dlugie_potwierdzenie
  GATEWAY --bad-answer long-receipt --nip 5252498634
  RUNNER upo_cudze.sh
  ARGS @GATEWAY@ @EXPECT@ @UNEXPECTED@
  EXPECT "status 0" "pozycje zmienione" "162=200|163=Dokument przyjęty|226=5252498634|228=tak|233=VAT-7"
         "plik zmieniony" "</Potwierdzenie>" "ukryte: []" "plik ponad 10240 znaków"
  UNEXPECTED "[1002]" "[E]" "hyk:")
# The sending's own receipt while another program holds the database's write lock: nothing is
# stored (1002, status 1) and the receipt file stays as it was, no temporary file beside it; the
# file and the declaration keep the same receipt.
hyk_script_test(hyk_upo_pod_blokada
  GATEWAY --bad-answer same-ref --nip 5252498634
  RUNNER upo_cudze.sh
  ARGS @GATEWAY@ @EXPECT@ @UNEXPECTED@ blokada
  EXPECT "! [1002] Nieoczekiwana wartość: Nie zapisano potwierdzenia UPO." "status 1" "pozycje bez zmian"
         "plik bez zmian" "ukryte: []"
  UNEXPECTED "hyk:")
set_tests_properties(hyk_upo_pod_blokada PROPERTIES TIMEOUT 180)
# A temporary file of the receipt's name left beside it by a run killed while it stored the
# receipt: the next download of the sending's own receipt removes it, and puts its file in place.
hyk_script_test(hyk_upo_porzucony_plik
  GATEWAY --bad-answer same-ref --nip 5252498634
  RUNNER upo_cudze.sh
  ARGS @GATEWAY@ @EXPECT@ @UNEXPECTED@ porzucony
  EXPECT "status 0" "pozycje zmienione" "plik zmieniony" "ukryte: []"
  UNEXPECTED "[1002]" "hyk:")
