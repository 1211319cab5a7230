# A new VAT-27 filing of September 2026 (beside the demo's accepted one) computed and saved with the
# pin set: the window stays on the next new declaration (November, the month being filed on the
# tests' day), which holds nothing of the saved one: no positions, no totals, in the grouped form no
# contractor rows under "Według kontrahentów". That one, saved as it is, stores no position.
# "NAME|EXPORT|PON_WERSJA|SCRIPT".
foreach(przypadek IN ITEMS "zwykla|VAT_27_2|3|vat27_pinezka_nastepna.txt"
                           "grupowana|VAT_27_2GRP|4|vat27_pinezka_nastepna_grp.txt")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 wersja)
  list(GET przypadek 3 skrypt)
  # The grouped form's contractor rows of the saved declaration are gone too.
  set(szczegoly)
  if(nazwa STREQUAL "grupowana")
    set(szczegoly "?BrowseDostawyDet list 0 rows")
  endif()
  set(pozycje "SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp >= 1000")
  hyk_script_test(hyk_script_vat27_pinezka_nastepna_${nazwa}
    EXPORT ${eksport} ARGS --request 1 26
    SCRIPT ${skrypt}
    AFTER sql "SELECT 'miesiac ' || PON_Miesiac || ' pozycji ' || (${pozycje}) FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_Rok = 2026 AND PON_Wersja = ${wersja} AND PON_Status = 0 AND PON_Korekta = 0 ORDER BY PON_Miesiac"
    EXPECT "> press ?Cli_Zapisz" "> show" "?BrowseDostawy list 0 rows" "?nDostawy entry = 0.00" ${szczegoly}
           "> press ?Cli_Zapisz" "> close" "miesiac 9 pozycji 1" "miesiac 11 pozycji 0"
    UNEXPECTED "[8090]" "[E]" "hyk:")
endforeach()
