# The attachments' popups of a VAT-7 family form pad their item texts to one width (26 characters,
# the list's two moving items to 19), as the host's menus of attachments do; the list's items keep
# their short names.
hyk_script_test(hyk_script_vat7_zalaczniki_menu
  EXPORT VAT_7
  ARGS --podnag 9003 --request 2
  SCRIPT vat7_zalaczniki_menu.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = 20 WHERE PON_GIDNumer = 9003"
      && sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc')"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 2768, 9003, 0, 0, 1, 0, 0)"
  EXPECT "== Deklaracja VAT-7 (19) [VAT_7_19] =="
         "> key ?ImageBrowseQueue MouseRight"
         "popup:"
         "1 Pobierz \"Pobierz                   \""
         "2 Dodaj załącznik \"Dodaj załącznik           \""
         "4 Ustaw domyślny \"Ustaw domyślny            \""
         "Do góry \"Do góry            \" (disabled)"
         "Na dół \"Na dół             \" (disabled)"
         "Uruchom podgląd \"Uruchom podgląd           \""
         "> press ?CheckImage"
         "popup:"
         "1 1 \"Dodaj załącznik           \""
         "2 103 \"Wybierz z listy           \""
  UNEXPECTED "[E]"
             "hyk:")
