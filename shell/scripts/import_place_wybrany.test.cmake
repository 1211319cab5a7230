# The payroll import window keeps its selected staged declaration across the import's reload:
# the imported row leaves the list and the selection follows the row it was on; the imported
# row's staging mark and its new header are read back.
hyk_script_test(hyk_script_import_place_wybrany
  EXPORT ImportDeklDTS
  SCRIPT import_place_wybrany.txt
  AFTER sql "SELECT 'znaczniki ' || (SELECT group_concat(DDN_Id || '=' || DDN_VT, ' ') FROM (SELECT DDN_Id, DDN_VT FROM HYK.DtsDeklaracjeNag WHERE DDN_Id <= 3 ORDER BY DDN_Id)) || ' pit4 ' || (SELECT count(*) FROM HYK.PodNag WHERE PON_TypPodatku = 3 AND PON_Rok = 2026 AND PON_Miesiac = 6)"
  EXPECT "?BrowseQueue list 2 rows, row 2 selected"
         "> 2: [~check020.ico] 0 | PPK 2026/06 | 01/06/2026"
         "znaczniki 1=1 2=0 3=0 pit4 1"
  UNEXPECTED "[E]")
