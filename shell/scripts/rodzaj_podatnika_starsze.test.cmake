# The oldest forms, the sample's declaration of each: the taxpayer kind "2. Osoba fizyczna" chosen
# and then the tax id typed. The company card fills the names on every form; VAT-7 (4) and (6) keep
# the kind the user chose, VAT-7 (6a) takes the card's (1) with them. What is stored: the kind as
# its number, the full name from the card.
# Each case: export | declaration | year | month | the kind stored.
foreach(przypadek IN ITEMS "VAT_7_4|9082|2002|6|2" "VAT_7_6|9083|2003|6|2" "VAT_7_6A|9084|2003|11|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 eksport)
  list(GET przypadek 1 id)
  list(GET przypadek 2 rok)
  list(GET przypadek 3 miesiac)
  list(GET przypadek 4 rodzaj)
  string(TOLOWER "${eksport}" nazwa)
  hyk_script_test(hyk_script_rodzaj_podatnika_${nazwa}
    EXPORT ${eksport}
    ARGS --podnag ${id} --request 2 ${rok} ${miesiac}
    SCRIPT rodzaj_podatnika_starsze.txt
    AFTER sql "SELECT 'rodzaj ' || MAX(CASE WHEN POE_GIDLp = 6 THEN POE_Opis END) || ' nazwa ' || MAX(CASE WHEN POE_GIDLp = 7 THEN POE_Opis END) FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = ${id}"
    EXPECT "> type ?VAT7:Tekst_1 525-249-86-34"
           "> press ?SAVE"
           "rodzaj ${rodzaj} nazwa HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ"
    UNEXPECTED "[E]" "hyk:")
endforeach()
