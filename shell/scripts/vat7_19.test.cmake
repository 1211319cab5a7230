# A new VAT-7 (19) made in its form from the declaration list: another month, computed and saved.
hyk_script_test(hyk_script_vat7_19
  EXPORT VAT7LISTA
  SCRIPT vat7_19.txt
  EXPECT "> menu VAT719"
         "== Deklaracja VAT-7 (19) [VAT_7_19] =="
         "?sStatus droplist = Bufor (Bufor | Zaakceptowana)"
         "> type ?PON:Miesiac 4"
         "?PON:Miesiac spin = 04"
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_51 spin = 4200.00"
         "?VAT7:Liczba_94 spin = 3174.00"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> type ?lRok 2019"
         "> press ?lFiltrMiesiac"
         "VAT-7 | 2019.04 | "
         "| Bufor | 19"
  UNEXPECTED "[8090]"
             "[E]"
             "?VAT7:Liczba_156")
