# The ratio entry of VAT-7 (20) and VAT-7K (14) marks a ratio the indicator's limits set to 100 % or
# 0 %; with the indicator off (the configuration entry 20110 at 0) 98.50 % is only rounded up to
# 99 % and nothing is marked. Each saves the ratio typed last. The older forms whose entry shows the
# same three states (VAT-7 (16) and (15), VAT-7D (7), VAT-7K (10)) are rows of the same table, on
# the demo's declarations of those versions in "Bufor".
set(znak100 "100.00%  \"Współczynnik powyżej 98% - przyjęto 100%\"")
set(znak0 "0.00%  \"Współczynnik nie przekracza 2% - przyjęto 0%\"")
set(bez20110 "UPDATE HYK.Konfig SET Kon_Wartosc = '0' WHERE Kon_Numer = 20110")
foreach(przypadek IN ITEMS
        "vat7_16|PON_GIDTyp = 2768 AND PON_Wersja = 17 AND PON_Status = 0|${znak100}|${znak0}|"
        "vat7_16_bez_wskaznika|PON_GIDTyp = 2768 AND PON_Wersja = 17 AND PON_Status = 0|99.00%|2.00%|${bez20110}"
        "vat7_15|PON_GIDTyp = 2768 AND PON_Wersja = 16 AND PON_Status = 0|${znak100}|${znak0}|"
        "vat7d_7|PON_GIDTyp = 7712 AND PON_Wersja = 7 AND PON_Status = 0|${znak100}|${znak0}|"
        "vat7k_10|PON_GIDTyp = 7696 AND PON_Wersja = 10 AND PON_Status = 0|${znak100}|${znak0}|"
        "vat7_20|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11|100.00%  \"Współczynnik powyżej 98% - przyjęto 100%\"|0.00%  \"Współczynnik nie przekracza 2% - przyjęto 0%\"|"
        "vat7k_14|PON_GIDTyp = 7696 AND PON_Wersja = 14 AND PON_Status = 0|100.00%  \"Współczynnik powyżej 98% - przyjęto 100%\"|0.00%  \"Współczynnik nie przekracza 2% - przyjęto 0%\"|"
        "bez_wskaznika|PON_GIDTyp = 2768 AND PON_Wersja = 21 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11|99.00%|2.00%|UPDATE HYK.Konfig SET Kon_Wartosc = '0' WHERE Kon_Numer = 20110")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 nazwa)
  list(GET przypadek 1 gdzie)
  list(GET przypadek 2 po98)
  list(GET przypadek 3 po2)
  list(GET przypadek 4 konfiguracja)
  set(przed)
  set(bez)
  if(konfiguracja)
    set(przed "sql;${konfiguracja}")
    set(bez "przyjęto")
  endif()
  hyk_script_test(hyk_script_stan_wspolczynnika_${nazwa}
    EXPORT VAT_7
    SCRIPT stan_wspolczynnika.txt
    ARGS --podnag @ID@ --request 2
    BEFORE "${przed}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${gdzie}"
    AFTER sql "SELECT 'struktura ' || printf('%.2f', PON_StrukturaSprzedazy) || ' szacunkowy ' || PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "> type ?PON:StrukturaSprzedazy 98.50"
           "?PON:StrukturaSprzedazy spin = ${po98}"
           "> type ?PON:StrukturaSprzedazy 1.50"
           "?PON:StrukturaSprzedazy spin = ${po2}"
           "> type ?PON:StrukturaSprzedazy 75"
           "> press ?Cli_Zapisz"
           "struktura 75.00 szacunkowy 1"
    UNEXPECTED "75.00%  \"Współczynnik"
               ${bez}
               "[8090]"
               "[E]"
               "? ["
               "hyk:")
endforeach()
