# The declaration editor shows, and the file files, the code of the office its header names: the
# sample's CIT-8 is addressed to "US W-wa Śródmieście" (1438), and its stored code item says 1471
# (another office's, as after that office's code changed on its card): the editor shows 1438
# beside the office and the list's XML export writes 1438. The sample itself stores 1438.
set(hyk_urzad_kod_zmiana "UPDATE HYK.PodElem SET POE_Opis = '1471' WHERE POE_GIDLp = 751 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_TypPodatku = 301 AND PON_Glowna = 0)")
hyk_script_test(hyk_script_urzad_kod_deklaracji_edytor
  EXPORT PONEDYCJA ARGS --podnag @ID@ --request 6
  SCRIPT urzad_kod_deklaracji.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_TypPodatku = 301 AND PON_Glowna = 0"
  BEFORE sql "${hyk_urzad_kod_zmiana}"
  EXPECT "?sUrzad entry = US W-wa Śródmieście"
         "?sKodUrzedu entry = 1438"
  UNEXPECTED "?sKodUrzedu entry = 1471" "[E]" "hyk:")
hyk_script_test(hyk_script_urzad_kod_deklaracji_plik
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "sql|SELECT printf('zapisany kod %s', POE_Opis) FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_TypPodatku = 301 AND POE_GIDLp = 751"
       "sql|${hyk_urzad_kod_zmiana}"
       "okno|PONLISTA 0|select ?sSymbol CIT-8\\nset ?lFiltrRok on\\ntype ?lRok 2025\\nset ?lFiltrMiesiac off\\nselect ?List 1\\npress ?ButtonExportToXML\\nanswer @DIR@/cit8.xml\\nclose"
       "xml|@DIR@/cit8.xml"
  EXPECT "zapisany kod 1438" "<KodUrzedu>1438</KodUrzedu>"
  UNEXPECTED "<KodUrzedu>1471</KodUrzedu>" "[E]" "hyk:")
