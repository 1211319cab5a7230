# What VAT-7 (12) reads back from its stored rows. An amount stored with a count of 2 is read as its
# half and one with a count of 0 as it stands (both are stored again with count 1 by the save that
# follows); the activity boxes of section F ticked and saved ("66. art. 119" and "68. art. 122")
# are stored as six digits in item 141 and come back ticked when the declaration is opened again.
set(_w "POE_GIDTyp = 2768 AND POE_GIDNumer = 9072")
hyk_script_test(hyk_script_vat7_12_wczytanie
  EXPORT VAT_7_12
  SCRIPT vat7_12_wczytanie.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1000, POE_KwotaM = 2 WHERE ${_w} AND POE_GIDLp = 58"
      && sql "UPDATE HYK.PodElem SET POE_KwotaL = 777, POE_KwotaM = 0 WHERE ${_w} AND POE_GIDLp = 59"
      && --script ${CMAKE_SOURCE_DIR}/shell/scripts/vat7_12_flagi.txt --podnag 9072 --request 2 VAT_7_12 2012 12
  AFTER sql "SELECT 'element ' || POE_GIDLp || ': <' || POE_Opis || '> ' || printf('%.2f', POE_KwotaL) || ' x' || POE_KwotaM FROM HYK.PodElem WHERE ${_w} AND POE_GIDLp IN (58, 59, 141) ORDER BY POE_GIDLp"
  EXPECT "> press ?Tab2"
         "?f567 check \"66. art. 119 ustawy\" [x]"
         "?f562 check \"67. art. 120 ust. 4 lub 5\" [ ]"
         "?f563 check \"68. art. 122 ustawy\" [x]"
         "?f564 check \"69. art. 136 ustawy\" [ ]"
         "> close"
         "element 58: <> 500.00 x1"
         "element 59: <> 777.00 x1"
         "element 141: <001001> 0.00 x1"
  UNEXPECTED "[E]" "hyk:" "? [")
