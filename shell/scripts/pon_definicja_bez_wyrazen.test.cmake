# A declaration whose definition has no expressions (the shipped CIT-8) proposes and computes
# nothing, "Przelicz" included: opened for editing, new in PONLISTA or stored in "Bufor", it says so
# once as information and blocks nothing (the typed boxes are saved); an accepted one, opened read
# only, and a declaration whose definition has expressions (the JPK_V7M) say nothing of it (before,
# the new CIT-8 opened with empty boxes and not a word).
set(hyk_bez_wyrazen "! [30414] Definicja CIT-8 (23) nie ma wyrażeń: deklaracja niczego nie proponuje ani nie oblicza, także po \"Przelicz\". Wartości pól wpisz ręcznie albo nadaj polom wyrażenia w definicji deklaracji (DPNLISTA).")
hyk_script_test(hyk_script_pon_definicja_bez_wyrazen_nowa
  NEWDB init
  EXPORT PONLISTA
  ARGS 0
  SCRIPT pon_definicja_bez_wyrazen.txt
  AFTER sql "SELECT 'cit8 ' || DPN_Symbol || ' stan ' || PON_Status || ' rok ' || PON_Rok || ' p34=' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 34) || ' p40=' || (SELECT printf('%.2f', POE_KwotaL) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 40) FROM HYK.PodNag JOIN HYK.DefPodNag ON DPN_ID = PON_DPNID"
  EXPECT "> press ?PopupButton" "${hyk_bez_wyrazen}" "== Deklaracja CIT-8/1/"
         "> press ?PrzeliczButton" "> press ?Cli_Zapisz" "== Deklaracje podatkowe [PonLista] =="
         "cit8 CIT-8 stan 0 rok 2025 p34=120000.00 p40=80000.00"
  UNEXPECTED "[E]" "hyk:")
# The demo's stored returns: the CIT-8 in "Bufor" says it once; accepted it opens read only and
# says nothing; the JPK_V7M in "Bufor" computes, and says nothing.
foreach(przypadek IN ITEMS "cit8_bufor|9023|0|EXPECT" "cit8_zaakceptowana|9023|1|UNEXPECTED" "jpk_bufor|9030|0|UNEXPECTED")
  hyk_case("${przypadek}" nazwa id stan jak)
  set(komunikat EXPECT "${hyk_bez_wyrazen}" "[PonEdycja]")
  if(jak STREQUAL "UNEXPECTED")
    set(komunikat EXPECT "[PonEdycja]" UNEXPECTED "[30414]")
  endif()
  hyk_script_test(hyk_script_pon_definicja_bez_wyrazen_${nazwa}
    EXPORT PONEDYCJA
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = ${stan} WHERE PON_GIDNumer = ${id}"
    ARGS --podnag ${id} --request 2
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/pon_definicja_bez_wyrazen_zamknij.txt
    ${komunikat})
endforeach()
hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/pon_definicja_bez_wyrazen_zamknij.txt "close\n")
