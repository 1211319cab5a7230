# A VAT-27 declaration in "Bufor" addressed to a tax office that is no longer in the office table
# opens addressed to none: the office acronym and its code are empty, and a save (a new phone on the
# "Podpis" tab) stores neither the gone office's reference nor its code. The rule is that of both
# form versions: the plain VAT-27 (1) on a copy of the demo's accepted filing with the code in item
# 55, and the demo's VAT-27 (2) correction 9018: "NAME|EXPORT|KIND|DECLARATION|PREPARATION".
hyk_vat27_kopia(kopia 77001 26 2016 5 1 0)
foreach(przypadek IN ITEMS
        "wersja1|VAT_27_1|26|77001|${kopia}"
        "wersja2|VAT_27_2|26|9018|SELECT 1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 rodzaj)
  list(GET przypadek 3 id)
  list(GET przypadek 4 przygotowanie)
  hyk_write_script(${CMAKE_CURRENT_BINARY_DIR}/vat27_urzad_usuniety_${nazwa}.txt
                   "show\nselect ?CurrentTab 5\ntype ?TelefonKontaktowy 601202303\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_vat27_urzad_usuniety_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 ${rodzaj}
    SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/vat27_urzad_usuniety_${nazwa}.txt
    BEFORE sql "${przygotowanie}"
           && sql "DELETE FROM HYK.PodElem WHERE POE_GIDNumer = ${id} AND POE_GIDLp = 55"
           && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis) VALUES (7697, 1, ${id}, 55, 55, 'Kod Urzędu Skarbowego', '1438')"
           && sql "UPDATE HYK.PodNag SET PON_USNumer = 999 WHERE PON_GIDNumer = ${id}"
    EXPECT "?sUrzad entry = \n" "?sKodUrzedu entry =  (read-only)" "> press ?Cli_Zapisz" "zapisane urzad 0 kod - telefon 601202303"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER sql "SELECT 'zapisane urzad ' || PON_USNumer || ' kod ' || IFNULL(NULLIF((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 55), ''), '-') || ' telefon ' || IFNULL((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 23), '') FROM HYK.PodNag WHERE PON_GIDNumer = ${id}")
endforeach()
