# Who files the VAT-7 (12) return, as the save stores it. The sample's declaration of December 2012
# saved as it stands keeps the company's rows: item 7 the full name, the Regon (item 9) at ordinal
# 170 and none of the person's rows 157 to 160, 105 rows in all. Turned into a person's return
# (box 8 "2. Osoba fizyczna", surname, first name, date of birth and PESEL typed), it stores the
# person's rows, item 7 built as surname, first name and the date of birth after three blanks, the
# date as its day number in item 159, and no Regon: 108 rows. Either way the taxpayer kind, the
# purpose and the refund requests are stored as text, the signature row empty, the e-sending rows
# with their tags and the sums 211 to 214 at their own ordinals.
# Each case: name | script | the rows it expects (separated by "|").
set(_w "E.POE_GIDTyp = 2768 AND E.POE_GIDNumer = 9072")
set(_wspolne "element 103 poz. 75 = <> 0.00" "element 121 poz. 71 = <0> 0.00" "element 134 poz. 72 = <0> 0.00"
             "element 137 poz. 7 = <0> 0.00" "element 161 poz. 161 RefId = <> 0.00"
             "element 163 poz. 163 Opis Statusu = <> 0.00" "element 211 poz. 211 = <> 6540.00"
             "element 214 poz. 214 = <> 4140.00" "element 231 poz. 231 <WyslanoTS> = <> 0.00")
foreach(przypadek IN ITEMS
    "firma|vat7_12_firma.txt|element 6 poz. 8 = <1> 0.00|element 7 poz. 9 = <HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ> 0.00|element 9 poz. 170 = <146893016> 0.00|wiersze 105, regon 1, osoba 0"
    "osoba|vat7_12_osoba.txt|element 157 poz. 157 Nazwisko = <Kowalski> 0.00|element 158 poz. 158 Pierwsze imię = <Jan> 0.00|element 159 poz. 159 Data urodzenia = <61803> 0.00|element 160 poz. 160 Pesel = <70031512345> 0.00|element 6 poz. 8 = <2> 0.00|element 7 poz. 9 = <Kowalski Jan   1970-03-15> 0.00|wiersze 108, regon 0, osoba 4")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa skrypt)
  # The rows come back ordered as text: the common ones fall among the case's own.
  set(oczekiwane ${_wspolne} ${przypadek})
  list(SORT oczekiwane)
  hyk_script_test(hyk_script_vat7_12_podatnik_${nazwa}
    EXPORT VAT_7_12
    SCRIPT ${skrypt}
    ARGS --podnag 9072 --request 2 2012 12
    AFTER sql "SELECT 'wiersze ' || COUNT(*) || ', regon ' || SUM(E.POE_GIDLp = 9) || ', osoba ' || SUM(E.POE_GIDLp BETWEEN 157 AND 160) FROM HYK.PodElem E WHERE ${_w} UNION ALL SELECT 'element ' || E.POE_GIDLp || ' poz. ' || E.POE_Pozycja || CASE WHEN E.POE_GIDLp IN (157, 158, 159, 160, 161, 163, 231) THEN ' ' || E.POE_Nazwa ELSE '' END || ' = <' || E.POE_Opis || '> ' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodElem E WHERE ${_w} AND E.POE_GIDLp IN (6, 7, 9, 103, 121, 134, 137, 157, 158, 159, 160, 161, 163, 211, 214, 231) ORDER BY 1"
    EXPECT "> press ?Cli_Zapisz" ${oczekiwane}
    UNEXPECTED "[E]" "? [" "stops")
endforeach()
