# The position lists of every VAT-27 form total their positions under them (a sheet heading adds
# nothing), and a grouped form's detail list the chosen position's contractors; a correction totals
# "Różnica", "Było" and "Jest" too. The demo's VAT-27 (1) filing of the third quarter of 2015 and
# VAT-27 (2) filing of September 2026 copied as a new declaration in "Bufor" of each form and
# computed; the demo's VAT-27 (1) correction as stored (its filing accepted: "Było" 22800.00).
# Rows: name|export|copied from (- none)|id|PON_Wersja|kind|script|supplies totals|services
# totals (- no services)|detail list's total (- no detail list), the totals of the columns
# "Kwota", "Różnica", "Było" and "Jest" separated by ":".
foreach(wiersz IN ITEMS
    "1|VAT_27_1|9118|77001|1|24|vat27_sumy_list.txt|27500.00:27500.00::27500.00|3600.00:3600.00::3600.00|-"
    "1grp|VAT_27_1GRP|9118|77002|2|24|vat27_sumy_list_grp1.txt|27500.00:27500.00::27500.00|3600.00:3600.00::3600.00|8300.00"
    "2|VAT_27_2|9017|77003|3|26|vat27_sumy_list.txt|4500.00:4500.00::4500.00|-|-"
    "2grp|VAT_27_2GRP|9017|77004|4|26|vat27_sumy_list_grp2.txt|4500.00:4500.00::4500.00|-|4500.00"
    "1kor|VAT_27_1|-|9119|1|24|vat27_sumy_list.txt|27500.00:4700.00:22800.00:27500.00|3600.00::3600.00:3600.00|-")
  hyk_case("${wiersz}" nazwa eksport zrodlo id wersja rodzaj skrypt dostawy uslugi szczegoly)
  set(przed)
  if(NOT zrodlo STREQUAL "-")
    set(przed BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, ${id}, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, ${wersja}, 7, 0, 0, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDNumer = ${zrodlo}")
  endif()
  string(REPLACE ":" " | " dostawy "${dostawy}")
  set(oczekiwane "> select ?CurrentTab 3" "totals:  |  |  |  | ${dostawy}")
  if(NOT szczegoly STREQUAL "-")
    list(APPEND oczekiwane "?BrowseDostawyDet list 1 rows" "totals:  |  |  | ${szczegoly}")
  endif()
  list(APPEND oczekiwane "> select ?CurrentTab 4")
  if(uslugi STREQUAL "-")
    list(APPEND oczekiwane "?BrowseUslugi list 0 rows")
  else()
    string(REPLACE ":" " | " uslugi "${uslugi}")
    list(APPEND oczekiwane "totals:  |  |  |  | ${uslugi}")
  endif()
  hyk_script_test(hyk_script_vat27_sumy_list_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 ${rodzaj}
    SCRIPT ${skrypt}
    ${przed}
    EXPECT ${oczekiwane} "> answer no"
    UNEXPECTED "[E]" "hyk:")
endforeach()
