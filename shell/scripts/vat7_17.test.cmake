# A new VAT-7 (17) made in its form from the declaration list: computed on two pages (its refund
# requests and VAT-ZD notice at the end of the second; the month's surplus opens its refund boxes),
# saved with its 110 rows, and opened again and closed without a question.
hyk_script_test(hyk_script_vat7_17
  EXPORT VAT7LISTA
  SCRIPT vat7_17.txt
  AFTER sql "SELECT 'wersja ' || P.PON_Wersja || ' pozycje ' || COUNT(E.POE_GIDLp) FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok = 2017 AND P.PON_Miesiac = 9 GROUP BY P.PON_GIDNumer"
  EXPECT "> menu VAT717"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> type ?PON:Miesiac 9"
         "?PON:Miesiac spin = 09"
         "> select ?CurrentTab 3"
         "?VAT7:Liczba_51 spin = 5600.00"
         "?VAT7:Liczba_94 spin = 0.00"
         "?VAT7:Liczba_97 spin = 1288.00"
         "?VAT7:Liczba_98 spin = 0.00  "
         "?VAT7:Liczba_147 spin = 0.00  "
         "?VAT7:Liczba_121 option = 0.00"
         "?VAT7:Liczba_134 option = 0.00"
         "?VAT7:Liczba_195 option = 0.00"
         "?VAT7:Liczba_196 spin = 0 (disabled)"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> type ?lRok 2017"
         "> press ?lFiltrMiesiac"
         "VAT-7 | 2017.09 | "
         "| Bufor | 17"
         "> press ?Change"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> close"
         "== Deklaracje [VAT7Lista] =="
         "wersja 18 pozycje 110"
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "?TAB3"
             "?VAT7:Liczba_151"
             "?VAT7:Liczba_154")
