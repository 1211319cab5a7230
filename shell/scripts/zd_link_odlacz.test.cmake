# The notification linked and unlinked through its popup and saved (each after a first step that
# leaves the declaration saying the opposite): the declaration's stored VAT-ZD and boxes follow.
hyk_script_test(hyk_script_zd_link_odlacz
  EXPORT VATZD_2
  SCRIPT zd_link_odlacz.txt
  ARGS --podnag 9019 --request 2 2026 11
  BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/vat7_vatzd.txt" VAT7LISTA
  AFTER "${hyk_zd_link_glowna}"
  EXPECT "?sDeklaracjaGlownaOkres entry = 2026.11"
         "> menu Usuń powiązanie"
         "?sDeklaracjaGlownaOkres entry =  (read-only)"
         "> press ?Cli_Zapisz"
         "glowna 9009: VAT-ZD -, 195 0, 196 0"
  UNEXPECTED "[E]"
             "! [")
