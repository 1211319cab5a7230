# The attachments tab of VAT-7K (12): the arrow buttons swap two files' stored order (up
# closed on the first row, down on the last), "Zapisz do pliku" writes the selected file out,
# "Wczytaj z pliku" reads a file into the selected attachment and is closed for a system one,
# "Usuń" removes the link after its question.
set(hyk_zalaczniki_7k12
    "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc'), (902, 'aneks.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'xyz'), (903, 'systemowy.pdf', 3, 'pdf', 3, '', 1, 0, 1, 'sys')")
set(hyk_zalaczniki_7k12_linki
    "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 7696, 9060, 0, 0, 1, 0, 0), (902, 7696, 9060, 0, 0, 2, 0, 0), (903, 7696, 9060, 0, 0, 3, 0, 0)")
hyk_script_test(hyk_script_zalaczniki_przyciski_7k12
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT zalaczniki_przyciski_7k12.txt
  BEFORE sql "${hyk_zalaczniki_7k12}" && sql "${hyk_zalaczniki_7k12_linki}"
  AFTER sql "SELECT 'zalacznik ' || B.DAB_Nazwa || ' ' || O.DAO_Pozycja || ' ' || B.DAB_Dane FROM HYK.DaneObiekty O JOIN HYK.DaneBinarne B ON B.DAB_ID = O.DAO_DABId WHERE O.DAO_ObiTyp = 7696 AND O.DAO_ObiNumer = 9060 ORDER BY O.DAO_Pozycja"
  EXPECT "== Deklaracja VAT-7K (12) [VAT_7K_12] =="
         "> press ?UpButtonDaneBinarne"
         "> 1: [~import16.ico] aneks.pdf"
         "2: [~import16.ico] umowa.pdf"
         "?UpButtonDaneBinarne button \"\" (disabled)"
         "?DownButtonDaneBinarne button \"\"  "
         "? file \"Zapisz do pliku\" [aneks.pdf]"
         "? file \"Wczytaj z pliku\""
         "> click ?ImageBrowseQueue 3"
         "?ImportImage button \"Wczytaj z pliku\" (disabled)"
         "?DownButtonDaneBinarne button \"\" (disabled)"
         "? [932] Czy usunąć wybrany zapis?"
         "> press ?Cli_Zapisz"
         "zalacznik umowa.pdf 2 xyz"
         "zalacznik systemowy.pdf 3 sys"
  UNEXPECTED "[E]"
             "zalacznik aneks.pdf"
             "hyk:")

# The attachments' popups of VAT-7K (12): with saving locked only "Eksport danych" and "Uruchom
# podgląd" of the list's own popup stay open; unlocked, it runs its items ("Ustaw domyślny" stores
# the file as the declaration's default, "Do góry" moves it as the arrow button does); the arrow
# beside "Dodaj" offers "Dodaj załącznik", "Wybierz z listy", "Pobierz" and "Ustaw domyślny", all
# open.
hyk_script_test(hyk_script_zalaczniki_menu_7k12
  EXPORT VAT_7
  ARGS --podnag 9060 --request 2
  SCRIPT zalaczniki_menu_7k12.txt
  BEFORE sql "${hyk_zalaczniki_7k12}" && sql "${hyk_zalaczniki_7k12_linki}"
  AFTER sql "SELECT 'zalacznik ' || B.DAB_Nazwa || ' ' || O.DAO_Pozycja || ' domyslny ' || O.DAO_Domyslna FROM HYK.DaneObiekty O JOIN HYK.DaneBinarne B ON B.DAB_ID = O.DAO_DABId WHERE O.DAO_ObiTyp = 7696 AND O.DAO_ObiNumer = 9060 ORDER BY O.DAO_Pozycja"
  EXPECT "> set ?ReadOnlyMode on"
         "> key ?ImageBrowseQueue MouseRight"
         "2 Dodaj załącznik \"Dodaj załącznik           \" (disabled)"
         "8 Usuń pozycję \"Usuń pozycję              \" (disabled)"
         "9 Import danych \"Import danych             \" (disabled)"
         "10 Eksport danych \"Eksport danych            \""
         "11 Uruchom podgląd \"Uruchom podgląd           \""
         "> set ?ReadOnlyMode off"
         "> key ?ImageBrowseQueue MouseRight"
         "4 Ustaw domyślny \"Ustaw domyślny            \""
         "5 Do góry \"Do góry            \""
         "> menu Do góry"
         "> 1: [~import16.ico] aneks.pdf"
         "> press ?CheckImage"
         "1 1 \"Dodaj załącznik           \""
         "2 103 \"Wybierz z listy           \""
         "3 Skanuj \"Pobierz                   \""
         "4 100 \"Ustaw domyślny            \""
         "> press ?Cli_Zapisz"
         "zalacznik aneks.pdf 1 domyslny 1"
         "zalacznik umowa.pdf 2 domyslny 0"
         "zalacznik systemowy.pdf 3 domyslny 0"
  UNEXPECTED "[E]"
             "hyk:"
             "Eksport danych            \" (disabled)"
             "Uruchom podgląd           \" (disabled)"
             "1 1 \"Dodaj załącznik           \" (disabled)"
             "2 103 \"Wybierz z listy           \" (disabled)"
             "3 Skanuj \"Pobierz                   \" (disabled)"
             "4 100 \"Ustaw domyślny            \" (disabled)")
