# A file chosen from the list but not linked to the declaration has no stored place: its order
# arrows are disabled (they were enabled, and moving it rewrote another file's position), and a
# linked file beside it moves only away from it. The positions are read back from the table.
hyk_script_test(hyk_script_zalacznik_strzalki_niepolaczony
  EXPORT VAT_7_12
  SCRIPT zalacznik_strzalki_niepolaczony.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc', 'Umowa'), (902, 'aneks.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'xyz', 'Aneks'), (903, 'faktura.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'qqq', 'Faktura')"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 2768, 9072, 0, 0, 1, 1, 0), (902, 2768, 9072, 0, 0, 2, 0, 0), (903, 2768, 9001, 0, 0, 1, 1, 0)"
  AFTER sql "SELECT 'pozycja', DAO_DABId, DAO_ObiNumer, DAO_Pozycja FROM HYK.DaneObiekty ORDER BY DAO_DABId, DAO_ObiNumer"
  EXPECT "? pick \"Załączniki: 1. faktura.pdf\""
         "> show"
         "?ImageBrowseQueue list 3 rows, row 3 selected"
         "?UpButtonDaneBinarne button \"\" (disabled)"
         "?DownButtonDaneBinarne button \"\" (disabled)"
         "> key ?ImageBrowseQueue MouseRight"
         "Do góry \"Do góry            \" (disabled)"
         "Na dół \"Na dół             \" (disabled)"
         "> select ?ImageBrowseQueue 2"
         "?ImageBrowseQueue list 3 rows, row 2 selected"
         "?UpButtonDaneBinarne button \"\"  \"Przesuń o jedną pozycję w górę\""
         "?DownButtonDaneBinarne button \"\" (disabled)"
         "pozycja	901	9072	2"
         "pozycja	902	9072	1"
         "pozycja	903	9001	1\n"
  UNEXPECTED "[E]" "hyk:" "pozycja	903	9072")
