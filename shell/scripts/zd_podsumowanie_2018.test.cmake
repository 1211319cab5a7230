# The "Podsumowanie" group of the VAT-ZD tab of both 2018 editions of VAT-7 (17) shows its four
# amounts at 0, which nothing fills, never empty. Each case: name | procedure | the state the
# amounts are shown in.
foreach(przypadek IN ITEMS "2018b|VAT_7_17_2018B|" "2018|VAT_7_17_2018| (disabled)")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 procedura)
  list(GET przypadek 2 stan)
  hyk_script_test(hyk_script_zd_podsumowanie_${nazwa}
    EXPORT ${procedura}
    SCRIPT zd_podsumowanie_2018.txt
    ARGS --podnag 9047 --request 2 2017 12
    EXPECT "> select ?CurrentTab 9"
           "?dVZDSumaNetto spin = 0.00${stan}\n"
           "?dVZDSumaVat spin = 0.00${stan}\n"
           "?dVZDKorSumaNetto spin = 0.00${stan}\n"
           "?dVZDKorSumaVat spin = 0.00${stan}\n"
           "> close"
    UNEXPECTED "hyk:")
endforeach()
