hyk_script_test(hyk_script_uek4_szczegoly_kolejnosc
  EXPORT VAT_UEK_4
  SCRIPT uek4_szczegoly_kolejnosc.txt
  ARGS --podnag @ID@ --request 2 18
  ID_SQL "UPDATE HYK.PodElem SET POE_Nazwa = 'DE', POE_Opis = '814562397', POE_KwotaL = CASE WHEN POE_GIDLp = 1005 THEN 100 ELSE POE_KwotaL END WHERE POE_GIDTyp = 7689 AND POE_GIDLp IN (1005, 1006) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6 AND PON_Rok = 2017 AND PON_Miesiac = 9) RETURNING POE_GIDNumer"
  EXPECT "== Informacja VAT-UEK (4) [VAT_UEK_4] =="
         "> click ?BrowseDostawy 1"
         "?BrowseQueue:DostawyDet list 4 rows"
         "1: Było | DE | 814562397 | MUELLER | 15000.00"
         "2: Było | DE | 814562397 | SOFTCLOUD | 100.00"
         "3: Jest | DE | 814562397 | MUELLER | 17500.00"
         "4: Jest | DE | 814562397 | SOFTCLOUD | 4300.00")
