# Saving a stored declaration from its window (recomputed, a box typed, accepted) writes its annexes
# with the company's short name, read from the company card when the declaration is loaded. The
# VAT-ZD annex of the accepted VAT-7 (17) holds a debtor's position, so that the acceptance keeps it.
hyk_script_test(hyk_script_wczytanie_nazwa_skrocona
  EXPORT VAT7LISTA
  SCRIPT wczytanie_nazwa_skrocona.txt
  BEFORE sql "INSERT INTO HYK.PodElemDok (PED_PONNumer, PED_Lp, PED_StronaWD, PED_NrFaktury) VALUES (9044, 1, 1, 'FZ-1/10/2017')"
  AFTER sql "SELECT 'skrot ' || N.PON_Glowna || ' status ' || G.PON_Status || ' ' || N.PON_GIDTyp || ' ' || E.POE_Opis FROM HYK.PodNag N JOIN HYK.PodNag G ON G.PON_GIDNumer = N.PON_Glowna JOIN HYK.PodElem E ON E.POE_GIDTyp = N.PON_GIDTyp AND E.POE_GIDNumer = N.PON_GIDNumer AND E.POE_GIDLp = 4 WHERE N.PON_Glowna IN (9043, 9058, 9060) ORDER BY N.PON_Glowna, N.PON_GIDTyp"
  EXPECT "== Deklaracja VAT-7K (12) [VAT_7K_12] =="
         "> press ?Cli_Zapisz"
         "== Deklaracja VAT-7K (11) [VAT_7K_11] =="
         "> press ?Cli_Zapisz"
         "== Deklaracja VAT-7 (17) [VAT_7_17] =="
         "> press ?Cli_Zapisz"
         "skrot 9043 status 1 7714 HYKOR"
         "skrot 9058 status 0 7714 HYKOR"
         "skrot 9060 status 0 7714 HYKOR"
  UNEXPECTED "[8090]"
             "[E]"
             "? ["
             "[2861]")
