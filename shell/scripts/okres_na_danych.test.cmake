# The summary window's data tab shows the declaration's copies of its period (read-only), and the
# statement tab has its caption: VAT-UE (1), (2) and (5), "NAME|EXPORT|KIND|VERSION|PERIOD|YEAR|TAB".
foreach(forma IN ITEMS "ue1|VAT_UE||1|3|2007|Oświadczenie" "ue2|VAT_UE_2|11|2|3|2012|Oświadczenie"
                       "ue5|VAT_UE_5|17|7|10|2026|Podpis")
  string(REPLACE "|" ";" forma "${forma}")
  list(GET forma 0 nazwa)
  list(GET forma 1 eksport)
  list(GET forma 2 rodzaj)
  list(GET forma 3 wersja)
  list(GET forma 4 okres)
  list(GET forma 5 rok)
  list(GET forma 6 zakladka)
  hyk_script_test(hyk_script_okres_na_danych_${nazwa}
    EXPORT ${eksport}
    SCRIPT okres_na_danych.txt
    ARGS --podnag @ID@ --request 2 "${rodzaj}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = ${wersja} AND PON_Rok = ${rok} AND PON_Miesiac = ${okres}"
    EXPECT "> press ?DaneTab"
           "?PON:Miesiac:2 spin = ${okres} (read-only)"
           "?PON:Rok:2 spin = ${rok} (read-only)"
           "> press ?OswiadczenieTab"
           "?CurrentTab sheet tab ${zakladka}"
    UNEXPECTED "[8090]"
               "[E]"
               "hyk:")
endforeach()
