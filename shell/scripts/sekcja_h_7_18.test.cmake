# The contact fields of a VAT-7 (18) carry the box numbers the save stores (72 to 76), not those of
# the VAT-7 (19) window its window is built on (70 to 74).
hyk_script_test(hyk_script_sekcja_h_7_18
  EXPORT VAT_7_18 ARGS --request 1 2018 4
  SCRIPT sekcja_h_7_18.txt
  AFTER sql "SELECT 'pozycje H: ' || group_concat(POE_Pozycja || ' ' || POE_Opis, ', ') FROM (SELECT E.POE_Pozycja, E.POE_Opis FROM HYK.PodElem E JOIN HYK.PodNag P ON P.PON_GIDTyp = E.POE_GIDTyp AND P.PON_GIDNumer = E.POE_GIDNumer WHERE P.PON_GIDTyp = 2768 AND P.PON_Wersja = 19 AND P.PON_Rok = 2018 AND P.PON_Miesiac = 4 AND E.POE_GIDLp IN (100, 101, 104, 135) ORDER BY E.POE_Pozycja)"
  EXPECT "?VAT7:Liczba_195 option = 0.00  \"71. Zawiadomienie VAT-ZD\""
         "?VAT7:Tekst_100 entry = Anna  \"72. Imię\""
         "?VAT7:Tekst_101 entry = Nowak  \"73. Nazwisko\""
         "?VAT7:Tekst_104 entry = a.nowak@hykor.pl  \"74. Adres e-mail\""
         "?VAT7:Tekst_135 entry = 22 555 01 12  \"75. Telefon kontaktowy\""
         "\"76. Data wypełnienia formularza\""
         "result: 0"
         "pozycje H: 72 Anna, 73 Kowalska, 74 a.nowak@hykor.pl, 75 22 555 01 12"
  UNEXPECTED "\"71. Nazwisko\"" "\"72.\"" "[E]")
