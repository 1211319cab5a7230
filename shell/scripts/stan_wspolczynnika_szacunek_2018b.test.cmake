# The editions 2018B and 2018 of VAT-7 (17) mark a ratio typed by hand when it is 100 % or 0 %,
# also where the period's indicator does not apply (configuration entry 20110 at 0), and leave any
# other ratio unmarked; the save keeps the ratio typed last as an estimate.
foreach(przypadek IN ITEMS "2018b|VAT_7_17_2018B|2017 10" "2018|VAT_7_17_2018|2017 10 9043")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 eksport)
  list(GET przypadek 2 okres)
  string(REPLACE " " ";" okres "${okres}")
  hyk_script_test(hyk_script_stan_wspolczynnika_szacunek_${nazwa}
    EXPORT ${eksport}
    SCRIPT stan_wspolczynnika_szacunek_2018b.txt
    ARGS --podnag 9043 --request 2 ${okres}
    BEFORE sql "UPDATE HYK.Konfig SET Kon_Wartosc = '0' WHERE Kon_Numer = 20110"
    AFTER sql "SELECT 'struktura ' || printf('%.2f', PON_StrukturaSprzedazy) || ' szacunkowy ' || PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer = 9043"
    EXPECT "> type ?PON:StrukturaSprzedazy 0"
           "?PON:StrukturaSprzedazy spin = 0.00%  \"Współczynnik nie przekracza 2% - przyjęto 0%\""
           "> type ?PON:StrukturaSprzedazy 100"
           "?PON:StrukturaSprzedazy spin = 100.00%  \"Współczynnik powyżej 98% - przyjęto 100%\""
           "> type ?PON:StrukturaSprzedazy 50"
           "?PON:StrukturaSprzedazy spin = 50.00%"
           "> press ?Cli_Zapisz"
           "struktura 50.00 szacunkowy 1"
    UNEXPECTED "50.00%  \"Współczynnik"
               "[8090]"
               "[E]"
               "? ["
               "hyk:")
endforeach()
