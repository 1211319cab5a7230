# The quarterly windows (VAT-7K, VAT-7D) and the monthly one from version 19 down name their estimate
# switch and their ratio field by their tool-tips, which the terminal shows beside a control without a caption; a typed ratio that no limit
# changes keeps the field's tool-tip (a limit's mark replaces it only while it applies). The newest
# monthly window has no such tips. Each case: name|declaration|what the two lines show after the
# value|the version the declaration is given first (empty: as stored).
foreach(przypadek IN ITEMS
        "vat7k_14|PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0|  \"Czy wskaźnik struktury jest szacunkowy\"|  \"Wskaźnik struktury sprzedaży w procentach\"|"
        "vat7d_8|PON_GIDTyp = 7712 AND PON_Wersja = 8 AND PON_Status = 0|  \"Czy wskaźnik struktury jest szacunkowy\"|  \"Wskaźnik struktury sprzedaży w procentach\"|"
        "vat7_19|PON_GIDNumer = 9003|  \"Czy wskaźnik struktury jest szacunkowy\"|  \"Wskaźnik struktury sprzedaży w procentach\"|20"
        "vat7_20|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11|||")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 gdzie)
  list(GET p 2 opcja)
  list(GET p 3 pole)
  list(GET p 4 wersja)
  set(przed)
  if(wersja)
    set(przed BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = ${wersja} WHERE ${gdzie}")
  endif()
  set(bez)
  if(NOT pole)
    set(bez "Wskaźnik struktury sprzedaży w procentach" "Czy wskaźnik struktury jest szacunkowy")
  endif()
  hyk_script_test(hyk_script_podpowiedzi_pol_${nazwa}
    EXPORT VAT_7
    SCRIPT podpowiedzi_pol.txt
    ARGS --podnag @ID@ --request 2
    ${przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    EXPECT "?PON:Szacunkowy option = 0${opcja}"
           "> type ?PON:StrukturaSprzedazy 75"
           "?PON:StrukturaSprzedazy spin = 75.00%${pole}"
    UNEXPECTED ${bez}
               "[E]"
               "hyk:")
endforeach()
