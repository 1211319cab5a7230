# The read-only lock of a declaration closes what would change it besides the header: adding
# attached declarations of one in "Bufor" (tab "Ogólne"), the pre-posting buttons of an accepted
# one (tab "Księgowość"); unlocked, they open again. Nothing is stored by the lock. Each case:
# name|status|tab|the button as the window shows it.
foreach(przypadek IN ITEMS "bufor|0|1|?PopupZalacznikButton button \"Dodaj\""
                           "zaakceptowana|1|16|?Insert button \"Nowy\"")
  hyk_case("${przypadek}" nazwa status ZAKLADKA przycisk)
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_pon_blokada_przyciski_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/pon_blokada_przyciski.txt ${skrypt} @ONLY)
  hyk_script_test(hyk_script_pon_blokada_przyciski_${nazwa}
    EXPORT PONLISTA
    SCRIPT ${skrypt}
    ARGS 0
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_DPNID, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status) VALUES (7691, 1, 9500, 700, 1, 1, 2026, 12, 1, ${status})"
    AFTER sql "SELECT 'deklaracja ' || PON_Status || ' ' || ifnull(PON_OpeModNumer, 0) FROM HYK.PodNag WHERE PON_GIDNumer = 9500"
    EXPECT "> press ?Change"
           "${przycisk}\n"
           "> press ?ReadOnlyMode"
           "${przycisk} (disabled)"
           "> press ?ReadOnlyMode"
           "${przycisk}\n"
           "deklaracja ${status} 0"
    UNEXPECTED "[E]")
endforeach()
