# The VAT-ZD positions of a VAT-7D's attachment are those of the declaration's quarter: the
# attachment of Q4 2016 takes FS-6/09/2016 (its payment due here 23.07.2016: its 150th day, the
# debt's bad day before 2019, falls in that quarter), and the one of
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
    BEFORE sql "UPDATE HYK.TraPlat SET TRP_Termin = TRP_Termin - 60 WHERE TRP_GIDTyp = 2033 AND TRP_GIDNumer = 100008 AND TRP_GIDLp = 1"
    AFTER sql "SELECT 'pozycje [' || IFNULL((SELECT group_concat(PED_NrFaktury, ',') FROM HYK.PodElemDok WHERE PED_PONNumer = ${id} AND PED_StronaWD = 0), '') || ']'"
    EXPECT "${oczekiwane}"
    UNEXPECTED "${brak}")
endforeach()
