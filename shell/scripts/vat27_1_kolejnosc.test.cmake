# The plain VAT-27 (1) lists its supplies by their row number descending under each sheet heading,
# and its services ascending, as the version-2 forms do (the same list setting); saved, the
# positions keep their row numbers as items (row 1 is item 1001). The demo's accepted filing of the
# third quarter of 2015 (two supplies, one service), put back in "Bufor", opened to change, given a
# telephone and saved.
hyk_script_test(hyk_script_vat27_1_kolejnosc
  EXPORT VAT_27_1 ARGS --podnag 9118 --request 2 24
  SCRIPT vat27_1_kolejnosc.txt
  BEFORE sql "UPDATE HYK.PodNag SET PON_Status = 0 WHERE PON_GIDNumer = 9118"
  EXPECT "> select ?CurrentTab 3"
         "1: VAT-27K [1] |"
         "2:   2 | [~check020.ico] | Papirus Hurtownia Papieru"
         "3:   1 | [~check020.ico] | Eltech Sp. z o.o."
         "> press ?Cli_Zapisz"
         "1001 Eltech Sp. z o.o. 14500"
         "1002 Papirus Hurtownia Papieru s.c. A. Zielińska, M. Wójcik 8300"
         "16001 Papirus Hurtownia Papieru s.c. A. Zielińska, M. Wójcik 3600"
  UNEXPECTED "[8090]" "[E]" "hyk:"
  AFTER sql "SELECT POE_GIDLp || ' ' || POE_Opis || ' ' || POE_KwotaL FROM HYK.PodElem WHERE POE_GIDNumer = 9118 AND POE_GIDLp > 1000 ORDER BY POE_GIDLp")
