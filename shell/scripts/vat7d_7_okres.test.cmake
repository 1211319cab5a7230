# The quarterly return with advances of edition 7 saves no period after 2016 (the quarter and year
# named in the message), whatever starts the save: its stored row keeps its period, status and
# boxes, and acceptance makes no payment line.
set(hyk_vat7d_7_okres_gdzie "PON_GIDTyp = 7712 AND PON_Wersja = 7 AND PON_Rok = 2016 AND PON_Miesiac = 2")
hyk_script_test(hyk_script_vat7d_7_okres
  EXPORT VAT_7
  ARGS --podnag @ID@ --request 2
  SCRIPT vat7d_7_okres.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${hyk_vat7d_7_okres_gdzie}"
  BEFORE sql "CREATE TABLE HYK.przed AS SELECT POE_GIDLp, POE_KwotaL, POE_Opis FROM HYK.PodElem WHERE POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${hyk_vat7d_7_okres_gdzie})"
  EXPECT "> press ?PrzeliczButton"
         "[2862] Zapisanie deklaracji VAT-7D za okres 2.2017 nie jest możliwe."
         "> select ?sStatus Zaakceptowana"
         "?sStatus droplist = Bufor"
         "okres 2016.2 status 0 platnosci 0 zmienione 0"
  AFTER sql "SELECT 'okres ' || PON_Rok || '.' || PON_Miesiac || ' status ' || PON_Status || ' platnosci ' || (SELECT COUNT(*) FROM HYK.TraPlat WHERE TRP_GIDTyp = 7712 AND TRP_GIDNumer = @ID@) || ' zmienione ' || (SELECT COUNT(*) FROM HYK.PodElem E LEFT JOIN HYK.przed B ON B.POE_GIDLp = E.POE_GIDLp WHERE E.POE_GIDNumer = @ID@ AND (B.POE_GIDLp IS NULL OR B.POE_KwotaL IS NOT E.POE_KwotaL OR B.POE_Opis IS NOT E.POE_Opis)) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@")
