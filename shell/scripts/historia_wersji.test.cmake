# The operation history of the VAT-7 family: only VAT-7 (20), (19), (18) and (17) and VAT-7K (14),
# (13), (12) and (11) keep one (13 for a declaration deleted in its form, 12 for a change saved);
# the editions of VAT-7 (17), the older VAT-7 and VAT-7K forms and every VAT-7D form write none. One
# row per version: the demo's declaration in "Bufor" deleted from its form (question 31023 answered
# "Tak"), the history entries 13 read back. "NAME|EXPORT|PON_GIDNumer|ARGUMENTS|ENTRIES".
set(hyk_historia_wersji
    "7_20|VAT_7_20|9009|2026,11|1" "7_19|VAT_7_19|9003|2026,7|1" "7_18|VAT_7_18|9049|2018,3|1"
    "7_17|VAT_7_17|9043|2017,10|1" "7_17_2018b|VAT_7_17_2018B|9043|2017,10|0"
    "7_17_2018|VAT_7_17_2018|9043|2017,10,9043|0" "7_16|VAT_7_16|9064|2016,11|0" "7_15|VAT_7_15|9070|2015,11|0"
    "7_14|VAT_7_14|9078|2014,9|0" "7_13|VAT_7_13|9074|2013,3|0" "7_12|VAT_7_12|9072|2012,12|0"
    "7_11|VAT_7_11|9089|2010,11|0" "7_10|VAT_7_10|9088|2009,11|0" "7_9|VAT_7_9|9087|2008,11|0"
    "7_8|VAT_7_8|9086|2005,11|0" "7_7|VAT_7_7|9085|2004,3|0"
    "7k14|VAT_7K_14|9011|2026,3|1" "7k13|VAT_7K_13|9062|2019,2|1" "7k12|VAT_7K_12|9060|2018,1|1"
    "7k11|VAT_7K_11|9058|2017,4|1" "7k10|VAT_7K_10|9066|2016,3|0" "7k9|VAT_7K_9|9068|2015,4|0"
    "7k8|VAT_7K_8|9080|2014,3|0" "7k7|VAT_7K_7|9076|2013,1|0" "7k6|VAT_7K_6|9073|2012,4|0"
    "7k5|VAT_7K_5|9091|2010,3|0" "7k3|VAT_7K_3|9090|2009,3|0"
    "7d8|VAT_7D_8|9015|2016,4|0" "7d7|VAT_7D_7|9101|2016,2|0" "7d6|VAT_7D_6|9099|2015,4|0"
    "7d5|VAT_7D_5|9097|2013,2|0" "7d4|VAT_7D_4|9095|2013,1|0" "7d3|VAT_7D_3|9094|2012,4|0"
    "7d2|VAT_7D_2|9093|2010,4|0" "7d1|VAT_7D|9092|2009,4|0")
set(hyk_historia_skrypt ${CMAKE_CURRENT_BINARY_DIR}/historia_wersji_usun.txt)
hyk_write_script(${hyk_historia_skrypt} "answer Tak\n")
foreach(wiersz IN LISTS hyk_historia_wersji)
  hyk_case("${wiersz}" nazwa eksport id argumenty wpisy)
  string(REPLACE "," ";" argumenty "${argumenty}")
  set(przed)
  if(nazwa STREQUAL "7_19")
    set(przed BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = 20 WHERE PON_GIDNumer = 9003")
  endif()
  hyk_script_test(hyk_script_historia_wersji_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${id} --request 3 ${argumenty}
    SCRIPT ${hyk_historia_skrypt}
    ${przed}
    AFTER sql "SELECT 'naglowek ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDNumer = ${id}) || ' historia ' || (SELECT COUNT(*) FROM HYK.HistoriaOperacji WHERE HOP_ObiNumer = ${id} AND HOP_Kod = 13)"
    EXPECT "[31023]" "= Tak" "naglowek 0 historia ${wpisy}"
    UNEXPECTED "== " "[E]" "hyk:")
endforeach()
# A change saved (another tax office typed) in VAT-7 (20), VAT-7K (8) and VAT-7 (13): entry 12
# only in VAT-7 (20). "NAME|PON_GIDNumer|ENTRIES".
foreach(wiersz "7_20|9009|12" "7k8|9080|-" "7_13|9074|-")
  hyk_case("${wiersz}" nazwa id wpisy)
  hyk_script_test(hyk_script_historia_wersji_zmiana_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT urzad_akronim.txt
    AFTER sql "SELECT 'urzad ' || P.PON_USNumer || ' historia ' || ifnull((SELECT group_concat(HOP_Kod, ' ') FROM HYK.HistoriaOperacji WHERE HOP_ObiNumer = P.PON_GIDNumer), '-') FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}"
    EXPECT "urzad 2 historia ${wpisy}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
