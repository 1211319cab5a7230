# The availability flags of a declaration's files switched by a click on their columns, on the
# demo's VAT-7K (8) with two linked files, the first one given to the analyses. The analyses take
# one file of the declaration: switching the flag on for the second file takes it off the first;
# switching it off again touches no other file. The other flags are each file's own: "Mobile" on
# the second file stays when the first takes the analyses back.
hyk_script_test(hyk_script_zalaczniki_flagi_7k8
  EXPORT VAT_7K_8
  ARGS --podnag 9080 --request 2 2014 3
  SCRIPT zalaczniki_flagi_7k8.txt
  BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc'), (902, 'aneks.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'xyz')"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 7696, 9080, 0, 0, 1, 0, 1), (902, 7696, 9080, 0, 0, 2, 0, 0)"
  EXPECT "> click ?ImageBrowseQueue 2 4"
         "      1: [~import16.ico] umowa.pdf |  |  | [~check020.ico] | [~check020.ico] |"
         "    > 2: [~import16.ico] aneks.pdf |  |  | [~check120.ico] 1 | [~check020.ico] |"
         "> click ?ImageBrowseQueue 2 5"
         "    > 2: [~import16.ico] aneks.pdf |  |  | [~check120.ico] 1 | [~check120.ico] 1 |"
         "> click ?ImageBrowseQueue 1 4"
         "plik 901 analizy 1 mobile 0"
         "plik 902 analizy 0 mobile 1"
  AFTER sql "SELECT 'plik ' || DAO_DABId || ' analizy ' || DAO_Analizy || ' mobile ' || DAO_Mobile FROM HYK.DaneObiekty WHERE DAO_ObiTyp = 7696 AND DAO_ObiNumer = 9080 ORDER BY DAO_DABId"
  UNEXPECTED "[E]" "hyk:")
