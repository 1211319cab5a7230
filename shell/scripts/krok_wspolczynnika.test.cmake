# The spin step of a typed ratio on VAT-7 (19), on the demo's VAT-7 of November 2026 in "Bufor"
# made a declaration of that version: down from 100 % by 2, up from 0 % by 3, else by 1.
hyk_script_test(hyk_script_krok_wspolczynnika_vat7_19
  EXPORT VAT_7_19
  SCRIPT krok_wspolczynnika.txt
  ARGS --podnag @ID@ --request 2 2026 11
  ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 2768 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  BEFORE sql "UPDATE HYK.PodNag SET PON_Wersja = 20 WHERE PON_GIDTyp = 2768 AND PON_Status = 0 AND PON_Rok = 2026 AND PON_Miesiac = 11"
  AFTER sql "SELECT 'struktura ' || printf('%.2f', PON_StrukturaSprzedazy) || ' szacunkowy ' || PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
  EXPECT "== Deklaracja VAT-7 (19) [VAT_7_19] =="
         "> key ?PON:StrukturaSprzedazy Down"
         "?PON:StrukturaSprzedazy spin = 98.00%"
         "> key ?PON:StrukturaSprzedazy Up"
         "?PON:StrukturaSprzedazy spin = 3.00%"
         "?PON:StrukturaSprzedazy spin = 4.00%"
         "struktura 4.00 szacunkowy 1"
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "hyk:")
# The same on the other forms whose typed ratio spins so, each on the demo's declaration of its
# version in "Bufor": VAT-7K (13), (11) and (9), VAT-7D (6) and (5), VAT-7 (14) and (18).
# Each case: name|PON_GIDTyp|PON_Wersja.
foreach(przypadek IN ITEMS "vat7k_13|7696|13" "vat7k_11|7696|11" "vat7k_9|7696|9" "vat7d_6|7712|6" "vat7d_5|7712|5" "vat7_14|2768|15" "vat7_18|2768|19")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 typ)
  list(GET p 2 wersja)
  hyk_script_test(hyk_script_krok_wspolczynnika_${nazwa}
    EXPORT VAT_7
    SCRIPT krok_wspolczynnika.txt
    ARGS --podnag @ID@ --request 2
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = ${typ} AND PON_Wersja = ${wersja} AND PON_Status = 0"
    AFTER sql "SELECT 'struktura ' || printf('%.2f', PON_StrukturaSprzedazy) || ' szacunkowy ' || PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer = @ID@"
    EXPECT "> type ?PON:StrukturaSprzedazy 98.50"
           "?PON:StrukturaSprzedazy spin = 100.00%"
           "> key ?PON:StrukturaSprzedazy Down"
           "?PON:StrukturaSprzedazy spin = 98.00%"
           "> type ?PON:StrukturaSprzedazy 1.50"
           "?PON:StrukturaSprzedazy spin = 0.00%"
           "> key ?PON:StrukturaSprzedazy Up"
           "?PON:StrukturaSprzedazy spin = 3.00%"
           "?PON:StrukturaSprzedazy spin = 4.00%"
           "> press ?Cli_Zapisz"
           "struktura 4.00 szacunkowy 1"
    UNEXPECTED "[8090]"
               "[E]"
               "? ["
               "hyk:")
endforeach()
