# Two sessions on a new DEMO-VAT of 11/2026: while A holds it open, B types box 4 and opens a new
# attachment from it, which stores B's values of the declaration outside a save; A's save of its
# older copy is then refused with 1012, A reads the declaration again and finds B's value, and B's
# value is what is stored.
add_test(NAME hyk_dwie_sesje_pon_zalacznik
         COMMAND bash ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_uruchom.sh $<TARGET_FILE:hyk>
                 ${CMAKE_BINARY_DIR}/dwie_sesje_pon_zalacznik.db PONLISTA
                 ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_pon_zalacznik_a.txt
                 ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_pon_zalacznik_b.txt
                 "SELECT 'p4 ' || printf('%.2f', A.POE_KwotaL) FROM HYK.PodNag P JOIN HYK.PodElem A ON A.POE_GIDNumer = P.PON_GIDNumer AND A.POE_GIDLp = 4 WHERE P.PON_DPNID = 1"
                 "?p4 spin = 250.00;! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika;? [30468];= Tak;?p4 spin = 100.00;== session B;> press ?PopupZalacznikButton;== Deklaracja DEMO-ZAL/2/11/2026 [PonEdycja] ==;== stored ==;p4 100.00"
                 "[E];p4 250.00" ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_pon_przygotuj.txt)
set_tests_properties(hyk_dwie_sesje_pon_zalacznik PROPERTIES TIMEOUT 300)
