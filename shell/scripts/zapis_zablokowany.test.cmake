# What a window opened for view, or one whose saving the user locked, must not write where the user
# meets it: the step is refused (the script stops there with status 1, the window closes without
# saving) and the database holds what it held. The same step in a window open for change, where
# the rule allows it, is carried out and stored.
# hyk_zapis_zablokowany(NAME ARGS BEFORE STEPS LAST REFUSAL RC QUERY RESULT): ARGS (","-separated)
# is the export and its arguments, opened, after BEFORE (hyk commands, "" for none); the script is STEPS
# (","-separated) and LAST; REFUSAL is the line the refused LAST prints ("" when it is carried
# out); QUERY reads the rows back and prints "wynik " and RESULT. Further arguments are the steps
# that follow LAST in place of "close" (answers to what it asks, the save that closes the window).
function(hyk_zapis_zablokowany nazwa argumenty przed kroki ostatni odmowa rc zapytanie wynik)
  string(REPLACE "," ";" argumenty "${argumenty}")
  list(POP_FRONT argumenty eksport)
  string(REPLACE "," "\n" kroki "${kroki}")
  set(dalej "close\n")
  if(ARGN)
    string(REPLACE ";" "\n" dalej "${ARGN}\n")
  endif()
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zapis_zablokowany_${nazwa}.txt "${kroki}\n${ostatni}\n${dalej}")
  set(oczekiwane "> ${ostatni}")
  set(po)
  set(nieoczekiwane "[E]")
  if(odmowa)
    list(APPEND oczekiwane "  ${odmowa}")
    set(po ": ${odmowa}" " the script stops")
  else()
    list(APPEND nieoczekiwane " the script stops")
  endif()
  hyk_script_test(hyk_script_zapis_zablokowany_${nazwa}
    EXPORT ${eksport}
    ARGS ${argumenty}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zapis_zablokowany_${nazwa}.txt
    RC ${rc}
    BEFORE ${przed}
    AFTER sql "SELECT 'wynik ' || (${zapytanie})"
    EXPECT ${oczekiwane} "wynik ${wynik}" ${po}
    UNEXPECTED ${nieoczekiwane})
endfunction()

# The VAT-ZD positions of the November declaration (its linked notification holds one, VAT 23%
# 920.00): the amount typed in place and the deletion of the position are refused in a view, in
# a locked window and while the notification is "Zaakceptowana" ("Zaakceptowana" allows only the
# correction documents); in "Bufor" the typed amount is stored.
set(listopad "VAT_7_20,--podnag,9009,--request,2,2026,11")
set(podglad_listopad "VAT_7_20,--podnag,9009,--request,6,2026,11")
set(zd "press ?VatZDTab,select ?bqWierzyciel 1")
set(zamek_zd "set ?ReadOnlyMode on,${zd}")
set(kwota "edit ?bqWierzyciel 1 12 999")
set(usun "press ?btnWZDDelete")
set(zd_stan "SELECT PEV_Vat || ', pozycji ' || (SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = 9019) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = 9019 AND PEV_StawkaPod = 23")
set(przyjete sql "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9019")
set(nie_bierze "?bqWierzyciel does not take that")
hyk_zapis_zablokowany(zd_podglad_kwota "${podglad_listopad}" "" "${zd}" "${kwota}" "${nie_bierze}" 1 "${zd_stan}" "920.0, pozycji 1")
hyk_zapis_zablokowany(zd_podglad_usun "${podglad_listopad}" "" "${zd}" "${usun}" "?btnWZDDelete is disabled" 1 "${zd_stan}" "920.0, pozycji 1")
hyk_zapis_zablokowany(zd_zamek_kwota "${listopad}" "" "${zamek_zd}" "${kwota}" "${nie_bierze}" 1 "${zd_stan}" "920.0, pozycji 1")
hyk_zapis_zablokowany(zd_zamek_usun "${listopad}" "" "${zamek_zd}" "${usun}" "?btnWZDDelete is disabled" 1 "${zd_stan}" "920.0, pozycji 1")
hyk_zapis_zablokowany(zd_zaakceptowane_kwota "${listopad}" "${przyjete}" "${zd}" "${kwota}" "${nie_bierze}" 1 "${zd_stan}" "920.0, pozycji 1")
hyk_zapis_zablokowany(zd_bufor_kwota "${listopad}" "" "${zd}" "${kwota}" "" 0 "${zd_stan}" "999.0, pozycji 1")

# The order of the files attached to the July declaration (A, B, C at positions 1, 2, 3): the up
# arrow on B stays disabled in a view and in a locked window, and moves B one place up otherwise.
set(pliki sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_URL) VALUES (1, 'A', 'http://a'), (2, 'B', 'http://b'), (3, 'C', 'http://c')"
    && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_Pozycja, DAO_Domyslna) VALUES (1, 2768, 9003, 1, 1), (2, 2768, 9003, 2, 0), (3, 2768, 9003, 3, 0)")
set(zalaczniki "press ?TabZalaczniki,select ?ImageBrowseQueue 2")
set(w_gore "press ?UpButtonDaneBinarne")
set(kolejnosc "SELECT group_concat(DAO_Pozycja, ',') FROM (SELECT DAO_Pozycja FROM HYK.DaneObiekty WHERE DAO_ObiTyp = 2768 AND DAO_ObiNumer = 9003 ORDER BY DAO_DABId)")
hyk_zapis_zablokowany(pliki_podglad "VAT_7_20,--podnag,9003,--request,6,2026,7" "${pliki}" "${zalaczniki}" "${w_gore}" "?UpButtonDaneBinarne is disabled" 1 "${kolejnosc}" "1,2,3")
hyk_zapis_zablokowany(pliki_zamek "VAT_7_20,--podnag,9003,--request,2,2026,7" "${pliki}" "set ?ReadOnlyMode on,${zalaczniki}" "${w_gore}" "?UpButtonDaneBinarne is disabled" 1 "${kolejnosc}" "1,2,3")
hyk_zapis_zablokowany(pliki_zmiana "VAT_7_20,--podnag,9003,--request,2,2026,7" "${pliki}" "${zalaczniki}" "${w_gore}" "" 0 "${kolejnosc}" "2,1,3")

# The tax payment of the demo's accepted VAT-7 (17) of December 2017 (the shell every version of the
# family shares): a view or a locked window offers no settlement ("Dodaj" disabled) and writes
# none; open for change, "Dodaj" settles the payment against the first bank entry, and the window
# is saved and closed.
set(platnosci "press ?PlatnosciTab,select ?BrowseQueue 1")
set(rozliczenia "SELECT COUNT(*) FROM HYK.Rozrachunki")
set(grudzien "2017,12")
hyk_zapis_zablokowany(platnosc_podglad "VAT_7_17,--podnag,9047,--request,6,${grudzien}" "" "${platnosci}" "press ?PopupButton"
                      "?PopupButton is disabled" 1 "${rozliczenia}" 0)
hyk_zapis_zablokowany(platnosc_zamek "VAT_7_17,--podnag,9047,--request,2,${grudzien}" "" "set ?ReadOnlyMode on,${platnosci}"
                      "press ?PopupButton" "?PopupButton is disabled" 1 "${rozliczenia}" 0)
hyk_zapis_zablokowany(platnosc_zmiana "VAT_7_17,--podnag,9047,--request,2,${grudzien}" "" "${platnosci}" "press ?PopupButton" "" 0
                      "${rozliczenia}" 1 "answer 1" "press ?Cli_Zapisz")
