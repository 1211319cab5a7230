# Every quarterly VAT-7K window calls its period field what it holds: the quarter spin reads
# "Kwartał:", whichever version of the form opens the demo's declaration for change (the form of
# version 3 is titled "VAT-7K (4)").
foreach(przypadek IN ITEMS
        "14|14|9011|2026|3" "13|13|9062|2019|2" "12|12|9060|2018|1" "11|11|9058|2017|4" "10|10|9066|2016|3"
        "9|9|9068|2015|4" "8|8|9080|2014|3" "7|7|9076|2013|1" "6|6|9073|2012|4" "5|5|9091|2010|3" "3|4|9090|2009|3")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 wersja)
  list(GET przypadek 1 tytul)
  list(GET przypadek 2 id)
  list(GET przypadek 3 rok)
  list(GET przypadek 4 kwartal)
  hyk_script_test(hyk_script_kwartal_podpis_7k${wersja}
    EXPORT VAT_7K_${wersja}
    ARGS --podnag ${id} --request 2 ${rok} ${kwartal}
    EXPECT "== Deklaracja VAT-7K (${tytul}) [VAT_7K_${wersja}]"
           "?PON:Miesiac spin = ${kwartal}  \"Kwartał:\""
    UNEXPECTED "\"Miesiąc:\"")
endforeach()
