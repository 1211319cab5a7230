# The tax office typed by its acronym, or chosen from the list, in a stored declaration in "Bufor"
# (the demo's VAT-7 (20), VAT-7K (8) and VAT-7 (13), all addressed to "US W-wa Śródmieście", code
# 1438): the declaration takes that office, its code, which box "Kod urzędu" (item 155) stores and
# the XML file sends as KodUrzedu, and its name in box 6 (item 5), so the file and the payment lines
# name the same office. Rows "NAME|PON_GIDNumer|SCRIPT".
foreach(wiersz IN ITEMS "7k8|9080|akronim" "7_13|9074|akronim" "7_20|9009|akronim" "wybor_7k8|9080|wybor"
                        "wybor_7_13|9074|wybor" "wybor_7_20|9009|wybor")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 nazwa)
  list(GET wiersz 1 id)
  list(GET wiersz 2 skrypt)
  if(skrypt STREQUAL "akronim")
    set(krok "> type ?sUrzad 1 MAZ. US WARSZAWA")
  else()
    set(krok "> answer 1 MAZ. US WARSZAWA")
  endif()
  hyk_script_test(hyk_script_urzad_akronim_${nazwa}
    EXPORT VAT_7
    SCRIPT urzad_${skrypt}.txt
    ARGS --podnag ${id} --request 2
    AFTER sql "SELECT 'urzad ' || P.PON_USNumer || ' kod ' || (SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 155) || ' nazwa ' || (SELECT E.POE_Opis FROM HYK.PodElem E WHERE E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 5) FROM HYK.PodNag P WHERE P.PON_GIDNumer = ${id}"
    EXPECT "${krok}"
           "?VAT7:Tekst_155 entry = 1471"
           "urzad 2 kod 1471 nazwa Pierwszy Mazowiecki Urząd Skarbowy w Warszawie"
    UNEXPECTED "[E]" "? [" "hyk:")
endforeach()
