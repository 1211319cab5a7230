# The captions of the older VAT-7D windows as their forms print them: VAT-7D (1) names its general
# and advances tabs without blanks around them (the later editions' " &Ogólne" and " Zaliczki "),
# and VAT-7D (1) to (3) name box 5 "5. Rok", not "5." alone. Each case: name | declaration | year |
# the general tab's caption | the advances tab's caption (VAT-7D (3): its box 5 alone).
foreach(przypadek IN ITEMS
    "d1|9092|2009|sheet tab &Ogólne|sheet tab Zaliczki"
    "d2|9093|2010|sheet tab  &Ogólne|sheet tab  Zaliczki "
    "d3|9094|2012|sheet tab|sheet tab")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 id)
  list(GET przypadek 2 rok)
  list(GET przypadek 3 ogolne)
  list(GET przypadek 4 zaliczki)
  hyk_script_test(hyk_script_vat7d_starsze_podpisy_${nazwa}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    SCRIPT vat7d_starsze_podpisy.txt
    EXPECT "${ogolne}"
           "> select ?CurrentTab 2"
           "?VAT7:Tekst_109 spin = ${rok} (disabled)  \"5. Rok\""
           "> select ?CurrentTab 7"
           "${zaliczki}"
    UNEXPECTED "[E]")
endforeach()
