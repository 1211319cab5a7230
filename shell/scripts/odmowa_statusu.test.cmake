# A refused status change leaves the editor as it was: the box typed before it stays typed, the
# row's watch stays this window's (no [1012] as if another user had saved), and the user mends
# the field, changes the status again and saves in the same window. On the CIT-8 (23) 9023 in
# "Bufor" with its REGON blank and box 40 typed, its acceptance refused (2861): cit8_regon types
# the REGON, accepts and saves; cit8_bufor_zapis saves in "Bufor". Rows "NAME|STEPS (split by
# ^)|WHAT IS READ BACK".
set(hyk_cit8_stan "SELECT 'stan ' || PON_Status || ' p40 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9023 AND POE_GIDLp = 40)) || ' regon [' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = 9023 AND POE_GIDLp = 9) || ']' FROM HYK.PodNag WHERE PON_GIDNumer = 9023")
foreach(przypadek IN ITEMS
    "cit8_regon|select ?CurrentTab 2^type ?p40 99000^select ?CurrentTab 1^select ?sStatus Zaakceptowana^select ?CurrentTab 2^type ?p9 146893016^select ?CurrentTab 1^select ?sStatus Zaakceptowana^press ?Cli_Zapisz|stan 1 p40 99000.00 regon [146893016]"
    "cit8_bufor_zapis|select ?CurrentTab 2^type ?p40 99000^select ?CurrentTab 1^select ?sStatus Zaakceptowana^press ?Cli_Zapisz|stan 0 p40 99000.00 regon []")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa kroki odczyt)
  string(REPLACE "^" "\n" kroki "${kroki}")
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/odmowa_statusu_${nazwa}.txt "${kroki}\n")
  hyk_script_test(hyk_script_odmowa_statusu_${nazwa}
    EXPORT PONEDYCJA
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/odmowa_statusu_${nazwa}.txt
    ARGS --podnag 9023 --request 2
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 0, PON_OpeZatNumer = 0 WHERE PON_GIDNumer IN (9023, 9024)"
        && sql "UPDATE HYK.PodElem SET POE_Opis = '' WHERE POE_GIDNumer = 9023 AND POE_GIDLp = 9"
    AFTER sql "${hyk_cit8_stan}"
    EXPECT "! [2861] Deklaracja nie zostanie zaakceptowana" "${odczyt}"
    UNEXPECTED "[1012]" "[30468]" "refuses to close")
endforeach()
