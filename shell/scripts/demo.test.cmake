# The sample data as the system's own rules take it: no two documents of the register share a
# number and series, nor two entries of a month's register their register number; and no quarter
# holds an accepted VAT-7K or VAT-7D beside an accepted VAT-7 of one of its months.
hyk_script_test(hyk_demo_numeracja_rejestru
  EXPORT sql
  ARGS "SELECT 'numbers: ' || ifnull((SELECT group_concat(nr, ', ') FROM (SELECT NumerDokumentu(TRN_GIDTyp, TRN_SpiTyp, TRN_TrNTyp, TRN_TrNNumer, TRN_TrNRok, TRN_TrNSeria, TRN_TrNMiesiac) AS nr FROM HYK.TraNag GROUP BY TRN_GIDTyp, TRN_TrNTyp, TRN_TrNRok, TRN_TrNMiesiac, TRN_TrNSeria, TRN_TrNNumer HAVING COUNT(*) > 1)), 'unique') || ', register numbers: ' || ifnull((SELECT group_concat(r, ', ') FROM (SELECT rej || ' ' || mies || '/' || rok || ' no. ' || nr AS r FROM (SELECT TRN_VatRejestr AS rej, TRN_VatRok AS rok, TRN_VatMiesiac AS mies, TRN_VatNumer AS nr FROM HYK.TraNag WHERE TRN_VatRejestr <> '' UNION ALL SELECT SAN_VatRejestr, SAN_VatRok, SAN_VatMiesiac, SAN_VatNumer FROM HYK.SadNag WHERE SAN_VatRejestr <> '') GROUP BY rej, rok, mies, nr HAVING COUNT(*) > 1)), 'unique') || ', filings of a quarter: ' || ifnull((SELECT group_concat(K.PON_GIDNumer || ' beside ' || M.PON_GIDNumer, ', ') FROM HYK.PodNag K JOIN HYK.PodNag M ON M.PON_GIDTyp = 2768 AND M.PON_Rok = K.PON_Rok AND (M.PON_Miesiac + 2) / 3 = K.PON_Miesiac AND M.PON_Status IN (1, 2) WHERE K.PON_GIDTyp IN (7696, 7712) AND K.PON_Status IN (1, 2) AND NOT EXISTS (SELECT 1 FROM HYK.PodElem E WHERE E.POE_GIDNumer IN (K.PON_GIDNumer, M.PON_GIDNumer) AND E.POE_GIDLp = 137 AND (E.POE_Opis = '1' OR E.POE_KwotaL = 1))), 'one kind') AS sprawdzenie"
  EXPECT "numbers: unique, register numbers: unique, filings of a quarter: one kind")
# The demo's VAT-27 filing and its correction, "Było" = "Jest" on every row, and the VAT-ZD lookup;
# the database was made by a first demo run, so this second run finds them and adds nothing.
hyk_script_test(hyk_demo_vat27
  EXPORT demo
  EXPECT "VAT-27 (2) through the form engine:"
         "Informacja VAT-27 (2) 2026/09 number 1 (Zaakceptowana)"
         "Informacja VAT-27 KOR (2) 2026/09 number 2 (Bufor)"
         "Było      4500.00 Jest      4500.00 zmiany 0"
         "VAT-ZD (2) notification:"
         "VATZD_PRZYLACZ("
  UNEXPECTED "saved the"
             "new notification")
# The demo reconciles on its face: the register table counts what the computation counts and
# names what it leaves out, every code has its meaning, exempt sales do not read as 0 %.
hyk_script_test(hyk_demo
  EXPORT demo
  EXPECT "2026 11    2         3         3         27740.00          5805.20"
         "VAT lines the computation leaves out:"
         "TraNag 38    2026 11    2          1000.00           230.00  in no VAT register (a draft)"
         "0        0        zw        2500.00         0.00  sales at their VAT flag and rate"
         "111        0                  1240.00       269.00  input VAT: purchases of kinds 1, 2, 5, 7, 8, deducted"
         "119        0                 27740.00         0.00  total net of the sales lines counted"
         "bad-debt relief corrections (VAT-ZD, above) are not yet part of this amount"
  UNEXPECTED "(no meaning recorded)"
             "0        0    0.00")
