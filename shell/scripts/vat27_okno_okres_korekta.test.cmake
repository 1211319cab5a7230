# "FORM VERSION|PON_WERSJA|KIND|YEAR|PERIOD|THE NEW PERIOD AS NAMED|POSITIONS".
foreach(przypadek IN ITEMS
        "1|1|24|2015|3|kwartale 2015/4|4"
        "2|3|26|2026|9|miesiącu 2026/04|1")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 wersja)
  list(GET przypadek 1 ponWersja)
  list(GET przypadek 2 rodzaj)
  list(GET przypadek 3 rok)
  list(GET przypadek 4 okres)
  list(GET przypadek 5 nowy)
  list(GET przypadek 6 pozycje)
  hyk_script_test(hyk_script_vat27_okno_okres_korekta_${wersja}
    EXPORT VAT_27_${wersja}
    SCRIPT vat27_okno_okres_korekta.txt
    ARGS --podnag @ID@ --request 2 "${rodzaj}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7697 AND PON_TypPodatku = ${rodzaj} AND PON_Rok = ${rok} AND PON_Miesiac = ${okres} AND PON_Wersja = ${ponWersja} AND PON_Korekta = 1 AND PON_Status = 0"
    AFTER sql "SELECT 'okres ' || PON_Miesiac || ' numer ' || PON_Numer || ' pozycje ' || (SELECT COUNT(*) FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp >= 1000) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "> type ?PON:Miesiac 4"
           "?PON:Numer spin = 1"
           "> press ?Cli_Zapisz"
           "! [2862] Zmieniono okres - przelicz ponownie deklarację."
           "> press ?PrzeliczButton"
           "! [30415] W ${nowy} brak zatwierdzonej lub zaakceptowanej deklaracji"
           "> press ?Cli_Zapisz"
           "! [30415] W ${nowy} brak"
           "> answer nie"
           "okres ${okres} numer 2 pozycje ${pozycje}"
    UNEXPECTED "[8090]"
               "[E]"
               "Błąd eksportu")
endforeach()
