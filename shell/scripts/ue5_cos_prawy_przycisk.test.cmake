# The demo's VAT-UE (5) of October 2026 with its one call-off stock position: a right click in the
# list's empty space below the row offers the column layouts, not the row menu of marking; on the
# row it is the row menu. With no position the list shows no row to be below: the row menu, its
# marking items disabled.
foreach(przypadek "jeden_wiersz|1 Zapisz układ kolumn|SELECT 1" "pusta|1 Zaznacz|DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp >= 16001")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 ponizej)
  list(GET przypadek 2 przed)
  hyk_script_test(hyk_script_ue5_cos_prawy_przycisk_${nazwa}
    EXPORT VAT_UE_5
    SCRIPT ue5_cos_prawy_przycisk.txt
    ARGS --podnag @ID@ --request 2 17
    BEFORE sql "${przed}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10"
    EXPECT "> click ?List 3 right"
           "popup:"
           "${ponizej}"
           "> click ?List 1 right"
           "popup:"
           "1 Zaznacz"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
