# The VAT-ZD positions of a VAT-7D's attachment are those of the declaration's quarter: the
# attachment of Q4 2016 takes FS-6/09/2016, whose 90th day falls in that quarter, and the one of
# Q3 2016 takes no position of another period (FS-7/12/2015 belongs to none of its months).
# Each case: attachment|invoice expected|invoice not expected.
foreach(przypadek IN ITEMS "9016|FS-6/09/2016|FS-7/12/2015" "9014|-|FS-7/12/2015")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 id)
  list(GET p 1 jest)
  list(GET p 2 brak)
  set(oczekiwane "pozycje [")
  if(NOT jest STREQUAL "-")
    set(oczekiwane "pozycje [${jest}")
  endif()
  hyk_script_test(hyk_script_vat7d_zd_okres_${id}
    EXPORT VAT7_ZD_GENERUJPOZYCJE
    ARGS ${id} 0 0 - 0 2016 - - - ""
    AFTER sql "SELECT 'pozycje [' || IFNULL((SELECT group_concat(PED_NrFaktury, ',') FROM HYK.PodElemDok WHERE PED_PONNumer = ${id} AND PED_StronaWD = 0), '') || ']'"
    EXPECT "${oczekiwane}"
    UNEXPECTED "${brak}")
endforeach()
