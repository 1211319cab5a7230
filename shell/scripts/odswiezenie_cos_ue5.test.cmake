# The VAT-UE (5) window's call-off stock list after saving is unlocked: it is read again, so
# that a position another session added meanwhile is listed (the header itself unchanged).
add_test(NAME hyk_dwie_sesje_odswiezenie_cos_ue5
         COMMAND ${CMAKE_COMMAND} -E env "B_EXPORT=VATUEEDYCJAPOZ --podnag 9022 --request 1"
                 bash ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_uruchom.sh $<TARGET_FILE:hyk>
                 ${CMAKE_BINARY_DIR}/dwie_sesje_odswiezenie_cos_ue5.db VAT7LISTA
                 ${CMAKE_SOURCE_DIR}/shell/scripts/odswiezenie_cos_ue5_a.txt
                 ${CMAKE_SOURCE_DIR}/shell/scripts/odswiezenie_cos_ue5_b.txt
                 "SELECT 'pozycje ' || group_concat(POE_GIDLp || ' ' || TRIM(SUBSTR(POE_Nazwa, 23, 20)), ', ') FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDNumer = 9022 AND POE_GIDLp >= 16001"
                 "Pozwól na zapis zmian;Zablokuj możliwość zapisu zmian;1: DE | 814562397 | MUELLER;2: CZ | 26271315 | KOVO;== session B;== Pozycja VAT-UE [VATUEEdycjaPoz] ==;== stored ==;pozycje 16001 MUELLER, 16002 KOVO"
                 "[E];[1011];[1013];[8090];hyk:")
set_tests_properties(hyk_dwie_sesje_odswiezenie_cos_ue5 PROPERTIES TIMEOUT 300)
