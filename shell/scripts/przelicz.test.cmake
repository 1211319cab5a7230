# The demo's VAT-7 (18) opened by the dispatcher with its id, as a list hands it over: recomputed
# and saved without a message, its 115 rows kept.
hyk_script_test(hyk_script_vat7_przelicz
  EXPORT VAT_7
  SCRIPT przelicz.txt
  ARGS --podnag @ID@ --request 2
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 19 AND PON_Rok = 2018 AND PON_Miesiac = 3"
  AFTER sql "SELECT 'pozycje ' || COUNT(*) || ' status ' || (SELECT PON_Status FROM HYK.PodNag WHERE PON_GIDNumer = @ID@) FROM HYK.PodElem WHERE POE_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7 (18) [VAT_7_18] =="
         "?PON:Rok spin = 2018"
         "?PON:Miesiac spin = 03"
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "pozycje 115 status 0"
  UNEXPECTED "[8090]"
             "[E]"
             "? [")
# The demo's corrections of November and December 2017 opened by the exports of the two editions
# with their ids, as a host caller would: recomputed against the accepted declaration of the month
# and saved, each keeping that declaration as its base and its 52 differences (each the box less
# the base's box) beside its 110 rows.
foreach(edycja IN ITEMS "2018b|VAT_7_17_2018B|11|11|Deklaracja VAT-7 (17) 2018b [VAT_7_17_2018b]"
                        "2018|VAT_7_17_2018|12|12,@ID@|Deklaracja VAT-7 (17)2018 [VAT_7_17_2018]")
  string(REPLACE "|" ";" edycja "${edycja}")
  list(GET edycja 0 nazwa)
  list(GET edycja 1 eksport)
  list(GET edycja 2 miesiac)
  list(GET edycja 3 argumenty)
  list(GET edycja 4 tytul)
  string(REPLACE "," ";" argumenty "${argumenty}")
  hyk_script_test(hyk_script_vat7_17_${nazwa}
    EXPORT ${eksport}
    SCRIPT przelicz.txt
    ARGS --podnag @ID@ --request 2 2017 "${argumenty}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Rok = 2017 AND PON_Miesiac = ${miesiac} AND PON_Status = 0"
    AFTER sql "SELECT 'baza ' || (P.PON_Korekta = (SELECT B.PON_GIDNumer FROM HYK.PodNag B WHERE B.PON_GIDTyp = 2768 AND B.PON_Rok = 2017 AND B.PON_Miesiac = ${miesiac} AND B.PON_Status = 1)) || ' pozycje ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = P.PON_GIDNumer) || ' roznice ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDNumer = P.PON_GIDNumer AND POE_GIDLp BETWEEN 301 AND 500) || ' z ' || (SELECT SUM(round(D.POE_KwotaL, 2) = round(N.POE_KwotaL - B.POE_KwotaL, 2)) FROM HYK.PodElem D JOIN HYK.PodElem N ON N.POE_GIDNumer = D.POE_GIDNumer AND N.POE_GIDLp = D.POE_GIDLp - 300 JOIN HYK.PodElem B ON B.POE_GIDNumer = P.PON_Korekta AND B.POE_GIDLp = N.POE_GIDLp WHERE D.POE_GIDNumer = P.PON_GIDNumer AND D.POE_GIDLp BETWEEN 301 AND 500) FROM HYK.PodNag P WHERE P.PON_GIDNumer = @ID@"
    EXPECT "== ${tytul} =="
           "> press ?PrzeliczButton"
           "> press ?Cli_Zapisz"
           "baza 1 pozycje 162 roznice 52 z 52"
    UNEXPECTED "[8090]"
               "[E]"
               "? [")
endforeach()
