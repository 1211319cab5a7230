# `VAT_7 --podnag ID` on a declaration of a kind its forms do not hold opens nothing, says so
# (2861, naming the declaration and its type) and ends with status 1. Rows "ID|TYPE": the demo's
# VAT-ZD, ORD-ZU, VAT-ZZ, two payroll declarations and a user-defined one (CIT-8).
foreach(wiersz IN ITEMS "9008|7714" "9053|2769" "9050|2770" "9031|6272" "9034|6402" "9023|7691")
  string(REPLACE "|" ";" wiersz "${wiersz}")
  list(GET wiersz 0 id)
  list(GET wiersz 1 typ)
  hyk_script_test(hyk_vat7_inny_rodzaj_${id}
    EXPORT VAT_7
    ARGS --podnag ${id} --request 2
    RC 1
    EXPECT "! [2861] Deklaracja o numerze ${id} (typ ${typ}) nie otwiera się w formularzach deklaracji VAT. Otwórz ją z listy jej rodzaju."
           "hyk: export VAT_7 failed")
endforeach()
