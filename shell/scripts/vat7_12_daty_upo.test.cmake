# The receipt's dates on the general tab of VAT-7 (12), from the stored receipt items 224 (arrival,
# "Data rejestracji:") and 229 (signing time, "Data potwierdzenia:"): the date, and when a "T"
# follows it, a blank and the time up to the seconds; without the "T" the date alone. The sample's
# December 2012 opened for view. Each case: name|item 224|item 229|shown registration|shown
# confirmation.
foreach(przypadek IN ITEMS
    "czas_rejestracji|2013-01-25T10:15:30.123+01:00|2013-01-26|2013-01-25 10:15:30|2013-01-26"
    "czas_potwierdzenia|2013-01-25|2013-01-26T08:05:09Z|2013-01-25|2013-01-26 08:05:09")
  hyk_case("${przypadek}" nazwa wplyniecie podpis rejestracja potwierdzenie)
  hyk_script_test(hyk_script_vat7_12_daty_upo_${nazwa}
    EXPORT VAT_7_12
    ARGS --podnag 9072 --request 6 2012 12
    BEFORE sql "UPDATE HYK.PodElem SET POE_Opis = CASE POE_GIDLp WHEN 224 THEN '${wplyniecie}' ELSE '${podpis}' END WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9072 AND POE_GIDLp IN (224, 229)"
    EXPECT "== Deklaracja VAT-7 (12) [VAT_7_12] =="
           "?dataWyslaniaUPO entry = ${rejestracja} (read-only)"
           "?dataOdebraniaUPO entry = ${potwierdzenie} (read-only)"
    UNEXPECTED "[E]" "hyk:")
endforeach()
