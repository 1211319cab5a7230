# The designer's lists ordered by a click on a column header: on the definition list a second click
# on "Symbol" puts the last symbol first, and "Usuń" deletes that definition; on the editor's field
# list "Opis" orders the fields by name, and "Usuń" deletes the first by name.
hyk_script_test(hyk_script_projektant_sortowanie_definicje
  EXPORT DPNLISTA
  SCRIPT projektant_sortowanie_definicje.txt
  BEFORE sql "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku) VALUES (700, 'ZZZ-TEST', 1, 700)"
  AFTER sql "SELECT 'definicje ' || group_concat(DPN_Symbol, ',') FROM (SELECT DPN_Symbol FROM HYK.DefPodNag ORDER BY DPN_Symbol)"
  EXPECT "> header ?List 1"
         "1: ZZZ-TEST | 1"
         "2: PIT-8AR | 1"
         "> press ?Delete"
         "definicje CIT-8,CIT-8/O,DEMO-VAT,DEMO-ZAL,JPK_V7K,JPK_V7M,ORD-ZU PIT-4R,ORD-ZU PIT-8AR,PIT-4R,PIT-8AR")
hyk_script_test(hyk_script_projektant_sortowanie_pola
  EXPORT DPNLISTA
  SCRIPT projektant_sortowanie_pola.txt
  AFTER sql "SELECT 'pola ' || group_concat(DPE_Lp, ',') FROM (SELECT DPE_Lp FROM HYK.DefPodElem WHERE DPE_DPNID = 1 ORDER BY DPE_Lp)"
  EXPECT "> header ?List 4"
         "1: 13 | 5 | 1 | Do zapłaty"
         "2: 17 | 9 | 2 | Dokumenty sprzedaży"
         "> press ?Delete"
         "? [31023]"
         "pola 1,2,3,4,6,7,8,9,10")
