# An estimated sales-structure ratio shows in the ratio field beside "Obliczony" too, as stored,
# on the older VAT-7K versions: "PON_WERSJA|FORM".
foreach(przypadek IN ITEMS "11|VAT-7K (11) [VAT_7K_11]" "7|VAT-7K (7) [VAT_7K_7]" "6|VAT-7K (6) [VAT_7K_6]")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(GET przypadek 0 wersja)
  list(GET przypadek 1 forma)
  hyk_script_test(hyk_script_vat27_okno_struktura_7k${wersja}
    EXPORT VAT_7
    SCRIPT vat27_okno_struktura.txt
    ARGS --podnag @ID@ --request 2
    BEFORE sql "UPDATE HYK.PodNag SET PON_Szacunkowy = 1, PON_StrukturaSprzedazy = 75.25 WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja}"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE PON_GIDTyp = 7696 AND PON_Wersja = ${wersja}"
    EXPECT "== Deklaracja ${forma} =="
           "> ?PON:Szacunkowy:Radio2 = 1"
           "?nStrukturaSprzedazy spin = 75.25%"
           "> show"
    UNEXPECTED "?nStrukturaSprzedazy spin = 0.00%"
               "[8090]"
               "[E]"
               "hyk:")
endforeach()
