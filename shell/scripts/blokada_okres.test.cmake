# VAT-7K (6) and VAT-7D (3): a quarter typed while saving is locked changes nothing of the form
# (the header read again at the unlock, the save keeps quarter, number and box 4); with saving
# allowed the declaration moves to the typed quarter with box 4 as the quarter's text.
foreach(przypadek IN ITEMS
        "7k6_zablokowany|PON_GIDTyp = 7696 AND PON_Wersja = 6|blokada_okres_zapis|kwartal 4 numer 1 pole 4 '4'"
        "7d3_zablokowany|PON_GIDTyp = 7712 AND PON_Wersja = 3|blokada_okres_zapis|kwartal 4 numer 1 pole 4 '4'"
        "7k6|PON_GIDTyp = 7696 AND PON_Wersja = 6|blokada_okres|kwartal 3 numer 1 pole 4 '3'")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 gdzie)
  list(GET przypadek 2 skrypt)
  list(GET przypadek 3 zapisane)
  hyk_script_test(hyk_script_blokada_okres_${nazwa}
    EXPORT VAT_7
    SCRIPT ${skrypt}.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT 'kwartal ' || PON_Miesiac || ' numer ' || PON_Numer || ' pole 4 ' || quote((SELECT POE_Opis FROM HYK.PodElem WHERE POE_GIDTyp = PON_GIDTyp AND POE_GIDNumer = PON_GIDNumer AND POE_GIDLp = 4)) FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "> type ?PON:Miesiac 3"
           "> press ?Cli_Zapisz"
           "${zapisane}"
    UNEXPECTED "[8090]"
               "[E]"
               "? ["
               "hyk:")
endforeach()
