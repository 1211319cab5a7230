# A person's correction of VAT-7K (10) where the user saves it. The declaration's rows: the person
# rows (157, 158, 159 as the day number, 160 and item 7 built as surname, first name and the date of
# birth year-month-day after three blanks), no company Regon row (9), 105 rows in all; box 7 stored
# as code 1 (correction), box 65 as 1, the activity flags of boxes 60 to 63 as 011101 (characters
# 1 and 5 have no control). The annexes: ORD-ZU of tax kind 19 and version 2 (this form's), VAT-ZZ
# of 20 and 5 with the refund reason 4 split in two rows (250 characters, then the rest) and the
# requested amount, VAT-ZD of 23 and 1; each carries the person's rows 6 to 9 at its own box
# numbers (the birth date as year-month-day and as its day number) and no company rows 3 to 5.
set(_k10 "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = 10 AND PON_Rok = 2016 AND PON_Miesiac = 3")
set(_k10_el "E.POE_GIDTyp = 7696 AND E.POE_GIDNumer = @ID@")
hyk_script_test(hyk_script_vat7k_10_osoba_korekta
  EXPORT VAT_7K_10
  SCRIPT vat7k_10_osoba_korekta.txt
  ID_SQL "${_k10}"
  ARGS --podnag @ID@ --request 2 2016 3
  AFTER sql "SELECT 'wiersze ' || COUNT(*) || ', regon ' || SUM(E.POE_GIDLp = 9) FROM HYK.PodElem E WHERE ${_k10_el} UNION ALL SELECT 'element ' || E.POE_GIDLp || ' poz. ' || E.POE_Pozycja || ' ' || E.POE_Nazwa || ' = <' || E.POE_Opis || '>' FROM HYK.PodElem E WHERE ${_k10_el} AND E.POE_GIDLp IN (6, 7, 121, 137, 141, 157, 158, 159, 160) UNION ALL SELECT 'zalacznik ' || Z.PON_GIDTyp || ' podatek ' || Z.PON_TypPodatku || ' wersja ' || Z.PON_Wersja || ' nr ' || Z.PON_Numer || ' [' || Z.PON_TrescUzasadnienia || '] ' || (SELECT group_concat(x, ' ') FROM (SELECT E.POE_GIDLp || '/' || E.POE_Pozycja || CASE WHEN E.POE_KwotaL <> 0 AND E.POE_GIDLp > 10 THEN '=' || printf('%.2f', E.POE_KwotaL) ELSE '' END AS x FROM HYK.PodElem E WHERE E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer AND E.POE_GIDLp <= CASE WHEN Z.PON_GIDTyp = 7714 THEN 10 ELSE 13 END ORDER BY E.POE_GIDLp)) FROM HYK.PodNag Z WHERE Z.PON_Glowna = @ID@ UNION ALL SELECT 'urodzenie ' || E.POE_GIDTyp || ' ' || E.POE_Opis || ' ' || printf('%d', E.POE_KwotaL) FROM HYK.PodElem E JOIN HYK.PodNag Z ON E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer WHERE Z.PON_Glowna = @ID@ AND E.POE_GIDLp = 8 UNION ALL SELECT 'powod ' || E.POE_GIDLp || ': ' || length(E.POE_Opis) || ' [' || substr(E.POE_Opis, -17) || ']' FROM HYK.PodElem E JOIN HYK.PodNag Z ON E.POE_GIDTyp = Z.PON_GIDTyp AND E.POE_GIDNumer = Z.PON_GIDNumer WHERE Z.PON_Glowna = @ID@ AND Z.PON_GIDTyp = 2770 AND E.POE_GIDLp IN (11, 12) ORDER BY 1"
  EXPECT "> press ?Cli_Zapisz"
         "element 121 poz. 65 Wniosek o zwrot podatku = <1>"
         "element 137 poz. 7 Cel złożenia formularza = <1>"
         "element 141 poz. 60 Podatnik wykonywał czyności, o których mowa w = <011101>"
         "element 157 poz. 157 Nazwisko = <Nowak>"
         "element 158 poz. 158 Pierwsze imię = <Anna>"
         "element 159 poz. 159 Data urodzenia = <61793>"
         "element 160 poz. 160 Pesel = <70030512345>"
         "element 6 poz. 8 Rodzaj podatnika = <2>"
         "element 7 poz. 9 Nazwa pełna / Nazwisko, pierwsze imię, data urodzenia = <Nowak Anna   1970-03-05>"
         "powod 11: 250 [lub kwotę różnicy]"
         "powod 12: 37 [ z tej deklaracji]"
         "urodzenie 2769 1970-03-05 61793"
         "urodzenie 2770 1970-03-05 61793"
         "urodzenie 7714 1970-03-05 61793"
         "wiersze 105, regon 0"
         "zalacznik 2769 podatek 19 wersja 2 nr 1 [Korekta omyłki] 1/1 2/101 6/5 7/6 8/7 9/8 10/77"
         "zalacznik 2770 podatek 20 wersja 5 nr 1 [Zwrot nadwyżki] 1/1 2/101 6/4 7/5 8/6 9/7 10/109 11/8=4.00 12/18=4.00 13/9=150.00"
         "zalacznik 7714 podatek 23 wersja 1 nr 1 [] 1/1 2/101 6/4 7/5 8/6 9/7 10/109"
  UNEXPECTED "[E]" "? [" "hyk:")

