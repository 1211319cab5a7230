# A save under a file-size limit of 40 KiB (the database opens within it; the save's log write passes
# it): refused with 1012 and the database's reason, the window keeps the edit unsaved, hyk ends with
# 0, and boxes 94 and 116 are stored as before.
add_test(NAME hyk_limit_pliku
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/limit_pliku.sh $<TARGET_FILE:hyk> ${CMAKE_BINARY_DIR}/limit_pliku.db
                 ${CMAKE_CURRENT_LIST_DIR}/limit_pliku.txt 40
                 "SELECT 'zapisane ' || group_concat(POE_GIDLp || '=' || printf('%.2f', POE_KwotaL), ' ') FROM (SELECT POE_GIDLp, POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9009 AND POE_GIDLp IN (94, 116) ORDER BY POE_GIDLp)"
                 "> press ?Cli_Zapisz;! [1012] Błąd aktualizacji rekordu w tabeli PodNag. disk I/O error;? [1213] Wprowadzono zmiany. Czy zapisać zmiany?")
set_tests_properties(hyk_limit_pliku PROPERTIES TIMEOUT 120)
# The same on the payroll editor (a database of another name: the first test's demo writes its payroll
# file limit_pliku_place.db beside it): a PIT-4 of 09/2026 with an amount typed and saved under the
# limit says why with 1012 (its failed commit said nothing), and the amount stays as stored.
add_test(NAME hyk_limit_pliku_place
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/limit_pliku.sh $<TARGET_FILE:hyk> ${CMAKE_BINARY_DIR}/limit_place.db
                 ${CMAKE_CURRENT_LIST_DIR}/place_zapis_zmiana.txt 40
                 "SELECT 'zapisane ' || group_concat(POE_Pozycja || '=' || printf('%.2f', POE_KwotaL), ' ') FROM HYK.PodElem WHERE POE_GIDNumer = 9031"
                 "> press ?Cli_Zapisz;! [1012] Błąd aktualizacji rekordu w tabeli PodNag. disk I/O error"
                 DEKLEDYCJA --podnag 9031 --request 2)
set_tests_properties(hyk_limit_pliku_place PROPERTIES TIMEOUT 120)
