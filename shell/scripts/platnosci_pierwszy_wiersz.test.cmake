# The payments list of the VAT-7 family opens on its first row, as the other lists do, so "Zmień"
# opens the payment without a click first: the sample's VAT-7 (17) with its payment line, and its
# VAT-7 (20) of November 2026 accepted (its payment line written). Each case:
# name|declaration|payments tab|set-up script
foreach(przypadek IN ITEMS "vat7_17|9045|4|" "vat7_20|9009|5|platnosci_akceptacja_9009.txt")
  hyk_case("${przypadek}" nazwa deklaracja ZAKLADKA przed)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_platnosci_pierwszy_wiersz_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/platnosci_pierwszy_wiersz.txt ${skrypt} @ONLY)
  set(przed_skrypt)
  if(przed)
    set(przed_skrypt BEFORE --script ${CMAKE_CURRENT_LIST_DIR}/${przed} VAT_7 --podnag ${deklaracja} --request 2)
  endif()
  hyk_script_test(hyk_platnosci_pierwszy_wiersz_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${deklaracja} --request 2
    SCRIPT ${skrypt}
    ${przed_skrypt}
    EXPECT "> select ?CurrentTab ${ZAKLADKA}"
           "?BrowseQueue list 1 rows, row 1 selected"
           "?Platnosc:Change button \"Zmień\"\n"
    UNEXPECTED "[E]" "hyk:" "?Platnosc:Change button \"Zmień\" (disabled)")
endforeach()
