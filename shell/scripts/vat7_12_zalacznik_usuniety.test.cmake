# An attached file deleted from an open VAT-7 (12) is gone at once, and the window can then be left
# only through a save: "Anuluj" is refused with warning 102; the save closes it (before the script ends).
hyk_script_test(hyk_script_vat7_12_zalacznik_usuniety
  EXPORT VAT_7_12
  SCRIPT vat7_12_zalacznik_usuniety.txt
  ARGS --podnag 9072 --request 2 2012 12
  BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane, DAB_Opis) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc', 'Umowa')"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) VALUES (901, 2768, 9072, 0, 0, 1, 0, 0)"
  AFTER sql "SELECT 'zalaczone pliki ' || COUNT(*) FROM HYK.DaneObiekty WHERE DAO_ObiTyp = 2768 AND DAO_ObiNumer = 9072"
  EXPECT "> answer OK"
         "> press ?Cli_Anuluj"
         "! [102]"
         "> press ?Cli_Zapisz"
         "result: 0"
         "(end of input)"
         "zalaczone pliki 0"
  UNEXPECTED "[E]" "hyk:")
