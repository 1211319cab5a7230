# A new VAT-7D (1) for the third quarter of 2009 keeps the quarter as its period: 3 in the header's
# month, in item 4 (labelled "Miesiąc", its text the quarter) and in the month of every row it
# stores; its number follows the highest one among the VAT-7D declarations (tax kind 16) of that
# year and quarter, another one of which the test stores first with number 4.
set(_nowa "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 1 AND PON_Rok = 2009 AND PON_Miesiac = 3 AND PON_Numer <> 4")
hyk_script_test(hyk_script_vat7d_1_kwartal
  EXPORT VAT_7D
  ARGS --request 1 2009 3
  SCRIPT vat7d_1_kwartal.txt
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Wersja, PON_Rok, PON_Miesiac, PON_Numer, PON_Status, PON_Glowna) SELECT 7712, PON_GIDFirma, (SELECT MAX(PON_GIDNumer) + 1 FROM HYK.PodNag), 16, 1, 2009, 3, 4, 3, 0 FROM HYK.PodNag WHERE PON_GIDTyp = 7712 LIMIT 1"
  AFTER sql "SELECT 'okres ' || P.PON_Rok || '.' || P.PON_Miesiac || ' typ ' || P.PON_TypPodatku || ' wersja ' || P.PON_Wersja || ' numer ' || P.PON_Numer || ' pozycja 4 <' || (SELECT E.POE_Nazwa || '|' || trim(E.POE_Opis) FROM HYK.PodElem E WHERE E.POE_GIDTyp = 7712 AND E.POE_GIDNumer = P.PON_GIDNumer AND E.POE_GIDLp = 4) || '> miesiace wierszy ' || (SELECT group_concat(m, ',') FROM (SELECT DISTINCT E.POE_Miesiac AS m FROM HYK.PodElem E WHERE E.POE_GIDTyp = 7712 AND E.POE_GIDNumer = P.PON_GIDNumer)) FROM HYK.PodNag P WHERE P.PON_GIDNumer = (${_nowa})"
  EXPECT "okres 2009.3 typ 16 wersja 1 numer 5 pozycja 4 <Miesiąc|3> miesiace wierszy 3"
  UNEXPECTED "[E]")
