# The demo's VAT-UEK (4) of September 2017 (DE 15000 before and 17500 now, status 4; the FR service
# given 3000 on its "Było" side, so that its pair shows) with the user's layouts of its supplies
# lists (247, 248) and its services contractor list (252): the columns they add show what each
# row holds beyond the window's own columns: on a pair's line its side's row status; on a
# contractor's row its side (1 "Jest"), its row status and, in supplies and acquisitions, the
# contractor's card, address and first address (the DE rows given an address of a number no
# address card has: they name no acronym).
hyk_script_test(hyk_script_uek_uklad_szczegolow
  EXPORT VAT_UEK_4
  SCRIPT uek_uklad_szczegolow.txt
  ARGS --podnag @ID@ --request 2 18
  BEFORE sql "INSERT INTO HYK.FormatyList (FOL_ID, FOL_OpeNumer, FOL_Aplikacja, FOL_Klucz, FOL_ListaNr, FOL_Format) VALUES (1, 1, 'ERP VT', '8686:1', 247, '50L(2)|MT~Deklaracja~@s10@35L(2)|M~Kod kraju~@s2@137L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@71R(2)|M~Kwota transakcji w zł~@n-18.2b@92L(2)J~Transakcje trójstronne~@s1@20R(2)|M~Status pary~#8#@n3@'), (2, 1, 'ERP VT', '8686:1', 248, '27L(2)|M~Deklaracja~@s10@20L(2)|M~Kod kraju~@s20@50L(2)|M~Numer Identyfikacyjny VAT klienta~@s20@80L(2)|M~Kontrahent~@s50@70R(2)|M~Kwota transakcji w zł~R(12)@n-21.2@80L(2)|MJ~Transakcje trójstronne~@s20@20R(2)|M~Strona~#8#@n3@20R(2)|M~Status~#9#@n3@40R(2)|M~Karta~#10#@n10@40R(2)|M~Adres~#11#@n10@40R(2)|M~Adres pierwotny~#12#@n10@'), (3, 1, 'ERP VT', '8686:1', 252, '30L(2)|M~Deklaracja~@s20@30L(2)|M~Kod kraju~@s2@50L(2)|M~Numer Identyfikacyjny VAT klienta~L(0)@s20@80L(2)|M~Kontrahent~@s50@88R(2)|M~Kwota transakcji w zł~@n-21.2@20R(2)|M~Strona~#7#@n3@20R(2)|M~Status~#8#@n3@')"
  ID_SQL "UPDATE HYK.PodElem SET POE_KNAIdGrupy = CASE WHEN POE_GIDLp < 11000 THEN 16 ELSE POE_KNAIdGrupy END, POE_KNAId = CASE WHEN POE_GIDLp < 11000 THEN 26 ELSE POE_KNAId END, POE_KwotaL = CASE WHEN POE_GIDLp = 11001 THEN 3000 ELSE POE_KwotaL END WHERE POE_GIDTyp = 7689 AND POE_GIDLp IN (1003, 1004, 11001) AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7689 AND PON_Wersja = 6 AND PON_Rok = 2017 AND PON_Miesiac = 9) RETURNING POE_GIDNumer"
  EXPECT "> select ?CurrentTab 3"
         "Status pary"
         "1:   Było | DE | 814562397 | 15000.00 | [~check020.ico] | 4"
         "2:   Jest | DE | 814562397 | 17500.00 | [~check020.ico] | 4"
         "> click ?BrowseDostawy 1"
         "Strona | Status | Karta | Adres | Adres pierwotny"
         "1: Było | DE | 814562397 |  | 15000.00 | [~check020.ico] | 0 | 4 | 6 | 26 | 16"
         "2: Jest | DE | 814562397 |  | 17500.00 | [~check020.ico] | 1 | 4 | 6 | 26 | 16"
         "> click ?BrowseUslugiRO 1"
         "Kontrahent | Kwota transakcji w zł | Strona | Status"
         "1: Było | FR | 47823451907 | LUMIERE | 3000.00 | 0 | 5"
         "2: Jest | FR | 47823451907 | LUMIERE | 3500.00 | 1 | 5"
  UNEXPECTED "[E]"
             "hyk:")
