# The totals lines of the section lists, on the demo's VAT-UE (3) (version 3B) of April 2017 with
# twelve more SK supplies (300.00 to 1400.00, each a position of its own) and a second DE
# contractor of 500.00 under the DE number: the supplies list holds 14 positions over two sheets,
# "VAT-UE/A 1" heading the second, and totals 34200.00 (23500.00 + 10200.00 + 500.00); the DE
# position's contractors total 14500.00; a sheet heading lists no contractor and no total; the
# services list totals its one position.
hyk_script_test(hyk_script_ue3b_sumy_list
  EXPORT VAT_UE_3B
  SCRIPT ue3b_sumy_list.txt
  BEFORE sql "INSERT INTO HYK.PodElem SELECT POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, 1000 + n.k, POE_TypPodatku, POE_Rok, POE_Miesiac, 1000 + n.k, POE_SubPozycja, 'SK', 'SK20200' || n.k, 100 * n.k, 0, POE_KntNumer, POE_KNAIdGrupy, POE_KNAId, POE_StatusWiersza, POE_Flaga, POE_WyswietlajZero FROM HYK.PodElem, (WITH RECURSIVE c(k) AS (SELECT 3 UNION ALL SELECT k + 1 FROM c WHERE k < 14) SELECT k FROM c) n WHERE POE_GIDTyp = 7686 AND POE_GIDLp = 1002 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Rok = 2017 AND PON_Miesiac = 4)"
      && sql "INSERT INTO HYK.PodElem SELECT d.POE_GIDTyp, d.POE_GIDFirma, d.POE_GIDNumer, 1015, d.POE_TypPodatku, d.POE_Rok, d.POE_Miesiac, 1015, d.POE_SubPozycja, d.POE_Nazwa, d.POE_Opis, 500, 0, c.POE_KntNumer, c.POE_KNAIdGrupy, c.POE_KNAId, 0, 0, 0 FROM HYK.PodElem d JOIN HYK.PodElem c ON c.POE_GIDTyp = d.POE_GIDTyp AND c.POE_GIDNumer = d.POE_GIDNumer AND c.POE_GIDLp = 1001 WHERE d.POE_GIDTyp = 7686 AND d.POE_GIDLp = 1002 AND d.POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Rok = 2017 AND PON_Miesiac = 4)"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 5 AND PON_Rok = 2017 AND PON_Miesiac = 4"
  ARGS --podnag @ID@ --request 2 17
  EXPECT "> select ?CurrentTab 3"
         "?BrowseDostawy list 16 rows"
         "1: VAT-UE |  |  |"
         "2:   SK | SK2020010 | 1000.00"
         "13:   SK | SK202009 | 900.00"
         "14: VAT-UE/A 1 |  |  |"
         "15:   DE | 814562397 | 14500.00"
         "16:   CZ | 26271315 | 9500.00"
         "totals:  |  | 34200.00 |"
         "> select ?BrowseDostawy 15"
         "?BrowseQueue:DostawyDet list 2 rows"
         "1: DE | 814562397 | MUELLER | 14000.00"
         "2: DE | 814562397 | KOVO | 500.00"
         "totals:  |  |  | 14500.00 |"
         "> select ?BrowseDostawy 14"
         "?BrowseQueue:DostawyDet list 0 rows"
         "> select ?CurrentTab 5"
         "?BrowseQueue list 2 rows"
         "2:   FR | 47823451907 | 3200.00"
         "totals:  |  | 3200.00"
  UNEXPECTED "[E]"
             "hyk:")
