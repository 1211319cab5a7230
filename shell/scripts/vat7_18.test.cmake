# A new VAT-7 (18) made in its form from the declaration list: computed, its refund requests on page
# 3, saved, and opened again and closed without a question.
hyk_script_test(hyk_script_vat7_18
  EXPORT VAT7LISTA
  SCRIPT vat7_18.txt
  EXPECT "> menu VAT718"
         "== Deklaracja VAT-7 (18) [VAT_7_18] =="
         "> type ?PON:Miesiac 2"
         "?PON:Miesiac spin = 02"
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_51 spin = 7000.00"
         "?VAT7:Liczba_94 spin = 4110.00"
         "> select ?CurrentTab 4"
         "?VAT7:Liczba_121 option = 0.00"
         "?VAT7:Liczba_134 option = 0.00 (disabled)"
         "?VAT7:Liczba_195 option = 0.00"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> type ?lRok 2018"
         "> press ?lFiltrMiesiac"
         "VAT-7 | 2018.02 | "
         "| Bufor | 18"
         "> press ?Change"
         "== Deklaracja VAT-7 (18) [VAT_7_18] =="
         "> close"
         "== Deklaracje [VAT7Lista] =="
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "?VAT7:Liczba_156")
