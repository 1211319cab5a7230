# The VAT-27K (1) window names its periodicity in its title as in its header prompt (the sample's
# quarterly correction, and the same as a monthly one), and a natural person has no REGON: the entry
# is off with the full name while the kind is 2, and on again with kind 1. Each case: name|tax
# kind|the title.
foreach(przypadek IN ITEMS
        "kwartal|25|Informacja VAT-27K za kwartał:"
        "miesiac|27|Informacja VAT-27K za miesiąc:")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 rodzaj)
  list(GET p 2 tytul)
  hyk_script_test(hyk_script_vat27k1_rodzaj_${nazwa}
    EXPORT VAT_27K_1
    ARGS --podnag 9120 --request 2 ${rodzaj}
    SCRIPT vat27k1_rodzaj.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_TypPodatku = ${rodzaj} WHERE PON_GIDNumer = 9120"
    EXPECT "== ${tytul} [VAT_27K_1] =="
           "> press ?Option1:Radio2" "?NazwaPelna entry = HYKOR SPÓŁKA Z OGRANICZONĄ ODPOWIEDZIALNOŚCIĄ (disabled)"
           "?sRegon entry = 146893016 (disabled)  \"REGON\""
           "> press ?Option1:Radio1" "?sRegon entry = 146893016  \"REGON\"" "?sNazwisko entry =  (disabled)"
    UNEXPECTED "Informacja VAT-27K (1)" "hyk:")
endforeach()
