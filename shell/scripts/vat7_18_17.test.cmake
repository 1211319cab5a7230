# The demo's declarations of 2017 and 2018 in "Bufor" (October, the corrections of November and
# December, March), opened from the list showing the whole year in the forms the dispatcher gives their
# stored versions, recomputed and saved without a message; the rows they keep: VAT-7 (17) 110,
# VAT-7 (18) 115 with boxes 69, 70, 71 and 76 at their ordinals, and the VAT-ZZ annex asking for
# the refund of box 57.
hyk_script_test(hyk_script_vat7_18_17
  EXPORT VAT7LISTA
  SCRIPT vat7_18_17.txt
  AFTER sql "SELECT * FROM (SELECT P.PON_Rok || '.' || P.PON_Miesiac || ' wersja ' || P.PON_Wersja || ' status ' || P.PON_Status || ' pozycje ' || COUNT(E.POE_GIDLp) || ' roznic ' || SUM(E.POE_GIDLp BETWEEN 301 AND 500) || CASE WHEN P.PON_Korekta = 0 THEN '' ELSE ' bazy ' || (P.PON_Korekta = (SELECT B.PON_GIDNumer FROM HYK.PodNag B WHERE B.PON_GIDTyp = 2768 AND B.PON_Rok = P.PON_Rok AND B.PON_Miesiac = P.PON_Miesiac AND B.PON_Status = 1)) END FROM HYK.PodNag P JOIN HYK.PodElem E ON E.POE_GIDTyp = P.PON_GIDTyp AND E.POE_GIDNumer = P.PON_GIDNumer WHERE P.PON_GIDTyp = 2768 AND P.PON_Rok IN (2017, 2018) GROUP BY P.PON_GIDNumer ORDER BY P.PON_Rok, P.PON_Miesiac, P.PON_GIDNumer) UNION ALL SELECT 'VAT-7 (18) 121 134 195 102: ' || group_concat(POE_Pozycja, ' ') FROM (SELECT E.POE_Pozycja FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp = 2768 AND P.PON_Wersja = 19 AND P.PON_Rok = 2018 AND E.POE_GIDLp IN (121, 134, 195, 102) ORDER BY instr('121 134 195 102', E.POE_GIDLp)) UNION ALL SELECT 'VAT-ZZ ' || Z.PON_GIDTyp || ' ' || Z.PON_Wersja || ' kwota 57: ' || (K.POE_KwotaL = E.POE_KwotaL AND E.POE_KwotaL > 0) FROM HYK.PodNag P JOIN HYK.PodNag Z ON Z.PON_Glowna = P.PON_GIDNumer AND Z.PON_GIDTyp = 2770 JOIN HYK.PodElem K ON K.POE_GIDNumer = Z.PON_GIDNumer AND K.POE_GIDLp = 13 JOIN HYK.PodElem E ON E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 98 WHERE P.PON_GIDTyp = 2768 AND P.PON_Wersja = 19 AND P.PON_Rok = 2018"
  EXPECT "> press ?lFiltrMiesiac"
         "1: [~check020.ico] VAT-7 | 2017.10 | "
         "3: [~check020.ico] VAT-7 | 2017.11 | "
         "5: [~check020.ico] VAT-7 | 2017.12 | "
         "> press ?Change"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> press ?Change"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> press ?Change"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "> type ?lRok 2018"
         "1: [~check020.ico] VAT-7 | 2018.03 | "
         "> press ?Change"
         "== Deklaracja VAT-7 (18) [VAT_7_18] =="
         "> press ?PrzeliczButton"
         "> press ?Cli_Zapisz"
         "== Deklaracje [VAT7Lista] =="
         "2017.10 wersja 18 status 0 pozycje 110 roznic 0"
         "2017.11 wersja 18 status 1 pozycje 110 roznic 0"
         "2017.11 wersja 18 status 0 pozycje 162 roznic 52 bazy 1"
         "2017.12 wersja 18 status 1 pozycje 110 roznic 0"
         "2017.12 wersja 18 status 0 pozycje 162 roznic 52 bazy 1"
         "2018.3 wersja 19 status 0 pozycje 115 roznic 0"
         "VAT-7 (18) 121 134 195 102: 69 70 71 76"
         "VAT-ZZ 2770 5 kwota 57: 1"
  UNEXPECTED "[8090]"
             "[E]"
             "? [")
