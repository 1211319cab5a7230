# A quarterly filer (its VAT-7K (14) and the JPK_V7K files of November and December 2026 accepted)
# switched to monthly filing as docs/setup.md gives it, on 15 February 2027: the JPK list opens on
# the JPK_V7M row, and November typed there is corrected from the list, whose new-file menu offers
# the JPK_V7K (the variant November was filed in) instead of the JPK_V7M: the file is stored as a
# JPK_V7K correction (number 2) and written with CelZlozenia 2, valid by the JPK_V7K schema. A
# JPK_V7M moved to December in its form is refused, naming the JPK_V7K filed and the menu item
# that corrects it; nothing of it is stored. The switch is zmiana_na_miesieczne.test.cmake's
# hyk_na_miesieczne (that file is read before this one).
set(hyk_jpk_kor_vat7k "select ?CurrentTab 1\\npress ?PopupCheck\\nmenu VAT7K14\\ntype ?PON:Miesiac 4\\ntype ?PON:Rok 2026\\npress ?PrzeliczButton\\nselect ?sStatus Zaakceptowana\\npress ?Cli_Zapisz")
set(hyk_jpk_kor_ostatni "SELECT max(PON_GIDNumer) FROM HYK.PodNag WHERE PON_TypPodatku = 606")
hyk_script_test(hyk_jpk_korekta_po_zmianie_na_miesieczne
  RUNNER jpk_plik.sh
  DAY 2027-02-15
  ARGS @EXPECT@ @UNEXPECTED@ kwartalnie
       "okno|VAT7LISTA|${hyk_jpk_kor_vat7k}"
       "jpk|2026|11|JPK_V7K wersja 1|JPK_V7M(K)"
       "akceptacja|${hyk_jpk_kor_ostatni}"
       "jpk|2026|12|JPK_V7K wersja 1|JPK_V7M(K)"
       "akceptacja|${hyk_jpk_kor_ostatni}"
       "sql|${hyk_na_miesieczne}"
       "jpk|2026|11|JPK_V7K wersja 1"
       "akceptacja|${hyk_jpk_kor_ostatni}"
       "okno|PONLISTAJPK 0|press ?PopupCheck\\nmenu JPK_V7M wersja 1\\ntype ?PON:Rok 2026\\ntype ?PON:Miesiac 12\\npress ?Cli_Anuluj"
       "sql|SELECT printf('jpk %d/%d K %d numer %d korekta %d status %d', PON_Rok, PON_Miesiac, PON_ParamL1, PON_Numer, PON_Korekta, PON_Status) FROM HYK.PodNag WHERE PON_TypPodatku = 606 ORDER BY PON_GIDNumer"
       "plik|korekta|${hyk_jpk_kor_ostatni}"
  EXPECT "== jpk 2026/11 =="
         "== akceptacja =="
         "status 1"
         "== sql =="
         "== jpk 2026/11 =="
         "== akceptacja =="
         "status 1"
         "== okno PONLISTAJPK 0 =="
         "> type ?PON:Miesiac 12"
         "! [2861] Operacja anulowana. Nie można wystawić w danym miesiącu pliku JPK_V7M gdy istnieje już JPK_V7K. Za okres 12/2026 złożono plik JPK_V7K (numer 1): zmiany tego okresu składa się jego korektą, którą tworzy na liście plików JPK, przy okresie 12/2026, pozycja \"JPK_V7K wersja 1\" menu przycisku \"Nowy\"."
         "jpk 2026/11 K 1 numer 1 korekta 0 status 1"
         "jpk 2026/12 K 1 numer 1 korekta 0 status 1"
         "jpk 2026/11 K 1 numer 2 korekta 1 status 1"
         "== plik korekta =="
         "result: 0"
         "zgodny ze schematem crd.gov.pl/wzor/2020/05/08/9394/: tak"
         "<KodFormularza kodSystemowy=\"JPK_V7K (1)\" wersjaSchemy=\"1-2E\">JPK_VAT</KodFormularza>"
         "<CelZlozenia poz=\"P_7\">2</CelZlozenia>"
         "<Miesiac>11</Miesiac>"
  UNEXPECTED "[E]" "JPK_V7M (1)" "K 0 numer" "brak pliku" "fails:")
