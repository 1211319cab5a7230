# The notification linked and unlinked through its popup and saved (each after a first step that
# leaves the declaration saying the opposite): the declaration's stored VAT-ZD and boxes follow.
hyk_script_test(hyk_script_zd_link_powiaz
  EXPORT VATZD_2
  SCRIPT zd_link_powiaz.txt
  ARGS --podnag 9019 --request 2 2026 11
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/zd_link_odlacz.txt" VATZD_2 --podnag 9019 --request 2 2026 11
  AFTER "${hyk_zd_link_glowna}"
  EXPECT "?sDeklaracjaGlownaOkres entry =  (read-only)"
         "> menu Powiąż z deklaracją"
         "?sDeklaracjaGlownaOkres entry = 2026.11"
         "> press ?Cli_Zapisz"
         "glowna 9009: VAT-ZD 9019, 195 1, 196 1"
  UNEXPECTED "[E]"
             "! [")