# The settlement of VAT-7K (10) as the user types it, read back from the saved rows. Input above
# output (case "zwrot"): box 54 = input - output + box 53 (1000 + 9280 - 9585 + 50 = 745), box 55
# typed 800 is held to 745 and moves whole into the 60-day box 57 (56 and 58 stay 0), nothing is
# carried (59) or paid (52). Output above input (case "wplata"): box 50 typed 700 is held to the
# 305 due, box 51 typed 100 to what is left (0), box 52 pays 0; a typed estimated ratio of 55.5 is
# stored rounded up to 56.
set(_k10_rozl "SELECT 'boxy ' || group_concat(x, ' ') FROM (SELECT E.POE_GIDLp || '=' || printf('%.2f', E.POE_KwotaL) AS x FROM HYK.PodElem E WHERE ${_k10_el} AND E.POE_GIDLp IN (93, 118, 94, 96, 97, 98, 150, 147, 140, 99) ORDER BY E.POE_GIDLp) UNION ALL SELECT 'wspolczynnik ' || PON_Szacunkowy || ' ' || printf('%.2f', PON_StrukturaSprzedazy) FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_GIDNumer = @ID@")
foreach(przypadek IN ITEMS
    "zwrot|vat7k_10_rozliczenie.txt|boxy 93=0.00 94=0.00 96=50.00 97=745.00 98=745.00 99=0.00 118=0.00 140=0.00 147=745.00 150=0.00|wspolczynnik 0 100.00"
    "wplata|vat7k_10_rozliczenie_wplata.txt|boxy 93=305.00 94=0.00 96=0.00 97=0.00 98=0.00 99=0.00 118=0.00 140=0.00 147=0.00 150=0.00|wspolczynnik 1 56.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 skrypt)
  list(GET przypadek 2 boxy)
  list(GET przypadek 3 wspolczynnik)
  hyk_script_test(hyk_script_vat7k_10_rozliczenie_${nazwa}
    EXPORT VAT_7K_10
    SCRIPT ${skrypt}
    ID_SQL "${_k10}"
    ARGS --podnag @ID@ --request 2 2016 3
    AFTER sql "${_k10_rozl}"
    EXPECT "> press ?Cli_Zapisz" "${boxy}" "${wspolczynnik}"
    UNEXPECTED "[E]" "? [" "hyk:")
endforeach()

# The excess carried into box 41 where the user computes VAT-7K (10): the previous quarter's
# declaration is the VAT-7D (7) of the second quarter of 2016, whose box "Kwota do przeniesienia"
# (item 99, here 1234) becomes box 41, closed for typing; the saved declaration carries it (item 29)
# into box 49 and, as the input tax now exceeds the tax due (9585), into the excess and the amount
# carried on (1234 + 9280 - 9585 = 929).
hyk_script_test(hyk_script_vat7k_10_poprzednia
  EXPORT VAT_7K_10
  SCRIPT vat7k_10_poprzednia.txt
  BEFORE sql "UPDATE HYK.PodElem SET POE_KwotaL = 1234 WHERE POE_GIDTyp = 7712 AND POE_GIDLp = 99 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7712 AND PON_Wersja = 7 AND PON_Rok = 2016 AND PON_Miesiac = 2)"
  ID_SQL "${_k10}"
  ARGS --podnag @ID@ --request 2 2016 3
  AFTER sql "SELECT 'boxy ' || group_concat(x, ' ') FROM (SELECT E.POE_GIDLp || '=' || printf('%.2f', E.POE_KwotaL) AS x FROM HYK.PodElem E WHERE ${_k10_el} AND E.POE_GIDLp IN (29, 73, 94, 97, 99) ORDER BY E.POE_GIDLp)"
  EXPECT "> press ?Tab1"
         "?VAT7:Liczba_29 spin = 1234.00 (disabled)  \"41.\""
         "> press ?Cli_Zapisz"
         "boxy 29=1234.00 73=10514.00 94=0.00 97=929.00 99=929.00"
  UNEXPECTED "[E]" "? [" "hyk:")
