# The section lists of the demo's VAT-UE (1) of the second quarter of 2007 in "Bufor" (supplies CZ,
# DE and FR, one FR acquisition), with an AT acquisition added to the stored declaration: the
# supplies list their positions by country code descending, the acquisitions ascending, under the
# "VAT-UE" heading, and the save numbers the positions as the lists show them. Cases: saved as
# loaded; computed first (the register brings the same supplies again, and the added AT row goes).
set(hyk_ue1_wstaw "INSERT INTO HYK.PodElem SELECT POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp + 1, POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja + 1, POE_SubPozycja, 'AT', 'U12345678', POE_KwotaL / 10, POE_KwotaM, POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, POE_StatusWiersza, POE_Flaga, POE_WyswietlajZero FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp = 2001 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 1 AND PON_TypPodatku = 11 AND PON_Rok = 2007 AND PON_Miesiac = 2) RETURNING POE_GIDNumer")
set(hyk_ue1_zapisane "SELECT 'zapisane ' || group_concat(POE_GIDLp || ' ' || POE_Nazwa || ' ' || CAST(POE_KwotaM AS INTEGER), ', ') FROM (SELECT POE_GIDLp, POE_Nazwa, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp > 1000 AND POE_GIDNumer = @ID@ ORDER BY POE_GIDLp)")
foreach(przypadek IN ITEMS
        "zapis|ue1_kolejnosc_list.txt|zapisane 1001 FR 0, 1002 DE 0, 1003 CZ 1, 2001 AT 0, 2002 FR 0"
        "przeliczenie|ue1_kolejnosc_list_przeliczenie.txt|zapisane 1001 FR 0, 1002 DE 0, 1003 CZ 1, 2001 FR 0")
  hyk_case("${przypadek}" nazwa skrypt zapisane)
  if(nazwa STREQUAL "zapis")
    set(listy "> select ?CurrentTab 4"
              "?BrowseNabycia list 3 rows"
              "1: VAT-UE |  |  |"
              "2:   AT | U12345678 | 520.00"
              "3:   FR | 47823451907 | 5200.00")
  else()
    set(listy "> press ?PrzeliczButton")
  endif()
  hyk_script_test(hyk_script_ue1_kolejnosc_list_${nazwa}
    EXPORT VAT_UE
    SCRIPT ${skrypt}
    ARGS --podnag @ID@ --request 2
    ID_SQL "${hyk_ue1_wstaw}"
    AFTER sql "${hyk_ue1_zapisane}"
    EXPECT ${listy}
           "> select ?CurrentTab 3"
           "?BrowseDostawy list 4 rows"
           "1: VAT-UE |  |  |"
           "2:   FR | 47823451907 | 3200.00"
           "3:   DE | 814562397 | 14000.00"
           "4:   CZ | 26271315 | 9500.00"
           "> press ?Cli_Zapisz"
           "${zapisane}"
    UNEXPECTED "[E]"
               "hyk:")
endforeach()
# The user re-sorts the supplies list by a header click (value ascending, then descending, then by
# country code ascending); the stored positions keep their numbering by country code descending.
hyk_script_test(hyk_script_ue1_kolejnosc_list_sortowanie
  EXPORT VAT_UE
  SCRIPT ue1_kolejnosc_list_sortowanie.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "${hyk_ue1_wstaw}"
  AFTER sql "${hyk_ue1_zapisane}"
  EXPECT "> header ?BrowseDostawy 3"
         "1: VAT-UE |  |  |" "2:   FR | 47823451907 | 3200.00" "3:   CZ | 26271315 | 9500.00" "4:   DE | 814562397 | 14000.00"
         "> header ?BrowseDostawy 3"
         "1: VAT-UE |  |  |" "2:   DE | 814562397 | 14000.00" "3:   CZ | 26271315 | 9500.00" "4:   FR | 47823451907 | 3200.00"
         "> header ?BrowseDostawy 1"
         "1: VAT-UE |  |  |" "2:   CZ | 26271315 | 9500.00" "3:   DE | 814562397 | 14000.00" "4:   FR | 47823451907 | 3200.00"
         "> press ?Cli_Zapisz"
         "zapisane 1001 FR 0, 1002 DE 0, 1003 CZ 1, 2001 AT 0, 2002 FR 0"
  UNEXPECTED "[E]" "hyk:")
