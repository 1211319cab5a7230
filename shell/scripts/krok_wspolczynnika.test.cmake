# The typed ratio's spin steps over what the period's 2 %/98 % limits would set back: from 100 % by
# 2, from 0 % by 3, else by 1 (with a step of 1, Down at 100 % gave 99 %, set back to 100 %, and Up
# at 0 % gave 1 %, set back to 0 %: the keys could never leave the limits). Every form on the
# shared ratio handler with the indicator: VAT-7K (13), VAT-7K (14) and VAT-7 (20).
foreach(przypadek IN ITEMS
        "vat7k_13|PON_GIDTyp = 7696 AND PON_Wersja = 13 AND PON_Status = 0"
        "vat7k_14|PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0"
        "vat7_20|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 gdzie)
  hyk_script_test(hyk_script_krok_wspolczynnika_${nazwa}
    EXPORT VAT_7
    SCRIPT krok_wspolczynnika.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT 'struktura ' || printf('%.2f', PON_StrukturaSprzedazy) || ' szacunkowy ' || PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "> type ?PON:StrukturaSprzedazy 98.50"
           "?PON:StrukturaSprzedazy spin = 100.00%"
           "> key ?PON:StrukturaSprzedazy Down"
           "?PON:StrukturaSprzedazy spin = 98.00%"
           "> type ?PON:StrukturaSprzedazy 1.50"
           "?PON:StrukturaSprzedazy spin = 0.00%"
           "> key ?PON:StrukturaSprzedazy Up"
           "?PON:StrukturaSprzedazy spin = 3.00%"
           "> press ?Cli_Zapisz"
           "struktura 3.00 szacunkowy 1"
    UNEXPECTED "[8090]"
               "[E]"
               "? ["
               "hyk:")
endforeach()
