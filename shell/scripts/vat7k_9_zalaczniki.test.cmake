# VAT-7K (9) where the user saves a new correcting declaration of a natural person with a refund
# request for the fourth reason: the person's rows (157, 158, 159 as the day number, item 7 built
# from surname, first name and the birth date, 160; no Regon row 9); each annex a row of its own
# under the declaration with its type, tax kind, version, status and period: ORD-ZU (version 2)
# with the justification and the identification items at the ORD-ZU positions (a person: 5, 6, 7,
# 8; the filling date at 77), VAT-ZZ (version 5) at the other positions with the reason split into
# items 11 and 12 (amount 4) and the requested amount as item 13, and the VAT-ZD annex (version 1)
# that every saved declaration carries, without justification, with its sixteen side items.
set(_g "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 9 AND PON_Rok = 2016 AND PON_Miesiac = 2")
hyk_script_test(hyk_script_vat7k_9_zalaczniki
  EXPORT VAT_7K_9
  ARGS --request 1 2016 2
  SCRIPT vat7k_9_zalaczniki.txt
  AFTER sql "SELECT 'glowna ' || POE_GIDLp || ' poz. ' || POE_Pozycja || ' ' || POE_Nazwa || ' = <' || POE_Opis || '>' FROM HYK.PodElem WHERE POE_GIDTyp = 7696 AND POE_GIDNumer = (${_g}) AND POE_GIDLp IN (6, 7, 9, 121, 137, 157, 158, 159, 160) UNION ALL SELECT 'zalacznik ' || Z.PON_GIDTyp || '/' || Z.PON_TypPodatku || ' wersja ' || Z.PON_Wersja || ' status ' || Z.PON_Status || ' okres ' || Z.PON_Rok || '.' || Z.PON_Miesiac || ' <' || Z.PON_TrescUzasadnienia || '> elementy ' || (SELECT group_concat(e, ',') FROM (SELECT E.POE_GIDLp || '@' || E.POE_Pozycja AS e FROM HYK.PodElem E WHERE E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer ORDER BY E.POE_GIDLp)) FROM HYK.PodNag Z WHERE Z.PON_Glowna = (${_g}) UNION ALL SELECT 'powod ' || E.POE_GIDLp || ' ' || printf('%.2f', E.POE_KwotaL) || ' <' || E.POE_Opis || '>' FROM HYK.PodElem E JOIN HYK.PodNag Z ON Z.PON_GIDTyp = E.POE_GIDTyp AND Z.PON_GIDNumer = E.POE_GIDNumer WHERE Z.PON_GIDTyp = 2770 AND Z.PON_Glowna = (${_g}) AND E.POE_GIDLp > 10 ORDER BY 1"
  EXPECT "glowna 121 poz. 64 Wniosek o zwrot podatku = <1>"
         "glowna 137 poz. 7 Cel złożenia formularza = <1>"
         "glowna 157 poz. 157 Nazwisko = <Kowalska>"
         "glowna 158 poz. 158 Pierwsze imię = <Anna>"
         "glowna 159 poz. 159 Data urodzenia = <61793>"
         "glowna 160 poz. 160 Pesel = <70030512345>"
         "glowna 6 poz. 8 Rodzaj podatnika = <2>"
         "glowna 7 poz. 9 Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia = <Kowalska Anna   1970-03-05>"
         "powod 11 4.00 <4. w innych przypadkach niż wymienione w pkt. 1 - 3, jeżeli wniosek o zwrot"
         "powod 12 4.00 < podatku, wynikającą z tej deklaracji>"
         "powod 13 100.00 <>"
         "zalacznik 2769/19 wersja 2 status 0 okres 2016.2 <Korekta z powodu faktury> elementy 1@1,2@101,6@5,7@6,8@7,9@8,10@77"
         "zalacznik 2770/20 wersja 5 status 0 okres 2016.2 <Uzasadnienie zwrotu> elementy 1@1,2@101,6@4,7@5,8@6,9@7,10@109,11@8,12@18,13@9"
         "zalacznik 7714/23 wersja 1 status 0 okres 2016.2 <> elementy 1@1,2@101,6@4,7@5,8@6,9@7,10@109,11@10,12@11,13@12,14@13,15@14,16@15,17@16,18@17"
  UNEXPECTED "glowna 9 " "[E]" "? [" "stops")
