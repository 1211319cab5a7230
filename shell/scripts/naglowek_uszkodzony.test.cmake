# A header whose change counter (PON_LicznikZmian) or another number column holds what its type
# cannot (a number past any integer, its text, the largest integer that a save cannot move on, no
# number, a fraction) is refused where it is opened, naming the declaration, the column and the
# value, and nothing of it is read or written: from the list's "Karta" (the list stays open), as
# the form called on it directly, and by the XML export. Nothing ends the program.
set(hyk_uszkodzony_sql "SELECT 'licznik ' || typeof(PON_LicznikZmian) || ' ' || PON_LicznikZmian FROM HYK.PodNag WHERE PON_GIDNumer = 9009")
foreach(przypadek
    "1e100|real 1.0e+100|wartość 1.0e+100 (PON_LicznikZmian) nie mieści się w typie kolumny: liczba całkowita od 0 do 9223372036854775806"
    "'1e300'|real 1.0e+300|wartość 1.0e+300 (PON_LicznikZmian) nie mieści się w typie kolumny"
    "9223372036854775807|integer 9223372036854775807|wartość 9223372036854775807 (PON_LicznikZmian) nie mieści się w typie kolumny"
    "'abc'|text abc|wartość \"abc\" (PON_LicznikZmian) nie jest liczbą"
    "1.5|real 1.5|wartość 1.5 (PON_LicznikZmian) nie jest liczbą całkowitą")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek wartosc zapisany tekst)
  string(MAKE_C_IDENTIFIER "${wartosc}" nazwa)
  hyk_script_test(hyk_script_naglowek_uszkodzony_licznik${nazwa}
    EXPORT VAT7LISTA
    SCRIPT naglowek_uszkodzony.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_LicznikZmian = ${wartosc} WHERE PON_GIDNumer = 9009"
    AFTER sql "${hyk_uszkodzony_sql}"
    EXPECT "> press ?Change" "! [2861] Deklaracja VAT-7 o numerze 9009: ${tekst}" "Deklaracja nie zostanie otwarta."
           "> show" "== Deklaracje [VAT7Lista] ==" "licznik ${zapisany}")
endforeach()
# Other number columns at 1e300: the list leaves such a row out, naming the row and the column in
# its log, and stays open; the form called on the declaration and the XML export refuse it by name.
foreach(kolumna PON_DataObliczenia PON_StrukturaSprzedazy PON_Status)
  hyk_script_test(hyk_script_naglowek_uszkodzony_lista_${kolumna}
    EXPORT VAT7LISTA
    SCRIPT naglowek_uszkodzony_lista.txt
    BEFORE sql "UPDATE HYK.PodNag SET ${kolumna} = 1e300 WHERE PON_GIDNumer = 9009"
    EXPECT "> show" "?List list 0 rows"
           "Pominięto wiersz listy (1, 2026, 11, 2768, 9009): 22008 ${kolumna}: wartość poza zakresem (1e+300)"
    UNEXPECTED "decimal overflow")
  hyk_script_test(hyk_script_naglowek_uszkodzony_${kolumna}
    EXPORT VAT_7_20
    ARGS --podnag 9009 --request 2
    BEFORE sql "UPDATE HYK.PodNag SET ${kolumna} = 1e300 WHERE PON_GIDNumer = 9009"
    EXPECT "! [2861] Deklaracja VAT-7 o numerze 9009: wartość 1.0e+300 (${kolumna}) nie mieści się w typie"
           "Deklaracja nie zostanie otwarta."
    UNEXPECTED "decimal overflow")
endforeach()
hyk_script_test(hyk_script_naglowek_uszkodzony_eksport
  EXPORT EKSPORTXMLVAT7
  ARGS 9009 0 0
  RC 1
  BEFORE sql "UPDATE HYK.PodNag SET PON_DataObliczenia = 1e300 WHERE PON_GIDNumer = 9009"
  EXPECT "[E] Deklaracja VAT-7 o numerze 9009: wartość 1.0e+300 (PON_DataObliczenia) nie mieści się w typie kolumny: liczba całkowita od -2147483648 do 2147483647."
         "plik nie został zapisany")
# A stored sales-structure ratio outside the 0-100 its entry takes (150, -50, 100.5) is refused
# where the declaration is opened, from the list's "Karta" and by the form called on it, naming the
# column and the value, and nothing is saved over it; 100 and 0 open. "NAME|VALUE|STORED AS".
foreach(przypadek "150|150|150.0" "minus50|-50|-50.0" "100_5|100.5|100.5")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa wartosc zapisany)
  hyk_script_test(hyk_script_naglowek_uszkodzony_wskaznik_${nazwa}
    EXPORT VAT7LISTA
    SCRIPT naglowek_uszkodzony.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_StrukturaSprzedazy = ${wartosc} WHERE PON_GIDNumer = 9009"
    AFTER sql "SELECT 'wskaznik ' || PON_StrukturaSprzedazy FROM HYK.PodNag WHERE PON_GIDNumer = 9009"
    EXPECT "> press ?Change"
           "! [2861] Deklaracja VAT-7 o numerze 9009: wartość ${zapisany} (PON_StrukturaSprzedazy) nie mieści się w zakresie wskaźnika struktury sprzedaży: od 0 do 100."
           "Deklaracja nie zostanie otwarta." "> show" "== Deklaracje [VAT7Lista] ==" "wskaznik ${zapisany}")
  hyk_script_test(hyk_script_naglowek_uszkodzony_wskaznik_forma_${nazwa}
    EXPORT VAT_7
    ARGS --podnag 9009 --request 2
    BEFORE sql "UPDATE HYK.PodNag SET PON_StrukturaSprzedazy = ${wartosc} WHERE PON_GIDNumer = 9009"
    EXPECT "! [2861] Deklaracja VAT-7 o numerze 9009: wartość ${zapisany} (PON_StrukturaSprzedazy) nie mieści się w zakresie wskaźnika struktury sprzedaży: od 0 do 100."
           "Deklaracja nie zostanie otwarta."
    UNEXPECTED "== Deklaracja VAT-7")
endforeach()
foreach(wartosc 100 0)
  hyk_script_test(hyk_script_naglowek_uszkodzony_wskaznik_${wartosc}
    EXPORT VAT_7
    ARGS --podnag 9009 --request 2
    BEFORE sql "UPDATE HYK.PodNag SET PON_StrukturaSprzedazy = ${wartosc} WHERE PON_GIDNumer = 9009"
    EXPECT "== Deklaracja VAT-7 (20) [VAT_7_20] =="
    UNEXPECTED "[2861]")
endforeach()
