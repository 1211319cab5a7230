# A draft's editor shows, and its file files, the code of the office its header names: the
# sample's CIT-8 taken back to "Bufor" is addressed to "US W-wa Śródmieście" (1438), and its stored
# code item says 1471 (another office's, as after that office's code changed on its card): the
# editor shows 1438 beside the office and its XML export writes 1438. The sample itself stores
# 1438. (An accepted one keeps the code it was accepted with: urzad_zlozonej.test.cmake.)
set(hyk_urzad_kod_zmiana "UPDATE HYK.PodElem SET POE_Opis = '1471' WHERE POE_GIDLp = 751 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_TypPodatku = 301 AND PON_Glowna = 0)")
set(hyk_urzad_kod_bufor "UPDATE HYK.PodNag SET PON_Status = 0, PON_OpeZatNumer = 0 WHERE PON_TypPodatku IN (301, 302)")
hyk_script_test(hyk_script_urzad_kod_deklaracji_edytor
  EXPORT PONEDYCJA ARGS --podnag @ID@ --request 6
  SCRIPT urzad_kod_deklaracji.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_TypPodatku = 301 AND PON_Glowna = 0"
  BEFORE sql "${hyk_urzad_kod_zmiana}" && sql "${hyk_urzad_kod_bufor}"
  EXPECT "?sUrzad entry = US W-wa Śródmieście"
         "?sKodUrzedu entry = 1438"
  UNEXPECTED "?sKodUrzedu entry = 1471" "[E]" "hyk:")
hyk_script_test(hyk_script_urzad_kod_deklaracji_plik
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "sql|SELECT printf('zapisany kod %s', POE_Opis) FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_TypPodatku = 301 AND POE_GIDLp = 751"
       "sql|${hyk_urzad_kod_zmiana}"
       "sql|${hyk_urzad_kod_bufor}"
       "okno|EKSPORTXMLCIT 9023 0|answer @DIR@/cit8.xml"
       "xml|@DIR@/cit8.xml"
  EXPECT "zapisany kod 1438" "<KodUrzedu>1438</KodUrzedu>"
  UNEXPECTED "<KodUrzedu>1471</KodUrzedu>" "[E]" "hyk:")
