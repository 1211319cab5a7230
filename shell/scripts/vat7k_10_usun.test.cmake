# VAT-7K (10) called with the delete request asks 31023 before its window opens (it never shows)
# and returns 0: "Nie" keeps the declaration and its annexes, "Tak" deletes them. Each case:
# answer|rows of the declaration and its annexes left.
foreach(przypadek IN ITEMS "Nie|2" "Tak|0")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 ODPOWIEDZ)
  list(GET p 1 zostaje)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vat7k_10_usun_${ODPOWIEDZ}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7k_10_usun.txt ${skrypt} @ONLY)
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 10 AND PON_Glowna = 0)")
  hyk_script_test(hyk_script_vat7k_10_usun_${ODPOWIEDZ}
    EXPORT VAT_7K_10
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 3 2016 3
    ID_SQL "SELECT ${deklaracja}"
    AFTER sql "SELECT 'zostaje ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@ OR PON_Glowna = @ID@"
    EXPECT "? [31023] Czy na pewno usunąć deklarację?"
           "-> [31023] Czy na pewno usunąć deklarację? = ${ODPOWIEDZ}"
           "result: 0"
           "zostaje ${zostaje}"
    UNEXPECTED "== Deklaracja VAT-7K (10)" "[E]" "hyk:")
endforeach()
