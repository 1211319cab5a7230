# The tabs of the VAT-7K (13) and (12) windows as their windows write them: " &Ogólne" and
# " Strona &1" with their leading blank, "Strona &2" without (they took the captions of the VAT-7K
# (14) window they are built on, which has none).
foreach(wiersz "7k13|VAT_7K_13|9062|2019|2|13" "7k12|VAT_7K_12|9060|2018|1|12")
  string(REPLACE "|" ";" w "${wiersz}")
  list(GET w 0 nazwa)
  list(GET w 1 eksport)
  list(GET w 2 podnag)
  list(GET w 3 rok)
  list(GET w 4 kwartal)
  list(GET w 5 wersja)
  hyk_script_test(hyk_script_zakladki_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${podnag} --request 2 ${rok} ${kwartal}
    SCRIPT zakladki_7k13.txt
    EXPECT "== Deklaracja VAT-7K (${wersja}) [${eksport}] =="
           "16 ?CurrentTab sheet tab  &Ogólne"
           "> select ?CurrentTab 2"
           "16 ?CurrentTab sheet tab  Strona &1"
           "> select ?CurrentTab 3"
           "16 ?CurrentTab sheet tab Strona &2"
    UNEXPECTED "script stops")
endforeach()
