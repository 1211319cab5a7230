# The VAT-ZD notification in its own window asks before it is accepted for a period that has not
# ended, as every other form does: a notification of January 2027 made and saved on 2 January 2027
# (`--request 1 VATZD_2 2027 1`), opened again and accepted: "Nie" keeps it in "Bufor", "Tak"
# accepts it. Rows "NAME|ANSWER|PON_Status stored".
hyk_write_script(${CMAKE_BINARY_DIR}/tests/hyk_script_akceptacja_okresu_vatzd_nowe.txt "press ?Cli_Zapisz\n")
foreach(przypadek IN ITEMS "nie|nie|0" "tak|tak|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa odpowiedz status)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_akceptacja_okresu_vatzd_${nazwa}.txt)
  hyk_write_script(${skrypt} "select ?sStatus Zaakceptowana\nanswer ${odpowiedz}\nclose\n")
  hyk_script_test(hyk_script_akceptacja_okresu_vatzd_${nazwa}
    EXPORT VATZD_2
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2 2027 1
    DAY 2027-01-02
    # Its one position (a notification with none is not accepted at all).
    BEFORE --script ${CMAKE_BINARY_DIR}/tests/hyk_script_akceptacja_okresu_vatzd_nowe.txt --request 1 VATZD_2 2027 1
        && sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_TRPTyp, PED_TRPNumer, PED_TRPLp, PED_NrFaktury, PED_StronaWD) SELECT PON_GIDNumer, 1, 2033, 1, 1, 'FS-1/01/2026', 0 FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2027 AND PON_Miesiac = 1"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7714 AND PON_Rok = 2027 AND PON_Miesiac = 1"
    AFTER sql "SELECT 'zawiadomienie ' || PON_Rok || '/' || PON_Miesiac || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "? [8098] Okres deklaracji (01/2027) jeszcze się nie zakończył: kończy się 31.01.2027. Czy mimo to zmienić status na \"Zaakceptowana\"?"
           "> answer ${odpowiedz}"
           "zawiadomienie 2027/1 status ${status}"
    UNEXPECTED "the script stops" "hyk:")
endforeach()
