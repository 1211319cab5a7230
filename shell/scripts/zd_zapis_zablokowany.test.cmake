# The VAT-ZD positions of the demo's November VAT-7 (20) (its linked notification holds one, VAT 23%
# 920.00) are written only while they may be changed: a window opened for view, one whose saving
# the user locked, or a notification in "Zaakceptowana" refuses the amount typed in place and the
# deletion of the position (the script stops there with status 1), and the stored amount and the
# position stay. In "Bufor" with the window open for change the same typing is stored.
# hyk_zd_zapis(NAME REQUEST BEFORE FIRST LAST REFUSAL RC VAT ROWS): the script opens the VAT-ZD
# tab after FIRST ("" or one command), selects the position and runs LAST; REFUSAL is the line the
# refusal prints ("" when LAST is carried out); VAT and ROWS are what the database holds afterwards.
function(hyk_zd_zapis nazwa zadanie przed pierwsze ostatnie odmowa rc vat wiersze)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/zd_zapis_${nazwa}.txt
                   "${pierwsze}\npress ?VatZDTab\nselect ?bqWierzyciel 1\n${ostatnie}\nclose\n")
  set(oczekiwane "> ${ostatnie}")
  set(po)
  set(nieoczekiwane "[E]")
  if(odmowa)
    list(APPEND oczekiwane "  ${odmowa}")
    set(po ": ${odmowa}" " the script stops")
  else()
    list(APPEND nieoczekiwane " the script stops")
  endif()
  set(before)
  if(przed)
    set(before BEFORE sql "${przed}")
  endif()
  hyk_script_test(hyk_script_zd_zapis_${nazwa}
    EXPORT VAT_7_20
    ARGS --podnag 9009 --request ${zadanie} 2026 11
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/zd_zapis_${nazwa}.txt
    RC ${rc}
    ${before}
    AFTER sql "SELECT 'vat ' || PEV_Vat || ', pozycji ' || (SELECT COUNT(*) FROM HYK.PodElemDok WHERE PED_PONNumer = 9019) FROM HYK.PodElemDokVat WHERE PEV_PONNumer = 9019 AND PEV_StawkaPod = 23"
    EXPECT ${oczekiwane} "vat ${vat}, pozycji ${wiersze}" ${po}
    UNEXPECTED ${nieoczekiwane})
endfunction()

set(kwota "edit ?bqWierzyciel 1 12 999")
set(usun "press ?btnWZDDelete")
set(przyjete "UPDATE HYK.PodNag SET PON_Status = 1 WHERE PON_GIDNumer = 9019")
hyk_zd_zapis(podglad_kwota 6 "" "" "${kwota}" "?bqWierzyciel does not take that" 1 920.0 1)
hyk_zd_zapis(podglad_usun 6 "" "" "${usun}" "?btnWZDDelete is disabled" 1 920.0 1)
hyk_zd_zapis(zamek_kwota 2 "" "set ?ReadOnlyMode on" "${kwota}" "?bqWierzyciel does not take that" 1 920.0 1)
hyk_zd_zapis(zamek_usun 2 "" "set ?ReadOnlyMode on" "${usun}" "?btnWZDDelete is disabled" 1 920.0 1)
hyk_zd_zapis(zaakceptowane_kwota 2 "${przyjete}" "" "${kwota}" "?bqWierzyciel does not take that" 1 920.0 1)
hyk_zd_zapis(bufor_kwota 2 "" "" "${kwota}" "" 0 999.0 1)
