# "Do deklaracji:" pressed links the notification at once to the declaration the lookup names (the
# popup's default item, "Powiąż z deklaracją"); its arrow opens the menu of the three items. The
# notification is unlinked first; after the save the declaration's VAT-ZD and boxes follow.
hyk_script_test(hyk_script_zd_link_domyslne
  EXPORT VATZD_2
  SCRIPT zd_link_domyslne.txt
  ARGS --podnag 9019 --request 2 2026 11
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/zd_link_odlacz.txt" VATZD_2 --podnag 9019 --request 2 2026 11
  AFTER "${hyk_zd_link_glowna}"
  EXPECT "?sDeklaracjaGlownaOkres entry =  (read-only)"
         "> press ?PopupButton"
         "?sDeklaracjaGlownaOkres entry = 2026.11"
         "> press ?Cli_Zapisz"
         "glowna 9009: VAT-ZD 9019, 195 1, 196 1"
  UNEXPECTED "popup:"
             "[E]"
             "! [")
