# A page of a designer's list that cannot be read (its table gone from under the open list): the
# list reports message 120 under its table and label and its window closes; nothing stored is
# lost (the rows, read from the table renamed away). Each list gets 30 rows more than the sample
# has, so that End must read a page. Cases: "NAME|TABLE|LABEL|ROWS".
set(hyk_blad_odczytu_wiersze "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<30)")
set(hyk_blad_odczytu_definicje "INSERT INTO HYK.DefPodNag (DPN_ID, DPN_Symbol, DPN_Wersja, DPN_TypPodatku) ${hyk_blad_odczytu_wiersze} SELECT 700+i, 'T' || i, 1, 700+i FROM n")
set(hyk_blad_odczytu_pola "INSERT INTO HYK.DefPodElem (DPE_DPNID, DPE_Lp, DPE_ID, DPE_Typ, DPE_Nazwa, DPE_Strona) ${hyk_blad_odczytu_wiersze} SELECT 1, 100+i, 100+i, 1, 'Pole ' || i, 1 FROM n")
set(hyk_blad_odczytu_kolumny "INSERT INTO HYK.DefPodElemKolumny (DPK_DPNId, DPK_DPELp, DPK_Id, DPK_NazwaPola, DPK_Typ) ${hyk_blad_odczytu_wiersze} SELECT 1, 9, 100+i, 'K' || i, 1 FROM n")
foreach(przypadek "definicje|DefPodNag|BRW1:|40" "pola|DefPodElem|BRW2:|648" "kolumny|DefPodElemKolumny|BRW8:|187")
  string(REPLACE "|" ";" p "${przypadek}")
  list(GET p 0 nazwa)
  list(GET p 1 tabela)
  list(GET p 2 etykieta)
  list(GET p 3 wiersze)
  hyk_script_test(hyk_projektant_blad_odczytu_${nazwa}
    RUNNER projektant_blad_odczytu.sh
    ARGS ${tabela}
         ${CMAKE_SOURCE_DIR}/shell/scripts/projektant_blad_odczytu_${nazwa}.txt
         "SELECT 'zapisane ' || COUNT(*) FROM ${tabela}_x"
         @EXPECT@
         @UNEXPECTED@
         "${hyk_blad_odczytu_${nazwa}}"
    EXPECT "! [120] Nie udało się odczytać lub zapisać rekordu. Tabela: ${tabela}, identyfikator: ${etykieta}, miejsce: Next/Previous"
           "== stored =="
           "zapisane ${wiersze}"
    TIMEOUT 300)
endforeach()
