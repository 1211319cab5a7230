# The "Podsumowanie" group of the VAT-ZD tab of both 2018 editions of VAT-7 (17) shows its four
# amounts at 0, which nothing fills, never empty. Each case: name | procedure | the state the
# amounts are shown in | the four amounts in the order of their control numbers (edition 2018
# numbers the corrections' net amount before the VAT amount, and the last amount follows its
# prompt "VAT:") | what the last amount's line ends with.
foreach(przypadek IN ITEMS "2018b|VAT_7_17_2018B||dVZDSumaNetto,dVZDSumaVat,dVZDKorSumaNetto,dVZDKorSumaVat|"
                           "2018|VAT_7_17_2018| (disabled)|dVZDSumaNetto,dVZDKorSumaNetto,dVZDSumaVat,dVZDKorSumaVat|  \"VAT:\"")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 procedura)
  list(GET przypadek 2 stan)
  list(GET przypadek 3 kwoty)
  list(GET przypadek 4 koniec)
  string(REPLACE "," ";" kwoty "${kwoty}")
  set(oczekiwane)
  list(GET kwoty 3 ostatnia)
  foreach(k IN LISTS kwoty)
    if(k STREQUAL ostatnia)
      list(APPEND oczekiwane "?${k} spin = 0.00${stan}${koniec}\n")
    else()
      list(APPEND oczekiwane "?${k} spin = 0.00${stan}\n")
    endif()
  endforeach()
  hyk_script_test(hyk_script_zd_podsumowanie_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_podsumowanie_2018.txt
    ARGS --podnag 9047 --request 2 2017 12
    EXPECT "> select ?CurrentTab 9"
           ${oczekiwane}
           "> close"
    UNEXPECTED "hyk:")
endforeach()
