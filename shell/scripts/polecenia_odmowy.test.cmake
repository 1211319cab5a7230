# Ribbon items and switches the terminal cannot reach, each on a fresh sample's declaration list:
# the command is refused, naming why, and the script stops there (status 1).
#   NAME::COMMAND::WHY
foreach(przypadek IN ITEMS
    "wstega_brak::press Nic takiego::no control or ribbon item \"Nic takiego\""
    "wstega_wylaczona::press ~R_Dekretuj.ico::ribbon item \"~R_Dekretuj.ico\" is disabled"
    "wstega_edycja::press wytnij::ribbon item \"wytnij\" acts on a selected text, which the terminal has none of"
    "set_nie_przelacznik::set ?lRok on::?lRok is no check box: set takes a check box or a toggle"
    "set_stan::set ?lFiltrRok tak::set needs on or off: set ?lFiltrRok tak"
    "set_brak::set ?lFiltr on::no control ?lFiltr")
  string(REPLACE "::" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 polecenie)
  list(GET przypadek 2 dlaczego)
  set(skrypt ${CMAKE_BINARY_DIR}/skrypty/odmowa_${nazwa}.txt)
  file(WRITE ${skrypt} "${polecenie}\nshow\n")
  hyk_script_test(hyk_script_odmowa_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT ${skrypt}
    RC 1
    EXPECT "> ${polecenie}" "  ${dlaczego}" "line 1: ${polecenie}: ${dlaczego}; the script stops"
    UNEXPECTED "> show")
endforeach()
