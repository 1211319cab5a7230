# A natural person files every older form of the VAT-7 family: each form of 2010 to 2019 made from
# the list for a period of its own years (a later one opens the version that files it) with the card
# of a natural person is accepted (the birth date the form stores as the day's number in its text
# item is read as the form stores it) and its file
# carries the first name, the surname and the birth date. Cases: "NAME|INIT|MENU|MONTH|YEAR|VERSION".
foreach(przypadek IN ITEMS
    "vat7k_5|kwartalnie|VAT7K5|4|2010|5" "vat7k_6|kwartalnie|VAT7K6|2|2012|6" "vat7k_7|kwartalnie|VAT7K7|2|2013|7"
    "vat7k_8|kwartalnie|VAT7K8|4|2014|8" "vat7k_9|kwartalnie|VAT7K9|4|2015|9" "vat7k_10|kwartalnie|VAT7K10|4|2016|10"
    "vat7k_11|kwartalnie|VAT7K11|1|2017|11" "vat7k_12|kwartalnie|VAT7K12|3|2018|12" "vat7k_13|kwartalnie|VAT7K13|4|2019|13"
    "vat7_12|miesiecznie|VAT712|9|2012|13" "vat7_13|miesiecznie|VAT713|6|2013|14" "vat7_14|miesiecznie|VAT714|6|2014|15"
    "vat7_15|miesiecznie|VAT715|11|2015|16" "vat7_16|miesiecznie|VAT716|5|2016|17" "vat7_17|miesiecznie|VAT717|3|2017|18"
    "vat7_18|miesiecznie|VAT718|6|2018|19" "vat7_19|miesiecznie|VAT719|6|2019|20")
  hyk_case("${przypadek}" nazwa init menu miesiac rok wersja)
  hyk_script_test(hyk_osoba_fizyczna_${nazwa}
    RUNNER osoba_fizyczna_wersje.sh
    ARGS ${init} ${menu} ${miesiac} ${rok} @EXPECT@ @UNEXPECTED@
    TIMEOUT 120
    EXPECT "zapisana: wersja ${wersja}, status 1"
           "plik: ImiePierwsze = Jan" "plik: Nazwisko = Kowalski" "plik: DataUrodzenia = 1985-03-14"
    UNEXPECTED "[2861]" "[E]" "hyk:" "FAIL")
endforeach()
# The VAT-7D forms of 2010 to 2016 for a natural person: accepted, and the file carries the first
# name and the surname; the VAT-7D writes no birth date (the forms' export leaves it out for this
# kind). Cases: "NAME|MENU|QUARTER|YEAR|VERSION".
foreach(przypadek IN ITEMS "vat7d_2|VAT7D2|2|2010|2" "vat7d_3|VAT7D3|2|2011|3" "vat7d_4|VAT7D4|2|2013|4"
                           "vat7d_5|VAT7D6|4|2014|5" "vat7d_7|VAT7D7|2|2016|7" "vat7d_8|VAT7D8|4|2016|8")
  hyk_case("${przypadek}" nazwa menu miesiac rok wersja)
  hyk_script_test(hyk_osoba_fizyczna_${nazwa}
    RUNNER osoba_fizyczna_wersje.sh
    ARGS kwartalnie ${menu} ${miesiac} ${rok} @EXPECT@ @UNEXPECTED@
    TIMEOUT 120
    EXPECT "zapisana: wersja ${wersja}, status 1" "plik: ImiePierwsze = Jan" "plik: Nazwisko = Kowalski"
    UNEXPECTED "[2861]" "[E]" "hyk:" "FAIL" "plik: DataUrodzenia")
endforeach()
