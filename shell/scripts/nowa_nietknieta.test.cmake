# A new declaration left untouched: what the form prepared when it opened (its number, the
# company's data and office, the carried excess) is where the user starts, so closing it asks
# nothing and the row primed for it is gone; the declarations of the period are those the sample
# has. Each form of the family, as the list opens it for a new declaration.
# Each case: export | year | month or quarter | declarations of that period in the sample.
foreach(przypadek IN ITEMS
    "VAT_7_8|2005|12|0" "VAT_7_10|2009|12|0" "VAT_7_11|2010|12|0" "VAT_7_13|2013|4|0" "VAT_7_17|2016|12|0"
    "VAT_7_20|2026|12|0" "VAT_7K_5|2010|4|1" "VAT_7K_10|2016|4|1" "VAT_7D|2009|3|1" "VAT_7D_4|2013|2|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 eksport)
  list(GET przypadek 1 rok)
  list(GET przypadek 2 okres)
  list(GET przypadek 3 ile)
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_nowa_nietknieta_${nazwa}
    EXPORT ${eksport}
    ARGS --request 1 ${rok} ${okres}
    SCRIPT nowa_nietknieta.txt
    AFTER sql "SELECT 'w okresie ' || COUNT(*) FROM HYK.PodNag WHERE PON_Rok = ${rok} AND PON_Miesiac = ${okres} AND PON_GIDTyp IN (2768, 7696, 7712)"
    EXPECT "> close" "result: 0" "w okresie ${ile}"
    UNEXPECTED "[1213]" "[E]" "hyk:")
endforeach()
# With a box typed the same close asks whether to save; "Nie" leaves no row either.
hyk_script_test(hyk_script_nowa_zmieniona_vat_7_10
  EXPORT VAT_7_10
  ARGS --request 1 2009 12
  SCRIPT nowa_zmieniona.txt
  AFTER sql "SELECT 'w okresie ' || COUNT(*) FROM HYK.PodNag WHERE PON_Rok = 2009 AND PON_Miesiac = 12 AND PON_GIDTyp IN (2768, 7696, 7712)"
  EXPECT "> close" "? [1213] Wprowadzono zmiany. Czy zapisać zmiany?" "> answer Nie" "result: 0" "w okresie 0"
  UNEXPECTED "[E]" "hyk:")
# A new declaration whose period is changed before anything is typed is prepared again for the new
# period (its number, its starting values): closing it asks nothing either and leaves no row.
# Each case: export | year | month or quarter | the new one | declarations of the new period.
foreach(przypadek IN ITEMS
    "VAT_7_8|2005|12|11|1" "VAT_7_10|2009|12|11|1" "VAT_7_11|2010|12|11|1" "VAT_7_13|2013|4|5|0"
    "VAT_7_17|2016|12|11|1" "VAT_7_20|2026|12|10|0" "VAT_7K_5|2010|4|3|1" "VAT_7K_10|2016|4|1|0"
    "VAT_7D|2009|3|2|0" "VAT_7D_4|2013|2|3|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 eksport)
  list(GET przypadek 1 rok)
  list(GET przypadek 2 okres)
  list(GET przypadek 3 nowy)
  list(GET przypadek 4 ile)
  string(TOLOWER "${eksport}" nazwa)
  file(WRITE ${CMAKE_BINARY_DIR}/nowa_nietknieta/okres_${nowy}.txt "type ?PON:Miesiac ${nowy}\nclose\n")
  hyk_script_test(hyk_script_nowa_nietknieta_okres_${nazwa}
    EXPORT ${eksport}
    ARGS --request 1 ${rok} ${okres}
    SCRIPT ${CMAKE_BINARY_DIR}/nowa_nietknieta/okres_${nowy}.txt
    AFTER sql "SELECT 'w okresie ' || COUNT(*) FROM HYK.PodNag WHERE PON_Rok = ${rok} AND PON_Miesiac = ${nowy} AND PON_GIDTyp IN (2768, 7696, 7712)"
    EXPECT "> type ?PON:Miesiac ${nowy}" "> close" "result: 0" "w okresie ${ile}"
    UNEXPECTED "[1213]" "[E]" "hyk:")
endforeach()
