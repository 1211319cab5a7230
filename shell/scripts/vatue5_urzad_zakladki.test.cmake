# VAT-UE (5) and VAT-UEK (5) in "Bufor": the office chosen from the tax-office list addresses the
# declaration with its code and its name (items 55 and 6, VAT-UEK 7), and the save writes it; a
# cancelled list changes nothing: the save keeps the office, its code and its name.
# "NAME|SELECTOR|ITEM OF THE NAME|ANSWER|RC|THE CODE SHOWN|THE SAVE|STORED".
# The VAT-UEK (5) is a copy of the demo's VAT-UEK (4) with its rows made a version-5 correction
# of July 2026, the month of the demo's accepted VAT-UE (5) (the form's file begins with 2020).
set(hyk_uek5_kopia
  "sql;INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Kwartal, PON_Wersja, PON_Numer, PON_Status, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp) SELECT PON_GIDTyp, PON_GIDFirma, 77015, PON_TypPodatku, 2026, 7, 7, 7, 1, 0, PON_USTyp, PON_USFirma, PON_USNumer, PON_USLp FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6"
  "&&" "sql;INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT POE_GIDTyp, POE_GIDFirma, 77015, POE_GIDLp, POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM FROM HYK.PodElem JOIN HYK.PodNag ON PON_GIDTyp = POE_GIDTyp AND PON_GIDNumer = POE_GIDNumer WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6")
foreach(przypadek IN ITEMS
        "ue5_wybor|7686 AND PON_Wersja = 7 AND PON_Miesiac = 10|6|1 MAZ. US WARSZAWA|0|?sKodUrzedu entry = 1471|> press ?Cli_Zapisz|urzad 2 kod 1471 nazwa Pierwszy Mazowiecki Urząd Skarbowy w Warszawie"
        "ue5_anulowany|7686 AND PON_Wersja = 7 AND PON_Miesiac = 10|6|cancel|0|> press ?Cli_Zapisz|(end of input)|urzad 1 kod 1438 nazwa Urząd Skarbowy Warszawa-Śródmieście"
        "uek5_wybor|7689 AND PON_Wersja = 7|7|1 MAZ. US WARSZAWA|0|?sKodUS entry = 1471|> press ?Cli_Zapisz|urzad 2 kod 1471 nazwa Pierwszy Mazowiecki Urząd Skarbowy w Warszawie"
        "uek5_anulowany|7689 AND PON_Wersja = 7|7|cancel|0|> press ?Cli_Zapisz|(end of input)|urzad 1 kod 1438 nazwa Urząd Skarbowy Warszawa-Śródmieście")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 wybor)
  list(GET przypadek 2 pozycja)
  list(GET przypadek 3 odpowiedz)
  list(GET przypadek 4 rc)
  list(GET przypadek 5 kod)
  list(GET przypadek 6 zapis)
  list(GET przypadek 7 zapisane)
  set(przed)
  if(nazwa MATCHES "^uek5")
    set(przed BEFORE ${hyk_uek5_kopia})
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/urzad_wybor_${nazwa}.txt
       "# The tax office chosen from the list (or the list cancelled), then the declaration saved.\npress ?USButton\nanswer ${odpowiedz}\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_urzad_wybor_${nazwa}
    EXPORT VAT_7 ARGS --podnag @ID@ --request 2
    SCRIPT ${CMAKE_BINARY_DIR}/urzad_wybor_${nazwa}.txt
    ${przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ${wybor}"
    RC ${rc}
    EXPECT "> answer ${odpowiedz}" "${kod}" "${zapis}" "${zapisane}"
    UNEXPECTED "[8090]" "[E]"
    AFTER sql "SELECT 'urzad ' || PON_USNumer || ' kod ' || IFNULL((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 55), '') || ' nazwa ' || IFNULL((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = ${pozycja}), '') FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
endforeach()
# "Wg kontrahentów" belongs to the tabs of the section lists: ticked on "Dostawy" it shows the
# contractors behind the groups, it is there on "Usługi", and on "Dane" there is none to press.
foreach(przypadek IN ITEMS
        "ue5|PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Miesiac = 10"
        "uek5|PON_GIDTyp = 7689 AND PON_Wersja = 7")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 wybor)
  set(przed)
  if(nazwa STREQUAL "uek5")
    set(przed BEFORE ${hyk_uek5_kopia})
  endif()
  hyk_script_test(hyk_script_wg_kontrahentow_zakladki_${nazwa}
    EXPORT VAT_7 ARGS --podnag @ID@ --request 2
    SCRIPT wg_kontrahentow_zakladki.txt
    ${przed}
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${wybor}"
    RC 1
    EXPECT "> set ?WgKontrahentow on" "?BrowseQueue:DostawyDet list" "?WgKontrahentow check \"Wg kontrahentów\" [x]"
           "> select ?CurrentTab 5" "?WgKontrahentow check \"Wg kontrahentów\" [x]"
           "press ?WgKontrahentow: ?WgKontrahentow is hidden"
    UNEXPECTED "[8090]" "[E]")
endforeach()
