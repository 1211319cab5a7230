# The receipt button of a VAT-7K (6) outside "Bufor" follows the e-sending reference number (item
# 161, read left-aligned): an approved declaration without one cannot fetch the receipt, with one it
# can, and a cancelled one cannot even with one. Each case: name|status|reference|expected|unexpected.
set(hyk_vat7k_6 "PON_GIDTyp = 7696 AND PON_Wersja = 6 AND PON_Rok = 2012 AND PON_Miesiac = 4 AND PON_Glowna = 0")
set(hyk_upo_wylaczony "?PobierzUPO button \"Pobieranie UPO\" (disabled)")
foreach(przypadek IN ITEMS "bez_numeru|2||${hyk_upo_wylaczony}|?PobierzUPO button \"Pobieranie UPO\"\n"
                           "z_numerem|2|  abc123|?RefId entry = abc123|${hyk_upo_wylaczony}"
                           "anulowana|3|  abc123|${hyk_upo_wylaczony}|?PobierzUPO button \"Pobieranie UPO\"\n")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 status)
  list(GET p 2 numer)
  list(GET p 3 oczekiwany)
  list(GET p 4 nieoczekiwany)
  hyk_script_test(hyk_script_vat7k_6_pobierz_upo_${nazwa}
    EXPORT VAT_7
    ARGS --podnag @ID@ --request 2
    SCRIPT vat7k_6_pobierz_upo.txt
    BEFORE sql "UPDATE HYK.PodNag SET PON_Status = ${status} WHERE ${hyk_vat7k_6}"
           && sql "UPDATE HYK.PodElem SET POE_Opis = '${numer}' WHERE POE_GIDTyp = 7696 AND POE_GIDLp = 161 AND POE_GIDNumer = (SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${hyk_vat7k_6})"
    ID_SQL "SELECT PON_GIDNumer FROM HYK.PodNag WHERE ${hyk_vat7k_6}"
    EXPECT "${oczekiwany}"
    UNEXPECTED "${nieoczekiwany}" "[8090]")
endforeach()
