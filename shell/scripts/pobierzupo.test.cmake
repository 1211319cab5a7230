# POBIERZUPO needs a sent declaration: the demo's first one, never sent, is refused by name.
hyk_script_test(hyk_pobierzupo_niewyslana
  EXPORT POBIERZUPO
  RC 1
  ARGS 9001
  EXPECT "hyk: export POBIERZUPO: declaration 9001 was not sent (no reference id in item 161)")
# Receipt answers that are no receipt, each test against a stand-in gateway of its own
# (tools/gateway/with_gateway.sh puts its address where @GATEWAY@ stands). POBIERZUPO on the demo's
# sent VAT-7 (20), which holds a confirmed receipt: a status 200 without a well-formed receipt is
# refused like an HTTP error, a later error answer is shown and kept off the confirmed receipt; the
# command ends with status 1 and the items 162-164, 220-230, 232, 233 read back unchanged.
foreach(przypadek IN ITEMS "no-receipt|niepoprawna odpowiedź bramki: brak potwierdzenia UPO"
                           "bad-xml|niepoprawna odpowiedź bramki: potwierdzenie UPO nie jest poprawnym dokumentem XML"
                           "junk|niepoprawna odpowiedź bramki: potwierdzenie UPO nie jest poprawnym dokumentem XML"
                           "server-error|Deklaracja ma potwierdzone UPO; odpowiedź bramki ze statusem 500 nie zastępuje go.")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 tryb)
  list(GET przypadek 1 komunikat)
  hyk_script_test(hyk_pobierzupo_${tryb}
    GATEWAY --bad-answer ${tryb}
    EXPORT POBIERZUPO
    RC 1
    ARGS @ID@
    BEFORE sql "${hyk_bramka_adres}"
    ID_SQL "SELECT POE_GIDNumer FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDLp = 161 AND POE_Opis <> ''"
    AFTER sql "SELECT 'upo ' || group_concat(CASE WHEN POE_GIDLp IN (162, 163) THEN POE_Opis ELSE POE_Opis <> '' END, '|') FROM (SELECT POE_GIDLp, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND (POE_GIDLp BETWEEN 162 AND 164 OR POE_GIDLp BETWEEN 220 AND 233) AND POE_GIDLp <> 231 ORDER BY POE_GIDLp)"
    EXPECT "! [1002] Nieoczekiwana wartość: ${komunikat}"
           "upo 200|Dokument przyjęty|1|1|1|1|1|1|1|1|0|1|1|0|1|1")
endforeach()
