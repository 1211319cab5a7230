# A stored summary keeps its period unless a step of its form moves it. Opened to change in
# "Bufor", a VAT-UEK of every version shows its period in disabled entries: a year typed is refused
# and the stored period and number stay. "NAME|PON_WERSJA|STORED PERIOD"; VAT-UEK (5) is a copy of
# the demo's VAT-UEK (4) made a version-5 correction (the demo has none).
set(hyk_uek5_zapisana "sql;INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 77005, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, 7, 1, 0, PON_Korekta, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6")
set(hyk_okres_zapisanej "sql;SELECT 'okres ' || PON_Rok || '/' || PON_Miesiac || ' numer ' || PON_Numer FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
foreach(przypadek IN ITEMS
        "uek1|1|2007/3" "uek2|2|2012/3" "uek3|4|2015/2" "uek3b|5|2017/5" "uek4|6|2017/9" "uek5|7|2017/9")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 wersja)
  list(GET przypadek 2 okres)
  set(przed)
  if(nazwa STREQUAL "uek5")
    set(przed BEFORE ${hyk_uek5_zapisana})
  endif()
  hyk_script_test(hyk_script_podsumowanie_okres_zapisanej_${nazwa}
    EXPORT VAT_7 ARGS --podnag @ID@ --request 2
    SCRIPT podsumowanie_okres_zapisanej.txt
    ${przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    RC 1
    EXPECT "> type ?PON:Rok 2026" "okres ${okres} numer 1" "type ?PON:Rok 2026: ?PON:Rok is disabled"
    UNEXPECTED "> press ?Cli_Zapisz" "[8090]" "[E]"
    AFTER ${hyk_okres_zapisanej})
endforeach()
# A VAT-UE of every version opened to change in "Bufor" moves to the period typed only through the
# period step: its rows are the old period's, so its save waits for a computation in the new one
# (2862) and, left unsaved, it stays where it was. Computed there, the VAT-UE (5) is saved in the
# new month with that month's next number. "NAME|PON_WERSJA|PERIOD TYPED|COMPUTED|STORED AFTER".
foreach(przypadek IN ITEMS
        "ue1|1|4|0|2007/2 numer 1" "ue2|2|4|0|2012/2 numer 1" "ue3|4|4|0|2015/1 numer 1" "ue3b|5|3|0|2017/4 numer 1"
        "ue4|6|3|0|2017/8 numer 1" "ue5|7|11|0|2026/10 numer 1" "ue5_obliczona|7|11|1|2026/11 numer 1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 wersja)
  list(GET przypadek 2 okres)
  list(GET przypadek 3 obliczona)
  list(GET przypadek 4 zapisana)
  set(skrypt "type ?PON:Miesiac ${okres}\npress ?Cli_Zapisz\n")
  set(oczekiwane "! [2862] Zmieniono okres - przelicz ponownie deklarację.")
  set(nieoczekiwane)
  if(obliczona)
    set(skrypt "type ?PON:Miesiac ${okres}\npress ?PrzeliczButton\npress ?Cli_Zapisz\n")
    set(oczekiwane "> press ?PrzeliczButton")
    set(nieoczekiwane "[2862]")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/podsumowanie_okres_zapisanej_${nazwa}.txt
       "# A stored VAT-UE in \"Bufor\" moved to another period and saved.\n${skrypt}")
  hyk_script_test(hyk_script_podsumowanie_okres_zapisanej_${nazwa}
    EXPORT VAT_7 ARGS --podnag @ID@ --request 2
    SCRIPT ${CMAKE_BINARY_DIR}/podsumowanie_okres_zapisanej_${nazwa}.txt
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = ${wersja} AND PON_Status = 0"
    EXPECT "?PON:Miesiac spin = ${okres}" "${oczekiwane}" "okres ${zapisana}"
    UNEXPECTED "[8090]" "[E]" "[2861]" "[8450]" "hyk:" ${nieoczekiwane}
    AFTER ${hyk_okres_zapisanej})
endforeach()

# A new declaration's window keeps its period step after its search took over a stored one: the
# next period searched leaves the taken-over declaration as stored, unless it holds unsaved edits,
# which keep it in its period. "NAME|WHAT IT PRINTS|OCTOBER'S PHONE|NOVEMBER'S DECLARATIONS".
set(hyk_okres_przejetej "sql;SELECT 'pazdziernik ' || PON_Miesiac || ' ' || (SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 23) || ', listopad ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 11) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Numer = 1 AND PON_Status = 0 AND PON_GIDNumer < 9100")
foreach(przypadek IN ITEMS
        "przejetej|> type ?PON:Miesiac 11|22 555 01 12|1"
        "przejetej_zmiany|[2861] Deklaracja VAT-UE (5) za okres 10/2026 ma niezapisane zmiany.|601202303|0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 komunikat)
  list(GET przypadek 2 telefon)
  list(GET przypadek 3 listopad)
  hyk_script_test(hyk_script_podsumowanie_okres_${nazwa}
    EXPORT VAT_UE_5 ARGS --request 1 17
    SCRIPT podsumowanie_okres_${nazwa}.txt
    EXPECT "${komunikat}" "> press ?Cli_Zapisz" "pazdziernik 10 ${telefon}, listopad ${listopad}"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER ${hyk_okres_przejetej})
endforeach()

# A new declaration computed in one period and then moved to another holds the first period's
# positions: its save waits for a computation in the new period (2862), as a stored declaration's
# does, so that no positions are stored under a month they were not computed for; computed there,
# it is saved with that month's positions. On VAT-UE (5): the demo's October 2026 declaration
# cancelled (October is free), a new one computed in October (three positions) and moved to
# September (none). "NAME|AFTER THE MOVE|EXPECTED|SEPTEMBER STORED".
set(hyk_wrzesien_ue5 "sql;SELECT 'wrzesien naglowkow ' || (SELECT COUNT(*) FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 9) || ', pozycji ' || (SELECT COUNT(*) FROM HYK.PodElem E JOIN HYK.PodNag N ON N.PON_GIDTyp = E.POE_GIDTyp AND N.PON_GIDNumer = E.POE_GIDNumer WHERE N.PON_GIDTyp = 7686 AND N.PON_Wersja = 7 AND N.PON_Rok = 2026 AND N.PON_Miesiac = 9 AND E.POE_GIDLp BETWEEN 1001 AND 16000)")
foreach(przypadek IN ITEMS
        "bez_przeliczenia|press ?Cli_Zapisz|! [2862] Zmieniono okres - przelicz ponownie deklarację.|wrzesien naglowkow 0, pozycji 0"
        "przeliczona|press ?PrzeliczButton\npress ?Cli_Zapisz|> press ?PrzeliczButton|wrzesien naglowkow 1, pozycji 0")
  hyk_case("${przypadek}" nazwa po_zmianie oczekiwane wrzesien)
  set(skrypt ${CMAKE_CURRENT_BINARY_DIR}/podsumowanie_okres_nowej_${nazwa}.txt)
  hyk_write_script(${skrypt} "type ?PON:Miesiac 10\npress ?PrzeliczButton\nselect ?CurrentTab 3\nselect ?CurrentTab 1\ntype ?PON:Miesiac 9\n${po_zmianie}\n")
  hyk_script_test(hyk_script_podsumowanie_okres_nowej_${nazwa}
    EXPORT VAT_UE_5 ARGS --request 1 17
    SCRIPT ${skrypt}
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 3 WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10"
    EXPECT "1:   DE | 814562397 | 11200.00" "> type ?PON:Miesiac 9" "${oczekiwane}" "${wrzesien}"
    UNEXPECTED "[8090]" "[E]" "hyk:"
    AFTER ${hyk_wrzesien_ue5})
endforeach()
