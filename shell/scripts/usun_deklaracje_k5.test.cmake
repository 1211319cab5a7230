# A delete request of the demo's VAT-7K (5) in "Bufor", straight to the form: the form shows only
# its question 31023 (never the declaration for editing). "Tak" deletes the declaration with its
# values; "Nie" keeps both.
# Each case: name|answer|header rows and value rows left.
foreach(przypadek IN ITEMS "tak|Tak|0 0" "nie|Nie|1 105")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 ODPOWIEDZ)
  list(GET p 2 zostaje)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_usun_deklaracje_k5_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/usun_deklaracje_k5.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_usun_deklaracje_k5_${nazwa}
    EXPORT VAT_7K_5
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 3
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 5 AND PON_Status = 0"
    AFTER sql "SELECT 'zostaje ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_GIDNumer = @ID@) || ' ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = @ID@)"
    EXPECT "? [31023] Czy na pewno usunąć deklarację?"
           "> answer ${ODPOWIEDZ}"
           "result: 0"
           "zostaje ${zostaje}"
    UNEXPECTED "== Deklaracja" "[E]")
endforeach()
