# On a stored VAT-27 (2) the office acronym typed as it is shown is no change: the window closes
# without asking [33] and the declaration keeps its office; another office typed is a change, so
# the close asks, and "Nie" keeps the stored office. Each case: name|acronym typed|answers|expected
# line|line not expected.
foreach(przypadek IN ITEMS
        "ten_sam|US W-wa Śródmieście||result: 0|[33]"
        "inny|1 MAZ. US WARSZAWA|answer Nie\n|? [33] Rekord został zmieniony. Czy zapisać zmiany?|refuses to close")
  hyk_case("${przypadek}" nazwa akronim odpowiedzi oczekiwane bez)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/vat27_urzad_bez_zmiany_${nazwa}.txt)
  hyk_write_script(${skrypt} "type ?sUrzad ${akronim}\nclose\n${odpowiedzi}")
  hyk_script_test(hyk_vat27_urzad_bez_zmiany_${nazwa}
    EXPORT VAT_27_2
    ARGS --podnag @ID@ --request 2
    SCRIPT ${skrypt}
    ID_SQL "SELECT 9018"
    AFTER sql "SELECT 'urzad ' || PON_USNumer || ' status ' || PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "${oczekiwane}" "urzad 1 status 0"
    UNEXPECTED "${bez}" "[E]" "hyk:")
endforeach()
