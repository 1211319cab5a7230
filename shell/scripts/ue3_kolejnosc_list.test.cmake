# The section lists of the demo's VAT-UE (3) of the first quarter of 2015 and VAT-UE (2) of the
# second quarter of 2012, each in "Bufor" (supplies CZ and DE, one FR acquisition and one FR
# service), with an AT acquisition and an AT service added to the stored declaration: the supplies
# and the services list their positions by country code descending, the acquisitions ascending,
# under the "VAT-UE" heading, and the save numbers the positions as the lists show them. Cases per
# version: saved as loaded; computed first (the register brings CZ and DE again, and the added AT
# rows go).
macro(hyk_ue_kolejnosc_wstaw wersja rok okres)
  set(hyk_ue3_wstaw "INSERT INTO HYK.PodElem SELECT POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp + 1, POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja + 1, POE_SubPozycja, 'AT', 'U12345678', POE_KwotaL / 10, POE_KwotaM, POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, POE_StatusWiersza, POE_Flaga, POE_WyswietlajZero FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp IN (2001, 3001) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = ${wersja} AND PON_TypPodatku = 11 AND PON_Rok = ${rok} AND PON_Miesiac = ${okres}) RETURNING POE_GIDNumer")
endmacro()
set(hyk_ue3_zapisane "SELECT 'zapisane ' || group_concat(POE_GIDLp || ' ' || POE_Nazwa || ' ' || CAST(POE_KwotaM AS INTEGER), ', ') FROM (SELECT POE_GIDLp, POE_Nazwa, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp > 1000 AND POE_GIDNumer = @ID@ ORDER BY POE_GIDLp)")
foreach(forma IN ITEMS "ue3|VAT_UE_3|4|2015|1" "ue2|VAT_UE_2|2|2012|2")
hyk_case("${forma}" skrot eksport wersja rok okres)
hyk_ue_kolejnosc_wstaw(${wersja} ${rok} ${okres})
foreach(przypadek IN ITEMS
        "zapis|ue3_kolejnosc_list.txt|zapisane 1001 DE 0, 1002 CZ 1, 2001 AT 0, 2002 FR 0, 3001 FR 0, 3002 AT 0"
        "przeliczenie|ue3_kolejnosc_list_przeliczenie.txt|zapisane 1001 DE 0, 1002 CZ 1, 2001 FR 0, 3001 FR 0")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 skrypt)
  list(GET przypadek 2 zapisane)
  if(nazwa STREQUAL "zapis")
    set(listy "> select ?CurrentTab 4"
              "?BrowseNabycia list 3 rows"
              "1: VAT-UE |  |  |"
              "2:   AT | U12345678 | 520.00"
              "3:   FR | 47823451907 | 5200.00"
              "> select ?CurrentTab 5"
              "?BrowseQueue list 3 rows"
              "1: VAT-UE |  |"
              "2:   FR | 47823451907 | 3200.00"
              "3:   AT | U12345678 | 320.00")
  else()
    set(listy "> press ?PrzeliczButton")
  endif()
  set(nazwa_testu hyk_script_ue3_kolejnosc_list_${nazwa})
  if(NOT skrot STREQUAL "ue3")
    set(nazwa_testu hyk_script_${skrot}_kolejnosc_list_${nazwa})
  endif()
  hyk_script_test(${nazwa_testu}
    EXPORT ${eksport}
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2 11
    ID_SQL "${hyk_ue3_wstaw}"
    AFTER sql "${hyk_ue3_zapisane}"
    EXPECT ${listy}
           "> select ?CurrentTab 3"
           "?BrowseDostawy list 3 rows"
           "1: VAT-UE |  |  |"
           "2:   DE | 814562397 | 14000.00"
           "3:   CZ | 26271315 | 9500.00"
           "> press ?Cli_Zapisz"
           "${zapisane}"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
endforeach()
