# The attachment arrows of VAT-7 (12) follow the chosen row: on the first row only "down" is open,
# in the middle both, on the last only "up"; "up" swaps the file with the one above it in the
# stored order (DAO_Pozycja), which the save keeps. With a single file both arrows stay closed.
set(hyk_strzalki_7_12_pliki
    "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc', 'Umowa'), (902, 'aneks.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'xyz', 'Aneks'), (903, 'faktura.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'fff', 'Faktura')")
set(hyk_strzalki_7_12_odczyt
    "SELECT 'zalacznik ' || B.DAB_Nazwa || ' ' || O.DAO_Pozycja FROM HYK.DaneObiekty O JOIN HYK.DaneBinarne B ON B.DAB_ID = O.DAO_DABId WHERE O.DAO_ObiTyp = 2768 AND O.DAO_ObiNumer = 9072 ORDER BY O.DAO_Pozycja")
hyk_script_test(hyk_script_vat7_12_strzalki_zalacznikow
  EXPORT VAT_7_12
  SCRIPT vat7_12_strzalki_zalacznikow.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "${hyk_strzalki_7_12_pliki}"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 2768, 9072, 0, 0, 1, 0, 0), (902, 2768, 9072, 0, 0, 2, 0, 0), (903, 2768, 9072, 0, 0, 3, 0, 0)"
  AFTER sql "${hyk_strzalki_7_12_odczyt}"
  EXPECT "> select ?CurrentTab 9"
         "?ImageBrowseQueue list 3 rows, row 1 selected"
         "?UpButtonDaneBinarne button \"\" (disabled)"
         "?DownButtonDaneBinarne button \"\"  "
         "> click ?ImageBrowseQueue 2"
         "?UpButtonDaneBinarne button \"\"  "
         "?DownButtonDaneBinarne button \"\"  "
         "> click ?ImageBrowseQueue 3"
         "?UpButtonDaneBinarne button \"\"  "
         "?DownButtonDaneBinarne button \"\" (disabled)"
         "> press ?UpButtonDaneBinarne"
         "> 2: [~import16.ico] faktura.pdf"
         "3: [~import16.ico] aneks.pdf"
         "> press ?Cli_Zapisz"
         "zalacznik umowa.pdf 1"
         "zalacznik faktura.pdf 2"
         "zalacznik aneks.pdf 3"
  UNEXPECTED "[E]" "hyk:")
hyk_script_test(hyk_script_vat7_12_strzalki_zalacznikow_jeden
  EXPORT VAT_7_12
  SCRIPT vat7_12_strzalki_zalacznikow_jeden.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "${hyk_strzalki_7_12_pliki}"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (902, 2768, 9072, 0, 0, 1, 0, 0)"
  AFTER sql "${hyk_strzalki_7_12_odczyt}"
  EXPECT "?ImageBrowseQueue list 1 rows, row 1 selected"
         "?UpButtonDaneBinarne button \"\" (disabled)"
         "?DownButtonDaneBinarne button \"\" (disabled)"
         "zalacznik aneks.pdf 1"
  UNEXPECTED "[E]" "hyk:")
