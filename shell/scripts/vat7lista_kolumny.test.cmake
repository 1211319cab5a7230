# A column the user added to the declaration list (HYK.KolumnyListy: an expression over the header,
# "A" the declaration) shows its value beside every row, on both tabs.
hyk_script_test(hyk_script_vat7lista_kolumny
  EXPORT VAT7LISTA
  SCRIPT vat7lista_kolumny.txt
  BEFORE sql "INSERT INTO HYK.KolumnyListy (KOL_ID, KOL_ProcId, KOL_Kontekst, KOL_ListaNr, KOL_Lp, KOL_Nazwa, KOL_Naglowek, KOL_Wyrazenie, KOL_Szerokosc) VALUES (1, 8629, 1, 273, 1, 'VT_Okres', 'Okres', 'A.PON_Rok * 100 + A.PON_Miesiac', 60)"
  EXPECT "> press ?lFiltrRok"
         "Rodzaj | Data | Data obliczenia | Status | Wersja | Okres"
         "> 1: [~check020.ico] VAT-7 | 2002.06 | "
         "|  | 4 | 200206"
         "2: [~check020.ico] VAT-7 | 2003.06 | "
         "|  | 6 | 200306"
         "> select ?CurrentTab 2"
         "Rodzaj | Data | Data obliczenia | Status | Wersja | Okres")

# The older list's VAT-ZD sub-list (list 272) takes the user's columns the same way.
hyk_script_test(hyk_script_vat7lista_kolumny_zd
  EXPORT VAT7LISTA_NOWA_VAT7KOR
  SCRIPT vat7lista_kolumny_zd.txt
  BEFORE sql "INSERT INTO HYK.KolumnyListy (KOL_ID, KOL_ProcId, KOL_Kontekst, KOL_ListaNr, KOL_Lp, KOL_Nazwa, KOL_Naglowek, KOL_Wyrazenie, KOL_Szerokosc) VALUES (1, 8629, 1, 272, 1, 'VT_Okres', 'Okres', 'A.PON_Rok * 100 + A.PON_Miesiac', 60)"
  EXPECT "> press ?VATZDCheck"
         "Rodzaj | Korekta | Data | Wersja | Data obliczenia | Status | Okres"
         "1: VAT-ZD |  | 2026.06 | 2 | 20.07.2026 | Zatwierdzona | 202606")
