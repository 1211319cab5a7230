# VAT-7 (4) loads its stored values over those of the previous declaration: a box its declaration
# has no row for (here box 30, whose row the test removes) shows the previous month's value, and
# the save stores it under its number. The previous declaration is the demo's of June 2002 copied
# to May with 123 in box 30.
set(hyk_v4 "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 4 AND PON_Rok = 2002 AND PON_Miesiac = 6")
hyk_script_test(hyk_script_poprzednia_vat7_4
  EXPORT VAT_7_4
  ARGS --podnag @ID@ --request 2 2002 6
  BEFORE sql "INSERT INTO HYK.PodNag (PON_GIDTyp, PON_GIDFirma, PON_GIDNumer, PON_TypPodatku, PON_Rok, PON_Miesiac, PON_Wersja, PON_Numer, PON_Status) SELECT PON_GIDTyp, PON_GIDFirma, 9900, PON_TypPodatku, 2002, 5, 4, 1, 0 FROM HYK.PodNag WHERE PON_GIDNumer IN (${hyk_v4})"
      && sql "INSERT INTO HYK.PodElem (POE_GIDTyp, POE_GIDFirma, POE_GIDNumer, POE_GIDLp, POE_TypPodatku, POE_Rok, POE_Miesiac, POE_Pozycja, POE_Nazwa, POE_Opis, POE_KwotaL, POE_KwotaM) SELECT POE_GIDTyp, POE_GIDFirma, 9900, POE_GIDLp, POE_TypPodatku, 2002, 5, POE_Pozycja, POE_Nazwa, POE_Opis, CASE POE_GIDLp WHEN 30 THEN 123 ELSE POE_KwotaL END, POE_KwotaM FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer IN (${hyk_v4})"
      && sql "DELETE FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDLp = 30 AND POE_GIDNumer IN (${hyk_v4})"
  ID_SQL "${hyk_v4}"
  SCRIPT poprzednia_vat7_4.txt
  AFTER sql "SELECT '30 ' || printf('%.2f', POE_KwotaL) || ' ' || POE_Nazwa FROM HYK.PodElem WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = @ID@ AND POE_GIDLp = 30"
  EXPECT "== Deklaracja VAT-7 (4) [VAT_7_4] =="
         "> press ?Tab2"
         "?VAT7:Liczba_30 spin = 123"
         "> press ?SAVE"
         "30 123.00 Korekta na podstawie decyzji administracyjnej")
