# Box 47 of a new VAT-7 (12) after the compute: the amount the previous declaration carries over
# (its item 99), and the box locked then. In January the fourth quarter of the year before counts,
# a VAT-7D before a VAT-7K, either before the monthly return of December (the sample's quarterly
# returns carry 31900; the VAT-7D's is set to 11111, December's to 2222); without the quarterly
# returns December's counts. In February only January counts: December, a month earlier, leaves
# box 47 at 0 and open for typing. The save stores the box.
# Each case: name | month | what is changed first | box 47 as shown.
set(_grudzien "UPDATE HYK.PodElem SET POE_KwotaL = 2222 WHERE POE_GIDTyp = 2768 AND POE_GIDNumer = 9072 AND POE_GIDLp = 99")
foreach(przypadek IN ITEMS
    "styczen_7d|1|UPDATE HYK.PodElem SET POE_KwotaL = 11111 WHERE POE_GIDNumer = 9094 AND POE_GIDLp = 99|11111.00 (disabled)"
    "styczen_miesieczna|1|DELETE FROM HYK.PodNag WHERE PON_GIDNumer IN (9094, 9073)|2222.00 (disabled)"
    "luty_przerwa|2|SELECT 1|0.00")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 miesiac)
  list(GET przypadek 2 zmiana)
  list(GET przypadek 3 pole)
  string(REGEX REPLACE " .*" "" kwota "${pole}")
  hyk_script_test(hyk_script_vat7_12_poprzednia_${nazwa}
    EXPORT VAT_7_12
    SCRIPT vat7_12_poprzednia.txt
    ARGS --request 1 2013 ${miesiac}
    BEFORE sql "${_grudzien}" && sql "${zmiana}"
    AFTER sql "SELECT 'pole 47: ' || printf('%.2f', E.POE_KwotaL) FROM HYK.PodElem E JOIN HYK.PodNag N ON E.POE_GIDTyp = N.PON_GIDTyp AND E.POE_GIDNumer = N.PON_GIDNumer WHERE N.PON_GIDTyp = 2768 AND N.PON_Wersja = 13 AND N.PON_Rok = 2013 AND N.PON_Miesiac = ${miesiac} AND E.POE_GIDLp = 29"
    EXPECT "> press ?Tab2"
           "?VAT7:Liczba_29 spin = ${pole}  \"47.\""
           "> press ?Cli_Zapisz"
           "pole 47: ${kwota}"
    UNEXPECTED "[E]" "hyk:")
endforeach()