# A second demo run on the database of a first gives every VAT-7 family declaration of the fixed
# demo periods (before 2020) the boxes the first gave it, item by item: the older VAT-7D quarters'
# registers are in before anything is computed, so the quarterly declarations of IV/2012, I/2013
# and IV/2015, which count their documents, are not first made without them; so is the older
# summary forms' register of 2012, whose sales give I/2013 its ratio of 97 % (shown: their tax due,
# input tax, tax to pay and surplus after the first run and after the second).
hyk_script_test(hyk_demo_drugi_przebieg
  EXPORT demo
  BEFORE sql "CREATE TABLE HYK.DemoPierwszy AS SELECT E.POE_GIDTyp AS Typ, E.POE_GIDNumer AS Numer, E.POE_GIDLp AS Lp, E.POE_KwotaL AS Kwota FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = E.POE_GIDTyp AND P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp IN (2768, 7696, 7712) AND P.PON_Rok < 2020"
  AFTER sql "SELECT w FROM (SELECT 'VAT-7K (' || P.PON_Wersja || ') ' || P.PON_Rok || '.' || P.PON_Miesiac || ' 70/73/94/97 ' || printf('%.2f/%.2f/%.2f/%.2f', (SELECT Kwota FROM HYK.DemoPierwszy WHERE Typ = 7696 AND Numer = P.PON_GIDNumer AND Lp = 70), (SELECT Kwota FROM HYK.DemoPierwszy WHERE Typ = 7696 AND Numer = P.PON_GIDNumer AND Lp = 73), (SELECT Kwota FROM HYK.DemoPierwszy WHERE Typ = 7696 AND Numer = P.PON_GIDNumer AND Lp = 94), (SELECT Kwota FROM HYK.DemoPierwszy WHERE Typ = 7696 AND Numer = P.PON_GIDNumer AND Lp = 97)) || ' -> ' || printf('%.2f/%.2f/%.2f/%.2f', (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = P.PON_GIDNumer AND POE_GIDLp = 70), (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = P.PON_GIDNumer AND POE_GIDLp = 73), (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = P.PON_GIDNumer AND POE_GIDLp = 94), (SELECT POE_KwotaL FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = P.PON_GIDNumer AND POE_GIDLp = 97)) AS w FROM HYK.PodNag P WHERE P.PON_GIDTyp = 7696 AND P.PON_Wersja IN (6, 7, 9) AND P.PON_Glowna = 0 ORDER BY P.PON_Rok, P.PON_Miesiac) UNION ALL SELECT 'items changed by the second run: ' || (SELECT COUNT(*) FROM (SELECT Typ, Numer, Lp, Kwota FROM HYK.DemoPierwszy EXCEPT SELECT E.POE_GIDTyp, E.POE_GIDNumer, E.POE_GIDLp, E.POE_KwotaL FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = E.POE_GIDTyp AND P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp IN (2768, 7696, 7712) AND P.PON_Rok < 2020)) || '/' || (SELECT COUNT(*) FROM (SELECT E.POE_GIDTyp, E.POE_GIDNumer, E.POE_GIDLp, E.POE_KwotaL FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = E.POE_GIDTyp AND P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp IN (2768, 7696, 7712) AND P.PON_Rok < 2020 EXCEPT SELECT Typ, Numer, Lp, Kwota FROM HYK.DemoPierwszy))"
  EXPECT "VAT-7K (6) 2012.4 70/73/94/97 22150.00/54050.00/0.00/31900.00 -> 22150.00/54050.00/0.00/31900.00"
         "VAT-7K (7) 2013.1 70/73/94/97 21485.00/47577.00/0.00/26092.00 -> 21485.00/47577.00/0.00/26092.00"
         "VAT-7K (9) 2015.4 70/73/94/97 17775.00/16340.00/1435.00/0.00 -> 17775.00/16340.00/1435.00/0.00"
         "items changed by the second run: 0/0")
# The demo's VAT-UE (5): the month's declaration computed through the summary engine and saved.
hyk_script_test(hyk_demo_vatue
  EXPORT demo
  NEWDB none
  AFTER demo
  EXPECT "Informacja VAT-UE (5) for 10/2026 (new), number 1"
         "section C supplies: 1 position(s)"
         "DE 814562397                   11200.00"
         "FR 47823451907                  6400.00"
         "call-off stock position added"
         "call-off stock 16001: DE 814562397 MUELLER"
         "call-off stock rows: 1"
         "(taken over and recomputed), number 1"
         "call-off stock 16001: DE 814562397 MUELLER"
         "call-off stock rows: 1"
  UNEXPECTED "call-off stock 16002")
