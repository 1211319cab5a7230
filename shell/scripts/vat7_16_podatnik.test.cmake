# A person's VAT-7 (16) where the user saves it: the person rows (157, 158, 159, 160 and item 7
# built as surname, first name and the date of birth year-month-day after three blanks) are written
# and the company's Regon row (9) is not; 105 rows in all; the activity flags of box 141 as six
# digits (only art. 122 ticked: 001000); a typed amount keeps its cents although the box shows
# whole units; the e-sending and receipt rows (18) and the working rows (14) are written though empty.
set(_w "E.POE_GIDTyp = 2768 AND E.POE_GIDNumer = @ID@")
hyk_script_test(hyk_script_vat7_16_podatnik
  EXPORT VAT_7_16
  SCRIPT vat7_16_podatnik.txt
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17 AND PON_Rok = 2016 AND PON_Miesiac = 11"
  ARGS --podnag @ID@ --request 2 2016 11
  AFTER sql "SELECT 'wiersze ' || COUNT(*) || ', bez regonu ' || SUM(E.POE_GIDLp = 9) || ', e-deklaracja+UPO/robocze ' || SUM(E.POE_GIDLp BETWEEN 161 AND 164 OR E.POE_GIDLp BETWEEN 220 AND 233) || '/' || SUM(E.POE_GIDLp BETWEEN 201 AND 214) FROM HYK.PodElem E WHERE ${_w} UNION ALL SELECT 'element ' || E.POE_GIDLp || ' poz. ' || E.POE_Pozycja || ' ' || E.POE_Nazwa || ' = <' || E.POE_Opis || '> | ' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodElem E WHERE ${_w} AND E.POE_GIDLp IN (6, 7, 157, 158, 160, 58, 141) ORDER BY 1"
  EXPECT "element 141 poz. 60 Podatnik wykonywał czyności, o których mowa w = <001000> | 0.00"
         "element 157 poz. 157 Nazwisko = <Kowalski> | 0.00"
         "element 158 poz. 158 Pierwsze imię = <Jan> | 0.00"
         "element 160 poz. 160 Pesel = <80010512345> | 0.00"
         "element 58 poz. 10 Dostawa towarów oraz świadczenie usług na terytorium kraju, zwolniona od podatku = <> | 1234.56"
         "element 6 poz. 8 Rodzaj podatnika = <2> | 0.00"
         "element 7 poz. 9 Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia = <Kowalski Jan   1980-01-05> | 0.00"
         "wiersze 105, bez regonu 0, e-deklaracja+UPO/robocze 18/14"
  UNEXPECTED "[E]" "? [" "stops")

# Loading a stored VAT-7 (16) where the user opens and saves it: an amount stored with a count of 2
# reads as its half and one with a count of 0 as it stands (both are then stored with count 1); a
# fill date stored under another period is not taken, today's date is stored instead.
set(_w16 "POE_GIDTyp = 2768 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17 AND PON_Rok = 2016 AND PON_Miesiac = 11)")
hyk_script_test(hyk_script_vat7_16_wczytanie
  EXPORT VAT_7_16
  SCRIPT vat7_16_wczytanie.txt
  BEFORE "sql;UPDATE HYK.PodElem SET POE_KwotaL = 1000, POE_KwotaM = 2 WHERE ${_w16} AND POE_GIDLp = 58"
         "&&" "sql;UPDATE HYK.PodElem SET POE_KwotaL = 777, POE_KwotaM = 0 WHERE ${_w16} AND POE_GIDLp = 59"
         "&&" "sql;UPDATE HYK.PodElem SET POE_Opis = '01-02-2015', POE_Rok = 2015 WHERE ${_w16} AND POE_GIDLp = 102"
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Wersja = 17 AND PON_Rok = 2016 AND PON_Miesiac = 11"
  ARGS --podnag @ID@ --request 2 2016 11
  AFTER sql "SELECT 'element ' || POE_GIDLp || ': ' || CASE WHEN POE_GIDLp = 102 THEN CASE WHEN POE_Opis = '31-12-2026' THEN 'dzisiaj' ELSE POE_Opis END ELSE printf('%.2f', POE_KwotaL) END || ' x' || POE_KwotaM FROM HYK.PodElem WHERE ${_w16} AND POE_GIDLp IN (58, 59, 102, 135) ORDER BY POE_GIDLp"
  EXPECT "element 58: 500.00 x1"
         "element 59: 777.00 x1"
         "element 102: dzisiaj x1"
         "element 135: 0.00 x1"
  UNEXPECTED "[E]" "? [" "stops")
