# A new declaration whose office the user chose by its acronym keeps that office's name in box 6
# beside its code when its period is changed before the first save (the change fills the company's
# data again): the stored header, box 6 and the office code name one office. Rows: export, year,
# period opened, period moved to, type, form version.
foreach(przypadek IN ITEMS
        "VAT_7_11|2010|11|10|2768|12"
        "VAT_7D|2009|4|3|7712|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 eksport)
  list(GET przypadek 1 rok)
  list(GET przypadek 2 okres)
  list(GET przypadek 3 nowy)
  list(GET przypadek 4 typ)
  list(GET przypadek 5 wersja)
  string(TOLOWER "${eksport}" nazwa)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/urzad_po_zmianie_okresu_${nazwa}.txt
                   "type ?sUrzad 1 MAZ. US WARSZAWA\ntype ?PON:Miesiac ${nowy}\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_urzad_po_zmianie_okresu_${nazwa}
    EXPORT ${eksport}
    ARGS --request 1 ${rok} ${okres}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/urzad_po_zmianie_okresu_${nazwa}.txt
    AFTER sql "SELECT 'okres ' || P.PON_Miesiac || ' urzad ' || P.PON_USNumer || ' pole 6 ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = P.PON_GIDTyp AND POE_GIDNumer = P.PON_GIDNumer AND POE_GIDLp = 5) || ' kod ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = P.PON_GIDTyp AND POE_GIDNumer = P.PON_GIDNumer AND POE_GIDLp = 155) FROM HYK.PodNag P WHERE P.PON_GIDTyp = ${typ} AND P.PON_Wersja = ${wersja} AND P.PON_Rok = ${rok} AND P.PON_Miesiac = ${nowy}"
    EXPECT "> type ?PON:Miesiac ${nowy}"
           "> press ?Cli_Zapisz"
           "okres ${nowy} urzad 2 pole 6 Pierwszy Mazowiecki Urząd Skarbowy w Warszawie kod 1471"
    UNEXPECTED "[E]"
               "? ["
               "hyk:")
endforeach()
