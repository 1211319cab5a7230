# The tax office typed by its acronym into a stored declaration in "Bufor" (the demo's VAT-7K (8)
# and VAT-7 (13), both addressed to "US W-wa Śródmieście", code 1438): the declaration takes that
# office and its code, which box "Kod urzędu" (item 155) stores and the XML file sends as
# KodUrzedu, so the file and the payment lines name the same office. Rows "NAME|PON_GIDNumer".
foreach(wiersz IN ITEMS "7k8|9080" "7_13|9074")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 id)
  hyk_script_test(hyk_script_urzad_akronim_${nazwa}
    EXPORT VAT_7
    SCRIPT urzad_akronim.txt
    ARGS --podnag ${id} --request 2
    AFTER sql "SELECT 'urzad ' || P.PON_USNumer || ' kod ' || (SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 155) FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}"
    EXPECT "> type ?sUrzad 1 MAZ. US WARSZAWA"
           "?VAT7:Tekst_155 entry = 1471"
           "urzad 2 kod 1471"
    UNEXPECTED "[E]" "? [" "hyk:")
endforeach()
