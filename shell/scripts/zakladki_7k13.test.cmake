# The tabs of the VAT-7K (13) window as its window writes them: " &Ogólne" and " Strona &1" with
# their leading blank, "Strona &2" without (the window took the captions of the VAT-7K (14) window it
# is built on, which has none).
hyk_script_test(hyk_script_zakladki_7k13
  EXPORT VAT_7K_13
  ARGS --podnag 9062 --request 2 2019 2
  SCRIPT zakladki_7k13.txt
  EXPECT "== Deklaracja VAT-7K (13) [VAT_7K_13] =="
         "16 ?CurrentTab sheet tab  &Ogólne"
         "> select ?CurrentTab 2"
         "16 ?CurrentTab sheet tab  Strona &1"
         "> select ?CurrentTab 3"
         "16 ?CurrentTab sheet tab Strona &2"
  UNEXPECTED "script stops")
