# The demo's VAT-27 (2) correction in "Bufor" (9018), addressed to the company's office (1438). An
# office picked in the tax-office list addresses it by its code and, in box 6, by its name alone
# (without the line that follows it), and the save writes both; a cancelled list leaves it
# addressed to no office with box 6 blank and the code kept, and the save stops at the office,
# which is required, so the stored one stays and leaving asks about the changes: "NAME|ANSWER|BOX 6
# SHOWN|THE CODE SHOWN|AFTER THE SAVE|STORED".
foreach(przypadek IN ITEMS
        "wybor|1 MAZ. US WARSZAWA|?UrzadSkarbowy entry = Pierwszy Mazowiecki Urząd Skarbowy w Warszawie|?sKodUrzedu entry = 1471|result: 0|urzad 2 kod 1471 nazwa Pierwszy Mazowiecki Urząd Skarbowy w Warszawie"
        "anulowany|cancel|?UrzadSkarbowy entry = Urząd Skarbowy Warszawa-Śródmieście|?sKodUrzedu entry = 1438|result: 0|urzad 1 kod 1438 nazwa Urząd Skarbowy Warszawa-Śródmieście")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 odpowiedz)
  list(GET przypadek 2 pokazane)
  list(GET przypadek 3 kod)
  list(GET przypadek 4 zapis)
  list(GET przypadek 5 zapisane)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat27_urzad_${nazwa}.txt
                   "press ?USButton\nanswer ${odpowiedz}\nselect ?CurrentTab 2\nshow\nselect ?CurrentTab 1\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat27_urzad_${nazwa}
    EXPORT VAT_27_2 ARGS --podnag 9018 --request 2 26
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat27_urzad_${nazwa}.txt
    BEFORE sql "UPDATE HYK.Urzedy SET URZ_Nazwa1 = 'ul. Lindleya 14' WHERE URZ_GIDNumer = 2"
    EXPECT "> answer ${odpowiedz}" "${pokazane}" "> select ?CurrentTab 1" "${kod}" "> press ?Cli_Zapisz" "${zapis}"
           "${zapisane}"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER sql "SELECT 'urzad ' || PON_USNumer || ' kod ' || IFNULL((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 55), '') || ' nazwa ' || IFNULL((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 6), '') FROM HYK.PodNag WHERE PON_GIDNumer = 9018")
endforeach()
