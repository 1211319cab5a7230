# The notification linked through its popup and saved, after a first step that leaves the
# declaration unlinked: the declaration's stored VAT-ZD and boxes follow. "menu": the arrow's menu,
# "Powiąż z deklaracją"; "domyslne": a press of "Do deklaracji:" itself, the popup's default item,
# with no menu. "NAME|SCRIPT|STEP|NOT SHOWN".
foreach(przypadek IN ITEMS "powiaz|zd_link_powiaz.txt|> menu Powiąż z deklaracją|! ["
                           "domyslne|zd_link_domyslne.txt|> press ?PopupButton|popup:")
  hyk_case("${przypadek}" nazwa skrypt krok nie)
  hyk_script_test(hyk_script_zd_link_${nazwa}
    EXPORT VATZD_2
    SCRIPT ${skrypt}
    ARGS --podnag 9019 --request 2 2026 11
    BEFORE --script "${CMAKE_SOURCE_DIR}/shell/scripts/zd_link_odlacz.txt" VATZD_2 --podnag 9019 --request 2 2026 11
    AFTER "${hyk_zd_link_glowna}"
    EXPECT "?sDeklaracjaGlownaOkres entry =  (read-only)"
           "${krok}"
           "?sDeklaracjaGlownaOkres entry = 2026.11"
           "> press ?Cli_Zapisz"
           "glowna 9009: VAT-ZD 9019, 195 1, 196 1"
    UNEXPECTED "[E]"
               "! ["
               "${nie}")
endforeach()
