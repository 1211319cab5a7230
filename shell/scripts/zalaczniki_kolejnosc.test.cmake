# The order of the files attached to the demo's VAT-7 (20) of July 2026 (three files A, B, C at
# positions 1, 2, 3): the up arrow moves the selected file B one place up in a window open for
# change, while a window opened for view or one whose saving the user locked keeps the arrows
# disabled (the script stops there with status 1) and the stored order stays.
# hyk_zalaczniki_kolejnosc(NAME REQUEST FIRST REFUSAL RC ORDER): FIRST ("" or one command) runs
# before the tab is opened; REFUSAL is the line the refused press prints ("" when it is carried
# out); ORDER is DAO_Pozycja of A, B and C afterwards.
function(hyk_zalaczniki_kolejnosc nazwa zadanie pierwsze odmowa rc kolejnosc)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zalaczniki_kolejnosc_${nazwa}.txt
                   "${pierwsze}\npress ?TabZalaczniki\nselect ?ImageBrowseQueue 2\npress ?UpButtonDaneBinarne\nclose\n")
  set(oczekiwane "2: B" "> press ?UpButtonDaneBinarne")
  set(po)
  set(nieoczekiwane "[E]")
  if(odmowa)
    list(APPEND oczekiwane "  ${odmowa}")
    set(po ": ${odmowa}" " the script stops")
  else()
    list(APPEND oczekiwane "> 1: B")
    list(APPEND nieoczekiwane " the script stops")
  endif()
  hyk_script_test(hyk_script_zalaczniki_kolejnosc_${nazwa}
    EXPORT VAT_7_20
    ARGS --podnag 9003 --request ${zadanie} 2026 7
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zalaczniki_kolejnosc_${nazwa}.txt
    RC ${rc}
    BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_URL) VALUES (1, 'A', 'http://a'), (2, 'B', 'http://b'), (3, 'C', 'http://c')"
        && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_Pozycja, DAO_Domyslna) VALUES (1, 2768, 9003, 1, 1), (2, 2768, 9003, 2, 0), (3, 2768, 9003, 3, 0)"
    AFTER sql "SELECT 'pozycje ' || group_concat(DAO_Pozycja, ',') FROM (SELECT DAO_Pozycja FROM HYK.DaneObiekty WHERE DAO_ObiTyp = 2768 AND DAO_ObiNumer = 9003 ORDER BY DAO_DABId)"
    EXPECT ${oczekiwane} "pozycje ${kolejnosc}" ${po}
    UNEXPECTED ${nieoczekiwane})
endfunction()

hyk_zalaczniki_kolejnosc(podglad 6 "" "?UpButtonDaneBinarne is disabled" 1 "1,2,3")
hyk_zalaczniki_kolejnosc(zamek 2 "set ?ReadOnlyMode on" "?UpButtonDaneBinarne is disabled" 1 "1,2,3")
hyk_zalaczniki_kolejnosc(zmiana 2 "" "" 0 "2,1,3")
