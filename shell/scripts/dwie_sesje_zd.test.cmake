# Two sessions on the demo's VAT-7 (20) of November 2026 and its linked VAT-ZD (2) notification
# 9019: A holds the declaration open while B unlinks the notification, links it again (after a
# set-up that unlinked it), generates its positions again, changes an amount of them through the
# exported amount update, or deletes it; A's save of its older
# copy (a typed box, or an acceptance) is then refused with 1012, and what is stored is what B
# left: the notification, its positions and boxes 195/196 as B's change made them, box 116 and the
# status as they were. Cases: "NAME|B_EXPORT|A_FILE|B_FILE|SETUP_FILE|STORED".
set(hyk_zd_sesje_glowna "SELECT 'glowna 9009: status ' || (SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = 9009) || ', VAT-ZD ' || ifnull((SELECT group_concat(PON_GIDNumer || '/' || (SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = Z.PON_GIDNumer), ' ') FROM HYK.PodNag Z WHERE PON_Glowna = 9009 AND PON_GIDTyp = 7714), '-') || ', 195 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9009 AND POE_GIDLp = 195) || ', 196 ' || (SELECT printf('%d', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9009 AND POE_GIDLp = 196) || ', 116 ' || (SELECT printf('%d', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9009 AND POE_GIDLp = 116)")
set(hyk_zd_sesje_okno "VATZD_2 --podnag 9019 --request 2 2026 11")
foreach(przypadek IN ITEMS
    "odlacz|${hyk_zd_sesje_okno}|dwie_sesje_zd_a.txt|zd_link_odlacz.txt||glowna 9009: status 0, VAT-ZD -, 195 0, 196 0, 116 0"
    "powiaz|${hyk_zd_sesje_okno}|dwie_sesje_zd_a.txt|zd_link_powiaz.txt|zd_link_odlacz.txt|glowna 9009: status 0, VAT-ZD 9019/1, 195 1, 196 1, 116 0"
    "przelicz|${hyk_zd_sesje_okno}|dwie_sesje_zd_a.txt|dwie_sesje_zd_przelicz_b.txt||glowna 9009: status 0, VAT-ZD 9019/1, 195 1, 196 1, 116 0"
    "kwoty|VAT7_ZD_AKTUALIZUJKWOTY 9019 1 23 1 4000 4100 0|dwie_sesje_zd_a.txt|dwie_sesje_zd_kwoty_b.txt||glowna 9009: status 0, VAT-ZD 9019/1, 195 1, 196 1, 116 0"
    "usun_akceptacja|VAT7LISTA_NOWA_VAT7KOR|dwie_sesje_zd_akceptacja_a.txt|dwie_sesje_zd_usun_b.txt||glowna 9009: status 0, VAT-ZD -, 195 0, 196 0, 116 0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 okno_b)
  list(GET przypadek 2 plik_a)
  list(GET przypadek 3 plik_b)
  list(GET przypadek 4 przygotowanie)
  list(GET przypadek 5 zapisane)
  if(przygotowanie)
    set(przygotowanie ${CMAKE_SOURCE_DIR}/shell/scripts/${przygotowanie})
  endif()
  add_test(NAME hyk_dwie_sesje_zd_${nazwa}
           COMMAND ${CMAKE_COMMAND} -E env "B_EXPORT=${okno_b}"
                   bash ${CMAKE_SOURCE_DIR}/shell/scripts/dwie_sesje_uruchom.sh $<TARGET_FILE:hyk>
                   ${CMAKE_BINARY_DIR}/dwie_sesje_zd_${nazwa}.db VAT7LISTA
                   ${CMAKE_SOURCE_DIR}/shell/scripts/${plik_a} ${CMAKE_SOURCE_DIR}/shell/scripts/${plik_b}
                   "${hyk_zd_sesje_glowna}"
                   "== Deklaracja VAT-7 (20) [VAT_7_20] ==;! [1012] Błąd aktualizacji rekordu w tabeli PodNag. Rekord został zmieniony przez innego użytkownika;? [30468];= Nie;== session B;== stored ==;${zapisane}"
                   "[E];[1011];[1013];[8090]" "${przygotowanie}")
  set_tests_properties(hyk_dwie_sesje_zd_${nazwa} PROPERTIES TIMEOUT 300)
endforeach()
