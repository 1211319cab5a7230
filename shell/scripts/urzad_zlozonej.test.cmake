# A filed declaration keeps the office code it was accepted with: after the office's code changed
# on its card (1438 to 1439), an accepted PIT-4R approved in its editor keeps its stored code
# (item 751) and its export and the sample's accepted CIT-8 (23) 9023's export write
# <KodUrzedu>1438</KodUrzedu>, the file its acceptance checked; a PIT-8AR left in "Bufor" follows
# its office: saved again, it stores 1439. Read back: the files and the stored item 751.
set(urzad_zmiana "sql|UPDATE HYK.Urzedy SET URZ_Kod = '1439' WHERE URZ_GIDNumer = 1")
set(urzad_kody "sql|SELECT 'kod', d.DPN_Symbol, n.PON_Status, e.POE_Opis FROM HYK.PodNag n JOIN HYK.DefPodNag d ON d.DPN_ID = n.PON_DPNID JOIN HYK.PodElem e ON e.POE_GIDNumer = n.PON_GIDNumer AND e.POE_GIDLp = 751 WHERE n.PON_TypPodatku IN (207, 209) ORDER BY n.PON_GIDNumer")
set(urzad_pit4r "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol 1\\ntype ?lRok 2026\\n")
set(urzad_pit8ar "okno|PONLISTA --aplikacja kadry 0|select ?sSymbol 2\\ntype ?lRok 2026\\n")
hyk_script_test(hyk_urzad_zlozonej_pit
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ init
       "${urzad_pit4r}menu wersja 3\\nselect ?CurrentTab 2\\ntype ?p19 1000\\nselect ?CurrentTab 1\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz\\nclose"
       "${urzad_pit8ar}menu wersja 1\\nselect ?CurrentTab 2\\ntype ?p19 500\\npress ?Cli_Zapisz\\nclose"
       "${urzad_zmiana}"
       "${urzad_pit4r}select ?List 1\\npress ?Change\\nselect ?sStatus Zatwierdzona\\npress ?Cli_Zapisz\\nclose"
       "${urzad_pit8ar}select ?List 1\\npress ?Change\\nselect ?CurrentTab 2\\ntype ?p19 600\\npress ?Cli_Zapisz\\nclose"
       "${urzad_pit4r}select ?List 1\\npress ?ButtonExportToXML\\nanswer @DIR@/PIT4R.xml\\nclose"
       "xml|@DIR@/PIT4R.xml"
       "${urzad_kody}"
  EXPECT "== xml PIT4R.xml ==" "poprawny XML: tak" "<KodUrzedu>1438</KodUrzedu>"
         "kod\tPIT-4R\t2\t1438" "kod\tPIT-8AR\t0\t1439"
  UNEXPECTED "[E]" "[2861]" "hyk:" "poprawny XML: nie" "<KodUrzedu>1439</KodUrzedu>")
hyk_script_test(hyk_urzad_zlozonej_cit8
  RUNNER jpk_plik.sh
  ARGS @EXPECT@ @UNEXPECTED@ demo
       "${urzad_zmiana}"
       "okno|EKSPORTXMLCIT 9023 0|answer @DIR@/CIT8.xml"
       "xml|@DIR@/CIT8.xml"
  EXPECT "== xml CIT8.xml ==" "poprawny XML: tak" "<KodUrzedu>1438</KodUrzedu>"
  UNEXPECTED "[E]" "hyk:" "poprawny XML: nie" "<KodUrzedu>1439</KodUrzedu>")
