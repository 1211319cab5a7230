# The carried amount stays closed for as long as the search that found it holds: through an
# acceptance and the way back to "Bufor" (the computation saved with the carried amount), and for
# a new declaration from its opening; a new declaration moved to a quarter without a previous
# declaration opens the box again. "NAME|SCRIPT|EXPORT|ARGS|WHERE|BEFORE|SHOWN|RC|STORED|RESULT".
set(hyk_blokada_29_97 "(SELECT printf('%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 29 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 97 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@)")
foreach(przypadek IN ITEMS
        "status|blokada_przeniesiona_status|VAT_7|--podnag,@ID@,--request,2|PON_GIDTyp = 7696 AND PON_Wersja = 12|UPDATE HYK.PodElem SET POE_KwotaL = 777 WHERE POE_GIDLp = 99 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 11)|?VAT7:Liczba_29 spin = 777.00 (disabled),> type ?VAT7:Liczba_29 999,  ?VAT7:Liczba_29 is disabled|1|SELECT 'status ' || PON_Status || ' 42/56 ' || ${hyk_blokada_29_97} FROM HYK.PodNag WHERE PON_GIDNumer = @ID@|status 0 42/56 777.00/5817.00"
        "7d2|blokada_przeniesiona_7d2|VAT_7|--podnag,@ID@,--request,2|PON_GIDTyp = 7712 AND PON_Wersja = 2||?VAT7:Liczba_29 spin = 3621.00 (disabled),> type ?VAT7:Liczba_29 100,  ?VAT7:Liczba_29 is disabled|1|SELECT 'status ' || PON_Status || ' 47/58/61 ' || (SELECT printf('%.2f/%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 29 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 94 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 173 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@|status 0 47/58/61 3621.00/933.00/933.00"
        "nowa|blokada_nowa|VAT_7K_12|--request,1,2018,2|||?VAT7:Liczba_29 spin = 5040.00 (disabled),> type ?VAT7:Liczba_29 999,  ?VAT7:Liczba_29 is disabled|1|SELECT 'VAT-7K (12) ' || COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 12|VAT-7K (12) 1"
        "nowa_okres|blokada_nowa_okres|VAT_7K_12|--request,1,2018,2|||?VAT7:Liczba_29 spin = 0.00,> type ?VAT7:Liczba_29 250,?VAT7:Liczba_29 spin = 250.00,> press ?Cli_Zapisz|0|SELECT 'kwartal ' || PON_Miesiac || ' 42 ' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 29) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 12 AND PON_Miesiac <> 1|kwartal 4 42 250.00")
string(REPLACE "|" ";" przypadek "${przypadek}")
list(GET przypadek 0 nazwa)
list(GET przypadek 1 skrypt)
list(GET przypadek 2 eksport)
list(GET przypadek 3 argumenty)
list(GET przypadek 4 gdzie)
list(GET przypadek 5 przed)
list(GET przypadek 6 pokazane)
list(GET przypadek 7 wynik)
list(GET przypadek 8 po)
list(GET przypadek 9 zapisane)
string(REPLACE "," ";" argumenty "${argumenty}")
string(REPLACE "," ";" pokazane "${pokazane}")
if(przed)
set(przed "sql;${przed}")
endif()
set(id_sql)
if(gdzie)
set(id_sql "SELECT MAX(PON_GIDNumer) FROM HYK.PodNag WHERE ${gdzie}")
endif()
# A refusal ends the script; its line follows what was shown and stored (standard error last).
set(oczekiwane "${pokazane};${zapisane}")
if(wynik STREQUAL "1")
list(APPEND oczekiwane "; the script stops")
endif()
hyk_script_test(hyk_script_blokada_trwa_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${skrypt}.txt
    RC ${wynik}
    ARGS "${argumenty}"
    BEFORE "${przed}"
    ID_SQL "${id_sql}"
    AFTER sql "${po}"
    EXPECT "${oczekiwane}"
    UNEXPECTED "[8090]"
               "[E]")
endforeach()
