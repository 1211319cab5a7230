# Box 117, typed by the user, closes with the other typed boxes of the pages once the declaration
# leaves "Bufor" (disabled, not only read-only), and opens again when it goes back: typed then, it
# is saved. The demo's declaration in "Bufor" of each version whose window has the box.
# Each case: name|PON_GIDTyp|PON_Wersja|page of box 117.
foreach(przypadek IN ITEMS "v14|2768|15|2" "k8|7696|8|2" "d5|7712|5|2" "d4|7712|4|3")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 typ)
  list(GET p 2 wersja)
  list(GET p 3 STRONA)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_pole_117_status_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/pole_117_status.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_pole_117_status_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'status ' || P.PON_Status || ' pole 117 ' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 117 WHERE P.PON_GIDNumer = @ID@"
    EXPECT "> select ?CurrentTab ${STRONA}"
           "?VAT7:Liczba_117 spin = 0.00 (disabled)"
           "> select ?sStatus Bufor"
           "?VAT7:Liczba_117 spin = 0.00  "
           "> type ?VAT7:Liczba_117 150"
           "status 0 pole 117 150.00"
    UNEXPECTED "[E]"
               "does not take that")
endforeach()
