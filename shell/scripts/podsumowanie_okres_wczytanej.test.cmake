# A stored VAT-UE opened to change is shown as stored though its period holds another live
# declaration: the period search is a new declaration's window's only, in every version, so the
# opening neither closes on a declaration of another version (8450 with the period) nor shows
# another draft of the period instead. The other declaration refuses its computation (8450, for a
# draft of the same version 2861 naming it), and both stay as stored. Rows "NAME|CALL|STORED
# ONE|ITS PERIOD AND PON_Wersja|KIND, YEAR, MONTH AND PON_Wersja OF THE OTHER|THE REFUSAL": the
# other of another version, and for the oldest form also a second draft of its own version.
set(inna "! [8450] Za ten okres istnieje deklaracja w innej wersji formularza.")
foreach(wiersz IN ITEMS "ue1|VAT_UE|9115|2007/2 status 0 wersja 1|17|2007|5|2|${inna}"
                        "ue1_ta_sama_wersja|VAT_UE|9115|2007/2 status 0 wersja 1|11|2007|2|1|! [2861] W kwartale 2007/2 zapisano już deklarację VAT-UE (numer 2, status \"Bufor\")."
                        "ue2|VAT_UE_2 11|9112|2012/2 status 0 wersja 2|17|2012|5|4|${inna}"
                        "ue3|VAT_UE_3 11|9109|2015/1 status 0 wersja 4|17|2015|2|2|${inna}"
                        "ue3b|VAT_UE_3B 17|9106|2017/4 status 0 wersja 5|11|2017|2|6|${inna}"
                        "ue4|VAT_UE_4 17|9103|2017/8 status 0 wersja 6|11|2017|3|5|${inna}"
                        "ue5|VAT_UE_5 17|9022|2026/10 status 0 wersja 7|11|2026|4|6|${inna}")
  hyk_case("${wiersz}" nazwa wywolanie id zapisana rodzaj rok miesiac wersja odmowa)
  string(REPLACE " " ";" wywolanie "${wywolanie}")
  list(POP_FRONT wywolanie eksport)
  hyk_script_test(hyk_script_podsumowanie_okres_wczytanej_${nazwa}
    EXPORT ${eksport} ARGS --podnag ${id} --request 2 ${wywolanie}
    SCRIPT podsumowanie_okres_wczytanej.txt
    BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Numer, PON_Status, PON_Wersja) VALUES (7686, 1, 9600, ${rodzaj}, ${rok}, ${miesiac}, ${miesiac}, 2, 0, ${wersja})"
    EXPECT "> press ?PrzeliczButton" "${odmowa}" "result: 0"
           "${id} ${zapisana}" "9600 ${rok}/${miesiac} status 0 wersja ${wersja}"
    UNEXPECTED "[E]" "hyk:"
    AFTER sql "SELECT PON_GIDNumer || ' ' || PON_Rok || '/' || PON_Miesiac || ' status ' || PON_Status || ' wersja ' || PON_Wersja FROM HYK.PodNag WHERE PON_GIDNumer IN (${id}, 9600) ORDER BY PON_GIDNumer")
endforeach()
