# Out of "Bufor" the count of VAT-ZD attachments (box 196) is closed with the notice of box 195,
# also when the notice says "1. tak": typing the count is refused and the stored count stays (it
# used to take the typed count and store it with the accepted declaration). A stored declaration of
# each version that shares the rule, opened through the dispatcher, and the demo's November 2017
# VAT-7 (17) in the two editions of version 17. Each case: name|export|type|PON_Wersja|status.
foreach(przypadek IN ITEMS
        "7_17|VAT_7|2768|18|1" "7_17_zatwierdzona|VAT_7|2768|18|2" "2018b|VAT_7_17_2018B|2768|18|1"
        "2018|VAT_7_17_2018|2768|18|1" "7k11|VAT_7|7696|11|1" "7k10|VAT_7|7696|10|1" "7_16|VAT_7|2768|17|1"
        "7_15|VAT_7|2768|16|1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 eksport)
  list(GET p 2 typ)
  list(GET p 3 wersja)
  list(GET p 4 status)
  # The editions are not dispatched: they take the period of the demo's declaration.
  set(okres)
  if(NOT eksport STREQUAL "VAT_7")
    set(okres 2017 11)
  endif()
  set(deklaracja "(SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0)")
  if(okres)
    set(deklaracja 9045)
  endif()
  hyk_script_test(hyk_script_zd_liczba_poza_buforem_${nazwa}
    EXPORT ${eksport}
    SCRIPT zd_liczba_poza_buforem.txt
    RC 1
    BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1, POE_Opis = '1' WHERE POE_GIDLp IN (195, 196) AND POE_GIDNumer = ${deklaracja}"
        && sql "UPDATE HYK.PodNag SET PON_Status = ${status} WHERE PON_GIDNumer = ${deklaracja}"
    ARGS --podnag @ID@ --request 2 ${okres}
    ID_SQL "SELECT POE_GIDNumer FROM HYK.PodElem WHERE POE_GIDLp = 196 AND POE_Opis = '1' AND POE_GIDTyp = ${typ}"
    AFTER sql "SELECT 'status ' || PON_Status || ', pola 195/196 ' || (SELECT printf('%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 195 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 196 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "?VAT7:Liczba_195 option = 1"
           "> type ?VAT7:Liczba_196 3"
           "?VAT7:Liczba_196 is disabled"
           "status ${status}, pola 195/196 1.00/1.00"
    UNEXPECTED "?VAT7:Liczba_196 spin = 3"
               "[8090]"
               "[E]")
endforeach()
