# The typed sales-structure ratio takes 0 to 100 % on every version of the VAT-7 family: 150 is
# refused at the spin (the script stops there) and nothing is stored, while a typed ratio with
# grosze-like decimals is kept as the version keeps it (the newer versions store it raised to the
# whole percent the computation used, the older ones as typed).
# Each case: name | export | declaration | period | shown and stored after typing 42.75 and saving.
foreach(przypadek IN ITEMS
    "7_20|VAT_7_20|9009|2026 11|43.00"
    "7_16|VAT_7_16|9070|2015 11|43.00"
    "7_12|VAT_7_12|9072|2012 12|42.75"
    "7_9|VAT_7_9|9087|2008 11|42.75"
    "7k_6|VAT_7K_6|9073|2012 4|42.75"
    "7d_3|VAT_7D_3|9094|2012 4|42.75")
  string(REPLACE "|" ";" przypadek "${przypadek}")
  list(POP_FRONT przypadek nazwa eksport id okres zapisane)
  string(REPLACE " " ";" okres "${okres}")
  set(odczyt "SELECT 'struktura ' || printf('%.2f', PON_StrukturaSprzedazy) || ' szacunkowy ' || PON_Szacunkowy FROM HYK.PodNag WHERE PON_GIDNumer = ${id}")
  file(WRITE ${CMAKE_BINARY_DIR}/wskaznik_zakres/${nazwa}_ponad.txt
       "press ?PON:Szacunkowy:Radio2\ntype ?PON:StrukturaSprzedazy 150\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_wskaznik_zakres_ponad_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_BINARY_DIR}/wskaznik_zakres/${nazwa}_ponad.txt
    ARGS --podnag ${id} --request 2 ${okres}
    RC 1
    AFTER sql "${odczyt}"
    EXPECT "?PON:StrukturaSprzedazy does not take \"150\": it takes 0..100" "struktura 100.00 szacunkowy 0"
    UNEXPECTED "> press ?Cli_Zapisz")
  file(WRITE ${CMAKE_BINARY_DIR}/wskaznik_zakres/${nazwa}_ulamek.txt
       "press ?PON:Szacunkowy:Radio2\ntype ?PON:StrukturaSprzedazy 42.75\npress ?Cli_Zapisz\n")
  hyk_script_test(hyk_script_wskaznik_zakres_ulamek_${nazwa}
    EXPORT ${eksport}
    SCRIPT ${CMAKE_BINARY_DIR}/wskaznik_zakres/${nazwa}_ulamek.txt
    ARGS --podnag ${id} --request 2 ${okres}
    AFTER sql "${odczyt}"
    EXPECT "?PON:StrukturaSprzedazy spin = ${zapisane}%" "struktura ${zapisane} szacunkowy 1"
    UNEXPECTED "[E]" "hyk:")
endforeach()
