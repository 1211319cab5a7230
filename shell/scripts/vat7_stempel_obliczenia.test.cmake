# The time stamp of a stored monthly VAT-7 (PON_TStamp, the date the declaration list shows) after
# it is saved: a computation moves it to the time of the computation (the same value as
# PON_DataObliczenia), a save without a computation leaves it as it was. Before the run the stamp
# is set to 7 December 2016 (850000000 seconds from 1990) and the computation date to 0.
# Each case: name|procedure|declaration|year|month|computed (1) or not (0)|stamp moved (1) or kept (0).
foreach(przypadek IN ITEMS "15|VAT_7_15|9070|2015|11|1|1"
                           "15_bez_obliczenia|VAT_7_15|9070|2015|11|0|0")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 procedura)
  list(GET p 2 numer)
  list(GET p 3 rok)
  list(GET p 4 miesiac)
  list(GET p 5 obliczona)
  list(GET p 6 przesuniety)
  if(obliczona)
    set(OBLICZ "press ?PrzeliczButton")
  else()
    set(OBLICZ "# no computation")
  endif()
  set(skrypt ${CMAKE_BINARY_DIR}/tests/hyk_script_vat7_stempel_okna_${nazwa}.txt)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/vat7_stempel_obliczenia.txt ${skrypt} @ONLY)
  set(gdzie "PON_GIDTyp = 2768 AND PON_GIDNumer = ${numer}")
  hyk_script_test(hyk_script_vat7_stempel_okna_${nazwa}
    EXPORT ${procedura}
    SCRIPT ${skrypt}
    ARGS --podnag ${numer} --request 2 ${rok} ${miesiac}
    BEFORE sql "UPDATE HYK.PodNag SET PON_TStamp = 850000000, PON_DataObliczenia = 0 WHERE ${gdzie}"
    AFTER sql "SELECT 'stempel ' || (PON_TStamp <> 850000000) || ' obliczona ' || (PON_DataObliczenia <> 0) || ' rowne ' || (PON_TStamp = PON_DataObliczenia) FROM HYK.PodNag WHERE ${gdzie}"
    EXPECT "> press ?Cli_Zapisz"
           "stempel ${przesuniety} obliczona ${obliczona} rowne ${przesuniety}"
    UNEXPECTED "[E]" "? [" "hyk:" "[8090]" "[1012]")
endforeach()
