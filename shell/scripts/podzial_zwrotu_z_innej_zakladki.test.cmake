# The refund split is checked when the save is pressed on another tab than the one with the refund
# boxes, as when it is pressed on theirs: a refund of 500 of which the terms hold only 100 is refused
# naming the refund's box and its three terms by their printed numbers, takes the focus to the
# 60-day term and nothing is stored. Each form whose refund terms check the split in the save's
# pass, on the sample's declaration of its version with an excess of input tax.
# Each case: export | declaration | year | quarter | the version stored first | the refund's box and
# its terms.
foreach(przypadek IN ITEMS
    "VAT_7K_3|9090|2009|3|4|58 59 60 61" "VAT_7D_2|9094|2012|4|2|67 68 69 70"
    "VAT_7D_3|9094|2012|4|3|67 68 69 70" "VAT_7D_4|9095|2013|1|4|67 68 69 70")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 eksport)
  list(GET przypadek 1 id)
  list(GET przypadek 2 rok)
  list(GET przypadek 3 okres)
  list(GET przypadek 4 wersja)
  list(GET przypadek 5 pola)
  string(REPLACE " " ";" pola "${pola}")
  list(GET pola 0 zwrot)
  list(GET pola 1 p1)
  list(GET pola 2 p2)
  list(GET pola 3 p3)
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_podzial_zwrotu_z_innej_zakladki_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${id} --request 2 ${rok} ${okres}
    SCRIPT podzial_zwrotu_z_innej_zakladki.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = ${wersja} WHERE PON_GIDNumer = ${id}"
    # The refund (98) and its three terms (150, 147, 140) as stored.
    AFTER sql "SELECT 'zwrot ' || printf('%.2f/%.2f/%.2f/%.2f', SUM(CASE WHEN POE_GIDLp = 98 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 150 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 147 THEN POE_KwotaL END), SUM(CASE WHEN POE_GIDLp = 140 THEN POE_KwotaL END)) FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp IN (98, 150, 147, 140)"
    EXPECT "> press ?Cli_Zapisz"
           "! [2861] Kwota zwrotu z pola ${zwrot} (500.00) nie jest sumą pól ${p1}, ${p2} i ${p3} (100.00): popraw je."
           "focus: ?VAT7:Liczba_147" "zwrot 0.00/0.00/0.00/0.00"
    UNEXPECTED "[E]" "zwrot 500")
endforeach()
