# VAT-7 (17), its two editions and the forms on its window (VAT-7 (16), VAT-7K (11), VAT-7K (10))
# recalculate the declaration when box 22 (a box of the sales total) is typed, and in the save's pass:
# box 22 typed and saved at once is shown and stored beside a box 40 that counts it. Rows
# "NAME|EXPORT|PERIOD ARGUMENTS|PON_GIDNumer|BOX 40 BEFORE|BOX 40 SAVED": the sample's October 2017
# VAT-7 (17) in its own form and in the editions (HYK_EDYCJE_17_PAZDZIERNIK, script_tests.cmake), the
# sample's VAT-7 (16) of November 2016 (box 22 was 7000.00), VAT-7K (11) of Q4 2017 and VAT-7K (10)
# of Q3 2016 (box 22 was 12000.00).
set(hyk_przelicza_17)
foreach(edycja IN ITEMS "17|VAT_7_17|2017,10" ${HYK_EDYCJE_17_PAZDZIERNIK})
  list(APPEND hyk_przelicza_17 "${edycja}|9043|52000.00|52123.00")
endforeach()
foreach(wersja IN ITEMS ${hyk_przelicza_17} "16|VAT_7_16|2016,11|9064|27000.00|20123.00"
                        "k11|VAT_7K_11|2017,4|9058|128000.00|128123.00" "k10|VAT_7K_10|2016,3|9066|73500.00|61623.00")
  hyk_wiersz_eksportu("${wersja}")
  string(REPLACE "|" ";" wersja "${wersja}")
  list(GET wersja 3 id)
  list(GET wersja 4 przed)
  list(GET wersja 5 po)
  hyk_script_test(hyk_script_zapis_przelicza_7_${nazwa}
    EXPORT ${eksport}
    SCRIPT zapis_przelicza_7_17.txt
    ARGS --podnag ${id} --request 2 "${okres}"
    AFTER sql "SELECT 'pole 22 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 59)) || ' pole 40 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 146))"
    EXPECT "> type ?VAT7:Liczba_59 123"
           "?VAT7:Liczba_146 spin = ${po}"
           "> press ?Cli_Zapisz"
           "pole 22 123.00 pole 40 ${po}"
    UNEXPECTED "[E]")
endforeach()

# VAT-7K (12) stores box 22 typed and saved at once beside a box 40 that counts it (box 40 is on
# another page than box 22): the sample's VAT-7K (12) in "Bufor" stores the total with the typed
# 123.00 counted. The typed amounts' own handlers in the save's pass (vat7k_12.cpp) show in no
# result: every box recalculates the moment it is typed (window_data.h), so the pass repeats it.
hyk_script_test(hyk_script_zapis_przelicza_7_k12
  EXPORT VAT_7K_12
  SCRIPT zapis_przelicza_7_17.txt
  ARGS --podnag 9060 --request 2
  AFTER sql "SELECT 'pole 22 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 59)) || ' pole 40 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9060 AND POE_GIDLp = 146))"
  EXPECT "?VAT7:Liczba_59 spin = 0.00"
         "> type ?VAT7:Liczba_59 123"
         "> press ?Cli_Zapisz"
         "pole 22 123.00 pole 40 63623.00"
  UNEXPECTED "[E]")

# VAT-7 (18), on the VAT-7 (19) window (which skips its typed amounts in that pass), recalculates in
# the save's pass as well: the demo's VAT-7 (18) of March 2018 in "Bufor" stores box 40 with the
# typed 123.00 counted.
hyk_script_test(hyk_script_zapis_przelicza_7_18
  EXPORT VAT_7_18
  SCRIPT zapis_przelicza_7_17.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 19 AND PON_Rok = 2018 AND PON_Miesiac = 3"
  AFTER sql "SELECT 'pole 22 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 59)) || ' pole 40 ' || printf('%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = @ID@ AND POE_GIDLp = 146))"
  EXPECT "> type ?VAT7:Liczba_59 123"
         "> press ?Cli_Zapisz"
         "pole 22 123.00 pole 40 10123.00"
  UNEXPECTED "[E]")
