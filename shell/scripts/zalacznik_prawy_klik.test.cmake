# A right click on an attachment row selects it as a left click does: the file buttons follow the
# row before its popup (they kept the previous row's states), so "Wczytaj z pliku" closes on the
# system file.
hyk_script_test(hyk_script_zalacznik_prawy_klik
  EXPORT VAT_7_12
  SCRIPT zalacznik_prawy_klik.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc', 'Umowa'), (902, 'aneks.pdf', 3, 'pdf', 3, '', 1, 0, 1, 'xyz', 'Aneks')"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 2768, 9072, 0, 0, 1, 0, 0), (902, 2768, 9072, 0, 0, 2, 0, 0)"
  EXPECT "?ImportImage button \"Wczytaj z pliku\"\n"
         "> click ?ImageBrowseQueue 2 1 right"
         "popup:"
         "> cancel"
         "?ImageBrowseQueue list 2 rows, row 2 selected"
         "?ImportImage button \"Wczytaj z pliku\" (disabled)"
  UNEXPECTED "[E]" "hyk:")
