# Two import windows press "Import" on the same marked staged declaration at once (both presses
# made while another program holds the write lock, so that both wait for it): one run imports it
# with its payment line, the other finds it imported and skips it with a warning; one declaration
# of the period, one payment line, the staged row marked. The PIT-4 meets the check of one PIT-4 a
# month (the warning a later press gets); the DRA has no such check and meets the staged row's
# mark, read again by the run that waited. Each case: the sample's staged row | tax kind | name |
# the warning's reason.
foreach(przypadek IN ITEMS "1|3|PIT-4|W programie jest już deklaracja wygenerowana na ten rok i miesiąc."
                           "2|120|DRA|Deklaracja została już przeniesiona.")
  hyk_case("${przypadek}" wiersz typ nazwa powod)
  string(TOLOWER "${nazwa}" plik)
  string(REPLACE "-" "" plik "${plik}")
  set(ostrzezenie "[W] Nie można przenieść deklaracji ${nazwa} 2026/06. ${powod}")
  hyk_write_script(${CMAKE_BINARY_DIR}/dts_import_dwa_razy/${plik}.txt
                   "select ?BrowseQueue ${wiersz}\nkey ?BrowseQueue Space\npress ?ButtonImport\n")
  set(deklaracje "FROM HYK.PodNag WHERE PON_TypPodatku = ${typ} AND PON_Rok = 2026 AND PON_Miesiac = 6")
  hyk_script_test(hyk_dts_import_dwa_razy_${plik}
    RUNNER dts_import_dwa_razy.sh
    ARGS ImportDeklDTS
         ${CMAKE_BINARY_DIR}/dts_import_dwa_razy/${plik}.txt
         "SELECT 'deklaracje ' || count(*) || ' platnosci ' || (SELECT count(*) FROM HYK.TraPlat WHERE TRP_GIDNumer IN (SELECT PON_GIDNumer ${deklaracje}) AND TRP_GIDTyp IN (SELECT PON_GIDTyp ${deklaracje})) || ' znacznik ' || (SELECT DDN_VT FROM HYK.DtsDeklaracjeNag WHERE DDN_Id = ${wiersz}) ${deklaracje}"
         "została zaimportowana.;${ostrzezenie}"
         @EXPECT@
         @UNEXPECTED@
    EXPECT "== stored =="
           "deklaracje 1 platnosci 1 znacznik 1"
           "liczba została zaimportowana.: 1"
           "liczba ${ostrzezenie}: 1"
    UNEXPECTED "[E]" "hyk:"
    TIMEOUT 300)
endforeach()
