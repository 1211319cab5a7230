# The tax-office pick list of a stored VAT-7K (8) (office 1) takes a row by its text or number; an
# answer that names no row ("2. MUCS WARSZAWA", the row as the list prints it) is refused and the
# script stops there, so nothing is saved (it was taken as no office, and the declaration saved
# without one). Each case: name|answer|rc|expected|stored office.
foreach(przypadek IN ITEMS "tekst|mucs warszawa|0|?sUrzad entry = MUCS WARSZAWA|urzad 3"
                           "numer|2|0|?sUrzad entry = MUCS WARSZAWA|urzad 3"
                           "spoza|2. MUCS WARSZAWA|1|\"2. MUCS WARSZAWA\" is no row of this list: answer a row's number or its text|urzad 1")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 ODPOWIEDZ)
  list(GET p 2 rc)
  list(GET p 3 oczekiwany)
  list(GET p 4 urzad)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_urzad_wybor_spoza_listy_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/urzad_wybor_spoza_listy.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_urzad_wybor_spoza_listy_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}
    ARGS --podnag 9080 --request 2
    RC ${rc}
    AFTER sql "SELECT 'urzad ' || PON_USNumer FROM HYK.PodNag WHERE PON_GIDNumer = 9080"
    EXPECT "? pick \"Urzędy skarbowe: 1. 1 MAZ. US WARSZAWA | 2. MUCS WARSZAWA"
           "${oczekiwany}"
           "${urzad}"
    UNEXPECTED "[E]")
endforeach()
