# Positions of one country in the older VAT-UE summaries, whose every stored or computed row is a
# position of its own: the demo's VAT-UE (3) of the first quarter of 2015, VAT-UE (2) of the second
# quarter of 2012 and VAT-UE (1) of the second quarter of 2007, each in "Bufor", with two SK
# supplies added after the stored ones, SK9000000001 (100.00) before SK1000000001 (200.00). The
# supplies list sorts on the country code only (descending, SK first): the two keep the order they
# were read in, and the save, which numbers the positions as the list shows them, stores them in
# that order. Rows "NAME|EXPORT|PON_Wersja|YEAR|PERIOD|KIND ARGUMENT|SIGNATURE TAB|STORED".
foreach(forma IN ITEMS
        "ue3|VAT_UE_3|4|2015|1|11|6|zapisane 1001 SK SK9000000001, 1002 SK SK1000000001, 1003 DE 814562397, 1004 CZ 26271315"
        "ue2|VAT_UE_2|2|2012|2|11|6|zapisane 1001 SK SK9000000001, 1002 SK SK1000000001, 1003 DE 814562397, 1004 CZ 26271315"
        "ue1|VAT_UE|1|2007|2||5|zapisane 1001 SK SK9000000001, 1002 SK SK1000000001, 1003 FR 47823451907, 1004 DE 814562397, 1005 CZ 26271315")
  hyk_case("${forma}" nazwa eksport wersja rok okres rodzaj podpis zapisane)
  set(deklaracja "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = ${wersja} AND PON_TypPodatku = 11 AND PON_Rok = ${rok} AND PON_Miesiac = ${okres}")
  set(skrypt "${CMAKE_CURRENT_BINARY_DIR}/ue_kolejnosc_jednego_kraju_${nazwa}.txt")
  file(WRITE "${skrypt}" "select ?CurrentTab 3\nselect ?CurrentTab ${podpis}\ntype ?TelefonKontaktowy 601202303\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_ue_kolejnosc_jednego_kraju_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2 ${rodzaj}
    ID_SQL "INSERT INTO HYK.PodElem SELECT POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, 1900 + n.k, POE_TypPodatku, POE_Rok, POE_Miesiac, 1900 + n.k, POE_SubPozycja, 'SK', CASE n.k WHEN 1 THEN 'SK9000000001' ELSE 'SK1000000001' END, 100 * n.k, 0, POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, POE_StatusWiersza, POE_Flaga, POE_WyswietlajZero FROM HYK.PodElem, (SELECT 1 AS k UNION ALL SELECT 2) n WHERE POE_GIDTyp = 7686 AND POE_GIDLp = 1001 AND POE_GIDNumer = (${deklaracja}) RETURNING POE_GIDNumer"
    AFTER sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || ' ' || POE_Nazwa || ' ' || POE_Opis, ', ') FROM (SELECT POE_GIDLp, POE_Nazwa, POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp BETWEEN 1001 AND 1999 AND POE_GIDNumer = @ID@ ORDER BY POE_GIDLp)"
    EXPECT "> select ?CurrentTab 3"
           "1: VAT-UE |  |  |"
           "2:   SK | SK9000000001 | 100.00"
           "3:   SK | SK1000000001 | 200.00"
           "> press ?Cli_Zapisz"
           "${zapisane}"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
