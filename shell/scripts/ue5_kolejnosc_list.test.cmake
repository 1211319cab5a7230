# The section lists of the demo's VAT-UE (5) of October 2026 (DE supplies and acquisitions, one FR
# service) with a FR supply, an AT acquisition and a SK service added: the supplies and the
# services list their groups by country code descending, the acquisitions ascending. The user's
# layout of the supplies' contractor list (list 310) adds its columns 6 to 8, the contractor's card,
# address and first address (no address card of that number: no acronym), which the chosen
# group's row fills. The save stores the positions in the order they were built in.
hyk_script_test(hyk_script_ue5_kolejnosc_list
  EXPORT VAT_UE_5
  SCRIPT ue5_kolejnosc_list.txt
  ARGS --podnag @ID@ --request 2 17
  BEFORE sql "INSERT INTO HYK.FormatyList (FOL_ID, FOL_OpeNumer, FOL_Aplikacja, FOL_Klucz, FOL_ListaNr, FOL_Format) VALUES (1, 1, 'ERP VT', '8685:1', 310, '30L(2)|M~Kod kraju~@s9@41L(2)|M~Numer Identyfikacyjny VAT klienta~@s21@50L(2)|M~Kontrahent~@s50@70R(2)|M~Kwota transakcji w zł~@n-21.2@12L(2)|MJ~Transakcje trójstronne~@s1@40R(2)|M~Karta~#7#@n10@40R(2)|M~Adres~#8#@n10@40R(2)|M~Adres pierwotny~#9#@n10@')"
  ID_SQL "INSERT INTO HYK.PodElem SELECT POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp + 1, POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja + 1, POE_SubPozycja, CASE POE_GIDLp WHEN 1001 THEN 'FR' WHEN 6001 THEN 'AT' ELSE 'SK' END, 'U12345678', POE_KwotaL / 10, POE_KwotaM, POE_KntNumer, 16, 26, POE_StatusWiersza, POE_Flaga, POE_WyswietlajZero FROM HYK.PodElem WHERE POE_GIDLp IN (1001, 6001, 11001) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7686 AND PON_Wersja = 7 AND PON_Rok = 2026 AND PON_Miesiac = 10) RETURNING POE_GIDNumer"
  AFTER sql "SELECT 'zapisane ' || group_concat(POE_GIDLp || ' ' || POE_Nazwa, ', ') FROM (SELECT POE_GIDLp, POE_Nazwa FROM HYK.PodElem WHERE POE_GIDTyp = 7686 AND POE_GIDLp BETWEEN 1001 AND 16000 AND POE_GIDNumer = @ID@ ORDER BY POE_GIDLp)"
  EXPECT "> select ?CurrentTab 3"
         "?BrowseDostawy list 2 rows"
         "1:   FR | U12345678 | 1120.00"
         "2:   DE | 814562397 | 11200.00"
         "> click ?BrowseDostawy 1"
         "Kontrahent | Kwota transakcji w zł | Transakcje trójstronne | Karta | Adres | Adres pierwotny"
         "1: FR | U12345678 |  | 1120.00 | [~check020.ico] | 6 | 26 | 16"
         "> select ?CurrentTab 4"
         "?BrowseNabycia list 2 rows"
         "1:   AT | U12345678 | 985.00"
         "2:   DE | 814562397 | 9850.00"
         "> select ?CurrentTab 5"
         "?BrowseQueue list 2 rows"
         "1:   SK | U12345678 | 640.00"
         "2:   FR | 47823451907 | 6400.00"
         "> press ?Cli_Zapisz"
         "zapisane 1001 DE, 1002 FR, 6001 DE, 6002 AT, 11001 FR, 11002 SK"
  UNEXPECTED "[E]"
             "hyk:")
