# The attachment list of VAT-7 (17) changes the selected file on Enter, where the other versions
# take Ctrl+Enter: the demo's VAT-7 (17) of October 2017 in "Bufor" with one attached file.
set(hyk_zalaczniki_7_17 "SELECT MIN(PON_GIDNumer) FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 18 AND PON_Glowna = 0 AND PON_Status = 0")
hyk_script_test(hyk_script_zalaczniki_klawisze_7_17
  EXPORT VAT_7
  ID_SQL "${hyk_zalaczniki_7_17}"
  ARGS --podnag @ID@ --request 2
  SCRIPT zalaczniki_klawisze_7_17.txt
  BEFORE sql "INSERT INTO HYK.DaneBinarne (DAB_ID, DAB_Nazwa, DAB_TypId, DAB_Rozszerzenie, DAB_Rozmiar, DAB_URL, DAB_Systemowa, DAB_DataDodania, DAB_OpeNumer, DAB_Dane) VALUES (901, 'umowa.pdf', 3, 'pdf', 3, '', 0, 0, 1, 'abc')"
      && sql "INSERT INTO HYK.DaneObiekty (DAO_DABId, DAO_ObiTyp, DAO_ObiNumer, DAO_ObiLp, DAO_ObiSubLp, DAO_Pozycja, DAO_Domyslna, DAO_Analizy) SELECT 901, 2768, MIN(PON_GIDNumer), 0, 0, 1, 0, 0 FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 18 AND PON_Glowna = 0 AND PON_Status = 0"
  AFTER sql "SELECT 'plik ' || DAB_Nazwa || ' ' || DAB_URL FROM HYK.DaneBinarne WHERE DAB_ID = 901"
  EXPECT "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> key ?ImageBrowseQueue Ctrl+Enter"
         "> key ?ImageBrowseQueue Enter"
         "Nazwa załącznika"
         "> answer aneks.pdf"
         "Adres URL"
         "plik aneks.pdf https://example.pl/aneks"
  UNEXPECTED "[E]"
             "hyk:")
