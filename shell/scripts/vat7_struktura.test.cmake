# The demo's November VAT-7 (20) reopened and a box typed: it keeps its sales-structure ratio.
hyk_script_test(hyk_script_vat7_struktura
  EXPORT VAT7LISTA
  SCRIPT vat7_struktura.txt
  EXPECT "VAT-7 | 2026.11 | "
         "== Deklaracja VAT-7 (20) [VAT_7_20] =="
         "?PON:Miesiac spin = 11"
         "?nStrukturaSprzedazy spin = 100.00%"
         "?VAT7:Liczba_52 spin = 752.00"
         "?VAT7:Liczba_94 spin = 5053.00"
         "> type ?VAT7:Liczba_116 1000"
         "?VAT7:Liczba_116 spin = 1000.00"
         "?VAT7:Liczba_52 spin = 752.00"
         "?VAT7:Liczba_73 spin = 752.00"
         "?VAT7:Liczba_94 spin = 6053.00"
         "?nStrukturaSprzedazy spin = 100.00%"
  UNEXPECTED "[8090]"
             "[E]"
             "?VAT7:Liczba_52 spin = 269.00"
             "?nStrukturaSprzedazy spin = 0.00%")
