# The section lists of the demo's VAT-UE (3) (version 3B) of April 2017 (supplies CZ and DE, one FR
# acquisition and one FR service), with an AT acquisition and an AT service added to the stored
# declaration: the supplies and the services list their positions by country code descending, the
# acquisitions ascending, under the "VAT-UE" heading; the computed supplies again so; the save
# stores the positions in the order they were built in (CZ before DE).
hyk_script_test(hyk_script_ue3b_kolejnosc_list
  EXPORT VAT_UE_3B
  SCRIPT ue3b_kolejnosc_list.txt
  ARGS --podnag @ID@ --request 2 17
  ID_SQL "INSERT INTO HYK.PodElem SELECT POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp + 1, POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja + 1, POE_SubPozycja, 'AT', 'U12345678', POE_KwotaL / 10, POE_KwotaM, POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, POE_StatusWiersza, POE_Flaga, POE_WyswietlajZero FROM HYK.PodElem WHERE POE_GIDLp IN (6001, 11001) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Rok = 2017 AND PON_Miesiac = 4) RETURNING POE_GIDNumer"
  AFTER sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || ' ' || POE_Nazwa, ', ') FROM (SELECT POE_GIDLp, POE_Nazwa FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp > 1000 AND POE_GIDNumer = @ID@ ORDER BY POE_GIDLp)"
  EXPECT "> select ?CurrentTab 3"
         "?BrowseDostawy list 3 rows"
         "1: VAT-UE |  |  |"
         "2:   DE | 814562397 | 14000.00"
         "3:   CZ | 26271315 | 9500.00"
         "> select ?CurrentTab 4"
         "?BrowseNabycia list 3 rows"
         "1: VAT-UE |  |  |"
         "2:   AT | U12345678 | 520.00"
         "3:   FR | 47823451907 | 5200.00"
         "> select ?CurrentTab 5"
         "?BrowseQueue list 3 rows"
         "1: VAT-UE |  |"
         "2:   FR | 47823451907 | 3200.00"
         "3:   AT | U12345678 | 320.00"
         "> press ?PrzeliczButton"
         "> select ?CurrentTab 3"
         "2:   DE | 814562397 | 14000.00"
         "3:   CZ | 26271315 | 9500.00"
         "> press ?Cli_Zapisz"
         "zapisane 1001 CZ, 1002 DE, 6001 FR, 11001 FR"
  UNEXPECTED "[E]"
             "hyk:")
