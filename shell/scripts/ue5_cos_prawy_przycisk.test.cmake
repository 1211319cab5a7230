# The demo's VAT-UE (5) of October 2026 with its one call-off stock position, and with none: a right
# click in the list's empty space below the rows offers the column layouts, not the row menu of
# marking; on the row it is the row menu.
foreach(przypadek "jeden_wiersz|1 Zaznacz|SELECT 1" "pusta|1 Zapisz układ kolumn|DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 naWierszu)
  list(GET przypadek 2 przed)
  hyk_script_test(hyk_script_ue5_cos_prawy_przycisk_${nazwa}
    EXPORT VAT_UE_5
    SCRIPT ue5_cos_prawy_przycisk.txt
    ARGS --podnag @ID@ --request 2 17
    BEFORE sql "${przed}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10"
    EXPECT "> click ?List 3 right"
           "popup:"
           "1 Zapisz układ kolumn"
           "> click ?List 1 right"
           "popup:"
           "${naWierszu}"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
