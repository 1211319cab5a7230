# A form called with the delete request (the module's interface to its host, which no window of the
# program reaches) refuses what the declaration lists refuse: a declaration out of "Bufor" gets
# 8254 before the question 31023 and keeps its header, items and annexes, in each form shell (the
# VAT-7 family's, the summaries' of VAT-UE and VAT-27); a declaration in "Bufor" is still deleted
# after "Tak". One row per case, "NAME|EXPORT|DECLARATION|STATUS SET BEFORE (empty: the demo's)|
# ARGUMENTS (comma-separated)|WHAT IS LEFT".
set(zostaje "SELECT 'zostaje ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@) || ' status ' || IFNULL((SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@), '-') || ' pozycje ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@) || ' zalaczniki ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_Glowna = @ID@)")
set(usun_tak ${CMAKE_CURRENT_BINARY_DIR}/usun_z_formularza_tak.txt)
hyk_write_script(${usun_tak} "answer Tak\n")
foreach(wiersz IN ITEMS
        "vat7d8_zaakceptowana|VAT_7D_8|9013|||zostaje 1 status 1 pozycje 125 zalaczniki 0"
        "vat7d8_zatwierdzona|VAT_7D_8|9013|2||zostaje 1 status 2 pozycje 125 zalaczniki 0"
        "vat7_20_zatwierdzona|VAT_7_20|9001||2026,6|zostaje 1 status 2 pozycje 4 zalaczniki 1"
        "vat7_20_anulowana|VAT_7_20|9001|3|2026,6|zostaje 1 status 3 pozycje 4 zalaczniki 1"
        "vat27_2_zaakceptowana|VAT_27_2|9017|||zostaje 1 status 1 pozycje 34 zalaczniki 0"
        "vatue5_zaakceptowana|VAT_UE_5|9007|||zostaje 1 status 1 pozycje 4 zalaczniki 0"
        "vatue1_zaakceptowana|VAT_UE|9116|||zostaje 1 status 1 pozycje 31 zalaczniki 0"
        "vat7_20_bufor|VAT_7_20|9003||2026,7|zostaje 0 status - pozycje 0 zalaczniki 0")
  hyk_case("${wiersz}" nazwa eksport id status argumenty wynik)
  string(REPLACE "," ";" argumenty "${argumenty}")
  set(przed)
  if(NOT status STREQUAL "")
    set(przed BEFORE sql "UPDATE HYK.PodNag SET PON_Status = ${status} WHERE PON_GIDNumer = ${id}")
  endif()
  if(nazwa MATCHES "_bufor$")
    set(oczekiwane "? [31023] Czy na pewno usunąć deklarację?")
    set(bez "[8254]")
    set(skrypt SCRIPT ${usun_tak})
  else()
    set(oczekiwane "! [8254] Deklaracji o tym statusie nie można usunąć.")
    set(bez "[31023]")
    set(skrypt)
  endif()
  hyk_script_test(hyk_usun_z_formularza_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag @ID@ --request 3 ${argumenty}
    ${skrypt}
    ID_SQL "SELECT ${id}"
    ${przed}
    AFTER sql "${zostaje}"
    EXPECT "${oczekiwane}" "${wynik}"
    UNEXPECTED "${bez}" "== " "[E]" "hyk:")
endforeach()
